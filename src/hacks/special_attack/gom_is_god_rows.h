#pragma once

// The GomIsGod hack's rows: the rubber shields, their chain by rubber seals
// and the rubber monsters' statuses.

#include <algorithm>
#include <cstdint>

#include "hack/veyra_hack.h"
#include "hacks/common/draw_chance.h"
#include "hacks/common/registration_bodies.h"
#include "hacks/synthesis/synthesis_recipes.h"
#include "items/original_item_shield.h"

namespace hacks::gom_is_god_rows {

namespace recipes = synthesis_recipes;

inline constexpr ItemRegistrationRow kRubberShields[] = {
    {MakeItem<items::OriginalItemShieldGomRasen>, 60},
    {MakeItem<items::OriginalItemShieldGomSenshi>, 73},
    {MakeItem<items::OriginalItemShieldGomKami>, 46},
};

// A shield of `kind` holding `seals` rubber seals becomes `next`, of number 0.
inline constexpr std::uint8_t kRubberSeal = 76;
constexpr recipes::Recipe ChainStep(std::uint16_t kind, std::uint16_t seals, std::uint16_t next) {
    return {recipes::Seal(kRubberSeal, seals).Kind(kind), {recipes::ChangeKind(next), recipes::SetNumber(0)}};
}
inline constexpr recipes::Recipe kShieldChain[] = {
    ChainStep(71, 3, 73),
    ChainStep(73, 5, 46),
    ChainStep(46, 8, 60),
};
inline constexpr recipes::RecipeTable kShieldChainTable{.weapons = {}, .shields = kShieldChain};

// The rubber monsters' statuses; the speed comes from the floor number.
struct RubberMonsterRow {
    int type;
    std::uint16_t maxHp, attack, defence, exp;
};
inline constexpr RubberMonsterRow kRubberMonsters[] = {
    {295, 35, 17, 8, 27},
    {296, 43, 20, 11, 63},
    {297, 120, 45, 15, 800},
};
inline constexpr std::uint16_t kLastNormalSpeedFloor = 46;
inline constexpr std::uint16_t kNormalSpeed = 2;
inline constexpr std::uint16_t kDoubleSpeed = 4;

constexpr bool IsRubberMonster(std::uint32_t type) {
    return std::ranges::any_of(kRubberMonsters, [type](const RubberMonsterRow& row) {
        return static_cast<std::uint32_t>(row.type) == type;
    });
}

// Angry for good from this current floor on.
inline constexpr std::uint16_t kFirstAngryFloor = 47;
inline constexpr std::uint16_t kAngerForGood = 0xFFFF;

// A holder swaps its item for the staff in two draws of three, with
// `kFewestCharges` and up to `kChargeSpread - 1` more.
inline constexpr DrawChance kStaffChance{3, 2};
inline constexpr std::uint16_t kRubberStaff = 366;
inline constexpr std::int32_t kFewestCharges = 3;
inline constexpr std::uint32_t kChargeSpread = 5;

}  // namespace hacks::gom_is_god_rows
