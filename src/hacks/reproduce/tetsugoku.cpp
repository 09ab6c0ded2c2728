// Tetsugoku: the quest floors' monster routine and quest monster, the two
// bosses, the status flag lists, the floor-start patches and its trap and
// item tables.

#include "hacks/reproduce/tetsugoku.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "game/data/dungeon_data.h"
#include "game/data/dungeon_edits.h"
#include "game/memory/patch_writers.h"
#include "game/patches/main_module_patches.h"
#include "game/patches/script_operand_patches.h"
#include "game/patches/seal_effect_patches.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/inventory.h"
#include "game/records/item_data.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "game/records/monster_index_table.h"
#include "game/records/monster_status.h"
#include "game/records/obj_record.h"
#include "game/records/write_back.h"
#include "game/script/camp_routines.h"
#include "game/script/chr_value_list_routines.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"
#include "hack/hack_context.h"
#include "hacks/common/object_hooks.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/common/registration_bodies.h"
#include "hacks/common/monster_status_edits.h"
#include "items/original_item_weapon.h"

namespace hacks {

namespace {

using game::CharaRecord;
using game::ItemRecord;
using game::WriteBack;
namespace tes = monster_status_edits;

// ---- Quest floors and their monsters.

struct TetsugokuQuestRow {
    // Matched with the snapshot's floorIndex, whereas the category rows further down are matched
    // with currentFloor.
    std::uint16_t floor;
    // Refers to one of the arrays below without owning it; they are namespace constants, so the
    // span stays valid for the whole run.
    std::span<const std::uint16_t> types;
};

// These are monster types, family and level in one number. game::Monster splits such a number into
// kind and level before it reaches the routine.
constexpr std::uint16_t kTetsugokuQuest6[] = {249, 252, 279, 265, 315};
constexpr std::uint16_t kTetsugokuQuest12[] = {184, 272, 296, 275, 223, 256};
constexpr std::uint16_t kTetsugokuQuest24[] = {182, 188, 230, 284, 324};
constexpr std::uint16_t kTetsugokuQuest38[] = {211, 203, 208, 294, 281};
constexpr std::uint16_t kTetsugokuQuest50[] = {254, 228, 267, 271, 325};
constexpr std::uint16_t kTetsugokuQuest62[] = {212, 300, 177, 195, 216};
constexpr std::uint16_t kTetsugokuQuest76[] = {180, 285, 288, 291, 264};
constexpr std::uint16_t kTetsugokuQuest88[] = {213, 183, 274, 189, 277, 204};
// The two boss types serve three places: the quest lists of floors 98 and 99, the boss names and
// the boss statuses. Changing a number here keeps all of them in step.
constexpr std::uint16_t kTetsugokuOberonType = 360;
constexpr std::uint16_t kTetsugokuSerpentType = 350;
constexpr std::uint16_t kTetsugokuQuest98[] = {kTetsugokuOberonType};
constexpr std::uint16_t kTetsugokuQuest99[] = {kTetsugokuSerpentType};

// Keys are floor numbers.
constexpr TetsugokuQuestRow kTetsugokuQuestMonsterTable[] = {
    {6, kTetsugokuQuest6},   {12, kTetsugokuQuest12}, {24, kTetsugokuQuest24}, {38, kTetsugokuQuest38},
    {44, kTetsugokuQuest38}, {50, kTetsugokuQuest50}, {56, kTetsugokuQuest50}, {62, kTetsugokuQuest62},
    {76, kTetsugokuQuest76}, {88, kTetsugokuQuest88}, {98, kTetsugokuQuest98}, {99, kTetsugokuQuest99},
};

// PickQuestMonster draws below the list's size and indexes with the result, so an empty list would
// have no valid index. The assertion turns that into a build error.
constexpr bool TetsugokuQuestListsFilled() {
    return std::ranges::none_of(kTetsugokuQuestMonsterTable, [](const TetsugokuQuestRow& row) { return row.types.empty(); });
}
static_assert(TetsugokuQuestListsFilled());

// Returned for a floor without a row. Cds1MonsterSetting checks IsQuestFloor first and so doesn't
// pass this value on.
constexpr int kTetsugokuNoQuestMonster = 200;

// Exact match only: floor 7 finds nothing even though 6 and 12 have rows. The result points into
// the constant table and is null when no row fits.
const TetsugokuQuestRow* FindTetsugokuQuestRow(int floor) {
    const auto row = std::ranges::find(kTetsugokuQuestMonsterTable, floor, &TetsugokuQuestRow::floor);
    return row == std::end(kTetsugokuQuestMonsterTable) ? nullptr : row;
}

// The monster routine's passes: 10 plus a draw below 14.
constexpr std::uint8_t kTetsugokuQuestPassBase = 10;
// The draw gives 0 to 13, so the routine gets 10 to 23 passes.
constexpr std::uint32_t kTetsugokuQuestPassSpread = 14;

// ---- Quest categories by current floor.

struct TetsugokuCategoryRow {
    std::uint8_t category;
    // A category with fewer than three floors fills the spare slot with kNoFloor.
    std::array<std::uint16_t, 3> floors;
    double maxHp;
    double attack;
    double attack2;
    // 0 means the speed is left alone; only the last category raises it.
    std::uint16_t speedStep;
    double exp;
    // Added to the monster's kMove2 bits with OR, so bits it already has remain set.
    std::uint8_t move2Bits;
};

// Doubles as padding in the floor lists, which is why TetsugokuCategoryOf must refuse a current
// floor of 0 before searching.
constexpr std::uint16_t kNoFloor = 0;
// Covers the quest floors 6 to 88. Floors 98 and 99 have no category, so the bosses there aren't
// strengthened a second time. On floor 76 a monster gets three times its HP and attacks, 2 more
// speed and five times its experience.
constexpr TetsugokuCategoryRow kTetsugokuCategories[] = {
    {1, {6, 12, kNoFloor}, 2.0, 1.2, 1.2, 0, 2.0, 0x08},
    {2, {24, 38, 44}, 2.0, 1.5, 1.5, 0, 3.0, 0x48},
    {3, {50, 56, 62}, 2.5, 2.0, 2.0, 0, 3.0, 0x48},
    {4, {76, 88, kNoFloor}, 3.0, 3.0, 3.0, 2, 5.0, 0x48},
};
// Ceiling for each multiplied value: 10000 experience times 5 would be 50000 and is held to 32767.
constexpr std::uint16_t kTetsugokuStatusCap = 0x7FFF;
constexpr std::uint16_t kTetsugokuSpeedCap = 8;

const TetsugokuCategoryRow* TetsugokuCategoryOf(std::uint16_t currentFloor) {
    for (const TetsugokuCategoryRow& row : kTetsugokuCategories) {
        if (currentFloor != kNoFloor && std::ranges::find(row.floors, currentFloor) != row.floors.end()) return &row;
    }
    return nullptr;
}

// Species that can become the quest monster.
constexpr std::uint16_t kTetsugokuFirstQuestSpecies = 76;
constexpr std::uint16_t kTetsugokuLastQuestSpecies = 132;
// Colour code of the quest monster.
constexpr std::uint8_t kTetsugokuQuestColour = 179;
// Record byte +498 of the quest monster.
constexpr std::uint8_t kTetsugokuQuestMark = 1;

// Held items (weight, kind), each table's weights summing to 256.
constexpr std::uint16_t kTetsugokuRareItemsFrom = 76;
// Out of 256, each weight of 32 is a chance of one in eight, and kind 388 with 64 has one in four.
constexpr game::WeightedValue kTetsugokuHeldItems[] = {
    {32, 5}, {32, 6}, {32, 29}, {32, 48}, {32, 50}, {32, 47}, {64, 388},
};
// Kind 388 gives up half its weight here, and the freed 32 is split between kinds 16 and 60, one
// chance in sixteen each.
constexpr game::WeightedValue kTetsugokuDeepHeldItems[] = {
    {32, 5}, {32, 6}, {32, 29}, {32, 48}, {32, 50}, {32, 47}, {32, 388}, {16, 16}, {16, 60},
};
// A changed weight must be balanced by another, or the static_assert below stops the build.
constexpr bool SumsTo256(std::span<const game::WeightedValue> pairs) {
    int sum = 0;
    for (const game::WeightedValue& pair : pairs) sum += pair.weight;
    return sum == 256;
}
static_assert(SumsTo256(kTetsugokuHeldItems) && SumsTo256(kTetsugokuDeepHeldItems));

constexpr std::string_view kTetsugokuInfoText = "Tetsugoku";
constexpr std::string_view kTetsugokuQuestTextHead = "[ランダムクエスト] ";
constexpr std::string_view kTetsugokuQuestTextTail = " に守られている";

// ---- The bosses: their names, colour and texts.

struct TetsugokuBossRow {
    // Compared with the id made from a monster's species and level, so other levels of the same
    // family aren't renamed.
    std::uint32_t type;
    std::string_view name;
    std::uint8_t colour;  // 0: none
    std::string_view text;
};
constexpr TetsugokuBossRow kTetsugokuBosses[] = {
    {kTetsugokuSerpentType, "混沌のサーペント", 0xA0, "混沌のサーペント を倒せ！"},
    {kTetsugokuOberonType, "オベロン", 0, "オベロン を倒せ！"},
};

// Their statuses, both built on マムル's pristine record.
constexpr std::uint16_t kTetsugokuBossBase = 200;
// Used in the boss's status record and again in Cds1MonsterAttack, which writes this routine's
// value list. Both must name the same routine.
constexpr std::uint16_t kTetsugokuSerpentRoutine = 3402;
// Each Built opens a new record and the edits after it fill that one, so order matters. The second
// Built ends the first boss's edits.
constexpr tes::Edit kTetsugokuBossStatus[] = {
    tes::Built(kTetsugokuSerpentType, kTetsugokuBossBase),
    tes::Look(289, 2),
    tes::S(10000, 100, 20, 2, 0),
    tes::Copy(tes::Words::k2To12, 178),
    tes::Copy(tes::Words::k16, 178),
    tes::W(tes::Rec::kRoutine14, kTetsugokuSerpentRoutine),
    tes::Routine18(),
    tes::B(tes::Rec::kByte28, 0x42),
    tes::B(tes::Rec::kByte29, 0x4C),
    tes::Bytes(tes::Rec::kSleep, {0xFF, 0xFF, 0xFF, 0xFF}),
    tes::DropItem(588),
    tes::Built(kTetsugokuOberonType, kTetsugokuBossBase),
    tes::S(5000, 90, 10, 2, 0),
    tes::Copy(tes::Words::k2To12, 181),
    tes::Copy(tes::Words::k16, 181),
    tes::Routine18(),
    tes::B(tes::Rec::kByte28, 0x42),
    tes::B(tes::Rec::kByte29, 0x48),
    tes::Bytes(tes::Rec::kSleep, {0xFF, 0xFF, 0xFF, 0xFF}),
    tes::DropItem(588),
};
static_assert(tes::IsWellFormed(kTetsugokuBossStatus));

// ---- Status flag bit 0x02 of byte +28 by type runs: the runs that take it
// first, then those that give it.

enum class TetsugokuFlagChange : std::uint8_t { kClear, kSet };
// Both ends are included: {175, 177} covers three types.
struct TetsugokuFlagRun {
    std::uint16_t first;
    std::uint16_t last;
    TetsugokuFlagChange change;
};
constexpr std::uint8_t kTetsugokuStatusFlag = 0x02;
// Runs must not overlap. Each type starts again from its pristine record, so a second run over the
// same type wouldn't see the change made by the first.
constexpr TetsugokuFlagRun kTetsugokuFlagRuns[] = {
    {175, 177, TetsugokuFlagChange::kClear}, {286, 288, TetsugokuFlagChange::kClear},
    {317, 322, TetsugokuFlagChange::kClear}, {187, 189, TetsugokuFlagChange::kSet},
    {210, 213, TetsugokuFlagChange::kSet},   {262, 264, TetsugokuFlagChange::kSet},
};

// ---- Floor-start patches.

// Floor numbers 1-20 take 5 and 3 as the floor record's second count pair.
constexpr std::uint16_t kTetsugokuPairLastFloor = 20;
// Counted from 1. Cds1Map turns it into array places 2 * (2 - 1) = 2 and the one after it, 3.
constexpr std::size_t kTetsugokuSecondPair = 2;
constexpr std::uint8_t kTetsugokuPairFirst = 5;
constexpr std::uint8_t kTetsugokuPairSecond = 3;

constexpr std::uint16_t kTetsugokuSectionRowWidth = 32;
constexpr std::uint16_t kKeep = game::kKeepRowWord;
// Builds a row in which only words 5 and 12 carry a value; the keep marker in the other fifteen
// leaves those words alone.
constexpr std::array<std::uint16_t, 17> TetsugokuSection4Row(std::uint16_t word5, std::uint16_t word12) {
    std::array<std::uint16_t, 17> row{};
    row.fill(kKeep);
    row[5] = word5;
    row[12] = word12;
    return row;
}
constexpr auto kTetsugokuSection4Row = TetsugokuSection4Row(1, 3);
constexpr auto kTetsugokuSection4QuestRow = TetsugokuSection4Row(0, 0);
// Zeroes words 1 to 3 and 10 to 13 and keeps the other ten. Used on quest floors only; Cds1Map
// restores the section elsewhere.
constexpr std::array<std::uint16_t, 17> kTetsugokuSection3QuestRow{
    kKeep, 0, 0, 0, kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, 0, 0, 0, 0, kKeep, kKeep, kKeep};

// 邪悪な敵に効く over 呪いをうけない.
constexpr game::SiteText kTetsugokuItemTexts[] = {{0x66994, 14, "邪悪な敵に効く"}};
// One constant for the seal patch and for both data bytes written in Cds1Item, so they can't drift
// apart.
constexpr std::uint8_t kTetsugokuSealByte = 47;

// CHR script bytes at 0x1E79B: the game's own on floor numbers 1-98.
constexpr std::uint16_t kTetsugokuChrSiteLastFloor = 98;
constexpr std::uint8_t kTetsugokuChrSiteOwn[] = {0x1F, 0xB0, 0x02, 0x70, 0x09};
// Differs from the game's own bytes only in the last two of the five, so both versions fit the
// same site.
constexpr std::uint8_t kTetsugokuChrSiteDeep[] = {0x1F, 0xB0, 0x02, 0x00, 0x04};
constexpr game::SiteText kTetsugokuChrSiteOwnBytes[] = {{0x1E79B, 5, kTetsugokuChrSiteOwn}};
constexpr game::SiteText kTetsugokuChrSiteDeepBytes[] = {{0x1E79B, 5, kTetsugokuChrSiteDeep}};

// ---- Tables.

constexpr std::uint16_t kTetsugokuWeaponKind = 13;
constexpr std::uint16_t kTetsugokuTrapFreeFrom = 98;
constexpr std::uint16_t kTetsugokuRemovedTrap = 28;
// Sets the weapon's pop number to 60 in the floor tables and to 30 in the shop tables.
constexpr ItemPopRow kTetsugokuItemEdits[] = {
    item_pop_rows::PopNumber<60>(kFloorItemTables, kTetsugokuWeaponKind),
    item_pop_rows::PopNumber<30>(kShopItemTables, kTetsugokuWeaponKind),
};

constexpr std::uint16_t kTetsugokuUnrefreshedBracelet = 109;
constexpr auto kTetsugokuItemFlagByte = game::LowByte(ItemRecord::kFlags2);

}  // namespace

bool VeyraHackTetsugoku::IsQuestFloor() {
    return FindTetsugokuQuestRow(game::TheGameSnapshot().floorIndex) != nullptr;
}

int VeyraHackTetsugoku::PickQuestMonster(int floor) {
    const TetsugokuQuestRow* row = FindTetsugokuQuestRow(floor);
    if (row == nullptr) return kTetsugokuNoQuestMonster;
    // The size is at least 1 thanks to the static_assert. The boss floors have one-entry lists, so
    // the pick there is certain.
    return row->types[game::GetRandomBelow(static_cast<std::uint32_t>(row->types.size()))];
}

// Ownership of the weapon object passes to the hack through the unique_ptr. The result is that of
// the trap registration.
int VeyraHackTetsugoku::Init() {
    AddOriginalItem(std::make_unique<items::OriginalItemWeaponHaja2>(), kTetsugokuWeaponKind, 1, hack::kToLastFloor);
    return RegisterKaidanTrap(*this);
}

void VeyraHackTetsugoku::OnFloorStart() {
    // Reset only when the floor index has changed. If the floor start runs again on the same
    // floor, the flag survives and no second quest monster is chosen.
    if (hack::FloorIndexChangedSinceLastTick()) questAssigned = 0;
    // Puts the plain title back at floor start; ObjConvertMonster later replaces it when it meets
    // a boss or makes the quest monster.
    hack::TheHackContext().SetInfoText(std::string(kTetsugokuInfoText));
}

VeyraHackTetsugoku::Mask VeyraHackTetsugoku::ObjConvertItem(ObjView obj, ObjExtView, GameAddress) {
    const std::uint16_t kind = obj[ItemRecord::kKind];
    bool changed = kind != kTetsugokuUnrefreshedBracelet && game::RefreshRingDurability(obj);
    // The flag bits are cleared only on a pass where the turn counter has moved, while the
    // bracelet refresh above isn't tied to turns.
    if (hack::TurnCounterChanged() && game::IsWeaponKind(kind)) {
        // `|=` on a bool always evaluates the right side, so the bits are cleared even if an
        // earlier step already set `changed`.
        changed |= game::ClearRecordByteBits(obj, kTetsugokuItemFlagByte,
                                             static_cast<std::uint8_t>(ItemRecord::kFlags2Marked));
    }
    return changed ? WriteBack::kWholeRecord : 0;
}

VeyraHackTetsugoku::Mask VeyraHackTetsugoku::ObjConvertMonster(ObjView obj, ObjExtView, GameAddress) {
    // Gate for the whole method: a monster whose name is already marked is left untouched, so
    // neither the boss names nor the quest strengthening run for it.
    if (!game::IsCharaNameUnmarked(obj)) return 0;
    hack::HackContext& context = hack::TheHackContext();
    const game::Monster monster(obj[game::ObjRecord::kSpecies], obj[CharaRecord::kLevel]);
    // Turns species and level back into the single type number that the boss table uses.
    const std::uint32_t id = game::MonsterIdOfFamilyLevel(monster.kind, monster.level);
    for (const TetsugokuBossRow& boss : kTetsugokuBosses) {
        if (boss.type != id) continue;
        game::SetCharaName(obj, boss.name);
        if (boss.colour != 0) obj.Set(CharaRecord::kByte497, boss.colour);
        context.SetInfoText(std::string(boss.text));
    }

    Mask mask = 0;
    // Until a quest monster exists, any monster may be looked up. Afterwards only the one carrying
    // the mark in +498 may, so it can be strengthened again if it returns here, while others get
    // no category.
    const TetsugokuCategoryRow* category =
        questAssigned != 0 && obj[CharaRecord::kTierByte498] != kTetsugokuQuestMark
            ? nullptr
            : TetsugokuCategoryOf(game::TheGameSnapshot().currentFloor);
    // The range applies to the family number, not to the type number used in the quest lists.
    if (category != nullptr && kTetsugokuFirstQuestSpecies <= monster.kind &&
        monster.kind <= kTetsugokuLastQuestSpecies) {
        // Starting from the pristine record keeps the factors from piling up: 60 HP doubled gives
        // 120, and a second run for the same monster gives 120 again, not 240.
        game::MonsterStatusAll status(monster, game::DataSource::kPristine);
        status.MultiplyMaxHp(category->maxHp, kTetsugokuStatusCap);
        status.MultiplyAttack(category->attack, kTetsugokuStatusCap);
        status.MultiplyAttack2(category->attack2, kTetsugokuStatusCap);
        if (category->speedStep != 0) status.AddSpeed(category->speedStep, kTetsugokuSpeedCap);
        status.MultiplyExp(category->exp, kTetsugokuStatusCap);
        obj.Set(CharaRecord::kMove2, static_cast<std::uint8_t>(obj[CharaRecord::kMove2] | category->move2Bits));
        game::ApplyMonsterStatusToChara(obj, status);
        obj.Set(CharaRecord::kByte497, kTetsugokuQuestColour);

        // Among the category floors this is true for 76 and 88 only.
        const bool deep = game::TheGameSnapshot().currentFloor >= kTetsugokuRareItemsFrom;
        const auto kind = static_cast<std::uint16_t>(
            game::ChooseWeightedValue(deep ? std::span<const game::WeightedValue>(kTetsugokuDeepHeldItems)
                                           : std::span<const game::WeightedValue>(kTetsugokuHeldItems)));
        game::SetCharaHeldItemKind(kind, 0, game::ItemData::kRandomNumber, 0, obj);

        // The mark and questAssigned belong together: the flag shuts out other monsters, and the
        // mark lets this one through again.
        obj.Set(CharaRecord::kTierByte498, kTetsugokuQuestMark);
        std::string text(kTetsugokuQuestTextHead);
        text += game::MonsterNameOf(monster);
        text += kTetsugokuQuestTextTail;
        context.SetInfoText(std::move(text));
        questAssigned = 1;
        // The changes go beyond the name, so these parts must be in the mask as well for the new
        // status and look to be written back.
        mask |= WriteBack::kCharaBlock | WriteBack::kLookAndRoutines;
    }
    return mask | game::AppendCharaNameText(obj, "", true);
}

VeyraHackTetsugoku::Mask VeyraHackTetsugoku::ObjConvertFloorState(ObjView obj, GameAddress objAddress) {
    // The same two floors that hold the bosses in the quest table.
    return MoveFloorStateOffMapOnFloors(obj, objAddress, 98, 99);
}

void VeyraHackTetsugoku::Cds1Item() {
    game::PatchMain789D(8, 1);
    game::PatchScript630A(5);
    game::ApplySealPatches(kTetsugokuSealByte, -1);
    game::WriteSiteTexts(kTetsugokuItemTexts);
    game::WriteGameBytes(game::DataOffsets{0x5A21, 0x8216C}, {kTetsugokuSealByte, kTetsugokuSealByte});
    game::PatchScript5DA0(200, 1000);
}

// The floor record's pairs are written only where the dungeon type's
// pristine block holds a record of the floor number.
void VeyraHackTetsugoku::Cds1Map() {
    const game::GameSnapshot& snapshot = game::TheGameSnapshot();
    const std::uint16_t floor = snapshot.floorIndex;
    // The record test comes last and guards the Read below, which needs a record for this floor.
    if (floor >= 1 && floor <= 0xFF && game::FindFloorRecordOf(snapshot.dungeonType, floor)) {
        auto pairs = game::FloorCountPairs::Read(snapshot.dungeonType, floor);
        if (floor <= kTetsugokuPairLastFloor) {
            // Places 2 and 3 become 5 and 3. From floor 21 on, the pairs are written back just as
            // they were read.
            pairs[2 * (kTetsugokuSecondPair - 1)] = kTetsugokuPairFirst;
            pairs[2 * (kTetsugokuSecondPair - 1) + 1] = kTetsugokuPairSecond;
        }
        game::FloorCountPairs::Write(pairs);
    }
    const bool quest = IsQuestFloor();
    // Written on both kinds of floor, so words 5 and 12 go back to 1 and 3 after a quest floor set
    // them to 0.
    game::FillSectionRows(game::kSection4, game::RowCountIndex::kSection4, kTetsugokuSectionRowWidth,
                          quest ? kTetsugokuSection4QuestRow : kTetsugokuSection4Row);
    if (quest) {
        game::FillSectionRows(game::kSection3, game::RowCountIndex::kSection3, kTetsugokuSectionRowWidth,
                              kTetsugokuSection3QuestRow);
    } else {
        // Undoes the zeros of an earlier quest floor: floor 7 would otherwise keep the section 3
        // rows written for floor 6.
        game::RestoreSection3Rows(game::RowSource::kFloorsOwn);
    }
}

// The draw of the passes comes before the pick.
void VeyraHackTetsugoku::Cds1MonsterSetting() {
    if (!IsQuestFloor()) {
        // Ordinary floors also write the routine, with 0 passes and no monster, so the one from a
        // quest floor doesn't carry over.
        game::WriteGameSeqRoutine1(0, {}, 1, {});
        return;
    }
    // At most 10 + 13 = 23, so the cast to a byte loses nothing.
    const auto passes =
        static_cast<std::uint8_t>(kTetsugokuQuestPassBase + game::GetRandomBelow(kTetsugokuQuestPassSpread));
    // The picked type number is split here; 249, for example, is handed on as its kind and level
    // rather than as 249.
    const game::Monster first(PickQuestMonster(game::TheGameSnapshot().floorIndex));
    game::WriteGameSeqRoutine1(passes, {first.kind, first.level}, 1, {});
}

// Each listed type is loaded pristine, has one bit changed and is stored in monsterStatus; the
// boss records are built after that. The boss types 350 and 360 lie outside all runs, so the two
// steps don't touch the same records.
void VeyraHackTetsugoku::Cds1MonsterStatus() {
    for (const TetsugokuFlagRun& run : kTetsugokuFlagRuns) {
        for (int type = run.first; type <= run.last; ++type) {
            const game::Monster key(type);
            game::MonsterStatusAll status(key, game::DataSource::kPristine);
            // Both branches alter only bit 0x02 and leave the other bits of byte +28 as they were.
            if (run.change == TetsugokuFlagChange::kSet) {
                status.SetRecordFlags(game::MonsterStatusRecord::kByte28, kTetsugokuStatusFlag);
            } else {
                status.ClearRecordFlags(game::MonsterStatusRecord::kByte28, kTetsugokuStatusFlag);
            }
            monsterStatus.Put(key, status);
        }
    }
    tes::RunStatusEdits(*this, kTetsugokuBossStatus);
}

void VeyraHackTetsugoku::Cds1MonsterAttack() {
    game::WriteChrRoutineValueListB(kTetsugokuSerpentRoutine, {100});
    const std::uint16_t floor = game::TheGameSnapshot().floorIndex;
    const bool own = floor >= 1 && floor <= kTetsugokuChrSiteLastFloor;
    // Writes on both sides of the border, because the bytes put in for floor 99 would otherwise
    // still be there on a later floor from 1 to 98.
    game::WriteSiteTexts(own ? kTetsugokuChrSiteOwnBytes : kTetsugokuChrSiteDeepBytes);
}

void VeyraHackTetsugoku::SetTrapPopControlData() {
    SetTrapPopDataDefault(trapPop);
    // Runs after the defaults are loaded, since it cuts from them: trap 28 stays up to floor 97
    // and is gone from 98 on.
    trapPop.RemoveFromFloor(kTetsugokuTrapFreeFrom, hack::kLastFloorOfAll, kTetsugokuRemovedTrap);
}

void VeyraHackTetsugoku::SetItemPopControlData() { SetItemPopDataEdited(itemPop, kTetsugokuItemEdits); }

}  // namespace hacks
