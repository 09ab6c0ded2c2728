// Naraku's monster, trap and item tables and its monster houses. The monster
// and trap tables are built from nothing, the item tables edit the dungeon's
// own rows; house tables 9-16 are filled afresh, kind 14 last.

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <span>

#include "game/records/monster.h"
#include "game/records/monster_index_table.h"
#include "hack/monster_pop_control.h"
#include "hack/pop_control.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/reproduce/naraku.h"

namespace hacks {

namespace naraku_pop {
namespace {

// --- Monsters: rows {family, level, first floor, last floor, weight}.

struct NarakuMonsterPopRow {
    // Forms the game::Monster key together with level. The key has to pass
    // NarakuMonsterKeyIsKnown, or the build fails.
    std::uint8_t family = 0;
    std::uint8_t level = 0;
    // First and last floor are both part of the range, so a row may cover one floor, as {151, 1,
    // 30, 30, 2} does for floor 30.
    std::uint8_t firstFloor = 0;
    std::uint8_t lastFloor = 0;
    // Belongs to the row and not to the family, so one monster can have different weights on
    // different floors: family 86 has 7 on floors 34-37 and 15 on floors 53-55. Zero is refused at
    // build time.
    std::uint8_t weight = 0;
};

// clang-format off
constexpr NarakuMonsterPopRow kNarakuMonsterPopRows[] = {
    {76, 1, 4, 5, 3}, {76, 2, 31, 36, 3}, {76, 3, 50, 52, 5},
    {77, 1, 87, 96, 10},
    {78, 1, 5, 7, 8}, {78, 2, 28, 33, 5}, {78, 3, 77, 80, 10}, {78, 3, 97, 99, 3},
    {79, 1, 13, 15, 5}, {79, 3, 36, 37, 10},
    {80, 3, 80, 90, 20}, {80, 3, 94, 96, 10},
    {81, 1, 7, 9, 10}, {81, 2, 12, 15, 10}, {81, 3, 31, 33, 5}, {81, 3, 60, 66, 10},
    {82, 1, 21, 24, 10}, {82, 2, 90, 99, 10}, {82, 3, 90, 99, 2},
    {83, 1, 12, 16, 1}, {83, 2, 35, 39, 5}, {83, 3, 55, 59, 7},
    {84, 1, 6, 8, 15}, {84, 2, 17, 18, 10}, {84, 3, 82, 86, 10}, {84, 3, 97, 99, 5},
    {85, 1, 8, 9, 10}, {85, 1, 10, 11, 10},
    {86, 1, 34, 37, 7}, {86, 1, 53, 55, 15},
    {87, 1, 60, 63, 10}, {87, 1, 64, 66, 10}, {87, 2, 87, 89, 5},
    {88, 1, 1, 2, 10}, {88, 2, 1, 2, 10}, {88, 3, 50, 51, 5},
    {89, 1, 31, 33, 1}, {89, 1, 55, 59, 2}, {89, 2, 90, 94, 5}, {89, 2, 95, 99, 10},
    {90, 2, 17, 19, 5}, {90, 4, 85, 89, 10}, {90, 4, 97, 99, 5}, {90, 3, 18, 19, 3}, {90, 4, 56, 59, 10},
    {91, 1, 4, 7, 5}, {91, 1, 48, 52, 5}, {91, 1, 75, 89, 3},
    {92, 1, 9, 10, 10}, {92, 2, 50, 55, 20}, {92, 3, 80, 89, 10}, {92, 4, 90, 99, 5},
    {93, 1, 41, 46, 10}, {93, 2, 47, 49, 10}, {93, 3, 60, 61, 3},
    {94, 1, 58, 60, 5}, {94, 1, 61, 63, 10}, {94, 1, 64, 66, 10}, {94, 1, 87, 89, 5},
    {95, 1, 38, 40, 10},
    {96, 1, 12, 14, 10}, {96, 2, 41, 46, 3}, {96, 3, 41, 49, 20},
    {98, 1, 10, 11, 10}, {98, 2, 67, 69, 20}, {98, 3, 75, 79, 10},
    {99, 1, 3, 4, 5}, {99, 3, 75, 78, 10},
    {100, 1, 7, 9, 3}, {100, 2, 15, 19, 3}, {100, 3, 41, 49, 5},
    {101, 2, 18, 19, 5}, {101, 3, 25, 30, 5}, {101, 4, 56, 57, 10},
    {102, 2, 22, 27, 5}, {102, 3, 62, 66, 5}, {102, 4, 75, 84, 5},
    {103, 1, 3, 4, 10}, {103, 2, 9, 11, 10}, {103, 3, 28, 30, 10},
    {104, 1, 20, 23, 3}, {104, 2, 33, 39, 3}, {104, 3, 67, 71, 3}, {104, 3, 87, 93, 3},
    {105, 1, 22, 24, 5}, {105, 2, 56, 61, 5}, {105, 3, 58, 66, 10}, {105, 3, 87, 89, 5},
    {106, 1, 3, 4, 10}, {106, 2, 31, 35, 7}, {106, 3, 56, 61, 5},
    {107, 1, 16, 18, 3}, {107, 2, 47, 51, 20}, {107, 3, 94, 99, 3},
    {108, 2, 41, 46, 5}, {108, 3, 47, 49, 5}, {108, 4, 72, 76, 5},
    {109, 1, 15, 17, 5}, {109, 2, 31, 33, 5}, {109, 3, 70, 74, 10},
    {110, 1, 7, 9, 3}, {110, 1, 62, 64, 3}, {110, 2, 34, 35, 3}, {110, 2, 62, 66, 2}, {110, 3, 76, 81, 3},
    {110, 3, 94, 96, 5}, {110, 3, 97, 99, 10},
    {111, 1, 16, 19, 10}, {111, 3, 70, 84, 10}, {111, 3, 94, 99, 5},
    {112, 2, 25, 30, 5}, {112, 3, 75, 79, 5}, {112, 4, 90, 93, 5},
    {113, 1, 20, 24, 5}, {113, 2, 47, 49, 3}, {113, 3, 75, 84, 5}, {113, 3, 94, 96, 5},
    {114, 1, 12, 14, 10}, {114, 2, 20, 23, 12}, {114, 3, 37, 39, 7},
    {115, 2, 53, 55, 20}, {115, 3, 80, 84, 5}, {115, 4, 90, 93, 10}, {115, 4, 97, 99, 10},
    {116, 1, 12, 14, 3}, {116, 1, 67, 69, 5}, {116, 1, 77, 83, 3}, {116, 1, 90, 99, 1},
    {117, 1, 12, 15, 10}, {117, 2, 27, 33, 5}, {117, 3, 70, 76, 10},
    {118, 1, 31, 35, 10}, {118, 2, 53, 55, 15}, {118, 3, 56, 59, 10},
    {119, 1, 5, 6, 10}, {119, 2, 18, 21, 10}, {119, 3, 67, 69, 15},
    {120, 1, 10, 11, 3}, {120, 2, 53, 57, 3}, {120, 3, 91, 93, 5}, {120, 3, 97, 99, 5},
    {121, 1, 6, 9, 5}, {121, 2, 50, 52, 5}, {121, 3, 31, 35, 2}, {121, 3, 50, 52, 5},
    {122, 1, 2, 4, 5}, {122, 2, 25, 30, 5}, {122, 3, 41, 49, 10},
    {123, 1, 27, 30, 5}, {123, 2, 50, 54, 10}, {123, 3, 67, 71, 5}, {123, 3, 75, 84, 2}, {123, 4, 94, 99, 2},
    {124, 1, 5, 7, 10}, {124, 2, 15, 17, 10}, {124, 3, 41, 46, 10},
    {125, 1, 1, 1, 7}, {125, 2, 3, 4, 7}, {125, 3, 19, 24, 5},
    {126, 1, 82, 99, 1},
    {127, 1, 19, 21, 5}, {127, 3, 62, 66, 7},
    {128, 1, 9, 11, 5}, {128, 2, 53, 59, 5}, {128, 3, 90, 93, 5}, {128, 3, 97, 99, 5},
    {129, 1, 7, 8, 5}, {129, 2, 24, 26, 3}, {129, 3, 62, 66, 5},
    {131, 1, 17, 20, 3}, {131, 2, 56, 59, 10}, {131, 3, 90, 99, 10},
    {132, 1, 2, 4, 10}, {132, 2, 34, 37, 7},
    {137, 1, 13, 15, 3}, {137, 2, 28, 30, 5}, {137, 2, 38, 40, 5}, {137, 3, 85, 90, 5}, {137, 3, 91, 96, 5},
    {139, 1, 10, 11, 5}, {139, 2, 41, 46, 10}, {139, 3, 47, 49, 7},
    {141, 1, 82, 99, 1},
    {143, 1, 8, 9, 8}, {143, 2, 25, 27, 7}, {143, 3, 84, 86, 5}, {143, 3, 94, 96, 3},
    {147, 1, 82, 99, 1},
    {149, 1, 82, 99, 1},
    {151, 1, 30, 30, 2},
    {153, 1, 18, 20, 5}, {153, 2, 18, 20, 5}, {153, 3, 70, 74, 10}, {153, 4, 94, 99, 3},
    {155, 1, 9, 13, 5}, {155, 3, 79, 89, 3}, {155, 3, 94, 96, 5},
    {157, 1, 1, 4, 10}, {157, 2, 5, 6, 5}, {157, 3, 22, 24, 5},
    {159, 1, 60, 66, 2},
    {165, 1, 82, 99, 1},
    {167, 1, 38, 40, 10},
};
// clang-format on

// What the build checks: each monster is a level of the monster index, or a
// key of its own (families 137-167 above level 1, and 曲芸師's level 3, which
// the monster rules make); floors lie in 1-99.
constexpr std::uint8_t kNarakuFirstOwnLevelFamily = 137;
// Both ends of the range are included. It matters only for the pop rows; families 168 and 170
// appear in a house list, which is checked by NarakuHoused instead.
constexpr std::uint8_t kNarakuLastOwnLevelFamily = 167;
// Family 127 lies below the range above, so its extra level has to be listed by key. A further
// exception outside 137-167 belongs here too.
constexpr game::Monster kNarakuUnindexedMonsters[] = {game::Monster(127, 3)};
// The highest floor a monster row may name; a row reaching 100 would stop the build.
constexpr std::uint8_t kNarakuLastMonsterFloor = 99;

// Tries three ways in turn: the index, the range of families with levels of their own, and the
// list of single keys. The row {137, 2, ...} passes by the second way and {127, 3, ...} by the
// third. A mistyped family that fits none of them is caught while compiling.
constexpr bool NarakuMonsterKeyIsKnown(const NarakuMonsterPopRow& row) {
    if (game::IsIndexedFamilyLevel(row.family, row.level)) return true;
    if (row.family >= kNarakuFirstOwnLevelFamily && row.family <= kNarakuLastOwnLevelFamily) {
        // Within the range only level 1 is looked up, and the row's own level is not compared with
        // anything. Thus {153, 4, ...} passes because family 153 has an indexed level 1, and a
        // mistyped level in these families would pass as well.
        return game::IsIndexedFamilyLevel(row.family, 1);
    }
    for (const game::Monster& monster : kNarakuUnindexedMonsters) {
        // Compares whole keys, so listing level 3 of family 127 does not admit any other level of
        // that family.
        if (monster == game::Monster(row.family, row.level)) return true;
    }
    return false;
}
// Checks each row by itself; overlapping rows and repeated monsters are allowed, as levels 1 and 2
// of family 88 both cover floors 1-2. An empty span counts as valid, so the row count is asserted
// separately.
constexpr bool NarakuMonsterRowsAreValid(std::span<const NarakuMonsterPopRow> rows) {
    for (const NarakuMonsterPopRow& row : rows) {
        if (!NarakuMonsterKeyIsKnown(row) || row.weight == 0) return false;
        // The three tests together give 1 <= first <= last <= 99. They also catch swapped floors:
        // a row written as 36, 31 fails the middle test.
        if (row.firstFloor < 1 || row.firstFloor > row.lastFloor || row.lastFloor > kNarakuLastMonsterFloor) {
            return false;
        }
    }
    return true;
}
// Runs wholly at compile time, so a bad row costs a build and never reaches the game. Adding or
// removing a row means changing 203 as well.
static_assert(std::size(kNarakuMonsterPopRows) == 203 && NarakuMonsterRowsAreValid(kNarakuMonsterPopRows));
// Proves that the exceptions are needed: if the index came to hold level 3 of family 127 or level
// 2 of family 137, this would fail and point at the stale special case. The last part confirms
// that a family of the range does have the level 1 on which the check relies.
static_assert(!game::IsIndexedFamilyLevel(127, 3) && !game::IsIndexedFamilyLevel(137, 2) &&
              game::IsIndexedFamilyLevel(153, 1));

// --- Traps, appended in order.

constexpr TrapRow NarakuTrap(std::uint16_t kind, std::uint16_t firstFloor, std::uint16_t lastFloor,
                             std::uint16_t weight = 10) {
    // Left out, the weight is 10: NarakuTrap(17, 3, 59) becomes {17, 3, 59, 10}, while
    // NarakuTrap(20, 50, 59, 1) keeps its own 1. A kind whose weight changes with depth has one
    // row for each range, as kind 30 has 10 on floors 3-59 and 60 on floors 60-69.
    return {kind, firstFloor, lastFloor, weight};
}
// clang-format off
constexpr TrapRow kNarakuTrapRows[] = {
    NarakuTrap(30, 60, 69, 60), NarakuTrap(31, 60, 69, 20), NarakuTrap(29, 60, 69, 20),
    NarakuTrap(16, 3, 49), NarakuTrap(34, 3, 49), NarakuTrap(35, 3, 49),
    NarakuTrap(6, 10, 49),
    NarakuTrap(28, 30, 49),
    NarakuTrap(4, 3, 59), NarakuTrap(30, 3, 59), NarakuTrap(23, 3, 59), NarakuTrap(8, 3, 59), NarakuTrap(17, 3, 59),
    NarakuTrap(33, 3, 59), NarakuTrap(10, 3, 59), NarakuTrap(25, 3, 59, 20),
    NarakuTrap(19, 10, 59), NarakuTrap(37, 10, 59), NarakuTrap(32, 10, 59),
    NarakuTrap(21, 15, 59), NarakuTrap(29, 15, 59), NarakuTrap(26, 15, 59),
    NarakuTrap(5, 30, 59), NarakuTrap(27, 30, 59), NarakuTrap(7, 30, 59),
    NarakuTrap(31, 50, 59), NarakuTrap(20, 50, 59, 1),
    NarakuTrap(4, 70, 94), NarakuTrap(30, 70, 94), NarakuTrap(23, 70, 94), NarakuTrap(8, 70, 94),
    NarakuTrap(17, 70, 94), NarakuTrap(33, 70, 94), NarakuTrap(10, 70, 94), NarakuTrap(25, 70, 94, 20),
    NarakuTrap(19, 70, 94), NarakuTrap(37, 70, 94), NarakuTrap(32, 70, 94), NarakuTrap(21, 70, 94),
    NarakuTrap(29, 70, 94), NarakuTrap(26, 70, 94), NarakuTrap(5, 70, 94), NarakuTrap(27, 70, 94),
    NarakuTrap(7, 70, 94), NarakuTrap(31, 70, 94), NarakuTrap(20, 70, 94, 1),
    NarakuTrap(38, 84, 94),
    NarakuTrap(4, 94, 99), NarakuTrap(30, 94, 99), NarakuTrap(23, 94, 99), NarakuTrap(8, 94, 99, 5),
    NarakuTrap(17, 94, 99, 5), NarakuTrap(33, 94, 99, 5), NarakuTrap(10, 94, 99, 5), NarakuTrap(19, 94, 99),
    NarakuTrap(37, 94, 99, 20), NarakuTrap(21, 94, 99), NarakuTrap(29, 94, 99), NarakuTrap(31, 94, 99),
    NarakuTrap(20, 94, 99, 1), NarakuTrap(38, 94, 99),
};
// clang-format on
static_assert(std::size(kNarakuTrapRows) == 61);

// --- Items: edits of the dungeon's own rows, in order. Tables: 0 weapons,
// 1 shields, 2 bracelets, 7 scrolls, 10 pots, 15 the normal shop, 16-18, 21
// and 22 the category shops.

namespace ipr = item_pop_rows;
// Mostly used with Out ahead of new rows for the same kind. The edits run in order, so Out(kAll,
// 29) has to come before AllFloors(0, 29, 140); the other way round it would take away the row
// just added.
constexpr int kAll = kAllItemTables;
// Together with kShops this lets one kind have separate numbers on the floor and in shops: kind
// 100 gets 25 in the floor tables and 15 in the shop tables.
constexpr int kFloors = kFloorItemTables;
constexpr int kShops = kShopItemTables;
// Takes table, kind and weight. It adds to one table at a time, so an item that is also sold needs
// further rows for table 15 and its category shop.
constexpr auto AllFloors = ipr::AddOnAllFloors;
// Takes table, kind, first floor, last floor and weight. Kind 29 is split this way in table 15: 88
// on floors 1-20, 44 on 21-40 and 26 from 41 on. The ranges of such a group adjoin without
// overlap, so move both neighbours when a border changes.
constexpr auto Floors = ipr::Add;
// Removes the kind from the given tables. With no later row to add it again, as for kind 25, the
// item is gone from those tables.
constexpr auto Out = ipr::Remove;
// Swaps the kind of existing rows, so Becomes(kAll, 67, 60) puts 60 where 67 stood and needs no
// new weight. PopNumber is brought in by a using-declaration instead of an alias like these
// because it takes a template argument.
constexpr auto Becomes = ipr::ChangeKind;
using ipr::PopNumber;
// The last floor of the rows added on a range of floors.
constexpr std::uint16_t kEnd = 99;

// clang-format off
constexpr ItemPopRow kNarakuItemEdits[] = {
    Out(kAll, 29), AllFloors(0, 29, 140),
    Floors(15, 29, 1, 20, 88), Floors(16, 29, 1, 20, 88), Floors(15, 29, 21, 40, 44), Floors(16, 29, 21, 40, 44),
    Floors(15, 29, 41, kEnd, 26), Floors(16, 29, 41, kEnd, 26),
    Out(kAll, 2), AllFloors(0, 2, 88),
    Floors(15, 2, 1, 20, 44), Floors(16, 2, 1, 20, 44), Floors(15, 2, 21, 40, 26), Floors(16, 2, 21, 40, 26),
    Floors(15, 2, 41, kEnd, 18), Floors(16, 2, 41, kEnd, 18),
    Out(kAll, 1), AllFloors(0, 1, 32),
    Floors(15, 1, 1, 20, 18), Floors(16, 1, 1, 20, 18), Floors(15, 1, 21, 40, 10), Floors(16, 1, 21, 40, 10),
    Floors(15, 1, 41, kEnd, 6), Floors(16, 1, 41, kEnd, 6),
    AllFloors(0, 42, 30), AllFloors(15, 42, 11), AllFloors(16, 42, 11),
    AllFloors(0, 38, 10), AllFloors(15, 38, 4), AllFloors(16, 38, 4),
    Out(kAll, 6), AllFloors(0, 6, 30),
    Floors(15, 6, 1, 20, 10), Floors(16, 6, 1, 20, 10), Floors(15, 6, 21, kEnd, 15), Floors(16, 6, 21, kEnd, 15),
    AllFloors(0, 15, 10),
    Floors(15, 15, 1, 20, 5), Floors(16, 15, 1, 20, 5), Floors(15, 15, 21, 40, 10), Floors(16, 15, 21, 40, 10),
    Floors(15, 15, 41, kEnd, 15), Floors(16, 15, 41, kEnd, 15),
    Out(kAll, 18), AllFloors(0, 18, 15),
    Floors(15, 18, 1, 20, 3), Floors(16, 18, 1, 20, 3), Floors(15, 18, 21, 40, 5), Floors(16, 18, 21, 40, 5),
    Floors(15, 18, 41, kEnd, 8), Floors(16, 18, 41, kEnd, 8),
    Out(kAll, 36), AllFloors(0, 36, 15),
    Floors(15, 36, 1, 20, 3), Floors(16, 36, 1, 20, 3), Floors(15, 36, 21, 40, 5), Floors(16, 36, 21, 40, 5),
    Floors(15, 36, 41, kEnd, 8), Floors(16, 36, 41, kEnd, 8),
    AllFloors(0, 9, 3),
    Out(kAll, 25), Out(kAll, 28), Out(kAll, 17), Out(kAll, 34), Out(kAll, 20), Out(kAll, 26),
    PopNumber<5>(kFloors, 22), PopNumber<5>(kShops, 22), PopNumber<5>(kFloors, 12), PopNumber<5>(kShops, 12),
    PopNumber<20>(kFloors, 10), PopNumber<20>(kShops, 10), PopNumber<1>(kAll, 27), PopNumber<50>(kShops, 37),
    Out(kAll, 45), AllFloors(1, 45, 100),
    Floors(15, 45, 1, 20, 30), Floors(17, 45, 1, 20, 30), Floors(15, 45, 21, kEnd, 10), Floors(17, 45, 21, kEnd, 10),
    Out(kAll, 47), AllFloors(1, 47, 30),
    Floors(15, 47, 1, 20, 15), Floors(17, 47, 1, 20, 15), Floors(15, 47, 21, kEnd, 20), Floors(17, 47, 21, kEnd, 20),
    Out(kAll, 61), AllFloors(1, 61, 5),
    Floors(15, 61, 1, 40, 3), Floors(17, 61, 1, 40, 3), Floors(15, 61, 41, kEnd, 2), Floors(17, 61, 41, kEnd, 2),
    AllFloors(1, 77, 85),
    Floors(15, 77, 1, 20, 10), Floors(17, 77, 1, 20, 10), Floors(15, 77, 21, 40, 20), Floors(17, 77, 21, 40, 20),
    Floors(15, 77, 41, kEnd, 30), Floors(17, 77, 41, kEnd, 30),
    Out(kAll, 63), AllFloors(1, 63, 3), AllFloors(15, 63, 4), AllFloors(17, 63, 4),
    AllFloors(1, 76, 3), AllFloors(15, 76, 4), AllFloors(17, 76, 4),
    AllFloors(1, 62, 5), AllFloors(15, 62, 5), AllFloors(17, 62, 5),
    Becomes(kAll, 67, 60), PopNumber<5>(kAll, 53),
    Out(kAll, 68), Out(kAll, 71), Out(kAll, 73), Out(kAll, 103), Out(kAll, 95),
    Becomes(kAll, 99, 89), Becomes(kAll, 98, 113), PopNumber<25>(kFloors, 100), PopNumber<15>(kShops, 100),
    AllFloors(2, 106, 30), AllFloors(15, 106, 30), AllFloors(21, 106, 30),
    AllFloors(2, 91, 10), AllFloors(15, 91, 10), AllFloors(21, 91, 10),
    AllFloors(2, 124, 25), AllFloors(15, 124, 15), AllFloors(21, 124, 15),
    AllFloors(15, 93, 5), AllFloors(21, 93, 5),
    AllFloors(2, 111, 2),
    Floors(15, 111, 1, 20, 1), Floors(21, 111, 1, 20, 1), Floors(15, 111, 21, 40, 5), Floors(21, 111, 21, 40, 5),
    Floors(15, 111, 41, kEnd, 10), Floors(21, 111, 41, kEnd, 10),
    Becomes(kAll, 170, 163), Becomes(kAll, 182, 163), Becomes(kAll, 222, 218),
    Out(kAll, 206), Out(kAll, 219), Out(kAll, 220),
    AllFloors(7, 220, 30), AllFloors(15, 220, 100), AllFloors(18, 220, 100),
    AllFloors(7, 220, 2), AllFloors(15, 220, 8), AllFloors(18, 220, 8),
    AllFloors(7, 220, 1), AllFloors(15, 220, 4), AllFloors(18, 220, 4),
    PopNumber<14>(kFloors, 147), PopNumber<2>(kFloors, 150), PopNumber<26>(kFloors, 148), PopNumber<13>(kFloors, 149),
    PopNumber<210>(kAll, 388), PopNumber<30>(kFloors, 389), PopNumber<25>(kShops, 389),
    PopNumber<10>(kFloors, 393), PopNumber<25>(kShops, 393), PopNumber<35>(kFloors, 397), PopNumber<62>(kShops, 397),
    PopNumber<15>(kFloors, 401), PopNumber<10>(kShops, 401),
    Out(kShops, 398), Out(kAll, 400),
    AllFloors(10, 402, 15), AllFloors(15, 402, 12), AllFloors(22, 402, 12),
    AllFloors(10, 403, 10), AllFloors(15, 403, 25), AllFloors(22, 403, 25),
    AllFloors(10, 406, 30), AllFloors(15, 406, 25), AllFloors(22, 406, 25),
};
// clang-format on

// --- Houses: house tables 9-16, each monster on every floor at weight 20
// unless the row says otherwise.

constexpr int kNarakuFirstHouseTable = 9;
// Part of the range. The houses below fill each table from 9 to 16 once, so a house for another
// table needs this range widened, or its table would not be emptied before it is filled.
constexpr int kNarakuLastHouseTable = 16;

// The type id of the family at the level; a level the index lacks does not
// compile.
constexpr HouseListEntry NarakuHoused(std::uint8_t family, std::uint8_t level, std::uint16_t firstFloor = 1,
                                      std::uint16_t lastFloor = hack::kLastFloorOfAll) {
    // A throw cannot be part of a constant expression, so when a constexpr list is built with a
    // level missing from the index, the compiler stops at that entry. Called at run time it would
    // throw instead.
    if (!game::IsIndexedFamilyLevel(family, level)) throw "house row: no such monster";
    // The cast is needed because braces refuse a narrowing conversion. The fields left out keep
    // their defaults, among them the weight and the level that Weighing and Variant change.
    return {static_cast<std::uint16_t>(game::MonsterIdOfFamilyLevel(family, level)), firstFloor, lastFloor};
}
// The entry at another weight.
constexpr HouseListEntry Weighing(std::uint16_t popNumber, HouseListEntry entry) {
    // The entry came in by value, so this changes a copy and the result can be wrapped again, as
    // in Weighing(2, Variant(168, 2)).
    entry.popNumber = popNumber;
    return entry;
}
// The family's level 1 shown at a level the index lacks.
constexpr HouseListEntry Variant(std::uint8_t family, std::uint8_t level) {
    // Level 1 is looked up so that the index check passes; asking for the wanted level directly
    // would stop the build.
    HouseListEntry entry = NarakuHoused(family, 1);
    // Only the level changes and the type id stays that of level 1. Variant(168, 2) is therefore
    // the id of family 168 at level 1 together with level 2.
    entry.level = level;
    return entry;
}
// The last floor of the animal house's rows.
constexpr std::uint16_t kNarakuLast = 99;

// clang-format off
constexpr HouseListEntry kNarakuGhostHouse[] = {
    NarakuHoused(84, 1), NarakuHoused(84, 2), NarakuHoused(84, 3), NarakuHoused(92, 1), NarakuHoused(92, 2),
    NarakuHoused(92, 3), NarakuHoused(92, 4), NarakuHoused(96, 1), NarakuHoused(96, 2), NarakuHoused(96, 3),
    NarakuHoused(97, 1), NarakuHoused(117, 1), NarakuHoused(117, 2), NarakuHoused(117, 3), NarakuHoused(120, 1),
    NarakuHoused(120, 2), NarakuHoused(120, 3),
};
// Weight is held by each entry, so a family counts once for every level listed: family 80 with
// three levels has 60 in all, families 111 and 113 with two levels have 40 each.
constexpr HouseListEntry kNarakuPowerHouse[] = {
    NarakuHoused(80, 1), NarakuHoused(80, 2), NarakuHoused(80, 3), NarakuHoused(111, 2), NarakuHoused(111, 3),
    NarakuHoused(113, 2), NarakuHoused(113, 3), NarakuHoused(114, 2), NarakuHoused(114, 3), NarakuHoused(118, 1),
    NarakuHoused(118, 2), NarakuHoused(118, 3), NarakuHoused(81, 1), NarakuHoused(81, 2), NarakuHoused(81, 3),
};
// Family 77 has one entry and so 20 in all, against 80 for each of the three families listed with
// four levels.
constexpr HouseListEntry kNarakuDrainHouse[] = {
    NarakuHoused(77, 1), NarakuHoused(101, 1), NarakuHoused(101, 2), NarakuHoused(101, 3), NarakuHoused(101, 4),
    NarakuHoused(102, 1), NarakuHoused(102, 2), NarakuHoused(102, 3), NarakuHoused(102, 4), NarakuHoused(112, 1),
    NarakuHoused(112, 2), NarakuHoused(112, 3), NarakuHoused(112, 4),
};
// Shares families 81 and 111 with the power house. The lists are independent, so a change to one
// of these monsters has to be made in both if it is meant for both; level 1 of family 111 is in
// this list alone.
constexpr HouseListEntry kNarakuThrowerHouse[] = {
    NarakuHoused(81, 1), NarakuHoused(81, 2), NarakuHoused(81, 3), NarakuHoused(85, 1), NarakuHoused(86, 1),
    NarakuHoused(87, 1), NarakuHoused(87, 2), NarakuHoused(107, 1), NarakuHoused(107, 2), NarakuHoused(107, 3),
    NarakuHoused(108, 1), NarakuHoused(108, 2), NarakuHoused(108, 3), NarakuHoused(108, 4), NarakuHoused(111, 1),
    NarakuHoused(111, 2), NarakuHoused(111, 3),
};
// Level 1 of families 79, 120 and 122 is left out on purpose of the list's count: adding one of
// them raises the total of 15 asserted below.
constexpr HouseListEntry kNarakuMagicHouse[] = {
    NarakuHoused(79, 2), NarakuHoused(79, 3), NarakuHoused(109, 1), NarakuHoused(109, 2), NarakuHoused(109, 3),
    NarakuHoused(110, 1), NarakuHoused(110, 2), NarakuHoused(110, 3), NarakuHoused(120, 2), NarakuHoused(120, 3),
    NarakuHoused(122, 2), NarakuHoused(122, 3), NarakuHoused(78, 1), NarakuHoused(78, 3), NarakuHoused(78, 2),
};
// Three families with three levels each, so each family has the same total of 60. Family 123 also
// has a level 4 in the monster table, which is not part of this house.
constexpr HouseListEntry kNarakuThiefHouse[] = {
    NarakuHoused(123, 1), NarakuHoused(123, 2), NarakuHoused(123, 3), NarakuHoused(76, 1), NarakuHoused(76, 2),
    NarakuHoused(76, 3), NarakuHoused(83, 1), NarakuHoused(83, 2), NarakuHoused(83, 3),
};
// The first six entries weigh 20 each, 120 together, and the last three weigh 2 each, 6 together,
// which makes those three rare. Level 2 of family 168 goes through Variant because NarakuHoused
// would refuse it.
constexpr HouseListEntry kNarakuDesertCastle[] = {
    NarakuHoused(165, 1), NarakuHoused(141, 1), NarakuHoused(147, 1), NarakuHoused(126, 1), NarakuHoused(149, 1),
    NarakuHoused(151, 1), Weighing(2, NarakuHoused(170, 1)), Weighing(2, NarakuHoused(168, 1)),
    Weighing(2, Variant(168, 2)),
};
// Families 132 and 125 change level with depth. Their ranges adjoin without gap or overlap, so
// each floor from 1 to 99 has exactly one level of each: floor 2 has level 1 of both, floor 20 has
// level 1 of 132 and level 3 of 125. With the sixteen entries that cover all those floors, 18 of
// the 21 apply on a given floor.
constexpr HouseListEntry kNarakuAnimalHouse[] = {
    NarakuHoused(103, 1, 1, kNarakuLast), NarakuHoused(103, 2, 1, kNarakuLast), NarakuHoused(103, 3, 1, kNarakuLast),
    NarakuHoused(106, 1, 1, kNarakuLast), NarakuHoused(106, 2, 1, kNarakuLast), NarakuHoused(106, 3, 1, kNarakuLast),
    NarakuHoused(80, 1, 1, kNarakuLast), NarakuHoused(80, 2, 1, kNarakuLast), NarakuHoused(80, 3, 1, kNarakuLast),
    NarakuHoused(128, 1, 1, kNarakuLast), NarakuHoused(128, 2, 1, kNarakuLast), NarakuHoused(128, 3, 1, kNarakuLast),
    NarakuHoused(119, 1, 1, kNarakuLast), NarakuHoused(119, 2, 1, kNarakuLast), NarakuHoused(119, 3, 1, kNarakuLast),
    NarakuHoused(116, 1, 1, kNarakuLast),
    NarakuHoused(132, 1, 1, 30), NarakuHoused(132, 2, 31, kNarakuLast),
    NarakuHoused(125, 1, 1, 2), NarakuHoused(125, 2, 3, 14), NarakuHoused(125, 3, 15, kNarakuLast),
};
// clang-format on

constexpr HouseList kNarakuHouses[] = {
    {9, "ゴーストハウスだ！", kNarakuGhostHouse},
    {10, "パワーハウスだ！", kNarakuPowerHouse},
    {11, "ドレインハウスだ！", kNarakuDrainHouse},
    {12, "投げ物ハウスだ！", kNarakuThrowerHouse},
    {13, "マジックハウスだ！", kNarakuMagicHouse},
    {15, "泥棒ハウスだ！", kNarakuThiefHouse},
    {16, "砂漠の魔城だ！", kNarakuDesertCastle},
    {14, "動物ハウスだ！", kNarakuAnimalHouse},
};
// Follows the order of kNarakuHouses, not the table numbers: the last two counts are 9 for table
// 16 and 21 for table 14. Moving a house in the list means moving its count too.
constexpr std::size_t kNarakuHouseCounts[] = {17, 15, 13, 17, 15, 9, 9, 21};
// Compares the lists with the counts while compiling, so an entry dropped or doubled in a house is
// noticed even though each entry is valid by itself.
static_assert(HouseListsHaveCounts(kNarakuHouses, kNarakuHouseCounts));

}  // namespace
}  // namespace naraku_pop

// Hands the checked rows to the pop control one by one, without testing them again; the
// static_assert on the table has done that.
void VeyraHackNaraku::SetMonsterPopControlData() {
    ResetAndEnable(monsterPop);
    // Makes room for all 203 rows at once, so the table does not have to grow while the loop fills
    // it.
    monsterPop.table.reserve(std::size(naraku_pop::kNarakuMonsterPopRows));
    for (const naraku_pop::NarakuMonsterPopRow& row : naraku_pop::kNarakuMonsterPopRows) {
        // The argument order differs from the row's: floors and weight come first, the monster
        // after them. The row {76, 1, 4, 5, 3} becomes floors 4 to 5, weight 3 and Monster(76, 1).
        monsterPop.AddOnFloorsWithPopNum(row.firstFloor, row.lastFloor, row.weight,
                                         game::Monster(row.family, row.level), 0);
    }
}

void VeyraHackNaraku::SetTrapPopControlData() {
    // Comes before the rows are appended, so filling the table a second time gives the same 61
    // rows and not 122.
    ResetAndEnable(trapPop);
    AppendTrapRows(trapPop, naraku_pop::kNarakuTrapRows);
}

// No reset here, unlike the monster and trap tables: the edits remove, rename and reweigh rows of
// the dungeon, so those rows have to be there when the edits are applied.
void VeyraHackNaraku::SetItemPopControlData() { SetItemPopDataEdited(itemPop, naraku_pop::kNarakuItemEdits); }

// Emptied first: a return to the dungeon type does not add the rows twice.
void VeyraHackNaraku::SetMonsterHousePopData() {
    using namespace naraku_pop;
    // Must run before AddHouseLists, which adds to what the tables hold. Both bounds are passed,
    // so tables below 9 are left out of the reset.
    ResetHousePopKinds(housePop, kNarakuFirstHouseTable, kNarakuLastHouseTable);
    AddHouseLists(housePop, kNarakuHouses);
}

}  // namespace hacks
