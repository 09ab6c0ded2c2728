// The ShinsouMPI family's monster appearance table: the dungeon's own rows
// edited by one ordered script whose steps carry a column per variant, and
// 106F's six-floor blocks for floors 100-9999.

#include <array>
#include <cstdint>
#include <iterator>

#include "game/records/monster.h"
#include "hack/monster_pop_control.h"
#include "hack/pop_control.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/common/pop_numbers.h"
#include "hacks/monster/shinsou_mpi/shinsou_mpi.h"

namespace hacks {

namespace smpi_monster_pop {
namespace {

using shinsou_mpi::kVariantColumns;
using shinsou_mpi::VariantColumn;

// Per variant (Normal, Easy, Hard): an added row's pop number, or for the
// other edits 1 where the step runs; 0: not in that variant.
using PerVariant = std::array<std::uint8_t, kVariantColumns>;
constexpr PerVariant kEvery{1, 1, 1};
constexpr PerVariant kEasyOnly{0, 1, 0};
constexpr PerVariant kNotEasy{1, 0, 1};
constexpr PerVariant kEasyAndHard{0, 1, 1};

enum class Edit : std::uint8_t {
    kAdd,              // a row of the type id's kind and level
    kRemove,           // every entry of the kind and level
    kRemoveFromFloor,  // the floors cut out of the kind and level's entries
    kPopNumberOne,     // every entry of the kind and level weighs 1
};

struct Step {
    Edit edit = Edit::kAdd;
    // kAdd: a monster type id; otherwise a kind (0: any) and a level (0: any).
    std::uint16_t id = 0;
    std::uint8_t level = 0;
    std::uint16_t firstFloor = 0;
    std::uint16_t lastFloor = 0;
    PerVariant column = kEvery;
};

constexpr Step Add(std::uint16_t typeId, std::uint16_t first, std::uint16_t last, PerVariant popNumbers) {
    return {Edit::kAdd, typeId, 0, first, last, popNumbers};
}
constexpr Step Add(std::uint16_t typeId, std::uint16_t first, std::uint16_t last, std::uint8_t popNumber) {
    return Add(typeId, first, last, PerVariant{popNumber, popNumber, popNumber});
}
constexpr Step Remove(std::uint16_t kind, std::uint8_t level, PerVariant in = kEvery) {
    return {Edit::kRemove, kind, level, 0, 0, in};
}
constexpr Step RemoveFromFloor(std::uint16_t first, std::uint16_t last, std::uint16_t kind, std::uint8_t level) {
    return {Edit::kRemoveFromFloor, kind, level, first, last, kEvery};
}
constexpr Step PopNumberOne(std::uint16_t kind) { return {Edit::kPopNumberOne, kind, 0, 0, 0, kEvery}; }

// After the dungeon's own rows, in order: the floor-47 cut comes after every
// addition, so it splits what spans floor 47.
// clang-format off
constexpr Step kScript[] = {
    Remove(76, 0, kNotEasy), Remove(76, 3, kEasyOnly),
    Add(171, 4, 5, {3, 0, 3}),
    Add(172, 17, 18, {5, 0, 5}),
    Add(173, 31, 35, 3), Add(173, 39, 40, 3), Add(173, 44, 46, {1, 3, 1}), Add(173, 50, 52, 1),
    Add(173, 66, 67, 3), Add(173, 71, 72, 3),

    Remove(78, 3), Add(177, 66, 75, 10), Add(177, 87, 93, 10), Add(177, 94, 99, {2, 1, 3}),
    Remove(79, 3), Add(180, 76, 86, 10), Add(180, 94, 99, 5),
    Remove(81, 3), Add(186, 66, 75, 10), Add(186, 94, 99, 5),
    Remove(84, 3), Add(195, 68, 70, 10), Add(195, 73, 86, 10), Add(195, 91, 93, 10),

    Remove(89, 1, kEasyOnly), Add(203, 25, 27, kEasyOnly), Add(203, 41, 44, kEasyOnly),
    Remove(89, 2),
    Add(204, 55, 60, {1, 0, 1}), Add(204, 75, 79, {3, 0, 3}), Add(204, 90, 96, {5, 0, 5}), Add(204, 97, 99, {10, 0, 10}),
    Add(204, 56, 60, {0, 1, 0}), Add(204, 76, 80, {0, 1, 0}), Add(204, 91, 96, {0, 3, 0}), Add(204, 97, 99, {0, 5, 0}),

    RemoveFromFloor(94, 99, 91, 1),

    Remove(92, 3, kEasyAndHard),
    Remove(92, 4),
    Add(213, 68, 70, {1, 1, 3}), Add(213, 73, 75, {1, 0, 0}), Add(213, 76, 78, {3, 0, 0}), Add(213, 73, 78, {0, 1, 3}),
    Add(213, 82, 83, {3, 1, 3}), Add(213, 91, 93, {3, 1, 3}), Add(213, 94, 96, {5, 3, 5}), Add(213, 97, 99, {10, 5, 10}),

    Remove(93, 3), Add(216, 76, 90, 5), Add(216, 94, 99, {2, 1, 3}),
    PopNumberOne(98),
    Remove(101, 4), Add(235, 68, 70, 10), Add(235, 73, 78, 10), Add(235, 82, 83, 10), Add(235, 91, 93, 10),
    Add(235, 94, 99, {2, 1, 3}),

    Remove(104, 0), Add(243, 4, 5, 1), Add(244, 11, 13, 1),
    Add(245, 53, 55, 1), Add(245, 61, 62, 1), Add(245, 66, 67, {1, 1, 0}), Add(245, 71, 72, {1, 1, 0}),
    Remove(108, 4), Add(258, 87, 99, {5, 5, 0}), Add(258, 87, 96, {0, 0, 5}), Add(258, 97, 99, {0, 0, 10}),

    Remove(110, 0, kEasyOnly), Add(262, 19, 21, kEasyOnly), Add(263, 36, 40, kEasyOnly), Add(263, 48, 52, kEasyOnly),
    Add(264, 61, 65, kEasyOnly), Add(264, 71, 75, kEasyOnly), Add(264, 82, 86, kEasyOnly),
    Add(264, 94, 96, {0, 3, 0}), Add(264, 97, 99, {0, 5, 0}),

    Remove(111, 3), Add(267, 56, 60, 10), Add(267, 63, 65, 10), Add(267, 79, 81, 10), Add(267, 84, 90, 10),
    Add(267, 94, 99, {2, 1, 3}),
    Remove(113, 3), Add(274, 68, 70, 10), Add(274, 73, 86, 10), Add(274, 91, 93, 10), Add(274, 94, 99, 10),
    Remove(114, 3), Add(277, 87, 93, 10),
    Remove(116, 1), Add(282, 19, 21, {3, 1, 3}), Add(282, 48, 49, {1, 1, 3}), Add(282, 73, 75, {1, 1, 3}),
    Add(282, 87, 93, {1, 1, 3}),
    Remove(117, 3), Add(285, 79, 81, 10), Add(285, 84, 93, 10),

    Remove(123, 0),
    Add(301, 7, 8, {3, 0, 3}), Add(301, 9, 9, {2, 0, 2}), Add(301, 7, 9, {0, 5, 0}), Add(301, 48, 49, {0, 5, 0}),
    Add(302, 12, 16, {2, 3, 2}), Add(302, 48, 49, {0, 5, 0}),
    Add(303, 20, 24, {2, 3, 2}), Add(303, 48, 49, {0, 5, 0}),
    Add(304, 61, 65, {2, 3, 2}), Add(304, 76, 86, {2, 3, 2}), Add(304, 48, 49, {0, 5, 0}), Add(304, 94, 99, {2, 1, 3}),

    Remove(128, 3), Add(316, 21, 23, 10), Add(316, 41, 52, {10, 0, 10}), Add(316, 48, 52, {0, 10, 0}),
    Add(316, 94, 99, 10),
    Remove(129, 1), Add(317, 7, 8, 1),
    Add(217, 71, 72, 3),
    Add(254, 94, 99, {2, 1, 3}),
    Add(261, 94, 99, {2, 1, 3}),
    Add(294, 94, 99, {2, 1, 3}),
    Add(300, 94, 99, {2, 1, 3}),
    Add(190, 4, 5, {1, 3, 1}), Add(191, 23, 25, {1, 3, 1}),
    Add(192, 31, 35, 1), Add(192, 39, 40, 1), Add(192, 66, 67, 3), Add(192, 71, 72, 3), Add(192, 87, 90, {3, 1, 3}),
    Add(174, 11, 13, {1, 3, 1}), Add(174, 53, 55, {3, 1, 3}), Add(174, 61, 62, {3, 1, 3}), Add(174, 87, 90, {3, 1, 3}),
    Add(311, 16, 18, 10), Add(311, 53, 55, {5, 10, 5}), Add(311, 61, 62, {5, 10, 5}), Add(311, 87, 90, {5, 10, 5}),
    Add(307, 87, 93, 5), Add(307, 94, 99, 5),

    RemoveFromFloor(47, 47, 0, 0),
    Add(301, 47, 47, 20), Add(302, 47, 47, 20), Add(303, 47, 47, 20), Add(304, 47, 47, 20),
};
// clang-format on

void RunScript(hack::MonsterPopControl& monsters, std::size_t column) {
    for (const Step& step : kScript) {
        const std::uint8_t value = step.column[column];
        if (value == 0) continue;
        const game::Monster key(step.id, step.level);
        switch (step.edit) {
            case Edit::kAdd:
                monsters.AddOnFloorsWithPopNum(step.firstFloor, step.lastFloor, value, game::Monster(int{step.id}), 0);
                break;
            case Edit::kRemove: monsters.Remove(key); break;
            case Edit::kRemoveFromFloor: monsters.RemoveFromFloor(step.firstFloor, step.lastFloor, key); break;
            case Edit::kPopNumberOne: monsters.ChangePopNum(key, PopNumFixed<1>); break;
        }
    }
}

// 106F's floors 100-9999: six-floor blocks from floor 100, each the same
// rows in this order, a row of two pop numbers split into the block's first
// and last three floors.
constexpr std::uint16_t kFirstBlockFloor = 100;
constexpr std::uint16_t kBlockFloors = 6;
constexpr std::uint16_t kHalfBlockFloors = kBlockFloors / 2;
struct BlockRow {
    std::uint16_t typeId;
    std::uint8_t firstHalf;
    std::uint8_t lastHalf;
};
constexpr BlockRow kBlockRows[] = {
    {177, 3, 3},   {180, 5, 5},   {183, 10, 10}, {186, 5, 5},   {189, 5, 5},  {204, 5, 10},
    {213, 5, 10},  {216, 3, 3},   {235, 3, 3},   {254, 3, 3},   {258, 5, 10}, {261, 3, 3},
    {264, 5, 10},  {267, 3, 3},   {274, 10, 10}, {288, 10, 10}, {291, 10, 10}, {294, 3, 3},
    {300, 3, 3},   {304, 3, 3},   {316, 10, 10}, {307, 5, 5},
};

constexpr std::size_t EntriesPerBlock() {
    std::size_t entries = 0;
    for (const BlockRow& row : kBlockRows) entries += row.firstHalf == row.lastHalf ? 1 : 2;
    return entries;
}
constexpr std::size_t kBlocks = (hack::kLastFloorOfAll - kFirstBlockFloor) / kBlockFloors + 1;
static_assert(kBlocks == 1650);

// Hard's rows end at floor 99 again (the dungeon's own rows ran to 9999),
// then the blocks. The table is written unmerged, a deep floor's entries as
// floor 99's rows.
void GiveDeepFloorsBlocks(hack::MonsterPopControl& monsters) {
    monsters.RemoveFromFloor(kFirstBlockFloor, hack::kLastFloorOfAll, game::Monster());
    std::array<game::Monster, std::size(kBlockRows)> keys;
    for (std::size_t k = 0; k < keys.size(); ++k) keys[k] = game::Monster(int{kBlockRows[k].typeId});
    monsters.table.reserve(monsters.table.size() + kBlocks * EntriesPerBlock());
    for (std::uint32_t block = kFirstBlockFloor; block <= hack::kLastFloorOfAll; block += kBlockFloors) {
        const auto first = static_cast<std::uint16_t>(block);
        const auto half = static_cast<std::uint16_t>(block + kHalfBlockFloors);
        const auto last = static_cast<std::uint16_t>(block + kBlockFloors - 1);
        for (std::size_t k = 0; k < keys.size(); ++k) {
            const BlockRow& row = kBlockRows[k];
            if (row.firstHalf == row.lastHalf) {
                monsters.AddOnFloorsWithPopNum(first, last, row.firstHalf, keys[k], 0);
            } else {
                monsters.AddOnFloorsWithPopNum(first, half - 1, row.firstHalf, keys[k], 0);
                monsters.AddOnFloorsWithPopNum(half, last, row.lastHalf, keys[k], 0);
            }
        }
    }
    monsters.dirty = false;
    monsters.deepFloors = true;
}

}  // namespace
}  // namespace smpi_monster_pop

void VeyraHackShinsouMPI::SetMonsterPopControlData() {
    SetMonsterPopDataDefault(monsterPop);
    smpi_monster_pop::RunScript(monsterPop, shinsou_mpi::VariantColumn(Variant()));
}

void VeyraHackSMPIH106F::SetMonsterPopControlData() {
    VeyraHackShinsouMPIHard::SetMonsterPopControlData();
    smpi_monster_pop::GiveDeepFloorsBlocks(monsterPop);
}

}  // namespace hacks
