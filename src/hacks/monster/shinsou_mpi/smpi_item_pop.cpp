// The family's item tables: the floor tables of ten categories, the general
// shop and nine category shops, built from scratch (none of the dungeon's own
// rows). Each row names the variants that hold it; 106F builds Hard's rows
// and writes them unmerged, so that rows running past floor 99 stay whole on
// its deep floors.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "hack/item_pop_control.h"
#include "hack/pop_control.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/monster/shinsou_mpi/shinsou_mpi.h"
#include "hacks/monster/shinsou_mpi/smpi_monster_rules.h"

namespace hacks {

namespace shinsou_mpi {
namespace {

// The variants that hold a row (106F holds Hard's).
enum VariantMarks : std::uint8_t {
    // One bit for each variant, so that a row's marks can be tested with a single AND in AddRows.
    kN = 1,
    kE = 2,
    kH = 4,
    // The combinations are named because kN | kE is an int in an ordinary expression and would not
    // convert back to VariantMarks as a row's argument.
    kNE = kN | kE,
    kNH = kN | kH,
    kEH = kE | kH,
    kAll = kN | kE | kH,
};

// Gives exactly one bit, never a combination; whatever is neither Hard nor Easy counts as Normal.
constexpr VariantMarks MarkOf(SmpiVariant variant) {
    if (IsHardVariant(variant)) return kH;
    return IsEasyVariant(variant) ? kE : kN;
}

// Both ends are inclusive, as the bands show: 1-20 is followed by 21-40.
struct Floors {
    std::uint16_t first;
    std::uint16_t last;
};
// A banded row's floors, one weight each.
constexpr std::array<Floors, 4> kBands{{{1, 20}, {21, 40}, {41, 60}, {61, 99}}};

// Tells AddRows which fields to read: kRange uses floors and the first weight, kBands ignores
// floors and uses all four weights.
enum class RowShape : std::uint8_t { kRange, kBands };
struct ItemRow {
    std::uint16_t kind;
    RowShape shape;
    Floors floors;
    // A kRange row fills only the first place and leaves the others 0; reading those as weights
    // would be wrong for that shape.
    std::array<std::uint16_t, kBands.size()> weights;
    VariantMarks marks;
};

// All floors; floors a to b; one row per band.
constexpr ItemRow All(std::uint16_t kind, std::uint16_t weight, VariantMarks marks = kAll) {
    // The upper end is the shared constant rather than 99, so these rows do not need the separate
    // Hard rows that On uses for deep floors.
    return {kind, RowShape::kRange, {1, hack::kLastFloorOfAll}, {weight}, marks};
}
constexpr ItemRow On(std::uint16_t kind, std::uint16_t first, std::uint16_t last, std::uint16_t weight,
                     VariantMarks marks = kAll) {
    // The floors are taken as given, without a check that first is at most last or that rows of
    // one kind do not overlap.
    return {kind, RowShape::kRange, {first, last}, {weight}, marks};
}
constexpr ItemRow Bands(std::uint16_t kind, std::uint16_t w1, std::uint16_t w2, std::uint16_t w3, std::uint16_t w4,
                        VariantMarks marks = kAll) {
    // Expands to four table rows: Bands(1, 100, 50, 30, 20) gives kind 1 weight 100 on floors
    // 1-20, 50 on 21-40, 30 on 41-60 and 20 on 61-99. Floors past 99 get nothing from it.
    return {kind, RowShape::kBands, {}, {w1, w2, w3, w4}, marks};
}

// clang-format off
// --- Floor tables.
constexpr ItemRow kWeapons[] = {
    All(1, 160), All(2, 100), All(3, 60), All(4, 10), All(5, 30), All(6, 1), All(7, 20), All(8, 40),
    All(10, 20, kNH), All(10, 40, kE), All(12, 5), All(13, 20), All(14, 20),
    On(17, 51, 99, 10, kN), On(17, 31, 69, 10, kE), On(17, 51, 9949, 10, kH),
    All(19, 60), All(20, 3), All(22, 60), All(24, 5), All(25, 40), All(26, 40), All(27, 20),
    All(28, 20, kNH), All(28, 10, kE), All(29, 10), All(31, 20), All(32, 20), All(34, 30), All(37, 100),
    All(39, 40), All(40, 40),
    All(42, 10, kE),
};
// Where a kind has several rows, their marks are disjoint, so each variant takes one. For 73
// Normal gets floors 31-99, Easy 11-89, and Hard a row running far past 99, which is the sort of
// row that the unmerged write for 106F keeps whole.
constexpr ItemRow kShields[] = {
    All(45, 5), All(46, 200), All(47, 10), All(48, 100), All(49, 20), All(50, 1), All(51, 20), All(52, 80),
    All(53, 5), All(54, 3), All(55, 40), All(56, 50), All(57, 60), All(58, 20), All(59, 20),
    All(61, 50, kNH), All(61, 36, kE), All(64, 20), All(65, 20), All(66, 60), All(67, 30, kNH), All(67, 15, kE),
    All(68, 20), All(69, 20), All(71, 20),
    On(73, 31, 99, 30, kN), On(73, 11, 89, 30, kE), On(73, 31, 9969, 30, kH),
    All(75, 60),
    All(77, 15, kE),
};
// Not the same choice as in the shops: 82 appears only here, and 94 only in the shop lists.
constexpr ItemRow kBracelets[] = {
    All(81, 10), All(82, 10), All(83, 50), All(84, 5), All(85, 5, kNH), All(85, 65, kE), All(86, 30), All(87, 30),
    All(88, 10), All(90, 50), All(95, 20, kNH), All(96, 50), All(97, 10), All(98, 10), All(99, 10), All(100, 50),
    All(101, 30), All(103, 5), All(104, 30), All(105, 5), All(107, 50), All(108, 30), All(109, 50),
};
// Each kind has three steps, floors 1-19, 20-40 and 41 on, and the last is split by marks so that
// Hard's runs past 99. Every variant therefore has exactly one row per kind on a floor up to 99.
// The weight moves from 129 (50, 30, 10) to 130 (10, 30, 50) with depth. These steps are separate
// from the bands at 33 and 66 that SetThrowData uses for the counts.
constexpr ItemRow kArrows[] = {
    On(129, 1, 19, 50), On(129, 20, 40, 30), On(129, 41, 99, 10, kNE), On(129, 41, 9999, 10, kH),
    On(130, 1, 19, 10), On(130, 20, 40, 30), On(130, 41, 99, 50, kNE), On(130, 41, 9999, 50, kH),
    On(131, 1, 19, 5), On(131, 20, 40, 10), On(131, 41, 99, 20, kNE), On(131, 41, 9999, 20, kH),
    On(132, 1, 19, 1), On(132, 20, 40, 3), On(132, 41, 99, 5, kNE), On(132, 41, 9999, 5, kH),
    On(133, 1, 19, 1), On(133, 20, 40, 3), On(133, 41, 99, 5, kNE), On(133, 41, 9999, 5, kH),
};
constexpr ItemRow kStones[] = {
    All(142, 100), All(145, 50),
};
// Rarity here says nothing about the shops: 151 has weight 1 on the floors but 500 in the shop for
// Normal and Hard, and 152 and 153 are only sold.
constexpr ItemRow kRiceBalls[] = {
    All(147, 20), All(148, 20), All(149, 10), All(150, 5), All(151, 1),
};
// The pairs for 166, 168, 169 and 182 differ only in weight between Easy and the other two;
// changing one of a pair leaves the other variants as they were.
constexpr ItemRow kGrass[] = {
    All(157, 80), All(158, 100), All(159, 20), All(160, 20), All(161, 10), All(163, 15), All(164, 20), All(165, 28),
    All(166, 2, kNH), All(166, 3, kE), All(167, 1), All(168, 18, kNH), All(168, 15, kE), All(169, 2, kNH),
    All(169, 5, kE), All(171, 30), All(172, 15), All(173, 10), All(174, 10), All(175, 10), All(176, 20),
    All(177, 20), All(178, 2), All(179, 10), All(180, 3), All(181, 20), All(182, 2, kNH), All(182, 1, kE),
};
// 219 and 220 share a weight of 30: Normal has both at 15, Easy only 219 at 30, Hard only 220 at
// 30. Hard also has 222 in place of 218, both at 14. A change to one side of such a pair shifts
// the odds of the whole category in that variant.
constexpr ItemRow kScrolls[] = {
    All(191, 50), All(192, 30), All(193, 5), All(195, 20), All(196, 20), All(197, 11), All(198, 5), All(199, 25),
    All(201, 5), All(202, 50), All(203, 30), All(204, 30), All(205, 10), All(206, 5), All(208, 20), All(209, 19),
    All(210, 8), All(211, 11), All(212, 14, kNE), All(212, 13, kH), All(213, 9), All(214, 5), All(217, 15),
    All(219, 15, kN), All(219, 30, kE), All(220, 15, kN), All(220, 30, kH), All(221, 9, kNE), All(221, 10, kH),
    All(218, 14, kNE), All(223, 10, kNH), All(223, 16, kE), All(224, 15), All(225, 20),
    All(222, 14, kH),
};
// Hard lacks 374, 375 and 377 and carries their weight elsewhere: 366 has 15 instead of 11 beside
// 374's 4, and 371 has 30 instead of 15 beside 375's 15.
constexpr ItemRow kStaffs[] = {
    All(352, 30), All(353, 5), All(354, 20), All(355, 15), All(356, 30), All(357, 30), All(358, 30), All(359, 20),
    All(360, 30), All(361, 15), All(363, 5), All(364, 5), All(365, 15), All(366, 11, kNE), All(366, 15, kH),
    All(374, 4, kNE), All(367, 5), All(368, 10), All(369, 15), All(370, 5), All(371, 15, kNE), All(371, 30, kH),
    All(375, 15, kNE), All(372, 30), All(373, 15), All(376, 9, kNE), All(376, 10, kH), All(377, 2, kNE),
};
// 394 and 400 are found on floors but are in neither shop list. 393 is missing in Easy, 403 in
// Hard, and 390 is for Easy alone.
constexpr ItemRow kPots[] = {
    All(388, 10, kNH), All(388, 105, kE), All(389, 80, kN), All(389, 20, kE), All(389, 60, kH), All(391, 30),
    All(392, 20, kN), All(392, 40, kEH), All(393, 10, kN), All(393, 20, kH), All(394, 10), All(396, 40),
    All(397, 20), All(401, 5), All(398, 15), All(399, 11, kN), All(399, 15, kEH), All(400, 20),
    All(403, 14, kN), All(403, 20, kE),
    All(390, 5, kE),
};

// --- Shops. The general shop repeats most of the category shops.
constexpr ItemRow kGeneralShopEquipment[] = {
    Bands(1, 100, 50, 30, 20), Bands(2, 50, 30, 20, 20), Bands(3, 30, 10, 10, 10), Bands(4, 5, 10, 15, 15),
    Bands(5, 10, 15, 15, 15), Bands(7, 15, 20, 20, 20),
    Bands(10, 15, 15, 15, 15, kNH), Bands(10, 50, 50, 50, 50, kE),
    Bands(12, 5, 5, 5, 5), Bands(13, 15, 20, 20, 20), Bands(14, 15, 20, 20, 20), Bands(19, 20, 15, 15, 15),
    Bands(22, 20, 15, 15, 15), Bands(24, 5, 5, 5, 5), Bands(25, 15, 15, 15, 15), Bands(26, 20, 20, 20, 20),
    Bands(27, 5, 10, 15, 15), Bands(28, 15, 20, 20, 20, kNH), Bands(28, 8, 10, 10, 10, kE), Bands(29, 5, 5, 5, 5),
    Bands(31, 15, 20, 20, 20), Bands(32, 15, 20, 20, 20), Bands(34, 5, 10, 15, 15), Bands(37, 50, 30, 20, 20),
    Bands(39, 10, 10, 15, 15), Bands(40, 30, 30, 20, 20),
    On(17, 51, 60, 10, kNH), On(17, 61, 99, 10, kNH), On(17, 31, 40, 5, kE), On(17, 41, 60, 10, kE),
    On(17, 61, 99, 10, kE),
    Bands(45, 50, 30, 20, 20), Bands(46, 100, 50, 30, 20), Bands(47, 5, 5, 5, 5), Bands(48, 30, 10, 10, 10),
    Bands(49, 30, 10, 15, 15), Bands(51, 15, 20, 20, 20), Bands(52, 20, 15, 15, 15), Bands(53, 5, 5, 5, 5),
    Bands(54, 5, 5, 5, 5), Bands(55, 15, 15, 15, 15), Bands(56, 10, 15, 20, 20), Bands(57, 20, 15, 15, 15),
    Bands(58, 15, 15, 20, 20), Bands(59, 5, 5, 5, 5), Bands(61, 30, 30, 20, 20, kNH), Bands(61, 40, 40, 40, 40, kE),
    Bands(64, 5, 10, 15, 15), Bands(65, 15, 20, 20, 20), Bands(66, 15, 20, 20, 20), Bands(67, 15, 20, 20, 20, kNH),
    Bands(67, 8, 10, 10, 10, kE), Bands(68, 5, 10, 15, 15), Bands(69, 15, 20, 20, 20), Bands(71, 5, 10, 15, 15),
    Bands(75, 30, 30, 20, 20),
    On(73, 31, 40, 15, kNH), On(73, 41, 60, 15, kNH), On(73, 61, 99, 15, kNH), On(73, 11, 20, 10, kE),
    On(73, 21, 40, 15, kE), On(73, 41, 60, 15, kE), On(73, 61, 99, 15, kE),
    All(81, 10), All(83, 30), All(84, 10), All(85, 10, kNH), All(85, 65, kE), All(86, 30), All(87, 30), All(88, 10),
    All(90, 30), All(94, 15), All(95, 30, kNH), All(96, 30), All(97, 5), All(98, 5), All(99, 10), All(100, 30),
    All(101, 15), All(103, 5), All(104, 30), All(105, 15), All(107, 30), All(108, 50), All(109, 100),
};
// Used by both the general shop and table 23, so an edit changes both. Here the step lies at floor
// 80, unlike the floor table's steps at 20 and 41.
constexpr ItemRow kArrowShop[] = {
    On(129, 1, 79, 150), On(129, 80, 99, 50), On(130, 1, 79, 150), On(130, 80, 99, 100),
    On(131, 1, 79, 150), On(131, 80, 99, 150), On(132, 1, 79, 10), On(132, 80, 99, 50),
    On(133, 1, 79, 10), On(133, 80, 99, 50),
};
// Easy sells five kinds at 240 each, so they are equally likely among themselves; 147 is left out
// there. The general shop uses this same list.
constexpr ItemRow kRiceBallShop[] = {
    All(147, 300, kNH), All(148, 310, kNH), All(148, 240, kE), All(149, 200, kNH), All(149, 240, kE),
    All(151, 500, kNH), All(151, 240, kE), All(152, 64, kNH), All(152, 240, kE), All(153, 128, kNH),
    All(153, 240, kE),
};
// The grass and scroll shops; the general shop sells 171 and 202 at weights
// of its own.
constexpr ItemRow kGrassShopFirst[] = {
    All(157, 300), All(158, 500), All(159, 100), All(160, 30), All(161, 10), All(163, 50), All(164, 100),
    All(165, 137, kNH), All(165, 39, kE), All(166, 13, kNH), All(166, 25, kE),
};
// This and the next list hold the one row in which the two shops differ. Table 20 takes this one
// and table 15 the other; naming both in one table would add 171 twice.
constexpr ItemRow kGrassShop171[] = {All(171, 300)};
constexpr ItemRow kGeneralShop171[] = {All(171, 500)};
// 168 and 169 change weight after floor 60 (168 from 18 to 35 in Normal and Hard), and 167, 176
// and 182 are sold only from 61. The ranges of a kind meet at 60 and 61 without overlap.
constexpr ItemRow kGrassShopRest[] = {
    All(172, 200), All(173, 10), All(174, 30), All(175, 30), All(177, 100), All(178, 15), All(179, 10),
    All(180, 100), All(181, 100),
    On(168, 1, 60, 18, kNH), On(168, 61, 99, 35, kNH), On(168, 1, 60, 15, kE), On(168, 61, 99, 30, kE),
    On(169, 1, 60, 2, kNH), On(169, 61, 99, 5, kNH), On(169, 1, 60, 5, kE), On(169, 61, 99, 10, kE),
    On(167, 61, 99, 10), On(176, 61, 99, 10), On(182, 61, 99, 15, kNH), On(182, 61, 99, 10, kE),
};
constexpr ItemRow kScrollShopFirst[] = {
    All(191, 200), All(192, 30), All(193, 10), All(195, 50), All(196, 30), All(198, 10), All(199, 50),
    All(201, 30),
};
// The counterpart of the 171 lists: 100 for table 18, 200 for the general shop.
constexpr ItemRow kScrollShop202[] = {All(202, 100)};
constexpr ItemRow kGeneralShop202[] = {All(202, 200)};
// Repeats the floor table's split: 219 and 220 have 50 each in Normal, while Easy has 100 on 219
// and Hard 100 on 220.
constexpr ItemRow kScrollShopRest[] = {
    All(203, 300), All(204, 300), All(205, 50), All(208, 50), All(209, 28), All(210, 38), All(211, 23),
    All(212, 36, kNE), All(212, 35, kH), All(213, 28), All(214, 20), All(217, 30), All(219, 50, kN),
    All(219, 100, kE), All(220, 50, kN), All(220, 100, kH), All(221, 19, kNE), All(221, 20, kH),
    All(218, 19, kNE), All(223, 10, kNH), All(223, 35, kE), All(224, 10), All(225, 69),
};
// Kept apart from the other scrolls because its place differs: table 18 adds it right after them,
// the general shop only after the staffs.
constexpr ItemRow kHardScroll222[] = {All(222, 19, kH)};
// A separate list from kPotShop, with weights of its own: 388 in Normal is 210 here and 150 there.
// A change meant for both shops has to be made twice.
constexpr ItemRow kGeneralShopPots[] = {
    All(388, 210, kNH), All(388, 700, kE), All(389, 200, kN), All(389, 50, kEH), All(390, 5, kN),
    All(390, 7, kE), All(390, 10, kH), All(391, 200), All(392, 150, kN), All(392, 300, kEH), All(393, 25, kN),
    All(393, 50, kH), All(396, 50), All(401, 10, kN), All(401, 8, kE), All(401, 5, kH), All(397, 30),
    All(398, 20), All(399, 22, kN), All(399, 30, kEH), All(403, 32, kN), All(403, 50, kE),
};
// Also part of the general shop. 376 has one row for all variants on floors 1-40 and then separate
// ones, 9 for Normal and Easy and 10 for Hard. Hard gets 377 only from floor 41.
constexpr ItemRow kStaffShop[] = {
    All(352, 50), All(353, 10), All(354, 10), All(355, 30), All(356, 50), All(357, 50), All(358, 30), All(359, 50),
    All(360, 30), All(361, 30), All(363, 9, kNE), All(363, 10, kH), All(364, 10), All(365, 30),
    All(366, 23, kNE), All(366, 30, kH), All(374, 7, kNE), All(367, 50), All(369, 30), All(370, 10),
    All(371, 25, kNE), All(371, 50, kH), All(375, 25, kNE), All(372, 10), All(373, 10),
    On(376, 1, 40, 5), On(376, 41, 99, 9, kNE), On(376, 41, 99, 10, kH),
    On(377, 1, 40, 2, kNE), On(377, 41, 99, 7, kNE), On(377, 41, 99, 5, kH),
};
// A second all-floor row of 366 in Normal; the kinds only Easy sells.
constexpr ItemRow kGeneralShopLast[] = {
    All(366, 30, kN),
    Bands(6, 1, 5, 10, 10, kE), Bands(42, 7, 10, 10, 10, kE), Bands(50, 1, 5, 10, 10, kE),
    Bands(77, 7, 10, 10, 10, kE), On(527, 70, 99, 5, kE),
};
// Not shared with the general shop, which has its own weapon rows. 10 starts at floor 21 here, for
// example, while the general shop sells it from floor 1.
constexpr ItemRow kWeaponShop[] = {
    Bands(1, 100, 50, 30, 20), Bands(2, 50, 30, 20, 20), Bands(3, 30, 10, 10, 10), Bands(4, 10, 10, 10, 10),
    Bands(5, 20, 20, 20, 20), Bands(7, 15, 20, 20, 20), Bands(12, 5, 5, 5, 5), Bands(13, 15, 20, 20, 20),
    Bands(14, 15, 20, 20, 20), Bands(19, 20, 15, 15, 15), Bands(22, 20, 15, 15, 15), Bands(24, 5, 5, 5, 5),
    Bands(25, 15, 15, 15, 15), Bands(26, 20, 20, 20, 20), Bands(27, 20, 20, 20, 20),
    Bands(28, 15, 20, 20, 20, kNH), Bands(28, 8, 10, 10, 10, kE), Bands(29, 5, 5, 5, 5),
    Bands(31, 15, 20, 20, 20), Bands(32, 5, 5, 5, 5), Bands(34, 20, 20, 20, 20), Bands(37, 50, 30, 20, 20),
    Bands(39, 10, 10, 15, 15), Bands(40, 30, 30, 20, 20),
    On(10, 21, 40, 15, kNH), On(10, 41, 60, 15, kNH), On(10, 61, 99, 15, kNH),
    On(10, 21, 40, 50, kE), On(10, 41, 60, 50, kE), On(10, 61, 99, 50, kE),
    On(17, 51, 60, 5, kNH), On(17, 61, 99, 5, kNH), On(17, 31, 40, 5, kE), On(17, 41, 60, 5, kE),
    On(17, 61, 99, 5, kE),
    Bands(6, 1, 5, 10, 10, kE), Bands(42, 7, 10, 10, 10, kE),
};
// Mostly one weight for all floors, where the general shop uses bands for the same kinds. 73 keeps
// a weight of 30 but ends at 69 in Normal, 89 in Easy and 99 in Hard.
constexpr ItemRow kShieldShop[] = {
    All(45, 20), All(46, 100), All(47, 5), All(48, 50), All(49, 20), All(51, 10), All(52, 20), All(53, 5),
    All(54, 5), All(55, 30), All(56, 30), All(57, 20), All(58, 20), All(59, 5), All(61, 30, kNH), All(61, 40, kE),
    All(64, 30), All(65, 20), All(66, 15), All(67, 15, kNH), All(67, 8, kE), All(68, 30), All(69, 20), All(71, 20),
    On(73, 31, 69, 30, kN), On(73, 11, 89, 30, kE), On(73, 31, 99, 30, kH),
    All(75, 30),
    All(50, 1, kE), All(77, 7, kE),
};
// Matches the general shop's bracelet rows except for the weights of 97, 98, 99 and 108.
constexpr ItemRow kBraceletShop[] = {
    All(81, 10), All(83, 30), All(84, 10), All(85, 10, kNH), All(85, 65, kE), All(86, 30), All(87, 30), All(88, 10),
    All(90, 30), All(94, 15), All(95, 30, kNH), All(96, 30), All(97, 10), All(98, 20), All(99, 3), All(100, 30),
    All(101, 15), All(103, 5), All(104, 30), All(105, 15), All(107, 30), All(108, 30), All(109, 100),
};
constexpr ItemRow kPotShop[] = {
    All(388, 150, kNH), All(388, 700, kE), All(389, 350, kN), All(389, 200, kEH), All(390, 50, kN),
    All(390, 75, kE), All(390, 100, kH), All(391, 200), All(392, 150, kN), All(392, 300, kEH), All(393, 25, kN),
    All(393, 50, kH), All(396, 100), All(397, 50), All(401, 100, kN), All(401, 75, kE), All(401, 50, kH),
    All(398, 50), All(399, 75, kN), All(399, 100, kEH), All(403, 50, kNE),
};
// clang-format on

// A table's rows, in order, from one or more lists.
constexpr std::size_t kMostParts = 13;
// Holds views of the lists above, not copies; they stay valid because the lists are constants that
// live as long as the program.
struct ItemTable {
    int popType;
    // The general shop fills all thirteen places, so another part there means raising kMostParts.
    // Places a table does not fill are empty spans, which add no rows.
    std::array<std::span<const ItemRow>, kMostParts> parts;
};
// Floor tables, then the general shop, then the category shops.
constexpr ItemTable kItemTables[] = {
    {0, {kWeapons}},
    {1, {kShields}},
    {2, {kBracelets}},
    {3, {kArrows}},
    {4, {kStones}},
    {5, {kRiceBalls}},
    {6, {kGrass}},
    {7, {kScrolls}},
    {9, {kStaffs}},
    {10, {kPots}},
    {15,
     {kGeneralShopEquipment, kArrowShop, kRiceBallShop, kGrassShopFirst, kGeneralShop171, kGrassShopRest,
      kScrollShopFirst, kGeneralShop202, kScrollShopRest, kGeneralShopPots, kStaffShop, kHardScroll222,
      kGeneralShopLast}},
    {16, {kWeaponShop}},
    {17, {kShieldShop}},
    {18, {kScrollShopFirst, kScrollShop202, kScrollShopRest, kHardScroll222}},
    {19, {kRiceBallShop}},
    {20, {kGrassShopFirst, kGrassShop171, kGrassShopRest}},
    {21, {kBraceletShop}},
    {22, {kPotShop}},
    {23, {kArrowShop}},
    {25, {kStaffShop}},
};

// Adds the rows in list order under one table type. It removes nothing first, so calling it twice
// with the same list would add the rows twice.
void AddRows(hack::ItemPopControl& items, int popType, std::span<const ItemRow> rows, VariantMarks variant) {
    for (const ItemRow& row : rows) {
        // The variant is a single bit: a kNH row (5) passes for Hard (4) and is skipped for Easy
        // (2).
        if ((row.marks & variant) == 0) continue;
        if (row.shape == RowShape::kRange) {
            // Only the first weight counts for a range; the continue keeps the row from being
            // added by bands as well.
            items.AddOnFloorsWithPopNum(popType, row.floors.first, row.floors.last, row.weights[0], row.kind);
            continue;
        }
        for (std::size_t band = 0; band < kBands.size(); ++band) {
            // One call for each band, so a banded row becomes four rows of the game's table.
            items.AddOnFloorsWithPopNum(popType, kBands[band].first, kBands[band].last, row.weights[band], row.kind);
        }
    }
}

}  // namespace
}  // namespace shinsou_mpi

// Rebuilds the whole item table for the current variant: clears it, then walks kItemTables and
// adds each part's matching rows. The order of tables, parts and rows is the order in which rows
// are added.
void VeyraHackShinsouMPI::SetItemPopControlData() {
    using namespace shinsou_mpi;
    // Has to come before the first AddRows, since clearing later would drop the new rows, and
    // without it they would be added to what the table already held.
    ResetItemPopData(itemPop);
    const SmpiVariant variant = Variant();
    for (const ItemTable& table : kItemTables) {
        // MarkOf turns 106F into Hard's mark, so the rows are chosen as for Hard; only the flags
        // below tell the two apart.
        for (const std::span<const ItemRow> part : table.parts) AddRows(itemPop, table.popType, part, MarkOf(variant));
    }
    // Unmerged: the merge would end every row at floor 100. The item writer
    // tests the floor itself and does not read the deep-floor flag.
    if (variant == SmpiVariant::k106F) {
        // Must follow the loop, so that it has the last word over anything the adding of rows did
        // to the flag.
        itemPop.dirty = false;
        itemPop.deepFloors = true;
    }
}

}  // namespace hacks
