// MoneyNoTora: the gitan frogs, their money routines and the monster, trap
// and house tables.

#include <array>
#include <cstdint>

#include "game/data/dungeon_data.h"
#include "game/data/dungeon_edits.h"
#include "game/memory/patch_writers.h"
#include "game/patches/chr_patches.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/inventory.h"
#include "game/records/item_kind.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "game/records/monster_index_table.h"
#include "game/records/monster_status.h"
#include "game/records/write_back.h"
#include "game/script/chr_range_money_routines.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"
#include "hack/monster_status_rows.h"
#include "hacks/common/monster_rows.h"
#include "hacks/common/monster_status_edits.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/shop/money_no_tora.h"

namespace hacks {

// Named, not anonymous: the category is compiled in batches.
namespace money_frogs {

using game::CharaRecord;
using game::WriteBack;

// Holds every 16-bit floor number, 0 included. In the tables below it serves as the last row of a
// type, taking the floors that earlier rows leave.
constexpr game::FloorRange kAnyFloor{0, 0xFFFF};

// The floor number: the frogs' bands test it.
std::uint16_t FloorNumber() { return game::TheGameSnapshot().floorIndex; }
// Turns a monster's kind and level into the single type id by which the tables of this file are
// keyed.
std::uint32_t TypeIdOf(const game::Monster& monster) {
    return game::MonsterIdOfFamilyLevel(monster.kind, monster.level);
}

}  // namespace money_frogs

namespace monster_rows::money_frog_names {

// Names by the type id of the look, on the floor number.
constexpr Token kByLook[] = {
    MonsterId(173), Row().FloorNumber(1, 49), Named({"ガマゴン"}),
                    Row().FloorNumber(50, 60), Named({"ガマドーン"}), Colour(141),
                    Row().FloorNumber(61, 70), Named({"ガマラージ"}), Colour(117),
                    Row(), Named({"ガマライド"}), Colour(135),
    MonsterId(259), Row(), Named({"ガ王"}),
    MonsterId(260), Row(), Named({"ガマガ王"}),
    MonsterId(261), Row(), Named({"ガマガ王ーン"}),
    MonsterId(334), Row(), Named({"しろがねガマラ"}), Colour(115),
    MonsterId(338), Row(), Named({"ガマゴッド"}), Colour(160),
    MonsterId(342), Row(), Named({"マネーの虎"}),
    MonsterId(350), Row(), Named({"おうごんガマラ"}), Colour(155),
};
// Looked up by the monster's look. Under one MonsterId the banded rows come first and the open
// Row() last: look 173 on floor 55 is ガマドーン with colour 141, and on floor 75 it falls through to
// ガマライド with colour 135.
constexpr MonsterIdRowTable kByLookTable(kByLook);

// Given by chance to a shopkeeper that holds nothing.
constexpr std::uint16_t kKeeperItem = 594;

// By the record's own type id.
constexpr Token kByType[] = {
    MonsterId(166), Row(), HoldFlagged(kKeeperItem, 0).IfHoldsNothing().Chance(65),
    MonsterId(167), Row(), HoldFlagged(kKeeperItem, 0).IfHoldsNothing().Chance(33),
    MonsterId(168), Row(), HoldFlagged(kKeeperItem, 0).IfHoldsNothing().Chance(17),
    MonsterId(173), Row().FloorNumber(50, 0xFFFF), W(CharaRecord::kAngerCounter, 0xFFFF),
    MonsterId(334, 350), Row(), SetBits(kByte103, 0x01),
    MonsterId(342), Row(), Named({"マネーの虎"}),
};
// Looked up by the monster's own type and not by its look. The shopkeepers' chance falls from 65
// to 33 to 17 over types 166 to 168, and IfHoldsNothing keeps an item they already have from being
// replaced.
constexpr MonsterIdRowTable kByTypeTable(kByType);

}  // namespace monster_rows::money_frog_names

namespace money_frogs {

// The gitan rule of a type on a band of floor numbers; the first row of the
// type that holds the floor applies.
enum class GitanRule : std::uint8_t { kRoutineA, kRoutineB, kPlain };
// Ties a type and a band of floors to one of the three GiveGitan methods.
struct GitanRuleRow {
    std::uint16_t type;
    game::FloorRange floors;
    GitanRule rule;
};
// Order matters for type 173: its 1-49 row must stand before the row for any floor. Floor 30 then
// gives routine A, while floor 50 reaches the second row and gives routine B.
constexpr GitanRuleRow kGitanRules[] = {
    {171, kAnyFloor, GitanRule::kRoutineA}, {172, kAnyFloor, GitanRule::kRoutineA},
    {173, {1, 49}, GitanRule::kRoutineA},   {173, kAnyFloor, GitanRule::kRoutineB},
    {350, kAnyFloor, GitanRule::kRoutineB}, {334, kAnyFloor, GitanRule::kPlain},
    {338, kAnyFloor, GitanRule::kPlain},
};
// Returns null for a type without a rule, which is the normal case for monsters that are not in
// the table, so callers must test the result.
const GitanRuleRow* FindGitanRule(std::uint32_t type, std::uint16_t floor) {
    for (const GitanRuleRow& row : kGitanRules) {
        if (row.type == type && row.floors.Holds(floor)) return &row;
    }
    return nullptr;
}

// The monsters whose routine words the gitan rules take.
constexpr int kGamaraType = 171;
using hack::kMamulType;
// The empty pile a frog holds: kind 566, identified, amount 0.
constexpr std::uint8_t kEmptyPileFlags = game::ItemRecord::kFlagIdentified;
// GiveGitanPlain also looks for this amount when it checks whether a frog already holds its pile,
// so both uses must share the constant.
constexpr std::int32_t kEmptyPileAmount = 0;

// Replaces whatever the monster holds; GiveGitanPlain decides when that is wanted.
bool HoldEmptyPile(game::ObjView obj) {
    return game::SetCharaHeldItemKindMain(game::ItemKind::kGitanPile, kEmptyPileFlags, kEmptyPileAmount, obj);
}

}  // namespace money_frogs

namespace monster_status_edits::money_frog_statuses {

constexpr std::uint8_t kByte28Cleared = 0x10;
// Includes the 0x10 bit that the first rows of the table clear for other monsters, plus 0x40.
constexpr std::uint8_t kFrogFlags = 0x50;
constexpr std::uint8_t kNeverSleeps = 0xFF;
// A 16-bit word covering two bytes, 0xC0 low and 0xFF high.
constexpr std::uint16_t kFrogWake = 0xFFC0;

// Loaded from the pristine copy in this order, each stored through the
// hack's ChangeMonsterStatusAll.
constexpr Edit kRows[] = {
    Targets(198, 199), ClearBits(Rec::kByte28, kByte28Cleared),
    Targets(246, 248), ClearBits(Rec::kByte28, kByte28Cleared),
    Target(166), S(500, 200, 50, 2, 5000),
    Target(167), S(700, 300, 70, 4, 10000),
    Target(168), S(900, 400, 90, 6, 30000),
    Target(171), S(22, 0, 8, 1, 10), Copy(Words::k2To12, 268),
                 W(Rec::kRoutine16, 3419), B(Rec::kByte28, kFrogFlags), B(Rec::kSleep, kNeverSleeps),
                 W(kWakeWord, kFrogWake),
    Target(172), S(50, 0, 15, 2, 50), Copy(Words::k2To12, 268),
                 W(Rec::kRoutine16, 2859), B(Rec::kByte28, kFrogFlags), B(Rec::kSleep, kNeverSleeps),
                 W(kWakeWord, kFrogWake),
    Target(173), In(1, 49), S(100, 0, 20, 2, 300),
                 In(50, 60), S(110, 25, 20, 2, 500),
                 In(61, 70), S(115, 30, 25, 2, 800),
                 Else(), S(120, 35, 30, 2, 1000), Copy(Words::k4, 239),
                 Always(), In(1, 49), Else(), Copy(Words::k14, 200),
                 Always(), Copy(Words::k2To12, 268),
                 W(Rec::kRoutine16, 3402), B(Rec::kByte28, kFrogFlags), B(Rec::kSleep, kNeverSleeps),
                 W(kWakeWord, kFrogWake),
    Built(334, 171), S(10, 50, 99, 2, 1500), Copy(Words::k2To12, 268), Copy(Words::k14, 200),
                 W(Rec::kRoutine16, 3475), Routine18(), B(Rec::kByte28, kFrogFlags), B(Rec::kByte29, 0x10),
                 B(Rec::kSleep, kNeverSleeps), W(kWakeWord, kNeverWakes),
    Built(350, 171), S(10, 70, 99, 4, 3000), Copy(Words::k2To12, 268), Copy(Words::k14, 200),
                 W(Rec::kRoutine16, 3495), Routine18(), B(Rec::kByte28, kFrogFlags), B(Rec::kByte29, 0x50),
                 B(Rec::kSleep, kNeverSleeps), W(kWakeWord, kNeverWakes),
    Built(338, 171), S(300, 50, 50, 4, 5000), Copy(Words::k2To12, 268), Copy(Words::k14, 200),
                 W(Rec::kRoutine16, 2675), Routine18(), B(Rec::kByte28, kFrogFlags), B(Rec::kSleep, 0),
                 W(kWakeWord, kNeverWakes),
    // Always drops the pot that hides 100,000 gitan or nothing.
    Built(342, 200), Look(450), S(350, 150, 50, 2, 10000), Copy(Words::k2, 350), Routine18(),
                 B(Rec::kByte29, 0x68), B(Rec::kSleep, kNeverSleeps), Drop(406, 255), W(kWakeWord, kNeverWakes),
    Target(180), In(80, 9999), Routine18(),
};
// In and Else choose by floor until Always ends the choice. For type 173 the empty In(1, 49) is
// there so that Else can copy word group 14 of monster 200 on the other floors. The kRoutine16
// numbers are the ones kMoneyRoutines writes amounts for, so a number changed in one table must be
// changed in the other.
static_assert(IsWellFormed(kRows));

}  // namespace monster_status_edits::money_frog_statuses

namespace money_frogs {

// CHR money routines: the first row of a routine that holds the floor
// number is written.
struct MoneyRoutineRow {
    // The number that kRows stores in a frog's kRoutine16 word, for example 3419 for type 171 and
    // 2675 for type 338.
    std::uint16_t routine;
    game::FloorRange floors;
    std::int32_t least;
    std::int32_t greatest;
};
// Rows of one routine must stay next to each other, with the row for any floor last, because
// Cds1MonsterAttack remembers just the last routine it wrote.
constexpr MoneyRoutineRow kMoneyRoutines[] = {
    {3419, kAnyFloor, 500, 3000},
    {2859, kAnyFloor, 1000, 6000},
    {3402, {1, 49}, 3000, 8000},
    {3402, {50, 60}, 5000, 10000},
    {3402, {61, 70}, 10000, 18000},
    {3402, kAnyFloor, 13000, 20000},
    {3475, kAnyFloor, 15000, 20000},
    {3495, kAnyFloor, 18000, 28000},
    {2675, kAnyFloor, 20000, 32767},
};

// Drops redrawn each turn at rate 255: one draw per type.
struct DrawnDrop {
    // The monster type whose drop is replaced; the kind is drawn evenly from the three beside it.
    int type;
    std::array<std::uint16_t, 3> kinds;
};
constexpr DrawnDrop kDrawnDrops[] = {{203, {169, 166, 168}}, {204, {178, 170, 167}}};
constexpr std::uint8_t kDrawnDropRate = 255;

// Monster rows appended to the dungeon's own.
constexpr int kGamagonType = 173;
// The floors on which the dungeon's own rows for type 173 are taken out. They match the first row
// of kMonsterRows, which puts the type back with weight 5.
constexpr game::FloorRange kGamagonCut{31, hack::kLastFloorOfAll};
// The floors overlap on purpose of the weights: on floor 85 types 173, 334, 350 and 342 add 5, 10,
// 10 and 1, while type 338 joins from floor 91.
constexpr MonsterPopRow kMonsterRows[] = {
    {.typeId = kGamagonType, .firstFloor = 31, .lastFloor = hack::kLastFloorOfAll, .weight = 5},
    {.typeId = 334, .firstFloor = 81, .lastFloor = 89, .weight = 10},
    {.typeId = 350, .firstFloor = 81, .lastFloor = hack::kLastFloorOfAll, .weight = 10},
    {.typeId = 338, .firstFloor = 91, .lastFloor = hack::kLastFloorOfAll, .weight = 10},
    {.typeId = 342, .firstFloor = 80, .lastFloor = hack::kLastFloorOfAll, .weight = 1},
};

// The gitan trap (kind 5) keeps only floors 10-90 of the dungeon's rows.
constexpr std::uint16_t kGitanTrap = 5;
// The two ranges on either side of 10-90, since the table offers removal by floor range.
constexpr game::FloorRange kGitanTrapCuts[] = {{1, 9}, {91, hack::kLastFloorOfAll}};

// Out of the houses.
constexpr int kHouseFreeTypes[] = {236, 237, 238, 239};

}  // namespace money_frogs

namespace mf = money_frogs;

// Names and first settings are given once, while the name is unmarked; the gitan rule is looked up
// on every pass. Both parts add to one mask.
VeyraHackMoneyNoTora::Mask VeyraHackMoneyNoTora::ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress) {
    const std::uint16_t floor = mf::FloorNumber();
    const std::uint32_t type = mf::TypeIdOf(game::MonsterOfChara(obj));
    Mask mask = 0;
    if (game::IsCharaNameUnmarked(obj)) {
        // Just the floor number is filled in, because that is the value the FloorNumber bands of
        // both tables test.
        const monster_rows::Visit visit{.floorNumber = floor};
        monster_rows::PlainStatus family;
        // A monster's look can differ from its type, so the look gets its own id: names follow
        // what the player sees, and items and rules follow the type.
        const std::uint32_t lookType = mf::TypeIdOf(game::MonsterOfCharaLook(obj));
        using monster_rows::money_frog_names::kByLookTable;
        using monster_rows::money_frog_names::kByTypeTable;
        // The look table runs first and the type table second, so a name given by type has the
        // last word. Type 342 is named in both, so a match on either is enough.
        mask |= monster_rows::ApplyRowsOf(kByLookTable, lookType, obj, ext, visit, family);
        mask |= monster_rows::ApplyRowsOf(kByTypeTable, type, obj, ext, visit, family);
        mask |= game::AppendCharaNameText(obj, {}, true);
    }
    // Stands outside the name check because a frog can steal long after its first visit.
    if (const mf::GitanRuleRow* row = mf::FindGitanRule(type, floor)) {
        switch (row->rule) {
        case mf::GitanRule::kRoutineA: mask |= GiveGitanRoutineA(obj); break;
        case mf::GitanRule::kRoutineB: mask |= GiveGitanRoutineB(obj); break;
        case mf::GitanRule::kPlain: mask |= GiveGitanPlain(obj); break;
        }
    }
    return mask;
}

