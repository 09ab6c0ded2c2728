/*
 * Builds the hack's trap table from two constant row lists, one appended on each call and one that
 * depends on the current floor. The rows hold a trap kind, then its first and last floor, so a
 * kind whose last value changes with depth has several rows. Floors 61 to 65 are covered only by
 * kinds 19, 29, 30, 31 and 38. The static_assert pins both list sizes, so adding or removing a row
 * means changing its count too.
 */
#include <cstdint>
#include <iterator>
#include <span>

#include "hack/trap_pop_control.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/monster/monster_plus_allstar/monster_plus_allstar.h"

// MonsterPlusAllstar's trap table: the same rows in every dungeon type,
// kinds 20 and 28 left out on a treasure floor of a found golden room.

namespace hacks::NS_VeyraHackMonsterPlusAllstar {

namespace allstar_traps {
namespace {

// clang-format off
constexpr TrapRow kTraps[] = {
    {4, 1, 60, 10}, {4, 66, 99, 10},
    {5, 1, 20, 5}, {5, 21, 60, 10}, {5, 66, 80, 10}, {5, 81, 99, 5},
    {6, 11, 60, 10},
    {7, 11, 60, 10}, {7, 66, 80, 10},
    {8, 1, 60, 10}, {8, 66, 80, 10}, {8, 81, 99, 5},
    {10, 1, 60, 10}, {10, 66, 80, 10}, {10, 81, 99, 5},
    {11, 1, 20, 10},
    {16, 1, 20, 10},
    {17, 1, 20, 5}, {17, 21, 60, 10}, {17, 66, 80, 10}, {17, 81, 99, 5},
    {18, 1, 20, 5}, {18, 21, 60, 10}, {18, 66, 80, 10}, {18, 81, 99, 5},
    {19, 1, 99, 10},
    {21, 1, 60, 10}, {21, 66, 99, 10},
    {23, 1, 60, 10}, {23, 66, 99, 10},
    {24, 91, 99, 10},
    {25, 1, 10, 5}, {25, 11, 60, 1}, {25, 66, 99, 1},
    {26, 1, 10, 5}, {26, 11, 60, 1}, {26, 66, 99, 1},
    {27, 1, 10, 5}, {27, 11, 60, 1}, {27, 66, 99, 1},
    {29, 1, 60, 10}, {29, 61, 65, 5}, {29, 66, 99, 10},
    {30, 1, 20, 5}, {30, 21, 60, 10}, {30, 61, 65, 20}, {30, 66, 99, 10},
    {31, 11, 20, 5}, {31, 21, 60, 10}, {31, 61, 65, 5}, {31, 66, 80, 10}, {31, 81, 99, 20},
    {32, 1, 20, 5}, {32, 21, 60, 10}, {32, 66, 80, 10}, {32, 81, 99, 5},
    {33, 1, 60, 10}, {33, 66, 99, 10},
    {34, 1, 20, 10},
    {35, 1, 60, 10}, {35, 66, 99, 10},
    {36, 11, 60, 10},
    {37, 1, 20, 5}, {37, 21, 60, 10}, {37, 66, 99, 10},
    {38, 61, 80, 1}, {38, 81, 99, 10}, {38, 81, 99, 10},
    {39, 11, 60, 10}, {39, 66, 80, 10},
};
// Not on a treasure floor.
constexpr TrapRow kTrapsOffTreasure[] = {
    {20, 21, 60, 1}, {20, 66, 99, 1},
    {28, 1, 20, 5}, {28, 21, 60, 10}, {28, 66, 80, 5},
};
// clang-format on
static_assert(std::size(kTraps) == 70 && std::size(kTrapsOffTreasure) == 5);

}  // namespace
}  // namespace allstar_traps

void VeyraHackMonsterPlusAllstar::SetTrapPopControlData() {
    using namespace allstar_traps;
    // Has to come before the appends: run after them, the reset would discard the new rows.
    ResetAndEnable(trapPop);
    AppendTrapRows(trapPop, kTraps);
    // The test is made once, while the table is built, so the result holds only for the floor
    // current at the call. On floor 30 without treasure, {20, 21, 60, 1} and {28, 21, 60, 10} join
    // the rows above.
    if (!IsTreasureFloor()) AppendTrapRows(trapPop, kTrapsOffTreasure);
}

}  // namespace hacks::NS_VeyraHackMonsterPlusAllstar
