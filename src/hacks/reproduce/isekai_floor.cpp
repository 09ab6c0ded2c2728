// Isekai's floor start: the trap value, the item rules of the data block,
// the map rows by floor number, the drops, the staff family's staffs and
// the house rows; and its monster, trap and item tables, each the dungeon's
// own edited.

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <vector>

#include "game/data/dungeon_data.h"
#include "game/data/dungeon_edits.h"
#include "game/data/trap_data.h"
#include "game/memory/patch_writers.h"
#include "game/patches/chr_patches.h"
#include "game/patches/item_text_patches.h"
#include "game/records/hero_status.h"
#include "game/records/item_definition.h"
#include "game/records/item_kind.h"
#include "game/records/item_tables.h"
#include "game/records/monster.h"
#include "game/snapshot/game_snapshot.h"
#include "hack/pop_control.h"
#include "hacks/common/floor_bands.h"
#include "hacks/common/floor_start_bodies.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/reproduce/isekai.h"

namespace hacks {

namespace {

using game::FloorRange;

// Marks a word in a row that is to stay as it is, so a row can change some words without knowing
// the values of the others.
constexpr std::uint16_t kIsekaiKeep = game::kKeepRowWord;

// Reads floorIndex, while the item hook reads currentFloor. Don't assume the two are
// interchangeable when a floor limit moves between them.
std::uint16_t IsekaiFloorNumber() { return game::TheGameSnapshot().floorIndex; }

// Takes the list by reference, so its length is deduced and a list can grow without a separate
// count.
template <std::size_t N>
constexpr bool IsekaiFloorIsOneOf(const std::uint16_t (&floors)[N], std::uint16_t floor) {
    return std::ranges::find(floors, floor) != std::end(floors);
}

// Floors whose gitan can become a prize: no gitan category there.
constexpr std::uint16_t kIsekaiPrizeFloors[] = {10, 30, 50, 70};
// Floors with a single map row and empty house rows.
constexpr std::uint16_t kIsekaiHallFloors[] = {20, 44, 70, 81};

// ---- Trap data.

constexpr std::uint16_t kIsekaiHotWaterTrap = 32;
constexpr std::uint16_t kIsekaiTrapValueOffset = 10;
constexpr std::uint16_t kIsekaiHotWaterValue = 70;

// ---- Item rules of the data block.

constexpr std::size_t kIsekaiGitanCategory = 12;
// The index is the category. The weights add up to 163, not 100, and with the gitan entry (35)
// cleared on a prize floor the rest add up to 128.
constexpr std::array<std::uint16_t, 15> kIsekaiCategoryWeights{0, 0, 5, 0, 3, 15, 30, 10, 0, 50, 15, 0, 35, 0, 0};
// Words 1 to 8 become 0, while word 0 and words 9 to 12 keep their values.
constexpr std::array<std::uint16_t, 13> kIsekaiSection5Row{kIsekaiKeep, 0, 0, 0, 0, 0, 0, 0, 0,
                                                           kIsekaiKeep, kIsekaiKeep, kIsekaiKeep, kIsekaiKeep};
// Both ends belong to the range, so it spans 24 kinds.
constexpr FloorRange kIsekaiCircuits{607, 630};
constexpr std::uint16_t kIsekaiCircuitPrice = 0;
// 木の矢, 鉄の矢, 銀の矢 and 毒矢.
constexpr int kIsekaiArrowKinds[] = {129, 130, 131, 134};

// ---- Map rows.

// Words +350 .. +364 up to floor 5: the last two become 0.
constexpr std::uint16_t kIsekaiLastCountPairFloor = 5;
// One entry for each 16-bit word, so entry 6 is the word at +362 and entry 7 the one at +364.
constexpr std::array<std::uint16_t, 8> kIsekaiCountPairWords{kIsekaiKeep, kIsekaiKeep, kIsekaiKeep, kIsekaiKeep,
                                                             kIsekaiKeep, kIsekaiKeep, 0, 0};
// The steps stand in rising floor order. The closing 0xFFFF is the largest 16-bit value, so deep
// floors still find a step.
constexpr FloorStep kIsekaiWord428Steps[] = {{30, 250}, {60, 350}, {0xFFFF, 500}};

using IsekaiMapRow = std::array<std::uint16_t, 17>;
// The row for floors without an entry in kIsekaiMapFloors. Cds1Map changes a copy, so one floor's
// change never carries over to the next.
constexpr IsekaiMapRow kIsekaiSection4Row{6, 3, 1, 4, 4, 1, 2, 2, 6, 4, 2, 16, 3, 0, 2, 2, 0};
constexpr IsekaiMapRow kIsekaiSection3Row{200, 0, 4, 4, 10, 10, 10, 10, 3, 0, 0, 0, 0, 0, 10, 4, 4};
constexpr std::uint16_t kIsekaiSingleWord = 32;
// Lies outside the 17 words of a row, so it can't be mistaken for a real word index.
constexpr std::uint8_t kIsekaiNoWord = 0xFF;

// On its floors: section-4 word `word` becomes `value`, and the section-3
// row is all 0 but 32 at word `single`; kIsekaiNoWord leaves a row as it is.
struct IsekaiMapFloors {
    // No two entries share a floor. Cds1Map uses the first match, so an overlapping entry added
    // later would be ignored on the shared floors.
    FloorRange floors;
    std::uint8_t word;
    // Unused when word is kIsekaiNoWord, which is why those entries hold 0 here.
    std::uint16_t value;
    // 0 is a real index here, not "none": the entry for floor 6 sets section-4 word 0 from 6 to 9
    // and also turns the section-3 row into 32 followed by sixteen zeros.
    std::uint8_t single;
};
// clang-format off
constexpr IsekaiMapFloors kIsekaiMapFloors[] = {
    {{6, 6}, 0, 9, 0},    {{16, 16}, 0, 9, 0},
    {{28, 28}, 0, 16, 0}, {{35, 35}, 0, 16, 0},
    {{60, 60}, 0, 30, 0},
    {{20, 20}, kIsekaiNoWord, 0, 1}, {{44, 44}, kIsekaiNoWord, 0, 1},
    {{70, 70}, kIsekaiNoWord, 0, 1}, {{81, 81}, kIsekaiNoWord, 0, 1},
    {{10, 10}, 5, 22, 0}, {{30, 30}, 5, 22, 0}, {{50, 50}, 5, 22, 0},
    {{21, 24}, 7, 32, 0},
    {{53, 55}, kIsekaiNoWord, 0, 16},
};
// clang-format on
constexpr FloorRange kIsekaiVariantFloors{21, 24};

// ---- Drops.

constexpr int kIsekaiNigiriHenge = 206;
constexpr std::uint16_t kIsekaiBurntRiceBall = 155;
constexpr std::uint8_t kIsekaiBurntRiceBallRate = 50;

// ---- The staff family: level 2 目回しの杖, the rest 高とばしの杖.

constexpr int kIsekaiLevel2Staff = 380;
constexpr int kIsekaiRestStaff = 381;

// ---- House rows.

using IsekaiHouseRow = std::array<std::uint16_t, 9>;
// Word 0 is only a starting value, since Cds1House replaces it by floor wherever this row is used.
constexpr IsekaiHouseRow kIsekaiHouseRow{48, 1, 1, 1, 1, 0, 1, 1, 1};
// Used as it stands, so word 0 stays 48 even on floor 81, where the steps would give 20.
constexpr IsekaiHouseRow kIsekaiHallHouseRow{48, 0, 0, 0, 0, 0, 0, 0, 0};
constexpr FloorStep kIsekaiHouseFirstWord[] = {{30, 48}, {69, 30}, {0xFFFF, 20}};

// ---- Monsters: floors 36-38 and 90 hold the table's alone.

constexpr FloorRange kIsekaiOwnMonsterFloors[] = {{36, 38}, {90, 90}};
// clang-format off
constexpr MonsterPopRow kIsekaiMonsterRows[] = {
    {185, 36, 38, 10}, {188, 36, 38, 10}, {199, 36, 38, 10}, {215, 36, 38, 10}, {256, 36, 38, 10},
    {260, 36, 38, 10}, {263, 36, 38, 5},  {287, 36, 38, 10}, {290, 36, 38, 10}, {316, 36, 38, 10},
    {218, 90, 90, 10},
};
// clang-format on

// ---- Traps: no 転び石, and 落し穴 by floor.

constexpr std::uint16_t kIsekaiRemovedTraps[] = {17, 28};
// The three spans join without a gap from floor 1 to the last. Kind 28 is also in the removed
// list, so these rows replace its default ones.
constexpr TrapRow kIsekaiTrapRows[] = {
    {28, 1, 46, 3},
    {28, 47, 49, 100},
    {28, 50, hack::kLastFloorOfAll, 3},
};

// ---- Items: weapons and shields leave every table, then the edits in order.

constexpr FloorRange kIsekaiArmKinds{1, 79};
constexpr std::size_t kIsekaiWeaponTable = 0;
constexpr std::size_t kIsekaiShieldTable = 1;

namespace ir = item_pop_rows;
// clang-format off
constexpr ItemPopRow kIsekaiItemEdits[] = {
    ir::Remove(kAllItemTables, 103), ir::Remove(kAllItemTables, 99), ir::Remove(kAllItemTables, 105),
    ir::PopNumber<80>(kAllItemTables, 107), ir::PopNumber<10>(kAllItemTables, 100),
    ir::AddOnAllFloors(2, 112, 20), ir::AddOnAllFloors(15, 112, 20), ir::AddOnAllFloors(21, 112, 20),
    ir::AddOnAllFloors(2, 114, 20), ir::AddOnAllFloors(15, 114, 20), ir::AddOnAllFloors(21, 114, 20),
    ir::Remove(kAllItemTables, 129), ir::Remove(kAllItemTables, 130), ir::Remove(kAllItemTables, 131),
    ir::Remove(kAllItemTables, 132), ir::Remove(kAllItemTables, 133), ir::Remove(kAllItemTables, 145),
    ir::Remove(kAllItemTables, 142),
    ir::PopNumber<10>(kAllItemTables, 178), ir::PopNumber<100>(kAllItemTables, 164),
    ir::AddOnAllFloors(6, 162, 6), ir::AddOnAllFloors(15, 162, 6), ir::AddOnAllFloors(20, 162, 6),
    ir::ChangeKind(kAllItemTables, 208, 218), ir::ChangeKind(kAllItemTables, 204, 291),
    ir::Remove(kAllItemTables, 191), ir::Remove(kAllItemTables, 193), ir::Remove(kAllItemTables, 202),
    ir::Remove(kAllItemTables, 205), ir::Remove(kAllItemTables, 206), ir::Remove(kAllItemTables, 210),
    ir::Remove(kAllItemTables, 211), ir::Remove(kAllItemTables, 212), ir::Remove(kAllItemTables, 217),
    ir::Remove(kAllItemTables, 220), ir::Remove(kAllItemTables, 221), ir::Remove(kAllItemTables, 222),
    ir::Remove(kAllItemTables, 225), ir::Remove(kAllItemTables, 208),
    ir::PopNumber<5>(kFloorItemTables, 364), ir::PopNumber<10>(kShopItemTables, 364),
    ir::AddOnAllFloors(9, 374, 15), ir::AddOnAllFloors(15, 374, 15), ir::AddOnAllFloors(25, 374, 15),
    ir::AddOnAllFloors(9, 382, 20), ir::AddOnAllFloors(15, 382, 20), ir::AddOnAllFloors(25, 382, 20),
    ir::AddOnAllFloors(9, 380, 30), ir::AddOnAllFloors(15, 380, 30), ir::AddOnAllFloors(25, 380, 30),
    ir::AddOnAllFloors(9, 381, 30), ir::AddOnAllFloors(15, 381, 30), ir::AddOnAllFloors(25, 381, 30),
    ir::PopNumber<60>(kFloorItemTables, 389), ir::PopNumber<50>(kShopItemTables, 389),
    ir::PopNumber<13>(kFloorItemTables, 388), ir::PopNumber<5>(kFloorItemTables, 401),
    ir::AddOnAllFloors(10, 405, 6), ir::AddOnAllFloors(15, 405, 6), ir::AddOnAllFloors(22, 405, 6),
    ir::AddOnAllFloors(10, 404, 8), ir::AddOnAllFloors(15, 404, 8), ir::AddOnAllFloors(22, 404, 8),
    ir::AddOnAllFloors(10, 390, 5),
};
// clang-format on
static_assert(std::size(kIsekaiItemEdits) == 64);

}  // namespace

void VeyraHackIsekai::Cds1Trap() {
    game::SetTrapDataField(kIsekaiHotWaterTrap, kIsekaiTrapValueOffset, kIsekaiHotWaterValue);
}

// Works on a copy of the weights because the gitan entry depends on the floor, while the rest of
// the rules are the same on each floor.
void VeyraHackIsekai::Cds1Item() {
    std::array<std::uint16_t, 15> weights = kIsekaiCategoryWeights;
    // The item hook turns a counted gitan pile into a prize on these floors. Its own list,
    // kGitanPrizeFloors, holds the same four numbers and has to change together with this one.
    if (IsekaiFloorIsOneOf(kIsekaiPrizeFloors, IsekaiFloorNumber())) weights[kIsekaiGitanCategory] = 0;
    game::SetSection1WeightRows(weights);
    game::FillSection5Rows(kIsekaiSection5Row);
    // The upper end is included, so the price word of kind 630 is written too.
    for (int kind = kIsekaiCircuits.first; kind <= kIsekaiCircuits.last; ++kind) {
        game::SetKairoTableWord(kind, game::CircuitRows::kPrice, kIsekaiCircuitPrice);
    }
    game::PatchItemEquipRefusal(1);
    for (const int kind : kIsekaiArrowKinds) game::SetItemDataWords22And23(kind);
}

// Builds both map rows in local copies, applies at most one floor entry, and then writes them
// whether or not an entry matched.
void VeyraHackIsekai::Cds1Map() {
    const std::uint16_t floor = IsekaiFloorNumber();
    // Deeper floors skip this write altogether.
    if (floor <= kIsekaiLastCountPairFloor) game::WriteDungeonStateWords350(kIsekaiCountPairWords);
    game::WriteDungeonStateWord428(ValueOnFloor(kIsekaiWord428Steps, floor));

    IsekaiMapRow section4 = kIsekaiSection4Row;
    IsekaiMapRow section3 = kIsekaiSection3Row;
    const auto row = std::ranges::find_if(kIsekaiMapFloors,
                                          [floor](const IsekaiMapFloors& r) { return r.floors.Holds(floor); });
    if (row != std::end(kIsekaiMapFloors)) {
        // The check also protects the array: kIsekaiNoWord is 255, far past the last index, 16. On
        // floor 22 word 7 goes from 2 to 32.
        if (row->word != kIsekaiNoWord) section4[row->word] = row->value;
        if (row->single != kIsekaiNoWord) {
            // The row has to be cleared before the single word is set, or the 32 would be wiped as
            // well.
            section3.fill(0);
            section3[row->single] = kIsekaiSingleWord;
        }
    }
    game::FillSection4Rows(section4);
    game::FillSection3Rows(section3);
    // Written on each call, so the variant is set to false outside floors 21 to 24.
    game::SetSection9Variant(kIsekaiVariantFloors.Holds(floor));
}

void VeyraHackIsekai::Cds1MonsterStatus() {
    ClearDropTypes181To183And286To288(monsterStatus);
    monsterStatus.ChangeDropItem(kIsekaiNigiriHenge, kIsekaiBurntRiceBall, kIsekaiBurntRiceBallRate);
}

void VeyraHackIsekai::Cds1MonsterAttack() {
    // The first value is passed as KeepValue and stays; only the other two change. Kinds 380 and
    // 381 are also registered as custom staffs in isekai_items.cpp.
    game::PatchChr27525(game::KeepValue, kIsekaiLevel2Staff, kIsekaiRestStaff);
}

// Starts from the hall row and replaces it on other floors: floor 44 keeps 48 and eight zeros,
// while floor 50 gets the normal row with 30 in word 0.
void VeyraHackIsekai::Cds1House() {
    const std::uint16_t floor = IsekaiFloorNumber();
    IsekaiHouseRow row = kIsekaiHallHouseRow;
    if (!IsekaiFloorIsOneOf(kIsekaiHallFloors, floor)) {
        row = kIsekaiHouseRow;
        row[0] = ValueOnFloor(kIsekaiHouseFirstWord, floor);
    }
    game::FillSection7Rows(row);
}

// The order matters: defaults first, then the own floors are emptied, then the rows are added.
// Emptying last would remove the new rows too.
void VeyraHackIsekai::SetMonsterPopControlData() {
    SetMonsterPopDataDefault(monsterPop);
    for (const FloorRange& floors : kIsekaiOwnMonsterFloors) {
        monsterPop.RemoveFromFloor(floors.first, floors.last, game::Monster{});
    }
    AppendMonsterRows(monsterPop, kIsekaiMonsterRows);
}

void VeyraHackIsekai::SetTrapPopControlData() {
    // Defaults come first so that the removals have something to act on. Kind 28 must be removed
    // before its rows are appended, or they would go with it.
    SetTrapPopDataDefault(trapPop);
    for (const std::uint16_t kind : kIsekaiRemovedTraps) trapPop.Remove(kind);
    AppendTrapRows(trapPop, kIsekaiTrapRows);
}

void VeyraHackIsekai::SetItemPopControlData() {
    SetItemPopDataDefault(itemPop);
    // Marks the weapon and shield tables as meant to be empty, since the pass below takes kinds 1
    // to 79 out of them.
    itemPop.forceEmpty[kIsekaiWeaponTable] = true;
    itemPop.forceEmpty[kIsekaiShieldTable] = true;
    // Weapons and shields leave every table, in one pass.
    for (const int popType : game::ExpandItemPopTypes(kAllItemTables)) {
        // A pop type without a table gives null and is skipped.
        if (hack::PopTable* table = itemPop.GetTable(popType)) {
            std::erase_if(*table, [](const hack::PopData& entry) { return kIsekaiArmKinds.Holds(entry.id); });
        }
    }
    // The erase changes the tables through a pointer, not through a call on itemPop, so the change
    // has to be flagged here.
    itemPop.dirty = true;
    // The edits depend on their order: ChangeKind turns 208 into 218 before Remove takes out 208.
    // The other way round, no 208 would be left to convert.
    ApplyItemPopEdits(itemPop, kIsekaiItemEdits);
}

}  // namespace hacks
