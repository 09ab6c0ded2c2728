#pragma once

#include <cstdint>

namespace hacks::shinsou_mpi {

enum class SmpiVariant : std::uint8_t { kNormal, kEasy, kHard, k106F };

}  // namespace hacks::shinsou_mpi
