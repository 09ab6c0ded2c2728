// The monster tables of the QuarterHamabe chain. Each table is built from
// nothing: lists of rows {kind, level, first floor, last floor, weight}, each
// list in one row group. Group 0 holds the ordinary rows; group 1 the rows
// that only the monster setting's mode 0 writes (a long stay on the floor,
// or the night). The Hard table is QuarterHamabe's with the rows of some
// monsters replaced.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>

#include "game/data/dungeon_types.h"
#include "game/records/monster.h"
#include "game/records/monster_index_table.h"
#include "game/snapshot/game_snapshot.h"
#include "hack/monster_pop_control.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/reproduce/quarter_hamabe.h"

namespace hacks {

namespace quarter_hamabe_monster_pop {
namespace {

// One byte a field is enough, as the build checks hold floors to 99. The order of the fields is
// the order of the numbers in the lists below, so moving one would change the meaning of each row.
struct Row {
    std::uint8_t kind = 0;
    std::uint8_t level = 0;
    std::uint8_t firstFloor = 0;
    std::uint8_t lastFloor = 0;
    std::uint8_t weight = 0;
};
// Floors and weight are left out on purpose: the Hard table replaces a monster as a whole, not
// single floor ranges.
constexpr bool SameMonster(const Row& a, const Row& b) { return a.kind == b.kind && a.level == b.level; }

// The row groups: the monster setting's mode 2 writes only kOrdinary.
enum RowGroup : std::uint32_t { kOrdinary = 0, kSpecialPhase = 1 };

// Refers to a static list without copying it; the group applies to all of its rows.
struct RowList {
    std::span<const Row> rows;
    RowGroup group;
};

// clang-format off
constexpr Row kQuarterHamabeRows[] = {
    {76, 1, 4, 5, 5}, {76, 2, 15, 16, 5}, {76, 3, 28, 32, 5}, {76, 3, 36, 38, 5},
    {78, 1, 5, 7, 10}, {78, 2, 21, 22, 10}, {78, 3, 53, 62, 10}, {78, 3, 66, 75, 10}, {78, 3, 84, 89, 10},
    {78, 3, 96, 99, 5},
    {79, 1, 14, 14, 10}, {79, 2, 18, 20, 10}, {79, 3, 63, 65, 10}, {79, 3, 76, 86, 10},
    {80, 1, 17, 19, 10}, {80, 2, 22, 27, 10}, {80, 3, 63, 75, 10}, {80, 3, 79, 99, 10},
    {81, 1, 13, 14, 10}, {81, 2, 23, 27, 10}, {81, 3, 53, 62, 10}, {81, 3, 87, 89, 10},
    {82, 1, 15, 18, 5}, {82, 2, 22, 26, 1}, {82, 2, 27, 27, 5}, {82, 2, 42, 44, 5}, {82, 2, 45, 52, 10},
    {82, 3, 66, 75, 5}, {82, 3, 84, 89, 5},
    {84, 1, 10, 12, 10}, {84, 2, 20, 21, 10}, {84, 3, 55, 57, 10}, {84, 3, 60, 65, 10}, {84, 3, 73, 75, 10},
    {84, 3, 90, 99, 10},
    {85, 1, 4, 5, 10},
    {86, 1, 8, 9, 10},
    {87, 1, 13, 14, 10}, {87, 2, 22, 27, 10}, {87, 2, 90, 99, 10},
    {88, 1, 1, 2, 10}, {88, 2, 1, 2, 10}, {88, 3, 33, 41, 10},
    {89, 1, 21, 24, 1}, {89, 1, 33, 36, 3}, {89, 2, 55, 60, 1}, {89, 2, 75, 79, 3}, {89, 2, 90, 94, 5},
    {89, 2, 95, 99, 10},
    {90, 1, 3, 4, 10}, {90, 2, 6, 8, 10}, {90, 3, 18, 20, 10}, {90, 4, 41, 45, 10}, {90, 4, 51, 55, 10},
    {90, 4, 61, 62, 10},
    {91, 1, 1, 99, 1},
    {92, 1, 17, 19, 3}, {92, 2, 28, 41, 3}, {92, 2, 45, 49, 5}, {92, 2, 50, 52, 10}, {92, 3, 55, 57, 3},
    {92, 3, 60, 62, 3}, {92, 4, 55, 57, 1}, {92, 4, 60, 62, 1}, {92, 4, 73, 78, 3},
    {93, 1, 11, 13, 10}, {93, 2, 15, 17, 10}, {93, 3, 63, 67, 3}, {93, 3, 90, 95, 5},
    {94, 1, 13, 14, 10}, {94, 1, 22, 27, 10},
    {95, 1, 15, 17, 5},
    {96, 1, 9, 10, 10}, {96, 2, 14, 15, 10}, {96, 3, 28, 32, 10}, {96, 3, 36, 38, 10}, {96, 3, 42, 43, 10},
    {96, 3, 47, 49, 10},
    {98, 1, 14, 16, 10}, {98, 2, 21, 22, 10}, {98, 3, 28, 35, 10}, {98, 3, 39, 41, 10},
    {99, 1, 11, 13, 10}, {99, 2, 25, 27, 10}, {99, 3, 53, 67, 10}, {99, 3, 71, 72, 10},
    {100, 1, 14, 14, 5}, {100, 2, 28, 32, 3}, {100, 3, 46, 49, 3}, {100, 3, 53, 54, 3}, {100, 3, 58, 59, 3},
    {101, 1, 5, 6, 10}, {101, 2, 11, 13, 10}, {101, 3, 21, 22, 10}, {101, 4, 55, 57, 10}, {101, 4, 60, 62, 10},
    {101, 4, 73, 75, 10}, {101, 4, 90, 95, 10}, {101, 4, 96, 99, 3},
    {102, 1, 15, 17, 5}, {102, 2, 28, 32, 10}, {102, 3, 36, 38, 10}, {102, 3, 42, 44, 10}, {102, 4, 66, 78, 10},
    {102, 4, 82, 83, 10},
    {103, 1, 1, 2, 10}, {103, 2, 6, 8, 10}, {103, 3, 23, 27, 10}, {103, 3, 84, 89, 10}, {103, 3, 96, 99, 10},
    {104, 1, 4, 5, 5}, {104, 2, 11, 13, 5}, {104, 3, 53, 55, 10}, {104, 3, 61, 62, 10}, {104, 3, 66, 67, 10},
    {104, 3, 71, 72, 10}, {104, 3, 87, 90, 10}, {104, 3, 94, 96, 10}, {104, 3, 97, 99, 5},
    {105, 1, 18, 20, 10}, {105, 2, 28, 35, 10}, {105, 2, 39, 41, 10}, {105, 3, 45, 54, 10}, {105, 3, 58, 59, 10},
    {106, 1, 9, 10, 10}, {106, 2, 20, 21, 10}, {106, 3, 45, 62, 10},
    {107, 1, 9, 9, 10}, {107, 2, 12, 13, 10}, {107, 3, 42, 46, 10}, {107, 3, 50, 52, 10}, {107, 3, 76, 78, 10},
    {108, 1, 10, 11, 10}, {108, 2, 14, 16, 5}, {108, 3, 21, 22, 10}, {108, 4, 66, 75, 10},
    {109, 1, 15, 17, 10}, {109, 2, 22, 27, 10}, {109, 2, 39, 41, 5}, {109, 3, 55, 57, 10}, {109, 3, 60, 65, 10},
    {109, 3, 76, 83, 10},
    {110, 1, 19, 21, 5}, {110, 2, 36, 40, 5}, {110, 2, 47, 52, 5}, {110, 3, 61, 65, 3}, {110, 3, 71, 75, 3},
    {110, 3, 82, 86, 3}, {110, 3, 94, 96, 5}, {110, 3, 97, 99, 10},
    {111, 1, 9, 11, 10}, {111, 2, 28, 35, 10}, {111, 2, 39, 41, 10}, {111, 3, 45, 46, 10}, {111, 3, 50, 52, 10},
    {111, 3, 63, 72, 10}, {111, 3, 79, 89, 10},
    {112, 1, 3, 4, 10}, {112, 2, 9, 10, 10}, {112, 3, 21, 27, 10}, {112, 4, 45, 54, 10}, {112, 4, 58, 59, 10},
    {113, 1, 13, 14, 10}, {113, 2, 20, 21, 10}, {113, 3, 55, 57, 10}, {113, 3, 60, 65, 10}, {113, 3, 73, 83, 10},
    {113, 3, 90, 93, 10},
    {114, 1, 14, 16, 10}, {114, 2, 22, 27, 10}, {114, 3, 66, 75, 10}, {114, 3, 76, 78, 10},
    {115, 1, 6, 7, 5}, {115, 2, 9, 9, 5}, {115, 3, 19, 21, 5}, {115, 4, 33, 41, 5}, {115, 4, 79, 86, 5},
    {116, 1, 17, 19, 3}, {116, 1, 39, 41, 1}, {116, 1, 60, 62, 3}, {116, 1, 66, 75, 1}, {116, 1, 90, 99, 3},
    {117, 1, 12, 13, 10}, {117, 2, 28, 35, 10}, {117, 2, 39, 41, 10}, {117, 3, 63, 75, 10},
    {118, 1, 16, 18, 10}, {118, 2, 21, 32, 10}, {118, 3, 63, 75, 10}, {118, 3, 90, 99, 10},
    {119, 1, 12, 13, 10}, {119, 2, 18, 20, 10}, {119, 3, 63, 75, 10}, {119, 3, 79, 86, 10}, {119, 3, 90, 95, 10},
    {120, 1, 9, 10, 10}, {120, 2, 18, 20, 10}, {120, 3, 36, 38, 10}, {120, 3, 42, 44, 10},
    {121, 1, 8, 9, 3}, {121, 2, 13, 14, 3}, {121, 3, 45, 54, 1}, {121, 3, 58, 59, 3}, {121, 3, 92, 95, 2},
    {121, 3, 96, 99, 5},
    {122, 1, 2, 2, 5}, {122, 1, 3, 4, 10}, {122, 2, 10, 12, 10}, {122, 3, 15, 17, 10}, {122, 3, 55, 57, 10},
    {122, 3, 60, 62, 10},
    {123, 1, 7, 9, 2}, {123, 2, 12, 16, 2}, {123, 3, 20, 24, 2}, {123, 4, 47, 49, 20}, {123, 4, 61, 65, 2},
    {123, 4, 76, 86, 2},
    {128, 1, 3, 4, 10}, {128, 2, 9, 10, 10}, {128, 3, 19, 20, 10},
    {129, 1, 7, 8, 10}, {129, 2, 15, 17, 10}, {129, 3, 42, 52, 10},
    {131, 1, 10, 12, 10}, {131, 2, 28, 41, 10}, {131, 3, 53, 62, 10}, {131, 3, 76, 78, 10}, {131, 3, 79, 83, 10},
    {131, 3, 87, 89, 10},
};
// From the thousandth turn on a floor.
constexpr Row kQuarterHamabeLateRows[] = {{124, 1, 1, 99, 10}};

// The Hard table's rows of monsters that QuarterHamabe's has otherwise (or
// not at all), and the monsters it drops.
constexpr Row kHardReplacingRows[] = {
    {79, 3, 63, 65, 10}, {79, 3, 76, 78, 10}, {79, 3, 82, 86, 10},
    {87, 2, 22, 27, 10},
    {92, 4, 55, 57, 1}, {92, 4, 60, 62, 1}, {92, 4, 73, 78, 3}, {92, 4, 84, 89, 3},
    {106, 3, 45, 62, 10}, {106, 3, 76, 78, 5},
    {108, 2, 14, 16, 10},
    {116, 1, 17, 19, 3}, {116, 1, 39, 41, 1}, {116, 1, 60, 62, 3}, {116, 1, 66, 75, 1}, {116, 1, 90, 93, 3},
    {116, 1, 94, 99, 4},
    {121, 2, 13, 14, 3}, {121, 2, 92, 95, 1}, {121, 2, 96, 99, 3},
    {121, 3, 45, 54, 1}, {121, 3, 58, 59, 3},
    {128, 3, 19, 20, 10}, {128, 3, 79, 81, 5},
    {151, 1, 92, 99, 3},
};
// Each of these comes back in at least one of the type lists below, on floors that can differ by
// type. Kind 115 level 1 appears on floors 6 to 7 for types 15 and 22 but on floor 6 alone for
// type 16.
constexpr game::Monster kHardDropped[] = {{89, 2}, {115, 1}, {123, 1}, {123, 2}, {123, 3}, {123, 4}, {129, 1}};
// Takes the place of QuarterHamabe's late list, so kind 124 is no longer a late monster here;
// types 15 and 16 use it as an ordinary one on floors 79 to 81.
constexpr Row kHardLateRows[] = {{153, 1, 1, 99, 10}};

// Added to the common Hard rows, so it may name a monster they hold as long as the floors differ.
// Kind 87 level 2 has floors 22 to 27 there and gets 90 to 99 here.
constexpr Row kHardType15Rows[] = {
    {79, 3, 79, 81, 3}, {87, 2, 90, 99, 10}, {115, 1, 6, 7, 5}, {121, 1, 92, 95, 2}, {121, 1, 96, 99, 2},
    {123, 1, 7, 9, 5}, {123, 2, 12, 13, 5}, {123, 2, 14, 16, 5}, {123, 3, 20, 24, 5}, {123, 4, 47, 49, 20},
    {123, 4, 61, 65, 2}, {123, 4, 76, 86, 2}, {129, 1, 7, 8, 10}, {124, 1, 79, 81, 6},
};
// A range is split where the weight differs: kind 129 level 1 has weight 10 on floor 7 and 5 on
// floor 8.
constexpr Row kHardType16Rows[] = {
    {79, 3, 79, 81, 3}, {87, 2, 90, 99, 10}, {89, 2, 55, 60, 1}, {89, 2, 75, 79, 3}, {89, 2, 90, 94, 5},
    {89, 2, 95, 99, 10}, {115, 1, 6, 6, 5}, {121, 1, 92, 95, 2}, {121, 1, 96, 99, 2}, {123, 1, 7, 9, 2},
    {123, 2, 12, 13, 2}, {123, 2, 14, 16, 3}, {123, 3, 20, 24, 2}, {123, 4, 47, 49, 20}, {123, 4, 61, 65, 2},
    {123, 4, 76, 86, 2}, {129, 1, 7, 7, 10}, {129, 1, 8, 8, 5}, {124, 1, 79, 81, 6},
};
// Has no rows for kind 123, and the common rows drop all four of its levels, so that kind is
// absent for this type.
constexpr Row kHardType22Rows[] = {
    {79, 3, 79, 81, 10}, {82, 3, 94, 99, 5}, {89, 2, 55, 60, 1}, {89, 2, 75, 79, 3}, {89, 2, 90, 94, 5},
    {89, 2, 95, 99, 10}, {108, 4, 94, 99, 5}, {111, 3, 90, 93, 5}, {114, 3, 90, 93, 5}, {115, 1, 6, 7, 5},
    {129, 1, 7, 8, 10},
};

// Written out in full and not derived from QuarterHamabe's list. A change to a monster there does
// not reach this table and has to be made here as well.
constexpr Row kFrightNightRows[] = {
    {76, 1, 4, 5, 5}, {76, 2, 15, 16, 5}, {76, 3, 28, 32, 5}, {76, 3, 36, 38, 5},
    {78, 1, 5, 7, 10}, {78, 2, 21, 22, 10}, {78, 3, 53, 62, 10}, {78, 3, 66, 75, 10}, {78, 3, 84, 89, 10},
    {78, 3, 93, 95, 5},
    {79, 1, 14, 14, 10}, {79, 2, 18, 20, 10}, {79, 3, 63, 65, 10}, {79, 3, 76, 78, 10}, {79, 3, 79, 81, 10},
    {79, 3, 82, 86, 10}, {79, 3, 96, 99, 5},
    {80, 1, 17, 19, 10}, {80, 2, 22, 27, 10}, {80, 3, 63, 75, 10}, {80, 3, 79, 99, 10},
    {81, 1, 13, 14, 10}, {81, 2, 23, 27, 10}, {81, 3, 53, 62, 10}, {81, 3, 87, 89, 5},
    {82, 1, 15, 18, 5}, {82, 2, 22, 26, 1}, {82, 2, 27, 27, 5}, {82, 2, 42, 44, 5}, {82, 2, 45, 52, 10},
    {82, 3, 66, 75, 5}, {82, 3, 84, 89, 5}, {82, 3, 96, 99, 5},
    {84, 1, 10, 12, 10}, {84, 2, 20, 21, 10}, {84, 3, 55, 57, 10}, {84, 3, 60, 65, 10}, {84, 3, 73, 75, 10},
    {84, 3, 90, 95, 10}, {84, 3, 96, 99, 5},
    {85, 1, 4, 5, 10},
    {86, 1, 8, 9, 10},
    {87, 1, 13, 14, 10}, {87, 2, 22, 27, 10}, {87, 2, 90, 95, 10},
    {88, 1, 1, 2, 10}, {88, 2, 1, 2, 10}, {88, 3, 33, 41, 10},
    {89, 1, 21, 24, 1}, {89, 1, 33, 36, 3}, {89, 2, 55, 60, 1}, {89, 2, 75, 79, 3}, {89, 2, 90, 94, 5},
    {89, 2, 95, 99, 10},
    {90, 1, 3, 4, 10}, {90, 2, 6, 8, 10}, {90, 3, 18, 20, 10}, {90, 4, 41, 45, 10}, {90, 4, 51, 55, 10},
    {90, 4, 61, 62, 10},
    {91, 1, 1, 99, 1},
    {92, 1, 17, 19, 3}, {92, 2, 33, 41, 3}, {92, 2, 45, 49, 5}, {92, 2, 50, 52, 10}, {92, 2, 55, 57, 3},
    {92, 2, 60, 62, 3}, {92, 3, 71, 75, 3}, {92, 4, 76, 78, 3}, {92, 4, 84, 89, 3}, {92, 4, 94, 95, 3},
    {92, 4, 96, 97, 5}, {92, 4, 98, 99, 7},
    {93, 1, 11, 13, 10}, {93, 2, 15, 17, 10}, {93, 3, 63, 67, 3},
    {94, 1, 13, 14, 10}, {94, 1, 22, 27, 10},
    {95, 1, 15, 17, 5},
    {96, 1, 9, 10, 10}, {96, 2, 14, 15, 10}, {96, 3, 28, 32, 10}, {96, 3, 36, 38, 10}, {96, 3, 42, 43, 10},
    {96, 3, 47, 49, 10},
    {98, 1, 14, 16, 10}, {98, 2, 21, 22, 10}, {98, 3, 28, 35, 10}, {98, 3, 39, 41, 10},
    {99, 1, 11, 13, 10}, {99, 2, 25, 27, 10}, {99, 3, 53, 67, 10}, {99, 3, 71, 72, 10},
    {100, 1, 14, 14, 5}, {100, 2, 28, 32, 3}, {100, 3, 46, 49, 3}, {100, 3, 53, 54, 3}, {100, 3, 58, 59, 3},
    {101, 1, 5, 6, 10}, {101, 2, 11, 13, 10}, {101, 3, 21, 22, 10}, {101, 4, 55, 57, 10}, {101, 4, 60, 62, 10},
    {101, 4, 73, 75, 10}, {101, 4, 90, 92, 10}, {101, 4, 93, 94, 5}, {101, 4, 95, 99, 5},
    {102, 1, 15, 17, 5}, {102, 2, 28, 32, 10}, {102, 3, 36, 38, 10}, {102, 3, 42, 44, 10}, {102, 4, 66, 78, 10},
    {102, 4, 82, 83, 10},
    {103, 1, 1, 2, 10}, {103, 2, 6, 8, 10}, {103, 3, 23, 27, 10}, {103, 3, 84, 89, 10},
    {104, 1, 4, 5, 5}, {104, 2, 11, 13, 5}, {104, 3, 53, 55, 10}, {104, 3, 61, 62, 10}, {104, 3, 66, 67, 10},
    {104, 3, 71, 72, 10}, {104, 3, 84, 86, 5}, {104, 3, 87, 89, 5},
    {105, 1, 18, 20, 10}, {105, 2, 28, 35, 10}, {105, 2, 39, 41, 10}, {105, 3, 45, 54, 10}, {105, 3, 58, 59, 10},
    {106, 1, 9, 10, 10}, {106, 2, 20, 21, 10}, {106, 3, 45, 62, 10}, {106, 3, 76, 78, 5}, {106, 3, 87, 89, 10},
    {107, 1, 9, 9, 10}, {107, 2, 12, 13, 10}, {107, 3, 50, 52, 10}, {107, 3, 56, 59, 10}, {107, 3, 76, 78, 10},
    {108, 1, 10, 11, 10}, {108, 2, 14, 16, 10}, {108, 3, 21, 22, 10}, {108, 4, 66, 75, 10},
    {109, 1, 15, 17, 10}, {109, 2, 22, 27, 10}, {109, 2, 39, 41, 5}, {109, 3, 55, 57, 10}, {109, 3, 60, 65, 10},
    {109, 3, 76, 83, 10},
    {110, 1, 19, 21, 5}, {110, 2, 36, 40, 5}, {110, 2, 47, 52, 5}, {110, 3, 61, 65, 3}, {110, 3, 71, 75, 3},
    {110, 3, 82, 86, 3}, {110, 3, 94, 96, 5}, {110, 3, 97, 99, 10},
    {111, 1, 9, 11, 10}, {111, 2, 28, 29, 10}, {111, 2, 33, 35, 10}, {111, 2, 39, 46, 10}, {111, 3, 50, 52, 10},
    {111, 3, 63, 72, 10}, {111, 3, 84, 86, 5}, {111, 3, 96, 99, 10},
    {112, 1, 9, 10, 5}, {112, 2, 9, 10, 10}, {112, 3, 21, 27, 10}, {112, 4, 45, 54, 10}, {112, 4, 58, 59, 10},
    {113, 1, 13, 14, 10}, {113, 2, 20, 21, 10}, {113, 3, 55, 57, 10}, {113, 3, 60, 65, 10}, {113, 3, 73, 83, 10},
    {113, 3, 90, 93, 10}, {113, 3, 96, 99, 5},
    {114, 1, 14, 16, 10}, {114, 2, 22, 27, 10}, {114, 3, 66, 75, 10}, {114, 3, 76, 78, 10},
    {115, 1, 19, 21, 5}, {115, 2, 33, 41, 5}, {115, 3, 68, 70, 5}, {115, 4, 79, 86, 5},
    {116, 1, 17, 19, 3}, {116, 1, 39, 41, 1}, {116, 1, 60, 62, 3}, {116, 1, 66, 75, 1}, {116, 1, 90, 93, 3},
    {116, 1, 94, 99, 5},
    {117, 1, 12, 13, 10}, {117, 2, 33, 35, 10}, {117, 2, 39, 44, 10}, {117, 3, 63, 75, 10},
    {118, 1, 16, 18, 10}, {118, 2, 21, 32, 10}, {118, 3, 63, 75, 10}, {118, 3, 90, 99, 10},
    {119, 1, 12, 13, 10}, {119, 2, 18, 20, 10}, {119, 3, 79, 86, 10}, {119, 3, 90, 92, 10},
    {120, 1, 9, 10, 10}, {120, 2, 18, 20, 10}, {120, 3, 36, 38, 10}, {120, 3, 42, 44, 10},
    {121, 1, 8, 9, 3}, {121, 1, 90, 92, 3}, {121, 2, 13, 14, 3}, {121, 2, 93, 95, 3}, {121, 3, 45, 54, 1},
    {121, 3, 58, 59, 3}, {121, 3, 96, 99, 5},
    {122, 1, 2, 2, 5}, {122, 1, 3, 4, 10}, {122, 2, 10, 12, 10}, {122, 3, 55, 57, 10}, {122, 3, 60, 62, 10},
    {122, 3, 79, 83, 5},
    {123, 4, 61, 65, 2}, {123, 4, 76, 86, 2},
    {124, 1, 25, 27, 10}, {124, 2, 63, 65, 10}, {124, 2, 68, 70, 10}, {124, 3, 87, 92, 5},
    {128, 1, 3, 4, 10}, {128, 2, 9, 10, 10}, {128, 3, 19, 20, 10},
    {129, 1, 7, 7, 10}, {129, 1, 8, 8, 5}, {129, 2, 15, 17, 10}, {129, 3, 42, 52, 10},
    {131, 1, 10, 12, 10}, {131, 2, 28, 41, 10}, {131, 3, 53, 62, 10}, {131, 3, 76, 78, 10}, {131, 3, 79, 83, 10},
    {131, 3, 87, 89, 10}, {131, 3, 96, 99, 5},
    {139, 1, 5, 6, 5}, {139, 1, 28, 29, 5}, {139, 1, 33, 35, 5}, {139, 1, 66, 67, 10}, {139, 1, 71, 75, 10},
    {139, 1, 93, 99, 10},
    {151, 1, 93, 99, 3},
    {153, 1, 15, 17, 10}, {153, 1, 28, 32, 10}, {153, 1, 53, 55, 10}, {153, 1, 76, 81, 10},
    {155, 1, 87, 89, 3}, {155, 1, 94, 99, 5},
};
// At night, in this order.
constexpr Row kFrightNightNightRows[] = {
    {132, 1, 79, 81, 5}, {149, 1, 94, 99, 7}, {163, 1, 94, 99, 5}, {93, 3, 91, 93, 5}, {126, 1, 76, 78, 10},
    {77, 1, 87, 90, 5}, {143, 1, 82, 86, 5}, {147, 1, 11, 25, 2}, {147, 1, 26, 50, 3}, {147, 1, 51, 75, 4},
    {147, 1, 94, 99, 3}, {117, 3, 91, 93, 10}, {120, 3, 82, 86, 5}, {141, 1, 79, 81, 5}, {137, 1, 94, 99, 1},
    {133, 1, 87, 90, 10},
};

// Levels 1 to 3 of kind 123 come from the type lists alone. Level 4 also has common rows on floors
// 61 to 65 and 76 to 86, which is why this list gives it only floors 47 to 49.
constexpr Row kFrightNightType15Rows[] = {
    {123, 1, 7, 9, 4}, {123, 2, 12, 16, 4}, {123, 3, 20, 24, 4}, {123, 3, 30, 32, 2}, {123, 4, 47, 49, 10},
};
// The same floors as the type 15 list with other weights; level 2 is split at floor 14 because its
// weight goes from 2 to 3 there.
constexpr Row kFrightNightType16Rows[] = {
    {123, 1, 7, 9, 2}, {123, 2, 12, 13, 2}, {123, 2, 14, 16, 3}, {123, 3, 20, 24, 2}, {123, 3, 30, 32, 2},
    {123, 4, 47, 49, 20},
};
// clang-format on

// --- The Hard rows: QuarterHamabe's without the monsters the Hard table
// replaces or drops, then the replacing rows.

constexpr bool HardOmits(const Row& row) {
    // One replacing row is enough to take out every base row of that monster. Kind 79 level 3
    // loses floors 63 to 65 and 76 to 86 and gets back 63 to 65, 76 to 78 and 82 to 86; floors 79
    // to 81 are filled by the type lists, with weight 3 or 10.
    for (const Row& replacing : kHardReplacingRows) {
        if (SameMonster(row, replacing)) return true;
    }
    for (const game::Monster& dropped : kHardDropped) {
        // Compares kind and level, so dropping level 2 of kind 89 leaves its level 1 rows in
        // place.
        if (row.kind == dropped.kind && row.level == dropped.level) return true;
    }
    return false;
}
// Gives the array its size before it is filled, so it must use the same test as HardRows. The 25
// replacing rows plus the 197 of 229 base rows that stay make 222.
constexpr std::size_t HardRowCount() {
    std::size_t count = std::size(kHardReplacingRows);
    for (const Row& row : kQuarterHamabeRows) count += HardOmits(row) ? 0 : 1;
    return count;
}
// Can run only at compile time. The checked access with at() turns a mismatch with the counted
// size into a failed build instead of a write past the end.
consteval std::array<Row, HardRowCount()> HardRows() {
    std::array<Row, HardRowCount()> rows{};
    std::size_t at = 0;
    for (const Row& row : kQuarterHamabeRows) {
        if (!HardOmits(row)) rows.at(at++) = row;
    }
    // The replacing rows go in unfiltered behind the kept ones, so they stand together at the end
    // and not where the old rows were.
    for (const Row& row : kHardReplacingRows) rows.at(at++) = row;
    return rows;
}
constexpr auto kHardRows = HardRows();

// --- The tables, list by list in order.

constexpr RowList kQuarterHamabeTable[] = {{kQuarterHamabeRows, kOrdinary}, {kQuarterHamabeLateRows, kSpecialPhase}};
// Holds what the three Hard types share. It is never used alone: each type adds its own list.
constexpr RowList kHardCommon[] = {{kHardRows, kOrdinary}, {kHardLateRows, kSpecialPhase}};
constexpr RowList kHardType15[] = {{kHardType15Rows, kOrdinary}};
constexpr RowList kHardType16[] = {{kHardType16Rows, kOrdinary}};
constexpr RowList kHardType22[] = {{kHardType22Rows, kOrdinary}};
// Shared by both FrightNight types. The night rows are a list of their own because the group is
// set per list, not per row.
constexpr RowList kFrightNightCommon[] = {{kFrightNightRows, kOrdinary}, {kFrightNightNightRows, kSpecialPhase}};
constexpr RowList kFrightNightType15[] = {{kFrightNightType15Rows, kOrdinary}};
constexpr RowList kFrightNightType16[] = {{kFrightNightType16Rows, kOrdinary}};

// --- What the build checks: every monster is a level its kind has, with an
// id the merge keeps; floors lie in 1-99 and weights are not 0; no two rows
// of one monster and group in one table share a floor.

constexpr std::uint32_t kFirstMergedId = 166;
constexpr std::uint32_t kLastMergedId = 366;
// The highest floor a row may name. It also has to stay below 128, the number of bits kept for the
// floors in NoSharedFloor.
constexpr std::uint8_t kLastTableFloor = 99;

// The id of the row's kind and level; 0 when the kind has no such level.
constexpr std::uint32_t IdOf(const Row& row) {
    const auto& index = game::MonsterIndexTable();
    const auto before = [](const game::MonsterIndexEntry& entry, const Row& r) {
        // Orders by kind first and by level within a kind. The binary search needs the index
        // sorted in just this way.
        return entry.family != r.kind ? entry.family < r.kind : entry.level < r.level;
    };
    const auto at = std::lower_bound(index.begin(), index.end(), row, before);
    // The search gives the first entry that is not smaller, which may belong to another monster or
    // be the end. Hence the end test first and then the comparison of both fields.
    return at != index.end() && at->family == row.kind && at->level == row.level ? at->monsterId : 0;
}
// A row must pass all tests for its list to pass; an empty list is valid.
constexpr bool ListIsValid(std::span<const Row> rows) {
    for (const Row& row : rows) {
        const std::uint32_t id = IdOf(row);
        // This also catches a kind without such a level, since IdOf then gives 0, which lies below
        // the first id.
        if (id < kFirstMergedId || id > kLastMergedId) return false;
        // With the first floor at least 1 and not above the last, a range is never empty or
        // reversed; a single floor is written with the same number twice.
        if (row.firstFloor < 1 || row.firstFloor > row.lastFloor || row.lastFloor > kLastTableFloor) return false;
        if (row.weight == 0) return false;
    }
    return true;
}
// The lists' floors, taken floor by floor per monster and group.
constexpr bool NoSharedFloor(std::span<const RowList> common, std::span<const RowList> own = {}) {
    constexpr std::size_t kGroups = 2;
    // Two words of 64 bits give bits 0 to 127, enough for floors up to 99.
    constexpr std::size_t kFloorWords = 2;
    // One floor set for each monster id and group: 201 ids times 2 groups make 402 sets, all empty
    // at first.
    std::array<std::array<std::uint64_t, kFloorWords>, (kLastMergedId - kFirstMergedId + 1) * kGroups> taken{};
    // Common and own lists go into the same sets, so a clash between a type's row and a common row
    // is found too.
    for (const auto& lists : {common, own}) {
        for (const RowList& list : lists) {
            for (const Row& row : list.rows) {
                // Both groups of a monster lie side by side. Kind 76 level 1 has id 171, so its
                // ordinary rows use set 10 and its special ones would use 11. A row may thus share
                // floors with one of the other group.
                auto& floors = taken.at((IdOf(row) - kFirstMergedId) * kGroups + list.group);
                for (unsigned floor = row.firstFloor; floor <= row.lastFloor; ++floor) {
                    // Floor 70 is bit 6 of word 1. The one is widened to 64 bits first, as a shift
                    // of a plain int could not reach the upper bits.
                    const std::uint64_t bit = std::uint64_t{1} << (floor % 64);
                    // A bit already set means an earlier row of this monster and group covers the
                    // floor. The test comes before the bit is set, or each row would clash with
                    // itself.
                    if ((floors.at(floor / 64) & bit) != 0) return false;
                    floors.at(floor / 64) |= bit;
                }
            }
        }
    }
    return true;
}
// Counts the rows of one group over several lists; it is used by the build checks below.
constexpr std::size_t RowsOf(std::span<const RowList> lists, RowGroup group) {
    std::size_t count = 0;
    for (const RowList& list : lists) count += list.group == group ? list.rows.size() : 0;
    return count;
}

// Each list has to be named here to be checked, so a new one must be added by hand.
static_assert(ListIsValid(kQuarterHamabeRows) && ListIsValid(kQuarterHamabeLateRows) && ListIsValid(kHardRows) &&
              ListIsValid(kHardLateRows) && ListIsValid(kHardType15Rows) && ListIsValid(kHardType16Rows) &&
              ListIsValid(kHardType22Rows) && ListIsValid(kFrightNightRows) && ListIsValid(kFrightNightNightRows) &&
              ListIsValid(kFrightNightType15Rows) && ListIsValid(kFrightNightType16Rows));
// Each type's list is checked along with the common lists it is appended to. The type lists are
// not checked against each other, since no table holds two of them.
static_assert(NoSharedFloor(kQuarterHamabeTable) && NoSharedFloor(kHardCommon, kHardType15) &&
              NoSharedFloor(kHardCommon, kHardType16) && NoSharedFloor(kHardCommon, kHardType22) &&
              NoSharedFloor(kFrightNightCommon, kFrightNightType15) &&
              NoSharedFloor(kFrightNightCommon, kFrightNightType16));
// The counts are fixed on purpose: adding or taking out a row stops the build until the number is
// changed too.
static_assert(RowsOf(kQuarterHamabeTable, kOrdinary) == 229 && RowsOf(kQuarterHamabeTable, kSpecialPhase) == 1);
// 222 common rows plus 14, 19 and 11 of the types. A change in QuarterHamabe's list can move all
// three sums, because the common rows are derived from it.
static_assert(RowsOf(kHardCommon, kOrdinary) + std::size(kHardType15Rows) == 236 &&
              RowsOf(kHardCommon, kOrdinary) + std::size(kHardType16Rows) == 241 &&
              RowsOf(kHardCommon, kOrdinary) + std::size(kHardType22Rows) == 233);
// Counts the common rows alone; the 5 rows of type 15 and the 6 of type 16 are not part of these
// numbers.
static_assert(RowsOf(kFrightNightCommon, kOrdinary) == 254 && RowsOf(kFrightNightCommon, kSpecialPhase) == 16);
// The ids of the first level of the first and last kinds, as the lists name them.
static_assert(game::MonsterIdOfFamilyLevel(76, 1) == 171 && game::MonsterIdOfFamilyLevel(131, 1) == 323 &&
              game::MonsterIdOfFamilyLevel(155, 1) == 350 && game::MonsterIdOfFamilyLevel(163, 1) == 358);

// --- The one applier.

void Append(hack::MonsterPopControl& monsters, std::span<const RowList> lists) {
    // Counts from the rows already present, because a type's list is appended after the common
    // ones. Making room once for the whole batch saves repeated growth of the table.
    std::size_t rows = monsters.table.size();
    for (const RowList& list : lists) rows += list.rows.size();
    monsters.table.reserve(rows);
    for (const RowList& list : lists) {
        for (const Row& row : list.rows) {
            // The order of the arguments is not that of the row: floors and weight come first,
            // then the monster made from kind and level, then the group.
            monsters.AddOnFloorsWithPopNum(row.firstFloor, row.lastFloor, row.weight, game::Monster(row.kind, row.level),
                                           list.group);
        }
    }
}

// A dungeon type's table: the class's common rows, then the type's own.
template <typename Hack>
void CommonThen(Hack& hack, std::span<const RowList> own) {
    // Called on the concrete class, so Hard and FrightNight each bring in their own common rows.
    // The table must have been started before; nothing is cleared here.
    hack.SetMonsterPopControlDataCommon();
    Append(hack.monsterPop, own);
}

// An empty table for the current dungeon type, ordinary rows only.
void StartTable(hack::MonsterPopControl& monsters) {
    // The reset comes first, so that rows of an earlier setup do not stay and the mode set next is
    // not overwritten by it.
    ResetAndEnable(monsters);
    monsters.mode = hack::kMonsterPopVariant0;
}

}  // namespace
}  // namespace quarter_hamabe_monster_pop

// Does not look at the dungeon type: the same 230 rows are used wherever this class's setup runs.
void VeyraHackQuarterHamabe::SetMonsterPopControlData() {
    using namespace quarter_hamabe_monster_pop;
    StartTable(monsterPop);
    Append(monsterPop, kQuarterHamabeTable);
}

// Starts the table once, before the type is known, and then lets the type's function fill it. The
// functions for the types only append, so calling one twice without a new start would enter its
// rows twice.
void VeyraHackQuarterHamabeHard::SetMonsterPopControlData() {
    quarter_hamabe_monster_pop::StartTable(monsterPop);
    switch (game::TheGameSnapshot().dungeonType) {
        case game::kDungeonHakuja: SetMonsterPopControlDataType15(); break;
        case game::kDungeonUraHakuja: SetMonsterPopControlDataType16(); break;
        case game::kDungeonChouhi: SetMonsterPopControlDataType22(); break;
        default: break;  // no table: the dungeon's own rows stay
    }
}

// Appends 222 ordinary rows and the one late row. It does not start a table, and it leaves out the
// monsters that differ by type.
void VeyraHackQuarterHamabeHard::SetMonsterPopControlDataCommon() {
    quarter_hamabe_monster_pop::Append(monsterPop, quarter_hamabe_monster_pop::kHardCommon);
}

// Ends with 237 rows: 223 common ones and 14 of its own.
void VeyraHackQuarterHamabeHard::SetMonsterPopControlDataType15() {
    quarter_hamabe_monster_pop::CommonThen(*this, quarter_hamabe_monster_pop::kHardType15);
}

void VeyraHackQuarterHamabeHard::SetMonsterPopControlDataType16() {
    quarter_hamabe_monster_pop::CommonThen(*this, quarter_hamabe_monster_pop::kHardType16);
}

// The smallest of the three Hard tables, with 234 rows, 11 of them its own.
void VeyraHackQuarterHamabeHard::SetMonsterPopControlDataType22() {
    quarter_hamabe_monster_pop::CommonThen(*this, quarter_hamabe_monster_pop::kHardType22);
}

void VeyraHackQHFrightNight::SetMonsterPopControlData() {
    quarter_hamabe_monster_pop::StartTable(monsterPop);
    switch (game::TheGameSnapshot().dungeonType) {
        case game::kDungeonHakuja:
        // Two dungeon types share the type 15 table, so a change to its list changes both.
        case game::kDungeonGachinkoManpokei: SetMonsterPopControlDataType15(); break;
        case game::kDungeonUraHakuja: SetMonsterPopControlDataType16(); break;
        default: break;  // no table: the dungeon's own rows stay
    }
}

// Appends 270 rows, 254 ordinary and 16 for the night.
void VeyraHackQHFrightNight::SetMonsterPopControlDataCommon() {
    quarter_hamabe_monster_pop::Append(monsterPop, quarter_hamabe_monster_pop::kFrightNightCommon);
}

// Adds 5 rows of kind 123 to the common ones, 275 in all.
void VeyraHackQHFrightNight::SetMonsterPopControlDataType15() {
    quarter_hamabe_monster_pop::CommonThen(*this, quarter_hamabe_monster_pop::kFrightNightType15);
}

// Adds 6 rows of kind 123 to the common ones, 276 in all.
void VeyraHackQHFrightNight::SetMonsterPopControlDataType16() {
    quarter_hamabe_monster_pop::CommonThen(*this, quarter_hamabe_monster_pop::kFrightNightType16);
}

}  // namespace hacks
