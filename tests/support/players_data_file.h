#pragma once

// The player's own data file, for the tests that compare transcribed patch
// sites with the game's bytes: named by the environment variable
// VEYRA_GAME_DATA, which CI does not set.

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

namespace sim {

inline constexpr const char* kPlayersDataFileVariable = "VEYRA_GAME_DATA";

// Nothing while the variable is not set; the file's bytes otherwise (empty
// when it cannot be read).
inline std::optional<std::vector<std::uint8_t>> PlayersDataFile() {
    const char* path = std::getenv(kPlayersDataFileVariable);
    if (path == nullptr || *path == '\0') return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    return std::vector<std::uint8_t>{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

}  // namespace sim
