// The Ittidannketu hacks' appearance tables and monster houses. Hard edits
// the dungeon's item tables; VeryHard edits them further, reshapes the
// monster table, builds its trap table from nothing, fills house support
// kinds 9-15 with themed lists and writes them over the game's houses at
// every floor start, with the house distribution row of section 7 by floor.

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <span>

#include "game/data/dungeon_edits.h"
#include "game/records/monster.h"
#include "game/snapshot/game_snapshot.h"
#include "hack/house_pop_support.h"
#include "hack/pop_control.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/monster/ittidannketu_hard.h"
#include "hacks/monster/ittidannketu_very_hard.h"

namespace hacks {

namespace ittidannketu_tables {
namespace {

using hack::kLastFloorOfAll;

// --- Items.
using item_pop_rows::Add;
using item_pop_rows::AddOnAllFloors;
using item_pop_rows::PopNumber;
using item_pop_rows::Remove;

// Edits aim at sets of tables through these three names. Where floors and shops need different
// numbers, the kind gets a pair of rows instead of one kAll row: kind 171 has 50 under kFloors and
// 750 under kShops.
constexpr int kAll = kAllItemTables;
constexpr int kFloors = kFloorItemTables;
constexpr int kShops = kShopItemTables;

using item_pop_tables::kWeaponFloorTable;
using item_pop_tables::kStaffFloorTable;
using item_pop_tables::kNormalShop;
using item_pop_tables::kWeaponShop;
using item_pop_tables::kBraceletShop;
using item_pop_tables::kPotShop;

// clang-format off
constexpr ItemPopRow kHardItemEdits[] = {
    Remove(kAll, 12),
    PopNumber<60>(kFloors, 40), PopNumber<30>(kShops, 40),
    Remove(kAll, 53), Remove(kAll, 54), Remove(kAll, 68), Remove(kAll, 99), Remove(kAll, 103), Remove(kAll, 87),
    Remove(kAll, 179),
    PopNumber<50>(kFloors, 171), PopNumber<750>(kShops, 171),
    PopNumber<20>(kFloors, 225), PopNumber<100>(kShops, 225),
    Remove(kAll, 399), Remove(kAll, 401),
};
// Pins the length so that a row lost or doubled while editing stops the build. It can't notice a
// wrong kind or number inside a row.
static_assert(std::size(kHardItemEdits) == 16);

// This list is complete in itself and isn't layered on kHardItemEdits, so an edit wanted in both
// hacks has to stand in both; the rows for 12, 40, 54, 171 and 225 do. The two also disagree on
// purpose-built rows: 399 is removed everywhere in Hard but gets numbers here. For 373 the Remove
// stands ahead of the two Adds on the same table, which split the floors into 1-46 with 15 and
// 47-99 with 25; keep that order.
constexpr ItemPopRow kVeryHardItemEdits[] = {
    // Kind 26 stays in the shops.
    Remove(kAll, 12), Remove(kAll, 32), Remove(kFloors, 26),
    PopNumber<50>(kFloors, 5), PopNumber<1020>(kFloors, 37), PopNumber<50>(kFloors, 8),
    PopNumber<60>(kFloors, 40), PopNumber<30>(kShops, 40),
    AddOnAllFloors(kWeaponFloorTable, 11, 10), AddOnAllFloors(kNormalShop, 11, 10),
    AddOnAllFloors(kWeaponShop, 11, 10), AddOnAllFloors(kNormalShop, 18, 1), AddOnAllFloors(kWeaponShop, 18, 1),
    Remove(kAll, 54), Remove(kFloors, 68), PopNumber<2>(kShops, 68),
    Remove(kAll, 99), Remove(kAll, 103), Remove(kAll, 87), Remove(kAll, 104),
    AddOnAllFloors(kNormalShop, 91, 10), AddOnAllFloors(kBraceletShop, 91, 10),
    PopNumber<50>(kFloors, 171), PopNumber<750>(kShops, 171),
    Remove(kFloors, 179), Remove(kFloors, 170), Remove(kFloors, 182),
    PopNumber<34>(kAll, 192), PopNumber<34>(kFloors, 204), PopNumber<340>(kShops, 204),
    PopNumber<25>(kFloors, 196), PopNumber<36>(kShops, 196),
    // The protection staff is only sold.
    Remove(kFloors, 358), PopNumber<3>(kShops, 358),
    Remove(kAll, 377), Remove(kStaffFloorTable, 373),
    Add(kStaffFloorTable, 373, 1, 46, 15), Add(kStaffFloorTable, 373, 47, 99, 25),
    PopNumber<4>(kFloors, 359), PopNumber<44>(kShops, 359), PopNumber<4>(kFloors, 364), PopNumber<8>(kShops, 364),
    PopNumber<4>(kFloors, 366), PopNumber<26>(kShops, 366), PopNumber<8>(kFloors, 360), PopNumber<42>(kShops, 360),
    PopNumber<20>(kFloors, 225), PopNumber<100>(kShops, 225),
    PopNumber<15>(kFloors, 388), PopNumber<15>(kFloors, 400), PopNumber<60>(kFloors, 399), PopNumber<15>(kFloors, 389),
    PopNumber<50>(kNormalShop, 399), PopNumber<30>(kNormalShop, 389), PopNumber<200>(kPotShop, 399),
    PopNumber<100>(kPotShop, 389),
};
// clang-format on
static_assert(std::size(kVeryHardItemEdits) == 56);

// --- VeryHard's monsters: each type's own rows leave (its family and level,
// or the whole of family 123), then the hack's rows are appended. No removed
// key is one of an earlier appended row, so the removals can all come first.
// clang-format off
constexpr game::Monster kRemovedMonsters[] = {
    {76, 3}, {87, 1}, {87, 2}, {93, 2}, {93, 3}, {98, 3}, {108, 2}, {109, 2}, {110, 1}, {110, 2}, {111, 3},
    {116, 1}, {118, 1}, {119, 2}, {122, 3}, {123, 0}, {129, 3},
};
// Each row is a monster id, its first and last floor, and its weight. An id with several rows has
// separate floor bands that don't overlap: 199 has 6 on floors 87-93 and 10 on 94-99. Gaps between
// bands are real gaps, so 267 gets nothing from this list on floors 61 and 62.
constexpr MonsterPopRow kAddedMonsters[] = {
    {173, 70, 83, 10},
    {198, 25, 30, 10},
    {199, 87, 93, 6}, {199, 94, 99, 10},
    {215, 17, 19, 4},
    {216, 91, 93, 5}, {216, 97, 99, 5},
    {225, 90, 99, 10},
    {256, 16, 16, 10},
    {260, 54, 64, 8},
    {262, 25, 30, 2},
    {263, 36, 40, 5}, {263, 41, 46, 3}, {263, 76, 81, 5}, {263, 87, 93, 10},
    {267, 56, 60, 10}, {267, 63, 65, 10}, {267, 79, 81, 10}, {267, 84, 90, 10}, {267, 94, 99, 5},
    {282, 19, 21, 3}, {282, 47, 49, 1}, {282, 73, 75, 3}, {282, 87, 99, 2},
    {286, 19, 20, 10},
    {290, 20, 23, 10}, {290, 61, 74, 8},
    {300, 17, 19, 10}, {300, 47, 93, 2}, {300, 94, 99, 5},
    {301, 7, 11, 4}, {302, 12, 16, 5}, {303, 20, 24, 5},
    {304, 47, 49, 20}, {304, 61, 65, 2}, {304, 76, 86, 2}, {304, 89, 95, 6},
    {319, 53, 65, 10}, {319, 94, 99, 5},
    {190, 5, 7, 5},
    {191, 21, 24, 8},
    {192, 56, 59, 10}, {192, 81, 89, 10},
    {336, 80, 86, 7},
    {338, 87, 91, 5},
    {342, 83, 90, 7},
    {350, 92, 99, 5},
    {334, 92, 99, 5},
};
// clang-format on
static_assert(std::size(kRemovedMonsters) == 17 && std::size(kAddedMonsters) == 48);

// --- VeryHard's traps, in the order they are appended.
// clang-format off
constexpr TrapRow kTraps[] = {
    {4, 1, 99, 10}, {5, 1, 99, 10}, {7, 10, 99, 10}, {8, 47, 99, 10}, {10, 1, 99, 10}, {17, 1, 99, 10},
    {18, 1, 99, 10}, {19, 1, 99, 10}, {20, 1, 20, 1}, {20, 21, 79, 10}, {21, 21, 79, 10}, {23, 1, 99, 10},
    {27, 1, 99, 1}, {29, 1, 99, 10}, {30, 1, 99, 10}, {31, 21, 99, 10}, {33, 1, 99, 10}, {35, 1, 99, 10},
    {37, 1, 99, 10},
    // The arrow traps: frequent on the shallow floors, rare below.
    {25, 1, 20, 20}, {26, 1, 20, 20}, {25, 21, 69, 1}, {26, 21, 69, 1},
    {34, 1, 69, 10}, {16, 1, 69, 10}, {6, 5, 69, 10}, {36, 6, 69, 10}, {11, 1, 69, 10}, {39, 11, 69, 10},
    {28, 21, 69, 10}, {32, 1, 69, 10},
    // The fake stairs and the anger trap.
    {24, 70, 99, 8}, {38, 70, 99, 18},
};
// clang-format on
static_assert(std::size(kTraps) == 33);

// --- VeryHard's house support kinds 9-15.
constexpr std::uint16_t kLastShallowFloor = 46;
// Must stay one above kLastShallowFloor. A larger value would leave floors with neither shallow
// nor deep entries, a smaller one would mix both on the same floor. The staff rows for item 373
// use the same 46/47 split as plain literals and won't follow a change here.
constexpr std::uint16_t kFirstDeepFloor = 47;
constexpr std::uint16_t kLastDeepFloor = 99;
// On every floor, on floors 1-46, on floors 47-99.
constexpr HouseListEntry All(std::uint16_t id) { return {id}; }
constexpr HouseListEntry Shallow(std::uint16_t id) { return {id, 1, kLastShallowFloor}; }
// Used for 213 and 189 only. Deep floors otherwise live on the All entries: kGhosts offers 12 + 7
// = 19 entries on floor 46, but 7 + 1 = 8 on floor 47.
constexpr HouseListEntry Deep(std::uint16_t id) { return {id, kFirstDeepFloor, kLastDeepFloor}; }

// Both the numbering in kHouses and the start of the write in Cds1House come from this constant,
// so the lists are written from the same kind they were filled at.
constexpr int kFirstSupportKind = 9;

// clang-format off
constexpr HouseListEntry kGhosts[] = {
    Shallow(193), Shallow(194), All(195), Shallow(207), Shallow(211), Shallow(212), Deep(213), Shallow(214),
    Shallow(215), All(216), All(208), Shallow(220), All(221), All(222), Shallow(206), Shallow(284), All(285),
    Shallow(292), Shallow(293), All(294),
};
constexpr HouseListEntry kPower[] = {
    Shallow(181), Shallow(182), All(183), Shallow(250), Shallow(266), All(267), Shallow(272), Shallow(273),
    All(274), Shallow(275), Shallow(276), All(277), All(251), Shallow(287), All(288),
};
constexpr HouseListEntry kDrain[] = {
    All(174), Shallow(232), Shallow(233), Shallow(234), All(235), Shallow(236), Shallow(237), Shallow(238),
    All(239), Shallow(268), Shallow(269), Shallow(270), All(271),
};
// The shortest list: nine entries up to floor 46, and from floor 47 only 177, 288 and 319. Each
// list needs some All or Deep entries, or its house would have nothing to draw from on the deep
// floors.
constexpr HouseListEntry kOneEyed[] = {
    Shallow(175), Shallow(176), All(177), Shallow(286), Shallow(287), All(288), Shallow(209), Shallow(318),
    All(319),
};
// Lists may share monsters. 275-277 are also in kPower, and 284 and 285 also in kGhosts, so a
// change to one of them usually has to be considered in both lists.
constexpr HouseListEntry kDragons[] = {
    Shallow(187), Shallow(188), Deep(189), Shallow(223), Shallow(224), All(225), Shallow(275), Shallow(276),
    All(277), Shallow(283), Shallow(284), All(285), Shallow(289), Shallow(290), All(291), Shallow(323),
    Shallow(324), All(325),
};
constexpr HouseListEntry kThrowers[] = {
    Shallow(184), Shallow(185), All(186), Shallow(196), Shallow(197), Shallow(198), All(199), Shallow(252),
    Shallow(253), All(254), Shallow(255), Shallow(256), Shallow(257), All(258), Shallow(265), Shallow(266),
    All(267),
};
constexpr HouseListEntry kMagic[] = {
    Shallow(178), Shallow(179), All(180), Shallow(259), Shallow(260), All(261), Shallow(262), Shallow(263),
    All(264), All(177), Shallow(293), All(294), Shallow(176), Shallow(299), All(300),
};
// clang-format on

// In the order they are filled; the game's house kinds 1-4 and 6-8 take
// them in this order.
constexpr HouseList kHouses[] = {
    {kFirstSupportKind, "ゴーストハウスだ！", kGhosts},
    {kFirstSupportKind + 1, "パワーハウスだ！", kPower},
    {kFirstSupportKind + 2, "ドレインハウスだ！", kDrain},
    {kFirstSupportKind + 3, "一ツ目ハウスだ！", kOneEyed},
    {kFirstSupportKind + 4, "ドラゴンハウスだ！", kDragons},
    {kFirstSupportKind + 5, "投げ物ハウスだ！", kThrowers},
    {kFirstSupportKind + 6, "マジックハウスだ！", kMagic},
};
// One count per kHouses element, in the same order. Adding or dropping an entry means changing the
// matching number here, or the assertion below fails.
constexpr std::size_t kEntryCounts[] = {20, 15, 13, 9, 18, 17, 15};
static_assert(HouseListsHaveCounts(kHouses, kEntryCounts));

// --- The house distribution row of section 7: a head word, then a weight
// per house kind 1-8.
using DistributionRow = std::array<std::uint16_t, 9>;
// Index 0 is the head word, so index n is the weight of house kind n. Kind 5 takes none of the
// support lists and has weight 0 in every row of this file; the other seven kinds weigh 1 each and
// are equally likely.
constexpr DistributionRow kDefaultDistribution{48, 1, 1, 1, 1, 0, 1, 1, 1};
struct DistributionBand {
    std::uint16_t firstFloor;
    std::uint16_t lastFloor;
    DistributionRow row;
};
// Floors 21-33 are left out and fall back to kDefaultDistribution. Floors 1-20 give every house
// kind weight 0. From floor 34 on only the head word differs from the default: 48 on floor 33, 30
// on floor 34, 20 on floor 67.
constexpr DistributionBand kDistributionBands[] = {
    {1, 20, {48, 0, 0, 0, 0, 0, 0, 0, 0}},
    {34, 66, {30, 1, 1, 1, 1, 0, 1, 1, 1}},
    {67, 99, {20, 1, 1, 1, 1, 0, 1, 1, 1}},
};

// Returns the row of the band holding the floor, both ends included. A floor outside the bands,
// such as 0, 25 or 100, gets the default row, so there is always a valid result.
const DistributionRow& DistributionOn(std::uint16_t floor) {
    // The loop variable has to remain a reference: the function returns a reference to its row,
    // and a copy would be gone by then. The bands are disjoint, so their order doesn't affect the
    // result.
    for (const DistributionBand& band : kDistributionBands) {
        if (band.firstFloor <= floor && floor <= band.lastFloor) return band.row;
    }
    return kDefaultDistribution;
}

}  // namespace
}  // namespace ittidannketu_tables

void VeyraHackIttidannketuHard::SetItemPopControlData() {
    SetItemPopDataEdited(itemPop, ittidannketu_tables::kHardItemEdits);
}

void VeyraHackIttidannketuVeryHard::SetMonsterPopControlData() {
    using namespace ittidannketu_tables;
    SetMonsterPopDataDefault(monsterPop);
    // Runs between the default fill and the append: the removals act on the default rows, and the
    // hack's own rows can't be hit by them, even if a later edit gives both lists a common key.
    for (const game::Monster& removed : kRemovedMonsters) monsterPop.Remove(removed);
    AppendMonsterRows(monsterPop, kAddedMonsters);
}

void VeyraHackIttidannketuVeryHard::SetTrapPopControlData() {
    ResetAndEnable(trapPop);
    // With no default fill before it, kTraps is the whole table, and a kind without a row for a
    // floor doesn't appear there. Kind 25 goes from 20 on floor 20 to 1 on floor 21 and is gone on
    // floor 70, where kinds 24 and 38 begin.
    AppendTrapRows(trapPop, ittidannketu_tables::kTraps);
}

void VeyraHackIttidannketuVeryHard::SetItemPopControlData() {
    SetItemPopDataEdited(itemPop, ittidannketu_tables::kVeryHardItemEdits);
}

void VeyraHackIttidannketuVeryHard::SetMonsterHousePopData() {
    EnableHousePopData(housePop);
    AddHouseLists(housePop, ittidannketu_tables::kHouses);
}

// Relies on SetMonsterHousePopData having filled housePop already, since it only writes out what
// is stored there.
void VeyraHackIttidannketuVeryHard::Cds1House() {
    using namespace ittidannketu_tables;
    // The floor is read afresh on each call, so the distribution row follows the current floor.
    // The lists below are written on every floor, even on 1-20 where all the weights are 0.
    game::FillSection7Rows(DistributionOn(game::TheGameSnapshot().floorIndex));
    housePop.WriteHousesFrom(kFirstSupportKind, hack::HouseLastFloor::kDeepRunsToTheEnd);
}

}  // namespace hacks
