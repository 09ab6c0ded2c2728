#pragma once

// The SpecialAttack hack's tables: the floor-start item weights, the thrown
// and converted item kinds, the shop treasures and the monster statistics.

#include <array>
#include <cstdint>

#include "game/data/dungeon_types.h"
#include "game/records/chara_records.h"
#include "hacks/common/keeper_rows.h"
#include "hacks/common/shop_treasures.h"

namespace hacks::special_attack_rows {

// ---- Floor start.
inline constexpr game::DungeonSet kWeightDungeons = game::kDungeonGroupA;
inline constexpr std::array<std::uint16_t, 15> kCategoryWeights{8, 15, 5, 5, 6, 20, 50, 50, 0, 35, 20, 0, 20, 0, 0};

// ---- Items.
inline constexpr std::int32_t kThrownNumber = 3;
inline constexpr std::uint16_t kCountedThrownKinds[] = {128, 129, 130, 131, 132, 133, 134, 135, 136, 137, 139, 142};
// Counted from this floor on.
inline constexpr std::uint16_t kLateThrownKind = 145;
inline constexpr std::uint16_t kLateThrownFloor = 30;
// Blessed while plain: the first always, the others at a floor start.
inline constexpr std::uint16_t kAlwaysBlessedBook = 279;
inline constexpr std::uint16_t kFloorStartBlessedBooks[] = {282, 296};
// New bracelets of these kinds become kTurnedBracelet on a draw of 0 below
// kBraceletOrBookDraws, else one of kTurnedBooks.
inline constexpr std::uint16_t kTurnedBracelets[] = {85, 87};
inline constexpr std::uint32_t kBraceletOrBookDraws = 2;
inline constexpr std::uint16_t kTurnedBracelet = 95;
inline constexpr std::uint16_t kTurnedBooks[] = {279, 282, 296};

// Shop items at a floor start: odds in 256 of becoming a treasure.
inline constexpr std::uint32_t kTreasureOdds = 3;
inline constexpr ShopTreasure kTreasures[] = {
    PlainTreasure(567, 45000), Cursed(PlainTreasure(85, 50000)), Cursed(PlainTreasure(87, 50000)),
    PlainTreasure(102, 50000),
};

// New staffs get kFewestCharges plus a draw below kChargeDraws; kKeptStaff keeps its own.
inline constexpr std::uint16_t kKeptStaff = 371;
inline constexpr std::int32_t kFewestCharges = 3;
inline constexpr std::uint32_t kChargeDraws = 6;

// Maximum HP / attack / defence / speed word / experience by family and level.
constexpr SpeciesStatusRow EveryLevel(std::uint16_t family, game::CharaStatusValues status) {
    return {family, kAnyLevel, status};
}
constexpr SpeciesStatusRow AtLevel(std::uint16_t family, std::uint16_t level, game::CharaStatusValues status) {
    return {family, level, status};
}
inline constexpr SpeciesStatusRow kStatusRows[] = {
    EveryLevel(77, {64, 10, 13, 2, 200}),
    AtLevel(78, 1, {46, 6, 5, 2, 20}), AtLevel(78, 2, {144, 16, 16, 2, 200}), AtLevel(78, 3, {200, 25, 25, 2, 2000}),
    AtLevel(79, 1, {106, 11, 10, 2, 58}), AtLevel(79, 2, {128, 14, 11, 2, 103}),
    AtLevel(79, 3, {400, 25, 15, 2, 1500}),
    AtLevel(83, 1, {50, 0, 6, 2, 12}), AtLevel(83, 2, {120, 0, 10, 2, 78}), AtLevel(83, 3, {160, 0, 8, 2, 200}),
    AtLevel(90, 1, {22, 4, 6, 2, 9}), AtLevel(90, 2, {48, 6, 10, 2, 25}), AtLevel(90, 3, {136, 13, 15, 2, 108}),
    AtLevel(90, 4, {240, 25, 15, 2, 1600}),
    AtLevel(93, 1, {76, 10, 11, 2, 51}), AtLevel(93, 2, {128, 12, 13, 2, 105}),
    AtLevel(93, 3, {300, 23, 10, 2, 1500}),
    EveryLevel(97, {5, 37, 0, 4, 10}),
    AtLevel(99, 1, {100, 11, 8, 2, 80}), AtLevel(99, 2, {180, 18, 10, 2, 300}), AtLevel(99, 3, {300, 20, 15, 2, 500}),
    AtLevel(101, 1, {36, 5, 9, 2, 18}), AtLevel(101, 2, {106, 11, 12, 2, 68}),
    AtLevel(101, 3, {124, 15, 24, 2, 115}), AtLevel(101, 4, {300, 20, 20, 2, 2800}),
    AtLevel(102, 1, {30, 0, 15, 2, 50}), AtLevel(102, 2, {50, 0, 20, 2, 100}), AtLevel(102, 3, {68, 0, 20, 2, 200}),
    AtLevel(102, 4, {77, 0, 25, 2, 400}),
    AtLevel(105, 1, {100, 16, 25, 2, 150}), AtLevel(105, 2, {160, 15, 15, 2, 550}),
    AtLevel(105, 3, {300, 25, 25, 2, 1200}),
    AtLevel(106, 1, {66, 12, 11, 2, 35}), AtLevel(106, 2, {170, 18, 5, 2, 135}),
    AtLevel(106, 3, {300, 30, 20, 2, 800}),
    AtLevel(107, 1, {64, 10, 7, 2, 32}), AtLevel(107, 2, {98, 12, 7, 2, 120}), AtLevel(107, 3, {240, 18, 10, 2, 1500}),
    AtLevel(109, 1, {110, 10, 12, 2, 47}), AtLevel(109, 2, {216, 16, 5, 2, 155}),
    AtLevel(109, 3, {260, 24, 18, 2, 3500}),
    AtLevel(110, 1, {124, 12, 10, 2, 80}), AtLevel(110, 2, {190, 16, 13, 2, 250}),
    AtLevel(110, 3, {210, 19, 15, 2, 800}),
    AtLevel(111, 1, {78, 12, 8, 2, 40}), AtLevel(111, 2, {160, 18, 12, 2, 420}),
    AtLevel(111, 3, {320, 25, 15, 2, 4200}),
    AtLevel(112, 1, {7, 6, 5, 2, 8}), AtLevel(112, 2, {20, 20, 8, 2, 60}), AtLevel(112, 3, {44, 27, 12, 2, 127}),
    AtLevel(112, 4, {60, 58, 15, 2, 1200}),
    AtLevel(113, 1, {110, 14, 13, 2, 80}), AtLevel(113, 2, {180, 20, 20, 2, 380}),
    AtLevel(113, 3, {320, 35, 15, 2, 3800}),
    AtLevel(120, 1, {72, 8, 16, 2, 66}), AtLevel(120, 2, {140, 15, 17, 2, 99}), AtLevel(120, 3, {240, 23, 25, 2, 666}),
    AtLevel(122, 1, {20, 3, 4, 2, 5}), AtLevel(122, 2, {82, 12, 13, 2, 48}), AtLevel(122, 3, {120, 13, 15, 2, 90}),
    // 129 and 130 share one line.
    AtLevel(129, 1, {54, 10, 12, 2, 30}), AtLevel(129, 2, {100, 10, 15, 2, 120}),
    AtLevel(129, 3, {200, 18, 18, 2, 2400}),
    AtLevel(130, 1, {54, 10, 12, 2, 30}), AtLevel(130, 2, {100, 10, 15, 2, 120}),
    AtLevel(130, 3, {200, 18, 18, 2, 2400}),
};

}  // namespace hacks::special_attack_rows
