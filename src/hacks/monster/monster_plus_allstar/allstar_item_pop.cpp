/*
 * Rebuilds the hack's item appearance tables from constant rows of kind, weights and floor range.
 * SetItemPopControlData resets the data, then either adds one treasure list or goes through the
 * ordinary lists group by group. AddList turns a group code into its tables and appends the rows
 * once per table, taking the weight at that table's position. The position of a weight in a row
 * therefore decides where it ends up, and the static asserts guard the row counts only, not the
 * values.
 */
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "game/records/item_kind.h"
#include "hack/item_pop_control.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/monster/monster_plus_allstar/monster_plus_allstar.h"

// MonsterPlusAllstar's item lists: fixed on every floor, a short list on the
// treasure floors of a found golden room, and one with floor ranges on each
// room's last treasure floor. Nothing comes from the dungeon.

namespace hacks::NS_VeyraHackMonsterPlusAllstar {

namespace allstar_items {
namespace {

// Both ends belong to the range. The defaults span the whole game, so a row that names no floors
// applies everywhere.
struct Floors {
    std::uint16_t first = 1;
    std::uint16_t last = hack::kLastFloorOfAll;
};

// A kind's weight in each table of its list's group, in the group's order; a
// group of three tables: floor table, normal shop, category shop. Weights not
// given are 0.
constexpr std::size_t kMostTables = 3;
// An aggregate whose member order matters, since the tables below fill it by position: {12, {5},
// {1, 60}} is kind 12, first weight 5, other weights 0, floors 1 to 60.
struct ItemRow {
    std::uint16_t kind;
    std::array<std::uint16_t, kMostTables> weights;
    Floors floors = {};
};

// clang-format off
constexpr ItemRow kWeapons[] = {
    {1, {100, 75}}, {2, {100, 70}}, {3, {60, 45}}, {4, {8, 15}}, {5, {30, 28}}, {6, {2, 7}}, {7, {20, 30}},
    {8, {40, 0}}, {9, {0, 0}}, {10, {20, 7}}, {11, {0, 0}}, {12, {5, 7}}, {13, {20, 30}}, {14, {20, 30}},
    {15, {0, 3}}, {16, {0, 0}}, {17, {5, 7}}, {18, {20, 30}}, {19, {60, 30}}, {20, {10, 15}}, {21, {0, 0}},
    {22, {0, 6}}, {24, {8, 15}}, {25, {40, 22}}, {26, {0, 3}}, {27, {20, 7}}, {28, {25, 30}}, {29, {12, 12}},
    {30, {0, 0}}, {31, {20, 30}}, {32, {20, 15}}, {34, {30, 22}}, {35, {0, 0}}, {36, {0, 7}}, {37, {80, 52}},
    {38, {20, 30}}, {39, {10, 15}}, {40, {40, 45}}, {41, {20, 30}}, {42, {30, 30}},
};
// A weight of 0 in one place does not remove the kind from the other: 63 is {0, 1}, so it has no
// floor weight but a small shop weight. Kinds 60 and 62 have 0 in both.
constexpr ItemRow kShields[] = {
    {45, {20, 70}}, {46, {200, 125}}, {47, {10, 7}}, {48, {100, 56}}, {49, {20, 35}}, {50, {1, 4}},
    {51, {20, 21}}, {52, {80, 28}}, {53, {3, 4}}, {54, {20, 28}}, {55, {40, 28}}, {56, {50, 30}},
    {57, {60, 28}}, {58, {20, 21}}, {59, {20, 7}}, {60, {0, 0}}, {61, {50, 42}}, {62, {0, 0}}, {63, {0, 1}},
    {64, {20, 7}}, {65, {20, 21}}, {66, {60, 24}}, {67, {30, 24}}, {68, {20, 7}}, {69, {20, 24}}, {71, {10, 7}},
    {72, {0, 4}}, {73, {20, 14}}, {74, {20, 21}}, {75, {20, 42}}, {76, {20, 21}}, {77, {10, 21}},
    {78, {20, 21}}, {79, {5, 7}},
};
// Kinds 93 and 106 weigh 0 here in both tables, yet kLastTreasure gives them 3 and 2 on floors 1
// to 60.
constexpr ItemRow kBracelets[] = {
    {81, {10, 11}}, {82, {10, 0}}, {83, {50, 36}}, {84, {5, 11}}, {85, {5, 11}}, {86, {30, 36}},
    {87, {30, 33}}, {88, {10, 11}}, {90, {50, 36}}, {92, {0, 11}}, {93, {0, 0}}, {94, {10, 11}},
    {95, {15, 22}}, {96, {50, 40}}, {97, {0, 0}}, {98, {10, 11}}, {99, {0, 0}}, {100, {40, 22}},
    {101, {30, 33}}, {104, {30, 36}}, {105, {5, 3}}, {106, {0, 0}}, {107, {50, 36}}, {108, {30, 55}},
    {109, {50, 105}}, {111, {30, 16}}, {112, {0, 3}}, {113, {10, 11}},
};
constexpr ItemRow kArrows[] = {
    {129, {25, 176}}, {130, {25, 176}}, {131, {10, 174}}, {132, {1, 12}}, {133, {1, 12}},
};
// One weight per row, which goes to the first table that the group code expands to.
constexpr ItemRow kStones[] = {
    {142, {50}}, {145, {20}},
};
constexpr ItemRow kRiceBalls[] = {
    {147, {20, 160}}, {148, {20, 320}}, {149, {10, 200}}, {150, {3, 0}}, {151, {1, 320}}, {152, {1, 100}},
    {153, {1, 100}}, {154, {0, 0}},
};
constexpr ItemRow kGrass[] = {
    {157, {80, 265}}, {158, {100, 442}}, {159, {10, 88}}, {160, {20, 27}}, {161, {10, 9}}, {162, {0, 0}},
    {163, {15, 44}}, {164, {10, 44}}, {165, {10, 44}}, {166, {6, 44}}, {167, {1, 9}}, {168, {10, 9}},
    {169, {10, 9}}, {170, {1, 9}}, {171, {30, 442}}, {172, {15, 177}}, {173, {10, 9}}, {174, {10, 27}},
    {175, {10, 27}}, {176, {20, 9}}, {177, {20, 88}}, {178, {1, 9}}, {179, {10, 9}}, {180, {3, 88}},
    {181, {20, 9}}, {182, {1, 9}}, {183, {10, 10}}, {184, {10, 44}},
};
// Kind 197 has a floor weight only, while 200, 215 and 333 have a shop weight only. The last two
// also get floor weights from kLastTreasure.
constexpr ItemRow kScrolls[] = {
    {191, {50, 152}}, {192, {5, 8}}, {193, {5, 8}}, {195, {20, 42}}, {196, {20, 25}}, {197, {23, 0}},
    {198, {5, 8}}, {199, {25, 51}}, {200, {0, 3}}, {201, {5, 25}}, {202, {50, 169}}, {203, {35, 278}},
    {204, {30, 278}}, {205, {15, 51}}, {206, {5, 5}}, {208, {10, 17}}, {209, {20, 25}}, {210, {10, 42}},
    {211, {15, 25}}, {212, {20, 42}}, {213, {10, 25}}, {214, {5, 17}}, {215, {0, 2}}, {217, {10, 8}},
    {218, {5, 17}}, {219, {15, 34}}, {220, {15, 34}}, {221, {10, 17}}, {222, {10, 17}}, {223, {10, 8}},
    {224, {10, 8}}, {225, {20, 59}}, {227, {0, 0}}, {280, {10, 42}}, {291, {10, 42}}, {293, {10, 42}},
    {297, {10, 42}}, {307, {10, 42}}, {315, {10, 42}}, {323, {10, 42}}, {324, {10, 42}}, {325, {10, 42}},
    {326, {10, 42}}, {328, {10, 42}}, {330, {10, 42}}, {331, {5, 22}}, {333, {0, 4}},
};
constexpr ItemRow kStaffs[] = {
    {352, {30, 43}}, {353, {5, 14}}, {354, {10, 14}}, {355, {15, 41}}, {356, {30, 41}}, {357, {30, 41}},
    {358, {0, 14}}, {359, {15, 14}}, {360, {30, 41}}, {361, {15, 41}}, {362, {0, 0}}, {363, {5, 14}},
    {364, {10, 14}}, {365, {15, 41}}, {366, {10, 28}}, {367, {5, 41}}, {368, {10, 0}}, {369, {10, 41}},
    {370, {5, 14}}, {371, {25, 41}}, {372, {30, 14}}, {373, {15, 14}}, {374, {10, 14}}, {375, {10, 14}},
    {376, {10, 7}}, {377, {0, 7}}, {378, {15, 41}}, {379, {15, 41}}, {380, {15, 41}}, {381, {0, 0}},
    {382, {5, 14}}, {384, {5, 14}}, {385, {15, 41}},
};
// Kind 405 has no floor weight on ordinary floors but has weight 2 in kTreasure; 394 and 400 are
// the reverse of a shop item, with floor weights only.
constexpr ItemRow kPots[] = {
    {388, {15, 170}}, {389, {40, 72}}, {390, {5, 35}}, {391, {30, 209}}, {392, {40, 313}}, {393, {30, 52}},
    {394, {10, 0}}, {396, {40, 63}}, {397, {30, 52}}, {398, {15, 28}}, {399, {15, 52}}, {400, {20, 0}},
    {401, {3, 21}}, {402, {10, 28}}, {403, {10, 28}}, {404, {10, 28}}, {405, {0, 21}}, {406, {20, 28}},
};
// The 20 sits in the first position, which elsewhere is the floor weight. Here the list is added
// under kNormalShop, so the first table is that of the code itself.
constexpr ItemRow kNormalShopOnly[] = {
    {567, {20}},
};

// A treasure floor other than a room's last: floor table 0 alone.
constexpr ItemRow kTreasure[] = {
    {4, {2}}, {6, {1}}, {8, {4}}, {10, {2}}, {24, {2}}, {28, {2}}, {29, {1}}, {32, {4}}, {39, {2}}, {49, {3}},
    {52, {4}}, {54, {3}}, {58, {3}}, {65, {1}}, {67, {2}}, {109, {2}}, {191, {2}}, {203, {10}}, {204, {8}},
    {205, {2}}, {388, {5}}, {391, {13}}, {405, {2}},
};
// A room's last treasure floor: floor table 0 alone, by floors.
constexpr ItemRow kLastTreasure[] = {
    {12, {5}, {1, 60}}, {15, {3}, {1, 60}}, {17, {3}, {1, 60}}, {22, {5}, {1, 60}}, {26, {1}, {1, 60}},
    {35, {0}, {1, 60}}, {36, {3}, {1, 60}}, {47, {5}, {1, 60}}, {50, {3}, {1, 60}}, {53, {3}, {1, 60}},
    {63, {3}, {1, 60}}, {79, {2}, {1, 60}}, {93, {3}, {1, 60}}, {105, {3}, {1, 60}}, {106, {2}, {1, 60}},
    {108, {10}, {1, 60}}, {214, {3}, {1, 60}}, {215, {3}, {1, 60}}, {333, {10}, {1, 60}}, {390, {5}, {1, 60}},
    {401, {5}, {1, 60}}, {567, {20}, {1, 60}},
    {12, {5}, {61, 80}}, {15, {0}, {61, 80}}, {17, {0}, {61, 80}}, {22, {5}, {61, 80}}, {26, {0}, {61, 80}},
    {35, {0}, {61, 80}}, {36, {0}, {61, 80}}, {47, {0}, {61, 80}}, {50, {5}, {61, 80}}, {53, {0}, {61, 80}},
    {63, {0}, {61, 80}}, {79, {0}, {61, 80}}, {93, {0}, {61, 80}}, {105, {0}, {61, 80}}, {106, {0}, {61, 80}},
    {108, {10}, {61, 80}}, {214, {0}, {61, 80}}, {215, {5}, {61, 80}}, {333, {0}, {61, 80}},
    {390, {5}, {61, 80}}, {401, {5}, {61, 80}}, {567, {60}, {61, 80}},
    {35, {100}, {81, 99}},
};
// clang-format on

static_assert(std::size(kWeapons) == 40 && std::size(kShields) == 34 && std::size(kBracelets) == 28);
static_assert(std::size(kArrows) == 5 && std::size(kStones) == 2 && std::size(kRiceBalls) == 8);
static_assert(std::size(kGrass) == 28 && std::size(kScrolls) == 47 && std::size(kStaffs) == 33);
static_assert(std::size(kPots) == 18 && std::size(kNormalShopOnly) == 1);
// The 45 rows are 22 kinds for floors 1 to 60, the same 22 again for 61 to 80, and kind 35 alone
// for 81 to 99. In each of the three ranges the weights add up to 100, so raising one means
// lowering another if that total is to stay.
static_assert(std::size(kTreasure) == 23 && std::size(kLastTreasure) == 45);

// Group codes of game::ExpandItemPopTypes.
enum ItemGroup : int {
    kStoneTable = 4,
    kNormalShop = 15,
    kWeaponGroup = 106,
    kShieldGroup = 107,
    kBraceletGroup = 108,
    kArrowGroup = 109,
    kRiceBallGroup = 111,
    kGrassGroup = 112,
    kScrollGroup = 113,
    kStaffGroup = 115,
    kPotGroup = 116,
};

// The rows are viewed, not copied, so they must outlive the list; the arrays used here are
// constants with static lifetime.
struct ItemList {
    int group;
    std::span<const ItemRow> rows;
};
// An ordinary floor's lists, in the order they are appended.
constexpr ItemList kOrdinaryLists[] = {
    {kWeaponGroup, kWeapons},     {kShieldGroup, kShields}, {kBraceletGroup, kBracelets}, {kGrassGroup, kGrass},
    {kStaffGroup, kStaffs},       {kScrollGroup, kScrolls}, {kPotGroup, kPots},           {kArrowGroup, kArrows},
    {kStoneTable, kStones},       {kRiceBallGroup, kRiceBalls}, {kNormalShop, kNormalShopOnly},
};

// As ItemPopControl::AddRows appends them, table by table, without building
// the rows as arrays.
void AddList(hack::ItemPopControl& items, const ItemList& list) {
    const std::vector<int> popTypes = game::ExpandItemPopTypes(list.group);
    // Keeps weights[k] inside its array should a group expand to more than three tables. With
    // fewer tables, the later weights of a row are simply not used.
    const std::size_t tables = std::min(popTypes.size(), kMostTables);
    for (std::size_t k = 0; k < tables; ++k) {
        for (const ItemRow& row : list.rows) {
            // Rows of weight 0 are passed on as well, not skipped. For the first weapon row, {1,
            // {100, 75}}, and a group of three tables, kind 1 is added with 100, then 75, then 0,
            // each time over the default floors.
            items.AddOnFloorsWithPopNum(popTypes[k], row.floors.first, row.floors.last, row.weights[k], row.kind);
        }
    }
}

}  // namespace
}  // namespace allstar_items

void VeyraHackMonsterPlusAllstar::SetItemPopControlData() {
    using namespace allstar_items;
    // Has to come before either branch, because AddList only appends and would otherwise add to
    // the rows of an earlier call.
    ResetItemPopData(itemPop);
    if (IsTreasureFloor()) {
        // Kinds of other categories, such as 109 or 388, are filed under the weapon group too, so
        // the list's weights all land in that group's first table. The explicit span is needed
        // because the two arrays differ in length and the conditional needs one common type.
        AddList(itemPop, {kWeaponGroup, IsLastTreasureFloor() ? std::span<const ItemRow>(kLastTreasure) : kTreasure});
        // Leaves before the ordinary lists, so a treasure floor gets neither their floor weights
        // nor their shop weights.
        return;
    }
    for (const ItemList& list : kOrdinaryLists) AddList(itemPop, list);
}

}  // namespace hacks::NS_VeyraHackMonsterPlusAllstar
