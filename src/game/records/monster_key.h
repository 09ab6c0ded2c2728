#pragma once

#include <cstdint>

namespace game {

// A monster kind as the game knows it: its family (the species word) and level.
struct MonsterKey {
    std::uint16_t family = 0;
    std::uint16_t level = 0;

    friend constexpr bool operator==(const MonsterKey&, const MonsterKey&) = default;
};

}  // namespace game
