#pragma once

// The hero's technique flags as the simulated game holds them.

#include <algorithm>
#include <vector>

#include "game/data/higi.h"
#include "game/snapshot/snapshot_reader.h"
#include "support/sim_memory.h"

namespace sim {

inline game::HigiFlags GameHigiFlags(Memory& memory) {
    game::HigiFlags flags{};
    const std::vector<std::uint8_t> bytes = memory.Bytes(game::kHigiFlags.address, flags.size());
    std::copy(bytes.begin(), bytes.end(), flags.begin());
    return flags;
}
inline void SetGameHigiFlags(Memory& memory, const game::HigiFlags& flags) {
    memory.SetBytes(game::kHigiFlags.address, std::vector<std::uint8_t>(flags.begin(), flags.end()));
}

}  // namespace sim
