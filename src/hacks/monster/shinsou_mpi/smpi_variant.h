#pragma once

#include <cstddef>
#include <cstdint>

namespace hacks::shinsou_mpi {

enum class SmpiVariant : std::uint8_t { kNormal, kEasy, kHard, k106F };

// Tables written per variant have three columns: Normal, Easy, Hard (106F
// plays Hard's).
inline constexpr std::size_t kVariantColumns = 3;
constexpr std::size_t VariantColumn(SmpiVariant variant) {
    switch (variant) {
        case SmpiVariant::kNormal:
            return 0;
        case SmpiVariant::kEasy:
            return 1;
        case SmpiVariant::kHard:
        case SmpiVariant::k106F:
            break;
    }
    return 2;
}

}  // namespace hacks::shinsou_mpi
