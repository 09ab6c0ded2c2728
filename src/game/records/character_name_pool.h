#pragma once

// The pool of character names a renamed character draws from (Shift-JIS):
// the heroine, the game's named characters, the monster window's names and
// the names of the pristine monster status table, each at most
// kMostCharacterNameBytes long so that it fits a record's 30-byte name text.

#include <cstddef>
#include <string>
#include <vector>

namespace game {

inline constexpr std::size_t kMostCharacterNameBytes = 22;

// The pool in its order: the heroine first and once more near the end (so
// she is drawn twice as often), every other name once; no empty name and
// none longer than kMostCharacterNameBytes. Built from the program's data
// resource when it changes; without one the status table adds nothing.
const std::vector<std::string>& CharacterNamePool();

// A copy of the entry at GetRandomBelow(pool size).
std::string RandomCharacterName();

}  // namespace game
