// ChaosSynthesis's material rows: seals for weapons and shields from almost
// every item, weapons and shields across their class with their own seals.

#include <array>
#include <cstdint>
#include <iterator>
#include <vector>

#include "game/records/tokushu_gousei.h"
#include "hacks/synthesis/chaos_synthesis.h"

namespace hacks {
namespace chaos_synthesis_rows {
namespace {

using game::TokushuGouseiRow;
using Seals = std::array<std::uint16_t, 3>;

// For materials whose row counts in the synthesis pot but not in monsters.
constexpr std::uint32_t kPots = TokushuGouseiRow::kInPots;
constexpr std::uint32_t kPotsAndMonsters = TokushuGouseiRow::kInPots | TokushuGouseiRow::kInMonsters;
// For weapons and shields as materials: besides the seals named in the row, the ones the material
// carries are taken along.
constexpr std::uint32_t kWithMaterialSeals = kPotsAndMonsters | TokushuGouseiRow::kTakeMaterialSeals;
// Used by a single row, that of material 193, which gives a slot instead of a seal.
constexpr std::uint32_t kWithExtraSlot = kPotsAndMonsters | TokushuGouseiRow::kExtraSlot;
// Outside the seal ids: adds nothing, but lets the row apply to either base.
constexpr std::uint16_t kNoSeal = 153;

// Seals has three places and unnamed ones are 0, so Pot(158, {39}, {83}) holds 39, 0, 0 for a
// weapon and 83, 0, 0 for a shield.
constexpr TokushuGouseiRow Pot(std::uint16_t material, Seals weapon, Seals shield) {
    return {kPots, material, weapon, shield, 0};
}
// Same layout as Pot, but the row counts in monsters too.
constexpr TokushuGouseiRow Both(std::uint16_t material, Seals weapon, Seals shield) {
    return {kPotsAndMonsters, material, weapon, shield, 0};
}
// The two seal sets may differ: material 55 gives seal 12 to a weapon and 63 to a shield.
constexpr TokushuGouseiRow Carried(std::uint16_t material, Seals weapon, Seals shield) {
    return {kWithMaterialSeals, material, weapon, shield, 0};
}
// For weapon kinds as materials. The weapon set stays all 0, so CarriedToShields(7, {6}) names
// seal 6 for shields and nothing for weapons.
constexpr TokushuGouseiRow CarriedToShields(std::uint16_t material, Seals shield) {
    return Carried(material, {}, shield);
}
// The mirror case for shield kinds as materials: CarriedToWeapons(45, {55}) names seal 55 for
// weapons and leaves the shield set at 0.
constexpr TokushuGouseiRow CarriedToWeapons(std::uint16_t material, Seals weapon) {
    return Carried(material, weapon, {});
}
// Both sets hold kNoSeal instead of 0s, because an empty set would keep the row from applying to
// that base.
constexpr TokushuGouseiRow ExtraSlot(std::uint16_t material) {
    return {kWithExtraSlot, material, {kNoSeal}, {kNoSeal}, 0};
}

// Read each row as material kind, seals for a weapon, seals for a shield. Many effects have one id
// per base, such as 39 and 83 or 48 and 90, while others, such as 40 or 95, use the same id for
// both. A repeated id gives the seal more than once: Both(85, {42, 42, 42}, {86, 86, 86}) gives
// three. No material kind appears twice, so a new row needs a kind that is not listed yet.
constexpr TokushuGouseiRow kRows[] = {
    // Grasses in the pot.
    Pot(158, {39}, {83}), Pot(160, {37}, {81}), Pot(181, {37}, {81}), Pot(157, {38}, {82}),
    Both(172, {40}, {40}),
    Pot(169, {41}, {85}), Pot(170, {42}, {86}), Pot(166, {43}, {87}), Pot(167, {44}, {88}), Pot(163, {45}, {84}),
    Pot(196, {46}, {89}), Pot(202, {47}, {67}), Pot(191, {48}, {90}), Pot(207, {49}, {91}),
    Pot(147, {51}, {93}), Pot(148, {51}, {93}), Pot(149, {51}, {93}), Pot(151, {51}, {93}), Pot(152, {51}, {93}),
    Pot(153, {51}, {93}), Pot(154, {51}, {93}),
    Pot(131, {52}, {94}),
    Both(171, {95}, {95}),
    // Weapons as materials.
    Carried(1, {17}, {17}), Carried(2, {38}, {38}), Carried(3, {39}, {39}), Carried(5, {45}, {45}),
    Carried(6, {33}, {33}), Carried(29, {40}, {40}),
    CarriedToShields(4, {7}), CarriedToShields(7, {6}), CarriedToShields(8, {1}), CarriedToShields(9, {21}),
    CarriedToShields(10, {2}), CarriedToShields(11, {3}), CarriedToShields(12, {4}), CarriedToShields(13, {5}),
    CarriedToShields(14, {8}), CarriedToShields(17, {14}), CarriedToShields(18, {15}), CarriedToShields(19, {16}),
    CarriedToShields(20, {29}), CarriedToShields(21, {22}), CarriedToShields(22, {25}), CarriedToShields(23, {27}),
    CarriedToShields(24, {23}), CarriedToShields(25, {26}), CarriedToShields(26, {28}), CarriedToShields(27, {13}),
    CarriedToShields(28, {11}), CarriedToShields(30, {20}), CarriedToShields(31, {19}), CarriedToShields(32, {30}),
    CarriedToShields(34, {32}), CarriedToShields(35, {33}), CarriedToShields(36, {34}), CarriedToShields(37, {35}),
    CarriedToShields(39, {17}), CarriedToShields(40, {10}),
    // Shields as materials.
    Carried(46, {82}, {82}), Carried(47, {40}, {40}), Carried(48, {83}, {83}), Carried(50, {65}, {65}),
    Carried(55, {12}, {63}), Carried(56, {84}, {84}),
    CarriedToWeapons(45, {55}), CarriedToWeapons(49, {61}), CarriedToWeapons(51, {56}), CarriedToWeapons(52, {59}),
    CarriedToWeapons(53, {53}), CarriedToWeapons(54, {54}), CarriedToWeapons(57, {57}), CarriedToWeapons(58, {58}),
    CarriedToWeapons(59, {60}), CarriedToWeapons(61, {68}), CarriedToWeapons(62, {71}), CarriedToWeapons(63, {64}),
    CarriedToWeapons(64, {69}), CarriedToWeapons(65, {70}), CarriedToWeapons(66, {66}), CarriedToWeapons(67, {62}),
    CarriedToWeapons(68, {73}), CarriedToWeapons(69, {74}), CarriedToWeapons(71, {76}), CarriedToWeapons(72, {77}),
    CarriedToWeapons(73, {78}), CarriedToWeapons(75, {80}),
    // Bracelets, arrows, rice balls, grasses, scrolls and staffs.
    Both(81, {19}, {19}), Both(82, {13, 13}, {69, 69}), Both(83, {11}, {62}), Both(84, {3}, {3}),
    Both(85, {42, 42, 42}, {86, 86, 86}), Both(86, {47}, {67}), Both(87, {52}, {94}), Both(88, {43, 43}, {87, 87}),
    Both(89, {48}, {90}), Both(90, {53}, {53}), Both(91, {71, 71}, {71, 71}), Both(92, {59, 59, 59}, {59, 59, 59}),
    Both(94, {30}, {30}), Both(95, {2}, {2}), Both(96, {40}, {40}), Both(97, {26}, {26}),
    Both(98, {39, 39}, {83, 83}), Both(99, {46, 46}, {89, 89}), Both(100, {35}, {35}), Both(101, {46}, {89}),
    Both(103, {52, 52, 52}, {94, 94, 94}), Both(104, {15}, {15}), Both(105, {74}, {74}),
    Both(106, {48, 48}, {90, 90}), Both(107, {66}, {66}), Both(108, {45, 45}, {84, 84}),
    Both(109, {12, 40}, {63, 40}), Both(129, {17}, {17}), Both(130, {40}, {40}), Both(132, {3}, {3}),
    Both(133, {4}, {4}), Both(134, {95}, {95}), Both(142, {40}, {40}), Both(145, {58}, {58}), Both(150, {41}, {85}),
    Both(159, {48}, {90}), Both(161, {45}, {84}), Both(162, {49}, {91}), Both(164, {51}, {93}), Both(165, {59}, {59}),
    Both(168, {16}, {57}), Both(173, {95}, {95}), Both(174, {53}, {53}), Both(175, {46}, {89}), Both(176, {74}, {74}),
    Both(178, {44, 44, 44}, {88, 88, 88}), Both(179, {40, 42}, {40, 86}), Both(180, {44}, {88}),
    Both(182, {34}, {34}), Both(192, {48}, {90}), Both(194, {35}, {35}), Both(197, {21}, {21}),
    Both(198, {41, 43}, {85, 87}), Both(199, {53}, {53}), Both(200, {34}, {34}), Both(201, {19}, {19}),
    Both(203, {44}, {88}), Both(204, {44}, {88}), Both(205, {11}, {62}), Both(206, {17}, {17}),
    Both(208, {37, 37}, {81, 81}), Both(209, {32}, {32}), Both(210, {11}, {62}), Both(211, {95, 19}, {95, 19}),
    Both(212, {74}, {74}), Both(213, {74}, {74}), Both(214, {44, 43}, {88, 87}), Both(217, {19}, {19}),
    Both(218, {73}, {73}), Both(219, {40}, {40}), Both(220, {76}, {76}), Both(221, {95}, {95}), Both(222, {2}, {2}),
    Both(223, {42, 41, 43}, {86, 85, 87}), Both(224, {37}, {81}), Both(225, {44, 48}, {88, 90}),
    Both(352, {29}, {29}), Both(353, {43}, {87}), Both(354, {41}, {85}), Both(355, {64}, {64}),
    Both(356, {56, 78}, {56, 78}), Both(357, {12}, {63}), Both(358, {54}, {54}), Both(359, {77}, {77}),
    Both(360, {74, 66}, {74, 66}), Both(361, {80}, {80}), Both(362, {48}, {90}), Both(363, {42, 16}, {86, 57}),
    Both(364, {37, 17}, {81, 17}), Both(366, {76}, {76}), Both(367, {20}, {20}), Both(368, {1}, {1}),
    Both(369, {2}, {2}), Both(370, {42, 43}, {86, 87}), Both(371, {24}, {24}), Both(372, {58}, {58}),
    Both(373, {43, 41}, {87, 85}), Both(376, {40, 40, 40}, {40, 40, 40}),
    ExtraSlot(193),
};
// 23 rows in the first block, 36 for weapons, 28 for shields, 98 for the other items and 1 for the
// extra slot make 186. Adding or dropping a row means changing this number as well, so a line lost
// by accident stops the build.
static_assert(std::size(kRows) == 186);

}  // namespace
}  // namespace chaos_synthesis_rows

// Gives the material half of the synthesis rules; ChaosSynthesisEntries gives the half that tests
// two items and runs an action. InitTokushuGouseiTable stores both.
game::TokushuGouseiRows ChaosSynthesisRows() {
    using chaos_synthesis_rows::kRows;
    // The constant table is copied into a vector, so each call hands out rows of its own and kRows
    // is never changed.
    return game::TokushuGouseiRows(std::vector<game::TokushuGouseiRow>(std::begin(kRows), std::end(kRows)));
}

}  // namespace hacks
