#pragma once

// Built-in monster and state names (Shift-JIS): the monster window's list of
// monster names and the level names of family 91.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace game {

inline constexpr std::size_t kMonsterNameCount = 146;

// The names the monster window offers, in its order.
const std::array<std::string_view, kMonsterNameCount>& MonsterNameList();
// Entry n modulo the list's length.
std::string MonsterNameAt(unsigned n);

// Family 91's name at a level: the base name alone at level 1, with the age
// word of the levels that have one, else with the level and its unit.
std::string NdobaNameOfLevel(int level);

}  // namespace game
