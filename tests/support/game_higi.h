#pragma once

// The hero's technique flags as the simulated game holds them.

#include <algorithm>
#include <cstdint>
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

// Technique ids 256-333 whose bit the game holds, in ascending order.
inline std::vector<std::uint16_t> GameTechniques(Memory& memory) {
    const game::HigiFlags flags = GameHigiFlags(memory);
    std::vector<std::uint16_t> ids;
    for (std::uint16_t id = game::kFirstFlaggedHigi; id <= game::kLastFlaggedHigi; ++id) {
        if (game::HasHigiFlag(flags, id)) ids.push_back(id);
    }
    return ids;
}
// The game holds exactly these techniques of 256-333 (other bits cleared).
inline void SetGameTechniques(Memory& memory, const std::vector<std::uint16_t>& ids) {
    game::HigiFlags flags{};
    for (const std::uint16_t id : ids) game::ChangeHigiFlag(flags, id, game::HigiFlagOp::kSet);
    SetGameHigiFlags(memory, flags);
}

}  // namespace sim
