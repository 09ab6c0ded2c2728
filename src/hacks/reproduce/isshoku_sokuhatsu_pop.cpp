// IsshokuSokuhatsu's monster, trap and item tables. The monster and item
// tables are built from nothing, the trap table is the dungeon's own without
// five kinds.

#include <cstddef>
#include <cstdint>
#include <iterator>

#include "hack/item_pop_control.h"
#include "hack/monster_pop_control.h"
#include "hack/trap_pop_control.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/reproduce/isshoku_sokuhatsu.h"

namespace hacks {

namespace isshoku_sokuhatsu_pop {
namespace {

// --- Monsters, by type id: each row holds one floor but the last.

constexpr std::uint8_t kIsshokuMonsterWeight = 10;
// Builds a row valid on one floor by using the floor as both first and last. The arguments start
// with the floor but the row starts with the type: IsshokuOn(2, 205, 6) gives {205, 2, 2, 6}, and
// IsshokuOn(1, 200) gives {200, 1, 1, 10} with the default weight.
constexpr MonsterPopRow IsshokuOn(std::uint16_t floor, std::uint16_t typeId,
                                  std::uint8_t weight = kIsshokuMonsterWeight) {
    return {typeId, floor, floor, weight};
}

// clang-format off
constexpr MonsterPopRow kIsshokuMonsterPopRows[] = {
    IsshokuOn(1, 200),
    IsshokuOn(2, 201), IsshokuOn(2, 205, 6), IsshokuOn(2, 171, 2),
    IsshokuOn(3, 268), IsshokuOn(3, 243, 5), IsshokuOn(3, 350, 5),
    IsshokuOn(4, 298), IsshokuOn(4, 360), IsshokuOn(4, 196), IsshokuOn(4, 314), IsshokuOn(4, 232), IsshokuOn(4, 241),
    IsshokuOn(5, 278), IsshokuOn(5, 317), IsshokuOn(5, 305), IsshokuOn(5, 197), IsshokuOn(5, 175),
    IsshokuOn(6, 252, 6), IsshokuOn(6, 279), IsshokuOn(6, 283, 4), IsshokuOn(6, 255),
    IsshokuOn(7, 292), IsshokuOn(7, 190, 2), IsshokuOn(7, 178, 5), IsshokuOn(7, 296, 1),
    IsshokuOn(8, 301, 3), IsshokuOn(8, 265), IsshokuOn(8, 233), IsshokuOn(8, 174, 5), IsshokuOn(8, 295, 1),
    IsshokuOn(8, 243, 5),
    IsshokuOn(9, 295, 2), IsshokuOn(9, 299), IsshokuOn(9, 236), IsshokuOn(9, 269),
    IsshokuOn(10, 323), IsshokuOn(10, 306), IsshokuOn(10, 318),
    IsshokuOn(11, 214), IsshokuOn(11, 184), IsshokuOn(11, 289), IsshokuOn(11, 219), IsshokuOn(11, 223),
    IsshokuOn(12, 217, 5), IsshokuOn(12, 193), IsshokuOn(12, 282, 3), IsshokuOn(12, 249), IsshokuOn(12, 240, 5),
    IsshokuOn(13, 303, 2), IsshokuOn(13, 253, 5), IsshokuOn(13, 236), IsshokuOn(13, 244, 5), IsshokuOn(13, 358, 5),
    IsshokuOn(14, 226), IsshokuOn(14, 229),
    IsshokuOn(15, 302, 1), IsshokuOn(15, 272), IsshokuOn(15, 300),
    IsshokuOn(16, 206, 8), IsshokuOn(16, 275), IsshokuOn(16, 250), IsshokuOn(16, 296, 1),
    IsshokuOn(17, 198), IsshokuOn(17, 246), IsshokuOn(17, 256), IsshokuOn(17, 360),
    IsshokuOn(18, 315), IsshokuOn(18, 181), IsshokuOn(18, 360),
    IsshokuOn(19, 286), IsshokuOn(19, 191, 1), IsshokuOn(19, 332, 5), IsshokuOn(19, 194), IsshokuOn(19, 360),
    IsshokuOn(20, 220), IsshokuOn(20, 259), IsshokuOn(20, 224), IsshokuOn(20, 263, 5),
    IsshokuOn(21, 234), IsshokuOn(21, 290), IsshokuOn(21, 293), IsshokuOn(21, 230), IsshokuOn(21, 284),
    IsshokuOn(22, 304, 3), IsshokuOn(22, 280), IsshokuOn(22, 273), IsshokuOn(22, 270), IsshokuOn(22, 179),
    IsshokuOn(22, 360, 5), IsshokuOn(22, 262, 3),
    IsshokuOn(23, 187), IsshokuOn(23, 260), IsshokuOn(23, 176), IsshokuOn(23, 247), IsshokuOn(23, 316),
    IsshokuOn(23, 297, 2),
    IsshokuOn(24, 210), IsshokuOn(24, 360), IsshokuOn(24, 203, 1),
    IsshokuOn(25, 225), IsshokuOn(25, 221), IsshokuOn(25, 319), IsshokuOn(25, 307),
    IsshokuOn(26, 202), IsshokuOn(26, 242), IsshokuOn(26, 172, 5), IsshokuOn(26, 215, 5), IsshokuOn(26, 257),
    IsshokuOn(26, 263, 3), IsshokuOn(26, 245, 4), IsshokuOn(26, 359, 4),
    IsshokuOn(27, 185), IsshokuOn(27, 227), IsshokuOn(27, 207),
    IsshokuOn(28, 276), IsshokuOn(28, 237), IsshokuOn(28, 334, 3),
    IsshokuOn(29, 182), IsshokuOn(29, 266), IsshokuOn(29, 211, 3),
    IsshokuOn(30, 303, 5), IsshokuOn(30, 287), IsshokuOn(30, 324), IsshokuOn(30, 336, 1), IsshokuOn(30, 262),
    IsshokuOn(30, 244, 3),
    IsshokuOn(31, 199), IsshokuOn(31, 248), IsshokuOn(31, 188, 5), IsshokuOn(31, 285, 5),
    IsshokuOn(32, 281), IsshokuOn(32, 360), IsshokuOn(32, 173, 2), IsshokuOn(32, 251),
    IsshokuOn(33, 302, 3), IsshokuOn(33, 271), IsshokuOn(33, 212, 3), IsshokuOn(33, 180),
    IsshokuOn(34, 208), IsshokuOn(34, 238), IsshokuOn(34, 297, 4), IsshokuOn(34, 261), IsshokuOn(34, 338, 1),
    IsshokuOn(34, 245, 5),
    IsshokuOn(35, 228), IsshokuOn(35, 177), IsshokuOn(35, 235), IsshokuOn(35, 264, 2),
    IsshokuOn(36, 192, 3), IsshokuOn(36, 239), IsshokuOn(36, 274, 3),
    IsshokuOn(37, 342, 1), IsshokuOn(37, 344, 1), IsshokuOn(37, 325),
    IsshokuOn(38, 231), IsshokuOn(38, 213, 1), IsshokuOn(38, 360, 6),
    IsshokuOn(39, 183), IsshokuOn(39, 288), IsshokuOn(39, 254, 5), IsshokuOn(39, 186),
    IsshokuOn(40, 346, 1), IsshokuOn(40, 360, 5), IsshokuOn(40, 195),
    IsshokuOn(41, 203, 7), IsshokuOn(41, 267, 7), IsshokuOn(41, 348, 1),
    IsshokuOn(42, 277), IsshokuOn(42, 291), IsshokuOn(42, 294), IsshokuOn(42, 264, 2),
    IsshokuOn(43, 189, 5), IsshokuOn(43, 216, 5), IsshokuOn(43, 258),
    {204, 44, 99, 2}, {218, 44, 99, 10},
};
// clang-format on
static_assert(std::size(kIsshokuMonsterPopRows) == 177);

// --- Traps: the dungeon's own without these kinds, removed in order.

constexpr std::uint16_t kIsshokuRemovedTraps[] = {28, 29, 18, 19, 17};

// --- Items: rows {kind, pop number, first floor, last floor}, on every floor
// when no floors are given.

using item_pop_tables::kWeaponFloorTable;
using item_pop_tables::kShieldFloorTable;
using item_pop_tables::kBraceletFloorTable;
using item_pop_tables::kRiceBallFloorTable;
using item_pop_tables::kScrollFloorTable;
using item_pop_tables::kStaffFloorTable;
using item_pop_tables::kPotFloorTable;
using item_pop_tables::kNormalShop;
using item_pop_tables::kWeaponShop;
using item_pop_tables::kShieldShop;
using item_pop_tables::kScrollShop;
using item_pop_tables::kRiceBallShop;
using item_pop_tables::kBraceletShop;
using item_pop_tables::kPotShop;
using item_pop_tables::kStaffShop;

// clang-format off
constexpr ItemTableRow kIsshokuWeaponsRows[] = {
    {1, 40}, {2, 20}, {3, 20}, {4, 5}, {5, 10}, {7, 20}, {8, 20}, {10, 20}, {12, 10}, {13, 20}, {14, 20}, {17, 10},
    {20, 40, 1, 5}, {20, 10, 6, 99}, {22, 40, 1, 5}, {22, 10, 6, 99}, {24, 20}, {25, 40, 1, 5}, {25, 10, 6, 99},
    {26, 40, 1, 5}, {26, 10, 6, 99}, {27, 20}, {28, 20}, {31, 20}, {32, 10}, {34, 20}, {37, 10}, {39, 40, 1, 5},
    {39, 10, 6, 99}, {40, 20}, {36, 5}, {19, 40, 1, 5}, {19, 20, 6, 99}, {29, 10},
};
// A kind with two rows has its floors split between 5 and 6 without overlap, so one row applies on
// a given floor. Kind 61 goes from 40 on floor 5 to 10 on floor 6, kind 57 from 40 to 20.
constexpr ItemTableRow kIsshokuShieldsRows[] = {
    {45, 20}, {46, 40}, {48, 20}, {49, 5}, {51, 20}, {52, 20}, {53, 5}, {54, 5}, {55, 20}, {56, 10}, {58, 20},
    {59, 20}, {61, 40, 1, 5}, {61, 10, 6, 99}, {64, 20}, {65, 20}, {66, 10}, {67, 20}, {68, 20}, {69, 20}, {71, 20},
    {73, 20}, {75, 20}, {63, 5}, {72, 40, 1, 5}, {72, 10, 6, 99}, {57, 40, 1, 5}, {57, 20, 6, 99}, {47, 10},
};
// Equal numbers throughout, none tied to floors. Kind 82 is here but in no shop table, and kind 92
// is the reverse.
constexpr ItemTableRow kIsshokuBraceletsRows[] = {
    {81, 20}, {82, 20}, {83, 20}, {84, 20}, {85, 20}, {86, 20}, {87, 20}, {88, 20}, {90, 20}, {94, 20}, {95, 20},
    {96, 20}, {98, 20}, {100, 20}, {101, 20}, {104, 20}, {105, 20}, {107, 20}, {108, 20}, {109, 20}, {106, 20},
};
// Kind 150 can come from the floor table but is in none of the shop tables, which list 147, 148
// and 151.
constexpr ItemTableRow kIsshokuRiceBallsRows[] = {
    {147, 20}, {148, 20}, {150, 5}, {151, 11},
};
// Only kind 191 depends on the floor: 100 up to floor 5 and 50 from floor 6. Kind 197 appears here
// but not in the normal or scroll shop tables.
constexpr ItemTableRow kIsshokuScrollsRows[] = {
    {193, 5}, {195, 20}, {196, 20}, {197, 15}, {198, 5}, {199, 25}, {201, 5}, {202, 50}, {203, 40}, {204, 40},
    {205, 10}, {206, 5}, {208, 30}, {209, 20}, {210, 10}, {211, 15}, {212, 20}, {213, 10}, {214, 5}, {217, 25},
    {219, 25}, {220, 25}, {221, 20}, {222, 15}, {223, 10}, {224, 15}, {225, 10}, {218, 35}, {191, 100, 1, 5},
    {191, 50, 6, 99},
};
// Kind 567 has the one floor range here, 14 to 33, while the normal shop lists it from floor 1.
// Kind 377 is left to the shop tables, where it starts at floor 41.
constexpr ItemTableRow kIsshokuStaffsRows[] = {
    {352, 30}, {355, 15}, {356, 30}, {357, 30}, {358, 30}, {359, 20}, {360, 30}, {361, 15}, {362, 5}, {363, 5},
    {364, 5}, {365, 15}, {366, 15}, {367, 5}, {368, 10}, {369, 15}, {370, 5}, {371, 30}, {372, 30}, {373, 15},
    {376, 10}, {567, 9, 14, 33},
};
// Kind 388 is a floor item only and kind 390 a shop item only; the other ten kinds are shared with
// both shop tables that list pots.
constexpr ItemTableRow kIsshokuPotsRows[] = {
    {388, 10}, {389, 60}, {391, 30}, {392, 40}, {393, 20}, {396, 30}, {397, 50}, {401, 5}, {398, 15}, {399, 15},
    {400, 20},
};
// Kinds 1 to 75 share the number 40 and the bracelets 20, while other categories vary by kind. The
// floor ranges sit at the end: kind 376 has 5 up to floor 40, 10 on floors 41 to 60 and no row
// after that, and kind 377 starts at 41. Floor 50 thus has both, floor 61 just 377.
constexpr ItemTableRow kIsshokuNormalShopRows[] = {
    {1, 40}, {2, 40}, {3, 40}, {4, 40}, {5, 40}, {7, 40}, {10, 40}, {12, 40}, {13, 40}, {14, 40}, {19, 40}, {24, 40},
    {27, 40}, {28, 40}, {29, 40}, {31, 40}, {32, 40}, {34, 40}, {37, 40}, {40, 40}, {36, 40}, {45, 40}, {46, 40},
    {47, 40}, {48, 40}, {49, 40}, {51, 40}, {52, 40}, {53, 40}, {54, 40}, {55, 40}, {56, 40}, {57, 40}, {58, 40},
    {59, 40}, {64, 40}, {65, 40}, {66, 40}, {67, 40}, {68, 40}, {69, 40}, {71, 40}, {73, 40}, {75, 40}, {63, 40},
    {81, 20}, {83, 20}, {84, 20}, {85, 20}, {86, 20}, {87, 20}, {88, 20}, {90, 20}, {92, 20}, {94, 20}, {95, 20},
    {96, 20}, {98, 20}, {100, 20}, {101, 20}, {104, 20}, {107, 20}, {108, 20}, {109, 20}, {106, 20}, {129, 150},
    {130, 150}, {131, 150}, {132, 10}, {133, 10}, {147, 300}, {148, 500}, {151, 700}, {157, 300}, {158, 500},
    {159, 100}, {160, 30}, {161, 10}, {163, 50}, {164, 100}, {165, 100}, {166, 50}, {168, 10}, {169, 10}, {171, 500},
    {172, 200}, {173, 10}, {174, 30}, {175, 30}, {177, 100}, {178, 5}, {179, 10}, {180, 100}, {181, 100}, {191, 200},
    {193, 10}, {195, 50}, {196, 30}, {198, 10}, {199, 50}, {201, 30}, {202, 200}, {203, 350}, {204, 350}, {205, 50},
    {206, 10}, {208, 60}, {209, 30}, {210, 50}, {211, 30}, {212, 40}, {213, 30}, {214, 20}, {217, 40}, {219, 60},
    {220, 60}, {221, 30}, {222, 20}, {223, 20}, {224, 10}, {225, 50}, {218, 35}, {389, 50}, {390, 10}, {391, 200},
    {392, 300}, {393, 50}, {396, 40}, {401, 5}, {397, 60}, {398, 20}, {399, 30}, {400, 10}, {352, 50}, {355, 30},
    {356, 50}, {357, 50}, {358, 30}, {359, 50}, {360, 30}, {361, 30}, {362, 10}, {363, 10}, {364, 10}, {365, 30},
    {366, 30}, {367, 50}, {369, 30}, {370, 10}, {371, 50}, {372, 10}, {373, 10}, {376, 5, 1, 40}, {376, 10, 41, 60},
    {377, 5, 41, 99}, {567, 15, 1, 33},
};
// Kind 6 appears in this table alone, with its lowest number, 1.
constexpr ItemTableRow kIsshokuWeaponShopRows[] = {
    {1, 100}, {2, 50}, {3, 30}, {4, 10}, {5, 20}, {6, 1}, {7, 15}, {12, 5}, {13, 15}, {14, 15}, {17, 5}, {19, 20},
    {24, 15}, {27, 20}, {28, 15}, {29, 5}, {31, 15}, {32, 5}, {34, 20}, {37, 50}, {40, 30}, {36, 10},
};
// Holds the same 24 kinds as the shield part of the normal shop; kinds 61 and 72 are in the floor
// table alone. Kinds 49, 53, 54, 63 and 66 have 10, the others 20.
constexpr ItemTableRow kIsshokuShieldShopRows[] = {
    {45, 20}, {46, 20}, {47, 20}, {48, 20}, {49, 10}, {51, 20}, {52, 20}, {53, 10}, {54, 10}, {55, 20}, {56, 20},
    {57, 20}, {58, 20}, {59, 20}, {64, 20}, {65, 20}, {66, 10}, {67, 20}, {68, 20}, {69, 20}, {71, 20}, {73, 20},
    {75, 20}, {63, 10},
};
// Repeats the scroll rows of the normal shop except for two numbers: kind 202 has 100 instead of
// 200, and kind 218 has 40 instead of 35. The lists are separate, so a change to one does not
// reach the other.
constexpr ItemTableRow kIsshokuScrollShopRows[] = {
    {191, 200}, {193, 10}, {195, 50}, {196, 30}, {198, 10}, {199, 50}, {201, 30}, {202, 100}, {203, 350}, {204, 350},
    {205, 50}, {206, 10}, {208, 60}, {209, 30}, {210, 50}, {211, 30}, {212, 40}, {213, 30}, {214, 20}, {217, 40},
    {219, 60}, {220, 60}, {221, 30}, {222, 20}, {223, 20}, {224, 10}, {225, 50}, {218, 40},
};
constexpr ItemTableRow kIsshokuRiceBallShopRows[] = {
    {147, 300}, {148, 500}, {151, 700},
};
// Differs from the floor table by one kind: 92 stands in for 82. Kind 105 is listed here but not
// in the normal shop.
constexpr ItemTableRow kIsshokuBraceletShopRows[] = {
    {81, 20}, {83, 20}, {84, 20}, {85, 20}, {86, 20}, {87, 20}, {88, 20}, {90, 20}, {92, 20}, {94, 20}, {95, 20},
    {96, 20}, {98, 20}, {100, 20}, {101, 20}, {104, 20}, {105, 20}, {107, 20}, {108, 20}, {109, 20}, {106, 20},
};
constexpr ItemTableRow kIsshokuPotShopRows[] = {
    {389, 200}, {390, 100}, {391, 200}, {392, 300}, {393, 50}, {396, 80}, {397, 120}, {401, 50}, {398, 50},
    {399, 100}, {400, 50},
};
// The list is written out twice, once for floors 1 to 40 and once for 41 to 99. The halves differ
// in two places: kind 376 rises from 5 to 10, and kind 377 exists just in the second. A change to
// another kind has to be made in both halves to hold on all floors.
constexpr ItemTableRow kIsshokuStaffShopRows[] = {
    {352, 50, 1, 40}, {355, 30, 1, 40}, {356, 50, 1, 40}, {357, 50, 1, 40}, {358, 30, 1, 40}, {359, 50, 1, 40},
    {360, 30, 1, 40}, {361, 30, 1, 40}, {362, 10, 1, 40}, {363, 10, 1, 40}, {364, 10, 1, 40}, {365, 30, 1, 40},
    {366, 30, 1, 40}, {367, 50, 1, 40}, {369, 30, 1, 40}, {370, 10, 1, 40}, {371, 50, 1, 40}, {372, 10, 1, 40},
    {373, 10, 1, 40}, {376, 5, 1, 40}, {352, 50, 41, 99}, {355, 30, 41, 99}, {356, 50, 41, 99}, {357, 50, 41, 99},
    {358, 30, 41, 99}, {359, 50, 41, 99}, {360, 30, 41, 99}, {361, 30, 41, 99}, {362, 10, 41, 99}, {363, 10, 41, 99},
    {364, 10, 41, 99}, {365, 30, 41, 99}, {366, 30, 41, 99}, {367, 50, 41, 99}, {369, 30, 41, 99}, {370, 10, 41, 99},
    {371, 50, 41, 99}, {372, 10, 41, 99}, {373, 10, 41, 99}, {376, 10, 41, 99}, {377, 5, 41, 99},
};
// clang-format on

constexpr ItemTableRows kIsshokuItemTables[] = {
    {kWeaponFloorTable, kIsshokuWeaponsRows}, {kShieldFloorTable, kIsshokuShieldsRows},
    {kBraceletFloorTable, kIsshokuBraceletsRows}, {kScrollFloorTable, kIsshokuScrollsRows},
    {kStaffFloorTable, kIsshokuStaffsRows}, {kPotFloorTable, kIsshokuPotsRows},
    {kRiceBallFloorTable, kIsshokuRiceBallsRows}, {kNormalShop, kIsshokuNormalShopRows},
    {kWeaponShop, kIsshokuWeaponShopRows}, {kShieldShop, kIsshokuShieldShopRows},
    {kScrollShop, kIsshokuScrollShopRows}, {kBraceletShop, kIsshokuBraceletShopRows},
    {kPotShop, kIsshokuPotShopRows}, {kStaffShop, kIsshokuStaffShopRows},
    {kRiceBallShop, kIsshokuRiceBallShopRows},
};
// Rows per table, in the order above.
constexpr std::size_t kIsshokuItemTableRowCounts[] = {34, 29, 21, 30, 22, 11, 4, 156, 22, 24, 28, 21, 11, 41, 3};
// Compared at compile time, position by position: the first count, 34, belongs to the weapons rows
// and the last, 3, to the rice ball shop. Adding or dropping a row, or moving a table in the list,
// means changing the counts too. A wrong kind or number inside a row is not noticed.
static_assert(ListsHaveCounts(kIsshokuItemTables, &ItemTableRows::rows, kIsshokuItemTableRowCounts));

}  // namespace
}  // namespace isshoku_sokuhatsu_pop

// Starts from an emptied table, so a floor has just the monsters with a row covering it. Floors 1
// to 43 each have rows of their own; 44 to 99 share types 204 and 218, which covers floor 99 after
// the jump from 44. A floor left without a row would get no monster from this table.
void VeyraHackIsshokuSokuhatsu::SetMonsterPopControlData() {
    ResetAndEnable(monsterPop);
    AppendMonsterRows(monsterPop, isshoku_sokuhatsu_pop::kIsshokuMonsterPopRows);
}

// The default must be loaded before the removals, since they take kinds out of what is already
// there; in the other order the default would bring them back. Remove is given a kind with no
// floors, so it is not limited to a range.
void VeyraHackIsshokuSokuhatsu::SetTrapPopControlData() {
    SetTrapPopDataDefault(trapPop);
    for (const std::uint16_t kind : isshoku_sokuhatsu_pop::kIsshokuRemovedTraps) trapPop.Remove(kind);
}

void VeyraHackIsshokuSokuhatsu::SetItemPopControlData() {
    // Emptied first, because the rows are appended; without the reset they would be added to
    // entries from before.
    ResetItemPopData(itemPop);
    // Each entry pairs a table id with its rows, so a new list takes effect only once it is in
    // kIsshokuItemTables.
    AppendItemTables(itemPop, isshoku_sokuhatsu_pop::kIsshokuItemTables);
}

}  // namespace hacks