// The draw is 0 to 2, so the byte becomes 1, 2 or 3 with equal chance.
void VeyraHackMoneyNoTora::Cds1MonsterSetting() {
    game::SetFloorByte15AE(static_cast<std::uint16_t>(1 + game::GetRandomBelow(3)));
}

// Hands over the hack itself, since the edits are stored through its ChangeMonsterStatusAll.
void VeyraHackMoneyNoTora::Cds1MonsterStatus() {
    monster_status_edits::RunStatusEdits(*this, monster_status_edits::money_frog_statuses::kRows);
}

// Writes one range of amounts for each routine, using the first row that holds the floor.
void VeyraHackMoneyNoTora::Cds1MonsterAttack() {
    const std::uint16_t floor = mf::FloorNumber();
    // Zero can serve as "nothing written yet" because no row uses routine 0.
    std::uint16_t written = 0;
    for (const mf::MoneyRoutineRow& row : mf::kMoneyRoutines) {
        // On floor 55 the 1-49 row of routine 3402 is passed over and the 50-60 row writes 5000 to
        // 10000. The next two rows of 3402 are then skipped, though the last of them holds the
        // floor as well.
        if (row.routine == written || !row.floors.Holds(floor)) continue;
        game::WriteChrMoneyRoutine(row.routine, row.least, row.greatest);
        written = row.routine;
    }
    // Then two script bytes become 0.
    game::WriteGameByteList(game::DataOffsets{0x37090, 0x3714B}, {0, 0});
}

