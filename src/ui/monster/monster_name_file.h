#pragma once

// "MonsterName.dat" beside the executable: the display names of the monster
// list window, one key per entry ("name001" to "name146") in the section
// "MonsterName".

#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "ui/monster/monster_entries.h"

namespace ui {

inline constexpr char kMonsterNameFileName[] = "MonsterName.dat";
inline constexpr char kMonsterNameFileMessage[] = "MonsterName.datが正しい書式ではありません。\n初期値を使用します。";

using MonsterDisplayNames = std::array<std::string, kMonsterEntryCount>;

// The display name of an entry without a key: the first 4 bytes of its
// built-in name (never half a character) and "_".
std::string DefaultMonsterDisplayName(std::size_t entry);
MonsterDisplayNames DefaultMonsterDisplayNames();

// Reads the file (created empty when missing); a key that is present gives
// its value, even an empty one, a missing key the default name. Only when
// keys were missing is the file written again, whole and through a new file
// renamed over it, with every key; a complete file stays byte for byte.
// Nothing when the file cannot be read, parsed or written: a file that
// cannot be parsed is left as it is.
std::optional<MonsterDisplayNames> ReadMonsterNameFile();

}  // namespace ui
