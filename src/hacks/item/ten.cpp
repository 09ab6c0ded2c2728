// Ten: the caps of ten on items, the bundles of new thrown items, the weak
// ンドゥバ of the first floors, the monster table, the ンドゥバ synthesis and
// the floor rows.

#include "hacks/item/ten.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "game/data/dungeon_block_format.h"
#include "game/data/dungeon_data.h"
#include "game/data/dungeon_edits.h"
#include "game/memory/patch_writers.h"
#include "game/patches/chr_patches.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/fixed_records.h"
#include "game/records/item_definition.h"
#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "game/records/obj_table.h"
#include "game/records/seals.h"
#include "game/records/tokushu_gousei.h"
#include "game/records/write_back.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"
#include "hacks/common/floor_bands.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/common/pop_numbers.h"

namespace hacks {

namespace ten_rows {

using game::ItemRecord;
using game::WriteBack;

// The limit of numbers, durabilities and the CHR values (the game's 99).
constexpr std::int32_t kLimit = 10;

// ---- Cds1Item: weights of the floor item tables 0-14, with fewer weapons
// and shields on the deep floors.
constexpr std::array<std::uint16_t, 15> kItemWeights{15, 15, 5, 11, 10, 20, 50, 50, 0, 30, 20, 0, 10, 0, 0};
// 9999 stands for an open end: the lower equipment weights hold on floor 25 and on all deeper
// ones.
constexpr game::FloorRange kDeepItemFloors{25, 9999};
// Takes the place of the 15 in both equipment tables. The weights then add up to 218 instead of
// 236, so weapons fall from 15 in 236 to 6 in 218, or from about 6.4 to 2.8 percent.
constexpr std::uint16_t kDeepEquipmentWeight = 6;
constexpr std::size_t kWeaponWeight = 0;
constexpr std::size_t kShieldWeight = 1;
// 木の矢, 鉄の矢, 銀の矢, 毒矢.
constexpr std::uint16_t kArrowKinds[] = {129, 130, 131, 134};

// ---- Cds1Map. Rows of 17 values; kKeep keeps the game's.
constexpr std::uint16_t kKeep = game::kKeepRowWord;
constexpr std::uint16_t kRowWidth = 32;
constexpr std::uint16_t kTenthFloors = 10;
constexpr game::FloorRange kCountWordFloors{80, 9999};
// Words 4 and 5 become 12 and 13, and the kKeep entries leave the game's words alone.
constexpr std::array<std::uint16_t, 8> kCountWords{kKeep, kKeep, kKeep, kKeep, 12, 13, kKeep, kKeep};
using Row = std::array<std::uint16_t, 17>;
// Section 4: value 12 on the other floors, value 0 on the tenth floors, by floor number.
constexpr Row kSection4Row{6, kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, kKeep,
                           kKeep, kKeep, 16, kKeep, kKeep, kKeep, kKeep, kKeep};
constexpr std::size_t kSection4Value12 = 12;
// The step that covers the floor gives the value: floor 21 gets 3 and floor 61 gets 4. 0xFFFF is
// the largest 16-bit number, so the last step takes in whatever the earlier ones leave.
constexpr FloorStep kSection4Values12[] = {{50, 3}, {0xFFFF, 4}};
constexpr Row kSection4TenthRow{kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, kKeep,
                                kKeep, kKeep, 0,     31,    kKeep, kKeep, kKeep, kKeep};
constexpr std::size_t kSection4Value0 = 0;
// Falls as the dungeon deepens: floors 10, 20 and 30 get 31, and floor 90 gets 0.
constexpr FloorStep kSection4TenthValues0[] = {{40, 31}, {50, 25}, {60, 18}, {70, 12}, {80, 5}, {0xFFFF, 0}};
// Section 3: the layout weights; the tenth floors but 90 take the plain layout.
constexpr Row kLayoutRow{200, 4, 4, 4, 10, 10, 10, 10, 3, 3, 3, 3, 3, 4, 10, 4, 4};
// Floor 90 divides by ten but still uses kLayoutRow, with entry 9 lowered from 3 to 0.
constexpr std::uint16_t kLayoutFloor = 90;
constexpr std::size_t kLayoutFloorValue = 9;

// ---- ObjConvertItem.
// まずそうなおにぎり found at a floor start becomes かつおぶし half the time.
constexpr std::uint16_t kSpoiltRiceBall = 150;
constexpr std::uint16_t kKatsuobushi = 40;
// Compared with a byte draw of 256 values, so 128 is one half.
constexpr std::uint32_t kKatsuobushiOdds = 128;
// New staffs hold 4 to 8 charges, but 転ばぬ先の杖 keeps its own.
constexpr std::uint16_t kKeptChargesStaff = 371;
// The draw gives 0 to 4, and adding the least number makes 4 to 8.
constexpr std::uint32_t kNewChargeDraws = 5;
constexpr std::int32_t kLeastNewCharges = 4;
// Bundles of new thrown items of 2 to 15.
constexpr std::array<game::WeightedValue, 3> kBundles{{{60, 10}, {30, 20}, {10, 30}}};
// Seals that weapons and shields lose, and the classes held to the limit.
constexpr std::uint8_t kDroppedSeals[] = {35, 40, 41, 73, 84, 85};
// Bracelets and thrown items are left out because ConvertNewItem sets theirs once; a bundle may be
// 20 or 30, above the limit.
constexpr game::ItemClass kCappedClasses[] = {game::ItemClass::kWeapon, game::ItemClass::kShield,
                                              game::ItemClass::kStaff};

// ---- ObjConvertMonster: ンドゥバ of the first floors.
constexpr std::uint16_t kNdoba = 91;
constexpr std::uint16_t kLastWeakFloor = 10;
constexpr std::uint16_t kWeakening = 10;
// Max HP stops at 1, while the other weakened values may reach 0.
constexpr std::uint16_t kLeastMaxHp = 1;

// ---- InitTokushuGouseiTable: an ンドゥバ merged into the weapon or shield before it.
constexpr game::TokushuGouseiRow kNdobaRow{.flags = game::TokushuGouseiRow::kInMonsters,
                                           .material = 569,
                                           .weaponSeals = {45, 0, 0},
                                           .shieldSeals = {95, 0, 0}};

// Cds1Item and Cds1Map go by floorIndex, whereas ObjConvertMonster compares currentFloor; the two
// are separate snapshot fields.
std::uint16_t FloorNumber() { return game::TheGameSnapshot().floorIndex; }

// The branches exclude one another, so an item gets one kind of change at most. It must run once
// for a new item: a bundle set to 10 still lies within 2 to 15 and would be drawn again on a
// second pass, and a staff would get new charges.
void ConvertNewItem(game::ObjView item) {
    const std::uint16_t kind = item[ItemRecord::kKind];
    if (kind == kSpoiltRiceBall) {
        // The floor start is tested first, so a rice ball that turns up later costs no random
        // draw.
        if (hack::IsFloorStart() && game::ByteDrawBelow(kKatsuobushiOdds)) game::ChangeItemKind(item, kKatsuobushi);
    } else if (game::IsStaffKind(kind)) {
        if (kind != kKeptChargesStaff) {
            game::SetItemNumber(item, game::GetRandomBelowSigned(kNewChargeDraws) + kLeastNewCharges);
        }
    } else if (game::IsRingKind(kind)) {
        game::SetItemDurability(item, kLimit);
    } else if (game::IsToutekiKind(kind) && game::IsItemNumber2To15(item)) {
        // The weights add up to 100, which makes 10 come up 60 times in 100, 20 come up 30 times
        // and 30 come up 10 times. Single items fail the test above and stay single.
        game::SetItemNumber(item, game::ChooseWeightedValue(kBundles));
    }
}

// On a new turn: equipment loses the seals and keeps +10 at most, staffs 10 charges.
bool CapOnNewTurn(game::ObjView item) {
    const std::uint16_t kind = item[ItemRecord::kKind];
    const bool equipment = game::IsWeaponKind(kind) || game::IsShieldKind(kind);
    bool changed = false;
    // An empty first slot counts as having no seals, which skips the removal.
    if (equipment && item[ItemRecord::kSealIds][0] != 0) {
        changed = game::RemoveSealsOf(item, kDroppedSeals);
    }
    // The call stands on the right of |=, so it runs for each class even when changed is already
    // true. With || a removed seal would skip the cap.
    for (const game::ItemClass capped : kCappedClasses) changed |= game::LowerItemNumber(item, capped, kLimit);
    return changed;
}

// Values below 10 go straight to the least, since subtracting from them would wrap around in 16
// bits. With a least of 1, 15 gives 5, while 10 and 7 both give 1.
std::uint16_t Weakened(std::uint16_t value, std::uint16_t least) {
    return value >= kWeakening ? std::max<std::uint16_t>(value - kWeakening, least) : least;
}

}  // namespace ten_rows

// Two independent passes: one for an item seen as new or changed, one for a change of turn. Both
// can run in the same call, the conversion first, so that the cap sees the final kind and number.
// A result of 0 means there is nothing to write back.
VeyraHackTen::Mask VeyraHackTen::ObjConvertItem(ObjView obj, ObjExtView, GameAddress) {
    namespace rows = ten_rows;
    Mask result = 0;
    if (game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) {
        rows::ConvertNewItem(obj);
        result = game::WriteBack::kWholeRecord;
    }
    // && evaluates the cap only on a new turn, and a cap that changes nothing keeps the result of
    // the first pass.
    if (hack::TurnCounterChanged() && rows::CapOnNewTurn(obj)) result = game::WriteBack::kWholeRecord;
    return result;
}

VeyraHackTen::Mask VeyraHackTen::ObjConvertMonster(ObjView obj, ObjExtView, GameAddress) {
    namespace rows = ten_rows;
    using game::MonsterStatusRecord;
    // The unmarked name is what keeps a monster from being weakened twice, because
    // SetCharaStatusMarked below marks it.
    if (obj[game::CharaRecord::kSpecies] != rows::kNdoba ||
        game::TheGameSnapshot().currentFloor > rows::kLastWeakFloor || !game::IsCharaNameUnmarked(obj)) {
        return 0;
    }
    game::MonsterStatusAll status;
    // The values come from the pristine data and not from the record, so each subtraction starts
    // at the game's own numbers. A failed read returns before the name is marked, which leaves the
    // monster open to a later call.
    if (!status.ReadData(game::MonsterOfChara(obj), game::DataSource::kPristine)) return 0;
    const game::ConstMonsterStatusView values = status.Status();
    const game::CharaStatusValues weakened{
        .maxHp = rows::Weakened(values[MonsterStatusRecord::kMaxHp], rows::kLeastMaxHp),
        .attack = rows::Weakened(values[MonsterStatusRecord::kAttack], 0),
        .defence = rows::Weakened(values[MonsterStatusRecord::kDefence], 0),
        .speed = static_cast<std::uint16_t>(status.GetSpeed()),
        .exp = rows::Weakened(values[MonsterStatusRecord::kExp], 0)};
    return game::SetCharaStatusMarked(obj, weakened) ? game::WriteBack::kMainFields : 0;
}

void VeyraHackTen::Cds1Veyra() { game::PatchChr2BBC1(ten_rows::kLimit); }

void VeyraHackTen::Cds1Item() {
    namespace rows = ten_rows;
    // A copy, because the deep floors overwrite two entries and the constant has to stay whole for
    // other floors.
    std::array<std::uint16_t, rows::kItemWeights.size()> weights = rows::kItemWeights;
    if (rows::kDeepItemFloors.Holds(rows::FloorNumber())) {
        weights[rows::kWeaponWeight] = rows::kDeepEquipmentWeight;
        weights[rows::kShieldWeight] = rows::kDeepEquipmentWeight;
    }
    game::SetSection1WeightRows(weights);
    for (const std::uint16_t kind : rows::kArrowKinds) game::SetItemDataWords22And23(kind);
}

void VeyraHackTen::Cds1Map() {
    namespace rows = ten_rows;
    const std::uint16_t floor = rows::FloorNumber();
    if (rows::kCountWordFloors.Holds(floor)) {
        const game::GameAddress state = game::ObjRecordAddress(game::ObjTable::kDungeonStateRecord);
        game::WriteGameShorts(state + game::DungeonStateRecord::kWords350.Offset(), rows::kCountWords);
    }
    // Decides both sections. Floor 85 gets the normal rows, floor 80 the tenth-floor row and the
    // default layouts, and floor 90 the tenth-floor row with the weighted layouts.
    const bool tenth = floor % rows::kTenthFloors == 0;
    rows::Row section4 = tenth ? rows::kSection4TenthRow : rows::kSection4Row;
    if (tenth) {
        section4[rows::kSection4Value0] = ValueOnFloor(rows::kSection4TenthValues0, floor);
    } else {
        section4[rows::kSection4Value12] = ValueOnFloor(rows::kSection4Values12, floor);
    }
    game::FillSectionRows(game::kSection4, game::RowCountIndex::kSection4, rows::kRowWidth, section4);
    if (tenth && floor != rows::kLayoutFloor) {
        // Restores section 3 and leaves, since going on would put the weighted layouts over it
        // again.
        game::RestoreSection3Rows(game::RowSource::kDefault);
        return;
    }
    rows::Row layout = rows::kLayoutRow;
    if (floor == rows::kLayoutFloor) layout[rows::kLayoutFloorValue] = 0;
    game::FillSectionRows(game::kSection3, game::RowCountIndex::kSection3, rows::kRowWidth, layout);
}

void VeyraHackTen::SetMonsterPopControlData() {
    SetMonsterPopDataDefault(monsterPop);
    // Comes after the default fill, because it changes the numbers of rows that are already in the
    // table.
    monsterPop.ChangePopNum(game::Monster(0, 0), PopNumFixed<ten_rows::kLimit>);
}

void VeyraHackTen::InitTokushuGouseiTable() {
    // Replaces the whole list, so the one row here is the only one this hack sets up.
    tokushuGouseiRows_ = game::TokushuGouseiRows(std::vector<game::TokushuGouseiRow>{ten_rows::kNdobaRow});
}

}  // namespace hacks
