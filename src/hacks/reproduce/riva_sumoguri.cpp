/*
 * Sets up a 99-floor dungeon from the tables of dungeon type 13, which are loaded and then
 * stretched from floor 30 to floor 99. The map, monster and waiting-monster rules read the current
 * floor from the snapshot and choose rows or patches by floor range, with floor 31 as the main
 * dividing line. From there up to floor 98 the dungeon state hook jumps the hero to floor 99,
 * where monster 332 waits. The record hooks work apart from this and return masks that tell the
 * caller what to write back.
 */
#include "hacks/reproduce/riva_sumoguri.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "game/data/dungeon_block_format.h"
#include "game/data/dungeon_data.h"
#include "game/data/dungeon_edits.h"
#include "game/patches/main_module_patches.h"
#include "game/records/chara_record.h"
#include "game/records/item_kind.h"
#include "game/records/monster.h"
#include "game/script/camp_routines.h"
#include "game/snapshot/game_snapshot.h"
#include "hack/floor_queries.h"
#include "hacks/common/floor_bands.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/common/monster_status_edits.h"

namespace hacks {
namespace {

using game::FloorRange;

std::uint16_t RivaFloor() { return game::TheGameSnapshot().floorIndex; }

// The ranges need not be sorted or joined up; an empty list gives false.
bool RivaFloorIn(std::span<const FloorRange> ranges, std::uint16_t floor) {
    for (const FloorRange& range : ranges) {
        if (range.Holds(floor)) return true;
    }
    return false;
}

// The tables are dungeon type 13's, its floor-30 rows reaching floor 99.
constexpr std::int32_t kRivaTableType = 13;
// Last floor of the loaded tables that is used as a source; its rows are the ones repeated up to
// floor 99.
constexpr int kRivaTablesLastFloor = 30;
constexpr int kRivaStretchedLastFloor = 99;

constexpr FloorRange kRivaDeepFloors{31, 9999};
// Stops at 98 because 99 is where the jump lands; including 99 would ask for the jump again after
// arrival.
constexpr FloorRange kRivaJumpFloors{31, 98};

// ---- Floor pairs at the dungeon state's +350, by floor number. Floor
// number 0 has no row: nothing is written there.

struct RivaFloorPairRow {
    FloorRange floors;
    std::array<std::uint8_t, game::kFloorRecordCountPairsSize> pairs;
};
// The ranges follow on from one another without a gap from floor 1 to 0xFFFF, and none overlap. A
// row that is split or moved has to keep this, since a floor left out would get no write.
constexpr RivaFloorPairRow kRivaFloorPairRows[] = {
    {{1, 2}, {8, 2, 4, 3, 6, 0, 6, 0}},      {{3, 3}, {9, 2, 4, 3, 6, 0, 6, 0}},
    {{4, 4}, {9, 2, 4, 3, 5, 5, 5, 3}},      {{5, 5}, {10, 2, 4, 3, 6, 5, 5, 3}},
    {{6, 6}, {10, 2, 4, 3, 7, 5, 5, 3}},     {{7, 7}, {0, 0, 4, 3, 9, 5, 4, 5}},
    {{8, 8}, {0, 0, 4, 3, 10, 5, 4, 5}},     {{9, 10}, {0, 0, 4, 3, 12, 5, 4, 5}},
    {{11, 12}, {10, 4, 4, 3, 12, 5, 5, 5}},  {{13, 13}, {10, 4, 4, 3, 14, 5, 5, 5}},
    {{14, 14}, {10, 4, 4, 3, 15, 5, 5, 5}},  {{15, 15}, {0, 0, 4, 3, 15, 5, 6, 5}},
    {{16, 16}, {0, 0, 4, 3, 16, 5, 6, 5}},   {{17, 17}, {11, 4, 4, 3, 14, 5, 7, 5}},
    {{18, 18}, {11, 4, 4, 3, 15, 5, 7, 5}},  {{19, 19}, {10, 5, 4, 3, 14, 5, 7, 5}},
    {{20, 20}, {10, 5, 4, 3, 13, 5, 7, 5}},  {{21, 24}, {10, 5, 4, 3, 13, 5, 12, 5}},
    {{25, 30}, {0, 0, 4, 3, 13, 5, 6, 5}},   {{31, 0xFFFF}, {0, 0, 0, 0, 1, 0, 0, 0}},
};

// Writes the first row that holds the floor and stops there.
void WriteRivaFloorPairs(std::uint16_t floor) {
    for (const RivaFloorPairRow& row : kRivaFloorPairRows) {
        if (!row.floors.Holds(floor)) continue;
        game::FloorCountPairs::Write(row.pairs);
        return;
    }
}

// ---- Sections 4 and 3.

constexpr std::array<std::uint16_t, 17> kRivaSection4Row{5, 5, 5, 5, 5, 5, 5, 5, 5, 0, 0, 5, 5, 0, 5, 0, 0};
// Words cleared on the deep floors.
constexpr std::size_t kRivaDeepSection4Words[] = {0, 12};

void WriteRivaSection4(std::uint16_t floor) {
    // Works on a copy, as the base row is constant. On floors from 31 on, words 0 and 12 go from 5
    // to 0 and the other words keep their values.
    std::array<std::uint16_t, 17> row = kRivaSection4Row;
    if (kRivaDeepFloors.Holds(floor)) {
        for (const std::size_t word : kRivaDeepSection4Words) row[word] = 0;
    }
    game::FillSection4Rows(row);
}

constexpr std::uint16_t kRivaLastDefaultSection3Floor = 6;
constexpr FloorRange kRivaSection3RowAFloors{7, 14};
// Differs from row B in words 1, 10, 11 and 12, which are 1 here and 0 there.
constexpr std::array<std::uint16_t, 17> kRivaSection3RowA{40, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1};
constexpr std::array<std::uint16_t, 17> kRivaSection3RowB{40, 0, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 1, 1, 1, 1};
constexpr std::uint16_t kRivaDeepSection3Word = 13;

// Four cases by depth: up to floor 6 the default rows come back, floors 7 to 14 take row A, floors
// from 31 on get the single word 13, and what is left, 15 to 30, takes row B. Restoring the
// defaults matters because rows filled on another floor could otherwise remain.
void WriteRivaSection3(std::uint16_t floor) {
    if (floor <= kRivaLastDefaultSection3Floor) {
        game::RestoreSection3Rows(game::RowSource::kDefault);
    } else if (kRivaSection3RowAFloors.Holds(floor)) {
        game::FillSection3Rows(kRivaSection3RowA);
    } else if (kRivaDeepFloors.Holds(floor)) {
        game::SetSection3RowsSingle(kRivaDeepSection3Word);
    } else {
        game::FillSection3Rows(kRivaSection3RowB);
    }
}

// ---- Floor records and the fixed maps.

constexpr int kRivaFloorRecords = 99;
// Covers the same floors as the fixed map rows below: 7 to 10, 15 to 16 and 25 to 30. A change to
// one list needs the same change to the other, or the floor letter and the map choice disagree.
constexpr FloorRange kRivaLetterTFloors[] = {{7, 10}, {15, 16}, {25, 30}};
constexpr std::uint8_t kRivaLetterT = 0x54;
constexpr std::uint8_t kRivaLetterS = 0x53;

// Pairs a floor range with the picker that is called for it. Floors outside the four ranges use
// kRivaNoFixedMap.
constexpr FloorDraw kRivaFixedMaps[] = {
    {{7, 8}, game::PickMapVariantIdE},
    {{9, 10}, game::PickMapVariantIdD},
    {{15, 16}, game::PickMapVariantIdC},
    {{25, 30}, game::PickMapVariantIdI},
};
constexpr std::uint16_t kRivaNoFixedMap = 0;

// ---- Items.

constexpr std::array<std::uint16_t, 15> kRivaCategoryWeights{18, 18, 10, 7, 10, 8, 50, 40, 0, 15, 15, 0, 100, 0, 0};
constexpr std::array<std::uint16_t, 13> kRivaSection5Row{100, 5, 5, 5, 5, 5, 5, 5, 5, 0, 5, 0, 0};
constexpr std::uint16_t kRivaRemovedItemKinds[] = {91, 92, 93, 110, 216, 207, 395};

// ---- Monsters.

constexpr FloorRange kRivaByte15AE1Floors{1, 18};
constexpr FloorRange kRivaByte15AE2Floors{19, 9999};
constexpr std::uint16_t kRivaFloorByte15BC = 4;
constexpr int kRivaWaitingMonster = 332;
constexpr FloorRange kRivaWaitingMonsterFloors{31, 99};
constexpr std::uint8_t kRivaGameSeqMode = 1;
// Two single floors, not a range: the code compares with each, so floors 32 to 98 do not count.
constexpr std::uint16_t kRivaMain10009Floors[] = {31, 99};
constexpr std::uint8_t kRivaMain1000ETest = 40;
constexpr std::uint8_t kRivaMain1000EValue = 10;

constexpr std::uint16_t kRivaMinMaxHp = 30;

}  // namespace

namespace monster_status_edits::riva_sumoguri {
namespace {

// The monster waiting on floor 99: never asleep, dropping item 588.
constexpr Edit kRivaWaitingMonsterRows[] = {
    Target(kRivaWaitingMonster), GitanWords(), Bytes(Rec::kSleep, {0xFF, 0xFF, 0xFF, 0xFF}), DropItem(588),
};
// Checks the edit list while compiling, so a badly formed list stops the build and does not reach
// the game.
static_assert(IsWellFormed(kRivaWaitingMonsterRows));

}  // namespace
}  // namespace monster_status_edits::riva_sumoguri

// Handed to SetFloorRecordKinds as a function of the floor, so it uses its argument and not the
// current floor.
std::uint8_t VeyraHackRivaSumoguri::FloorLetterOf(int floor) {
    return RivaFloorIn(kRivaLetterTFloors, static_cast<std::uint16_t>(floor)) ? kRivaLetterT : kRivaLetterS;
}

// Raises a maximum HP below 30 and fills current HP to match: 15 of 15 becomes 30 of 30. From then
// on the first test holds and returns 0, so the HP is not refilled by later calls.
VeyraHackRivaSumoguri::Mask VeyraHackRivaSumoguri::ObjConvertVeyra(ObjView obj, ObjExtView, GameAddress) {
    if (obj[game::CharaRecord::kMaxHp] >= kRivaMinMaxHp) return 0;
    obj.Set(game::CharaRecord::kHp, kRivaMinMaxHp);
    obj.Set(game::CharaRecord::kMaxHp, kRivaMinMaxHp);
    return game::WriteBack::kCharaBlock;
}

// Does nothing while the turn counter stands still, which limits the routine change to once per
// turn.
VeyraHackRivaSumoguri::Mask VeyraHackRivaSumoguri::ObjConvertItem(ObjView obj, ObjExtView, GameAddress) {
    return hack::TurnCounterChanged() ? SetKind358RoutineByFloor(obj) : 0;
}

VeyraHackRivaSumoguri::Mask VeyraHackRivaSumoguri::ObjConvertDungeonState(ObjView obj, GameAddress) {
    return JumpToFloor99OnNewTurn(obj, kRivaJumpFloors);
}

void VeyraHackRivaSumoguri::Cds1Item() {
    ClearBlessCurseChances();
    game::SetSection1WeightRows(kRivaCategoryWeights);
    game::FillSection5Rows(kRivaSection5Row);
}

// Reads the floor once and gives the same number to each step, so the pairs, sections and fixed
// map agree. The floor letters are different: they are set for all 99 floor records at once.
void VeyraHackRivaSumoguri::Cds1Map() {
    const std::uint16_t floor = RivaFloor();
    WriteRivaFloorPairs(floor);
    WriteRivaSection4(floor);
    WriteRivaSection3(floor);
    game::SetFloorRecordKinds(kRivaFloorRecords, FloorLetterOf);
    game::WriteSection9Head(game::PickMapVariantByte(game::ExtraVariants::kWith));
    game::RedirectSection14();
    game::WriteSection14Record(DrawOnFloor(kRivaFixedMaps, floor, kRivaNoFixedMap));
}

void VeyraHackRivaSumoguri::Cds1MonsterSetting() {
    const std::uint16_t floor = RivaFloor();
    // Byte 15AE becomes 1 on floors 1 to 18 and 2 from floor 19; floor 0 is in neither range and
    // leaves it unwritten.
    if (kRivaByte15AE1Floors.Holds(floor)) game::SetFloorByte15AE(1);
    if (kRivaByte15AE2Floors.Holds(floor)) game::SetFloorByte15AE(2);
    game::SetFloorByte15BC(kRivaFloorByte15BC);
    // An empty start pair restores the game's routine.
    game::GameSeqPair start;
    // Floors 31 to 99 start the routine with the kind and level of monster 332. Elsewhere the pair
    // stays empty, and the call below still has to run to undo an earlier floor's setting.
    if (kRivaWaitingMonsterFloors.Holds(floor)) {
        const game::Monster waiting(kRivaWaitingMonster);
        start = {waiting.kind, waiting.level};
    }
    game::WriteGameSeqRoutine1(0, start, kRivaGameSeqMode, {});
    // One patch or the other is applied, not both: floors 31 and 99 get the first, the remaining
    // floors the second.
    if (floor == kRivaMain10009Floors[0] || floor == kRivaMain10009Floors[1]) {
        game::PatchMain10009(true);
    } else {
        game::PatchMain1000E(kRivaMain1000ETest, kRivaMain1000EValue);
    }
}

void VeyraHackRivaSumoguri::Cds1MonsterStatus() {
    monster_status_edits::RunStatusEdits(*this, monster_status_edits::riva_sumoguri::kRivaWaitingMonsterRows);
}

// The order matters: the reset clears the way, the default tables are loaded, and the stretch then
// works on the loaded rows. Stretching first would leave floors 31 to 99 without them.
void VeyraHackRivaSumoguri::SetMonsterPopControlData() {
    ResetAndEnable(monsterPop);
    monsterPop.LoadDefault(kRivaTableType);
    monsterPop.ExtendFloors({0}, kRivaTablesLastFloor, kRivaStretchedLastFloor);
}

void VeyraHackRivaSumoguri::SetTrapPopControlData() {
    ResetAndEnable(trapPop);
    trapPop.LoadDefault(kRivaTableType);
    trapPop.ExtendFloors({0}, kRivaTablesLastFloor, kRivaStretchedLastFloor);
}

void VeyraHackRivaSumoguri::SetItemPopControlData() {
    ResetItemPopData(itemPop);
    itemPop.LoadDefault(kRivaTableType);
    // The seven kinds are taken out before the stretch, so the floor 30 rows repeated up to floor
    // 99 are already without them.
    for (const std::uint16_t kind : kRivaRemovedItemKinds) itemPop.Remove(kAllItemTables, kind);
    // Item data is spread over several tables, so the type list is expanded into table indexes
    // here, where monsters and traps pass just table 0.
    itemPop.ExtendFloors(hack::PopTableIndexes(game::ExpandItemPopTypes(kAllItemTables)), kRivaTablesLastFloor,
                         kRivaStretchedLastFloor);
}

}  // namespace hacks
