#pragma once

#include <cstdint>

namespace game {

// A monster family (1-311) at a level (1-99); kind 0 is none. Keys order by
// kind, then level; `extra` takes no part in the order.
struct Monster {
    std::uint16_t kind = 0;
    std::uint16_t level = 0;
    std::uint16_t extra = 0;

    constexpr Monster() = default;
    constexpr Monster(std::uint16_t kind, std::uint16_t level, std::uint16_t extra = 0)
        : kind(kind), level(level), extra(extra) {}
    // Through the monster index table; {0, 0, 0} for an id it lacks.
    explicit Monster(int monsterId);

    friend constexpr bool operator==(const Monster&, const Monster&) = default;
    friend constexpr bool operator<(const Monster& a, const Monster& b) {
        return a.kind != b.kind ? a.kind < b.kind : a.level < b.level;
    }
};

}  // namespace game
