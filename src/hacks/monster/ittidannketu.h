#pragma once

// IttidannketuHard and IttidannketuVeryHard, two sibling hacks of dungeon
// type 31: statuses of their own for the dungeon's monsters, reshaped
// appearance tables and new companion lines. VeryHard also scales the
// statuses with the floor, retunes special attacks, and adds two staffs,
// fake stairs, a penniless hero's death from floor 47 and per-monster rules.
// What the two share is a body here with the class's column as argument.
//
// ittidannketu_hooks.cpp: the custom items, the per-object hooks, the
// floor-start item, trap, map and monster-setting hooks, special synthesis.
// ittidannketu_status.cpp: the monster statuses.
// ittidannketu_tables.cpp: the pop tables and the monster houses.
// ittidannketu_texts.cpp: the companion texts and the special attacks.

#include <cstdint>

namespace hacks::ittidannketu {

// The class whose values a shared body takes.
enum class IttidannketuVariant : std::uint8_t { kHard, kVeryHard };

// ittidannketu_hooks.cpp: the fifteen item-category weights of both.
void SetCategoryWeights();

// ittidannketu_texts.cpp: the 25 companion lines of the class.
void WriteCompanionTexts(IttidannketuVariant variant);

}  // namespace hacks::ittidannketu