void VeyraHackMoneyNoTora::Cds3MonsterStatus() {
    for (const mf::DrawnDrop& drop : mf::kDrawnDrops) {
        // Each type makes its own draw, so the two drops do not depend on each other.
        const std::uint16_t kind = drop.kinds[game::GetRandomBelow(drop.kinds.size())];
        monsterStatus.ChangeDropItem(drop.type, kind, mf::kDrawnDropRate);
    }
}

// The second kind of each pair, 375, 378 and 379, is a gitan staff that Init registers.
void VeyraHackMoneyNoTora::Cds3MonsterAttack() {
    // Each level's staff: the game's own or the money staff of the same level.
    game::PatchChr27525Random({357, 375}, {360, 378}, {361, 379});
}

// Loads the default rows, cuts type 173 from floor 31 on and then appends the new rows.
void VeyraHackMoneyNoTora::SetMonsterPopControlData() {
    SetMonsterPopDataDefault(monsterPop);
    // Must come before the append, or it would also remove the new weight 5 row of the same type.
    monsterPop.RemoveFromFloor(mf::kGamagonCut.first, mf::kGamagonCut.last, game::Monster(mf::kGamagonType));
    AppendMonsterRows(monsterPop, mf::kMonsterRows);
}

// Loads the dungeon's own rows first, since the cuts work on rows that are already there.
void VeyraHackMoneyNoTora::SetTrapPopControlData() {
    SetTrapPopDataDefault(trapPop);
    for (const game::FloorRange& cut : mf::kGitanTrapCuts) {
        trapPop.RemoveFromFloor(cut.first, cut.last, mf::kGitanTrap);
    }
}

