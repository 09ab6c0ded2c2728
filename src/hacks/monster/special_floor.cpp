// SpecialFloor's monster table: the dungeon's own rows, then one row per
// featured monster and floor.

#include "hacks/monster/special_floor.h"

#include <array>
#include <cstdint>
#include <iterator>
#include <span>

#include "hacks/common/pop_data_bodies.h"

namespace hacks {

namespace special_floor {
namespace {

// A monster featured on one floor with its weight.
constexpr MonsterPopRow On(std::uint16_t floor, std::uint16_t typeId, std::uint8_t weight) {
    // First and last floor are the same, so a monster featured on two floors needs two rows, as
    // type 282 does for floors 38 and 44.
    return {.typeId = typeId, .firstFloor = floor, .lastFloor = floor, .weight = weight};
}

// clang-format off
constexpr MonsterPopRow kFeatured[] = {
    On(30, 174, 240),
    On(31, 316, 240),
    On(32, 296, 120), On(32, 297, 120),
    On(33, 214, 120), On(33, 215, 120),
    On(34, 199, 180), On(34, 217, 60),
    On(35, 270, 240),
    On(36, 206, 120), On(36, 207, 120),
    On(37, 227, 240),
    On(38, 282, 240),
    On(39, 250, 240),
    On(40, 300, 240),
    On(41, 273, 240),
    On(42, 185, 240),
    On(43, 188, 240),
    On(44, 282, 240),
    On(45, 202, 240),
    On(46, 228, 240),
    On(47, 234, 240),
    On(48, 238, 240),
    On(49, 273, 240),
    On(50, 208, 240),
    On(51, 250, 240),
    On(52, 261, 240),
    On(53, 208, 240),
    On(54, 271, 240),
    On(55, 262, 120), On(55, 250, 60), On(55, 202, 60),
    On(56, 173, 240),
    On(57, 329, 240),
    On(58, 200, 240),
    On(59, 200, 240),
    On(60, 202, 240),
    On(61, 228, 240),
    On(62, 251, 240),
    On(63, 202, 240),
    On(64, 254, 240),
    On(65, 263, 60), On(65, 239, 120), On(65, 228, 60),
    On(66, 206, 120), On(66, 208, 120),
    On(67, 264, 240),
    On(68, 239, 240),
    On(69, 251, 240),
    On(70, 228, 240),
    On(71, 206, 120), On(71, 208, 120),
    On(72, 202, 240),
    On(73, 254, 240),
    On(74, 288, 240),
    On(75, 202, 240),
    On(76, 208, 240),
    On(77, 177, 240),
    On(78, 228, 240),
    On(79, 177, 240),
    On(80, 239, 240),
    On(81, 228, 240),
    On(82, 180, 240),
    On(83, 183, 240),
    On(84, 234, 120), On(84, 235, 120),
    On(85, 239, 240),
    On(86, 228, 240),
    On(87, 258, 240),
    On(88, 235, 240),
    On(89, 267, 240),
    On(90, 291, 240),
    On(91, 294, 240),
    On(92, 274, 240),
    On(93, 191, 120), On(93, 192, 120),
    On(94, 214, 60), On(94, 215, 60), On(94, 216, 120),
    On(95, 186, 240),
    On(96, 189, 240),
    On(97, 216, 240),
    On(98, 192, 60), On(98, 239, 60), On(98, 274, 60), On(98, 216, 60),
    On(99, 170, 60), On(99, 169, 60), On(99, 350, 120),
};
// clang-format on

constexpr std::uint16_t kFirstFeaturedFloor = 30;
constexpr std::uint16_t kLastFeaturedFloor = 99;
// The sum of a floor's featured rows, not of the whole floor, since the dungeon's own rows are
// added to it. Floor 55 reaches it as 120 + 60 + 60. A single row can carry it all because 240
// still fits the 8-bit weight.
constexpr std::uint32_t kWeightPerFloor = 240;

// The rows in floor order, each on one featured floor, every featured floor
// weighing the same in all.
consteval bool EveryFloorWeighsTheSame(std::span<const MonsterPopRow> rows) {
    // Indexed by the floor number itself, hence the extra slot; the entries below floor 30 stay
    // zero and are not checked.
    std::array<std::uint32_t, kLastFeaturedFloor + 1> weights{};
    // Starting at the first featured floor makes the order test below also reject a row for an
    // earlier floor.
    std::uint16_t previous = kFirstFeaturedFloor;
    for (const MonsterPopRow& row : rows) {
        // Equal floors pass, so several rows may share one floor. The upper bound has to be tested
        // before the floor is used as an index into the weights.
        if (row.firstFloor < previous || row.lastFloor != row.firstFloor || row.firstFloor > kLastFeaturedFloor) {
            return false;
        }
        previous = row.firstFloor;
        weights[row.firstFloor] += row.weight;
    }
    // Walks the floors instead of the rows, so a floor without a row is caught too: its weight is
    // still 0, not 240.
    for (std::uint16_t floor = kFirstFeaturedFloor; floor <= kLastFeaturedFloor; ++floor) {
        if (weights[floor] != kWeightPerFloor) return false;
    }
    return true;
}
// The weight check alone would accept one row of 240 split into two of 120; the count makes such a
// change show up. Update it when rows are added or removed.
static_assert(std::size(kFeatured) == 89);
static_assert(EveryFloorWeighsTheSame(kFeatured));

}  // namespace
}  // namespace special_floor

void VeyraHackSpecialFloor::SetMonsterPopControlData() {
    // The default rows are set first and the featured ones appended to them, so the dungeon's
    // usual monsters can still appear on floors 30 to 99.
    SetMonsterPopDataDefault(monsterPop);
    AppendMonsterRows(monsterPop, special_floor::kFeatured);
}

}  // namespace hacks
