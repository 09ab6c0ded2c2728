// Onigiri's custom items, its weapon, shield and monster hooks, the
// floor-start script bytes and statuses, the staffs drawn on each new turn,
// the pop tables, the rice-ball bracelet rule and the starting items.

#include "hacks/monster/onigiri.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "game/data/dungeon_edits.h"
#include "game/memory/patch_writers.h"
#include "game/patches/chr_patches.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/item_data.h"
#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "game/records/obj_record.h"
#include "game/records/seals.h"
#include "game/records/tokushu_gousei.h"
#include "hack/floor_queries.h"
#include "hack/monster_status_rows.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/common/pop_numbers.h"
#include "hacks/common/registration_bodies.h"
#include "items/original_item_ring_effects.h"
#include "items/original_item_shield.h"
#include "items/original_item_tsubo.h"
#include "items/original_traps.h"

namespace hacks {

namespace onigiri {
namespace {

using game::CharaRecord;
using game::ItemRecord;
using game::WriteBack;

// ---- Custom items and the trap.

constexpr std::uint16_t kSword = 17;
constexpr std::uint16_t kShield = 77;
constexpr std::uint16_t kBracelet = 121;
constexpr std::uint16_t kPot = 400;

// Each row pairs a factory with the item kind it is registered under, and Init walks the table
// through RegisterItems. The bracelet's kind 121 is also what the synthesis entry in
// InitTokushuGouseiTable produces, so the two share one constant.
constexpr ItemRegistrationRow kItems[] = {
    {MakeItem<items::OriginalItemShieldOnigiri>, kShield},
    {MakeItem<items::OriginalItemRingOnigiri>, kBracelet},
    {MakeItem<items::OriginalItemTsuboOnigiri>, kPot},
};

// Used twice and must agree: Init registers the custom trap under this kind, and
// SetTrapPopControlData raises the pop number of the same kind. Changing only one use would boost
// some other trap.
constexpr std::uint16_t kTrapKind = 10;
// The trap's record value +344 and its script byte.
constexpr std::uint16_t kTrapDataValue = 5;
constexpr std::uint8_t kTrapScriptByte = 5;

// ---- Weapons and shields.

constexpr std::uint8_t kSwordSealCapacity = 5;
constexpr std::uint16_t kSwordStrength = 7;
// Stripped from weapons and shields that are not worn.
constexpr std::uint16_t kStrippedSeal = 51;

// These two kinds are also the starting items. They skip the mark that ConvertOnNewTurn puts on
// other weapons and shields, but they still go through the seal strip.
bool IsOwnLook(std::uint16_t kind) { return kind == kSword || kind == kShield; }

// Returns true only when a seal was really taken out, so the caller writes the record back only
// then. The worn test comes first: an equipped piece keeps seal 51, and loses it on the first new
// turn after it is taken off.
bool StripSealWhenNotWorn(game::ObjView item, game::GameAddress address) {
    if (game::IsEquippedWeaponOrShield(address)) return false;
    if (!game::RemoveSeal(item, kStrippedSeal, game::kSealSlotCount)) return false;
    // Runs after the removal, so that the seal list is tidied with the slot of the removed seal
    // already emptied.
    game::NormaliseSeals(item);
    game::SetIdentified(item);
    return true;
}

// Collects its changes with |=, which does not short-circuit, so the strip still runs when the
// strength or the mark has already changed something. A sword of kind 17 can get its strength and
// lose its seal in one call; an item that is neither weapon nor shield leaves at the early return.
bool ConvertOnNewTurn(game::ObjView item, game::GameAddress address) {
    const std::uint16_t kind = item[ItemRecord::kKind];
    bool changed = false;
    if (kind == kSword) changed |= game::SetItemBaseStrength(item, kSwordStrength);
    if (!game::IsWeaponKind(kind) && !game::IsShieldKind(kind)) return changed;
    if (!IsOwnLook(kind)) changed |= game::SetItemMarkAndIdentify(item);
    changed |= StripSealWhenNotWorn(item, address);
    return changed;
}

// ---- Monsters: the tint of families 102 and 112 at levels 3 and 4.

constexpr std::array<std::uint16_t, 2> kTintedFamilies{102, 112};
constexpr std::uint16_t kFirstTintedLevel = 3;
constexpr std::uint16_t kLastTintedLevel = 4;
constexpr std::uint8_t kTint = 141;

// Both the family and the level must match, and the level bounds are inclusive: family 102 at
// level 3 or 4 is tinted, at level 2 it is not, and family 103 is not at any level.
bool IsTinted(game::ConstObjView monster) {
    const std::uint16_t family = monster[game::ObjRecord::kSpecies];
    const std::uint16_t level = monster[CharaRecord::kLevel];
    const bool inFamily = family == kTintedFamilies[0] || family == kTintedFamilies[1];
    return inFamily && level >= kFirstTintedLevel && level <= kLastTintedLevel;
}

// ---- Script bytes written at every floor start.

struct ScriptByte {
    std::uint32_t offset;
    std::uint8_t value;
};
// Seven of the ITEM module, three of the MAIN module.
constexpr ScriptByte kScriptBytes[] = {
    {0x8868F, 0x4D}, {0x886C5, 0x4E}, {0x886C9, 0x05}, {0x886D0, 0x58}, {0x886D4, 0x00},
    {0x886E5, 0x58}, {0x886E9, 0x00}, {0x77F9, 0x4D},  {0x7844, 0x4E},  {0x7848, 0x03},
};

constexpr std::uint16_t kFloorByte15BE = 1;

// ---- Statuses: the apprentice's look, some with the mamul's routines or
// routine word +18 of their own.

constexpr int kApprentice = 205;
constexpr int kMamul = 200;
constexpr std::uint16_t kRoutine18 = 2348;

// The size is written out, so a new type needs the 50 raised too. A size larger than the list
// would fill the rest with zeros, and kStatusRows would then hold rows for type 0. No type appears
// in more than one of the three lists, so each gets a single row.
constexpr std::array<int, 50> kLookTypes{
    166, 169, 170, 171, 174, 175, 178, 181, 184, 187, 190, 193, 196, 197, 198, 200, 203,
    214, 219, 222, 226, 229, 240, 243, 246, 249, 252, 259, 262, 265, 272, 275, 282, 283,
    286, 289, 292, 295, 298, 314, 320, 323, 326, 232, 236, 210, 205, 268, 255, 278,
};
constexpr std::array<int, 6> kMamulRoutineTypes{223, 224, 225, 317, 318, 319};
constexpr std::array<int, 3> kRoutine18Types{217, 218, 209};

constexpr hack::PristineStatusRow LookRow(int type) {
    return {.type = type, .look = hack::LookCopy{kApprentice, 0}};
}
// Starts from LookRow, so these types keep the apprentice's look, and then adds three borrowed
// routine copies that all come from type 200.
constexpr hack::PristineStatusRow MamulRoutineRow(int type) {
    hack::PristineStatusRow row = LookRow(type);
    row.borrows = {{{&game::MonsterStatusAll::CopyRoutines8To12From, kMamul},
                    {&game::MonsterStatusAll::CopyRoutine14From, kMamul},
                    {&game::MonsterStatusAll::CopyRoutine16From, kMamul}}};
    return row;
}
constexpr hack::PristineStatusRow Routine18Row(int type) {
    hack::PristineStatusRow row = LookRow(type);
    row.routine = hack::RoutineWord{game::MonsterStatusRecord::kRoutine18, kRoutine18};
    return row;
}

// The three lists in order, each through its builder.
constexpr auto kStatusRows = [] {
    // The length is the sum of the three lists, 50 + 6 + 3 = 59, and next reaches exactly 59 after
    // the third loop. A fourth list needs both its size in this sum and its own loop.
    std::array<hack::PristineStatusRow, kLookTypes.size() + kMamulRoutineTypes.size() + kRoutine18Types.size()>
        rows{};
    std::size_t next = 0;
    for (const int type : kLookTypes) rows[next++] = LookRow(type);
    for (const int type : kMamulRoutineTypes) rows[next++] = MamulRoutineRow(type);
    for (const int type : kRoutine18Types) rows[next++] = Routine18Row(type);
    return rows;
}();

// The head family drops nothing fixed.
constexpr hack::TypeDrop kDropRows[] = {
    {286, hack::FixedDrop(0, 3)}, {287, hack::FixedDrop(0, 3)}, {288, hack::FixedDrop(0, 3)}};

// ---- The staffs of the monster script: each drawn between the game's
// staff and the invisible staff.

constexpr int kInvisibleStaff = 362;

// ---- Monster table: floor 99 only for the boss and the devil kangaroo, the
// boss more common with depth.

constexpr std::uint16_t kLastFloor = 99;
constexpr int kBoss = 208;
constexpr MonsterPopRow kLastFloorKangaroo[] = {{264, kLastFloor, kLastFloor, 10}};
// The bands run from floor 1 to 99 without gap or overlap: 16 meets 17, 24 meets 25, 40 meets 41
// and 98 meets 99. Moving one border means moving its neighbour. On floor 99 the boss's 115 stands
// against the kangaroo's 10.
constexpr MonsterPopRow kBossRows[] = {
    {kBoss, 1, 16, 1}, {kBoss, 17, 24, 2}, {kBoss, 25, 40, 5}, {kBoss, 41, 98, 10}, {kBoss, kLastFloor, kLastFloor, 115},
};

// ---- Traps.

constexpr std::array<std::uint16_t, 4> kRemovedTraps{16, 34, 36, 39};

// ---- Item tables.

using item_pop_rows::ChangeKind;
using item_pop_rows::Remove;
constexpr int kAll = kAllItemTables;
constexpr std::uint16_t kLightScroll = 192;
constexpr std::uint16_t kNoFlyScroll = 212;

// clang-format off
constexpr ItemPopRow kItemEdits[] = {
    // Reach weapons become the light scroll.
    ChangeKind(kAll, 20, kLightScroll), ChangeKind(kAll, 22, kLightScroll), ChangeKind(kAll, 23, kLightScroll),
    ChangeKind(kAll, 26, kLightScroll), ChangeKind(kAll, 39, kLightScroll), ChangeKind(kAll, 25, kLightScroll),
    Remove(kAll, 61),
    ChangeKind(kAll, 217, kNoFlyScroll), ChangeKind(kAll, 223, kNoFlyScroll), ChangeKind(kAll, 224, kNoFlyScroll),
    Remove(kAll, kInvisibleStaff),
};
// clang-format on

// ---- The hero's starting items: identified, number 0, seal capacity 5.

constexpr std::array<std::uint16_t, 2> kStartingItems{kSword, kShield};
// Applies to both starting pieces. ObjConvertItem sets a capacity for the sword only, so the
// shield's value comes from here.
constexpr std::uint16_t kStartingSealCapacity = 5;

}  // namespace
}  // namespace onigiri

int VeyraHackOnigiri::Init() {
    using namespace onigiri;
    RegisterItems(*this, kItems);
    auto trap = std::make_unique<items::OriginalTrapOnigiri>();
    trap->trapDataValue = kTrapDataValue;
    trap->parameter = kTrapScriptByte;
    // The trap's two values are set before this call because std::move hands over ownership, and
    // the local pointer is null afterwards.
    AddOriginalTrap(std::move(trap), kTrapKind, 1, hack::kToLastFloor);
    return 0;
}

// Two independent passes share one mask. The first handles an item that is new or has changed
// kind, the second runs on a new turn, and an item can go through both in the same call. A result
// of 0 means nothing is to be written back.
VeyraHackOnigiri::Mask VeyraHackOnigiri::ObjConvertItem(ObjView obj, ObjExtView, GameAddress objAddress) {
    using namespace onigiri;
    Mask mask = 0;
    if (game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) {
        if (obj[ItemRecord::kKind] == kSword) game::SetSealCapacity(obj, kSwordSealCapacity);
        mask = WriteBack::kWholeRecord;
    }
    // The turn test stands on the left so that ConvertOnNewTurn, which edits the record as it
    // goes, is not entered between turns.
    if (hack::TurnCounterChanged() && ConvertOnNewTurn(obj, objAddress)) mask |= WriteBack::kWholeRecord;
    return mask;
}

VeyraHackOnigiri::Mask VeyraHackOnigiri::ObjConvertMonster(ObjView obj, ObjExtView, GameAddress) {
    using namespace onigiri;
    // Monsters that have not changed are passed over before the family and level are looked at, so
    // the tint byte is not rewritten on each call.
    if (!game::IsCharaChanged(obj) || !IsTinted(obj)) return 0;
    obj.Set(CharaRecord::kByte497, kTint);
    return WriteBack::kMainFields;
}

void VeyraHackOnigiri::Cds1Item() {
    using namespace onigiri;
    for (const ScriptByte& site : kScriptBytes) game::WriteGameByteList(game::DataOffsets{site.offset}, {site.value});
}

void VeyraHackOnigiri::Cds1MonsterSetting() { game::SetFloorByte15BE(onigiri::kFloorByte15BE); }

void VeyraHackOnigiri::Cds1MonsterStatus() {
    using namespace onigiri;
    // Type 286 is in both tables, so its drop is edited after its row has been stored; the other
    // way round, storing the row could undo the drop.
    hack::StorePristineStatusRows(monsterStatus, kStatusRows);
    hack::ChangeDropRows(monsterStatus, kDropRows);
}

void VeyraHackOnigiri::Cds3MonsterAttack() {
    using onigiri::kInvisibleStaff;
    // Each pair offers the staff's own kind or 362, so the three staffs of kinds 357, 360 and 361
    // are drawn separately from one another.
    game::PatchChr27525Random({357, kInvisibleStaff}, {360, kInvisibleStaff}, {361, kInvisibleStaff});
}

void VeyraHackOnigiri::SetMonsterPopControlData() {
    using namespace onigiri;
    // The steps depend on their order. The default table comes first, floor 99 is emptied before
    // the kangaroo is added to it, and the boss's default entries go before its own rows are
    // appended. Removing the boss last would delete those rows as well.
    SetMonsterPopDataDefault(monsterPop);
    // Family 0 and level 0 match every entry.
    monsterPop.RemoveFromFloor(kLastFloor, kLastFloor, game::Monster(0, 0));
    AppendMonsterRows(monsterPop, kLastFloorKangaroo);
    monsterPop.Remove(game::Monster(kBoss));
    AppendMonsterRows(monsterPop, kBossRows);
}

void VeyraHackOnigiri::SetTrapPopControlData() {
    using namespace onigiri;
    SetTrapPopDataDefault(trapPop);
    for (const std::uint16_t kind : kRemovedTraps) trapPop.Remove(kind);
    // Kind 10 is not among the removed kinds, so its default entries are still there to be
    // multiplied by 5.
    trapPop.ChangePopNum(kTrapKind, PopNumTimes<5>);
}

void VeyraHackOnigiri::SetItemPopControlData() { SetItemPopDataEdited(itemPop, onigiri::kItemEdits); }

// The entry is enabled both inside monsters and in pots. It has two conditions, a bracelet and a
// rice ball, and its action turns the result into kind 121.
void VeyraHackOnigiri::InitTokushuGouseiTable() {
    game::TokushuGouseiEntry entry;
    entry.Reset(game::TokushuGouseiEntry::kInMonsters | game::TokushuGouseiEntry::kInPots);
    entry.AddCondition(game::IsBraceletItem, {});
    entry.AddCondition(game::IsOnigiriItem, {});
    entry.SetAction(game::SetKindAndValue, {onigiri::kBracelet});
    tokushuGouseiEntries_.push_back(entry);
}

int VeyraHackOnigiri::AddHaveItem() {
    using namespace onigiri;
    for (const std::uint16_t kind : kStartingItems) {
        game::ItemData item;
        // The number 0 and the empty last argument give a piece with no bonus and no seals,
        // leaving its five seal slots free.
        item.SetEquip(kind, ItemRecord::kFlagIdentified, 0, kStartingSealCapacity, {});
        game::AddItemToInventory(item);
    }
    return 1;
}

}  // namespace hacks