// The order is empty, load, remove: the four types can be taken out only after the default rows
// are in.
void VeyraHackMoneyNoTora::SetMonsterHousePopData() {
    // Emptied first: a return to a dungeon type loads its rows once.
    ResetHousePopKinds(housePop, 1, 8);
    housePop.LoadDefault(game::TheGameSnapshot().dungeonType);
    for (const int type : mf::kHouseFreeTypes) housePop.Remove(game::Monster(type));
}

// Acts on a new turn while the byte at +504 is set. The byte is not cleared here, so the routines
// are applied again on each later turn that finds it set, and the mask leaves out the pair bytes.
VeyraHackMoneyNoTora::Mask VeyraHackMoneyNoTora::GiveGitanRoutineA(ObjView obj) {
    if (!hack::TurnCounterChanged() || obj[game::CharaRecord::kPairByte504] == 0) return 0;
    // Two calls are needed because each mode copies a different group of routine words from
    // monster 171.
    game::ApplyMonsterToChara(obj, mf::kGamaraType, game::CharaChangeMode::kRoutine466);
    game::ApplyMonsterToChara(obj, mf::kGamaraType, game::CharaChangeMode::kRoutines468To472);
    return game::WriteBack::kMainFields;
}

// Adds the routines of monster 200 to what GiveGitanPlain does.
VeyraHackMoneyNoTora::Mask VeyraHackMoneyNoTora::GiveGitanRoutineB(ObjView obj) {
    if (hack::TurnCounterChanged() && obj[game::CharaRecord::kPairByte504] != 0) {
        // Must run before GiveGitanPlain, which clears the byte tested here. Its change is covered
        // by the mask returned below, because that mask includes the main fields whenever the byte
        // was set.
        game::ApplyMonsterToChara(obj, mf::kMamulType, game::CharaChangeMode::kRoutines468To472);
    }
    return GiveGitanPlain(obj);
}

// Keeps an empty gitan pile in the frog's hands. On a new turn a set byte at +504 is cleared and
// the held item replaced; otherwise the pile is given when it is not already there.
VeyraHackMoneyNoTora::Mask VeyraHackMoneyNoTora::GiveGitanPlain(ObjView obj) {
    if (!hack::TurnCounterChanged()) return 0;
    if (obj[game::CharaRecord::kPairByte504] != 0) {
        // Clearing the byte ends the theft state, and it lies outside the main fields, which is
        // why this path also returns kPairBytes.
        obj.Set(game::CharaRecord::kPairByte504, 0);
        mf::HoldEmptyPile(obj);
        return game::WriteBack::kPairBytes | game::WriteBack::kMainFields;
    }
    // A frog that already holds the empty pile is left alone, which saves a write-back each turn.
    // A pile with another amount does not match and is replaced.
    if (game::CharaHoldsItem(obj, game::ItemKind::kGitanPile, mf::kEmptyPileAmount)) return 0;
    mf::HoldEmptyPile(obj);
    return game::WriteBack::kMainFields;
}

}  // namespace hacks
