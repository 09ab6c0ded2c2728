#pragma once

// The ShareState pair: as ShareItem, and the heroes share their status
// conditions.

#include <array>
#include <cstdint>

#include "hacks/common/share_item_base.h"
#include "hack/hack_profile.h"

namespace hacks {

// The pair's share id: dungeon type * 100 + 4126, the same on both sides.
inline constexpr hack::AlwaysNetworked kShareStateNetwork = hack::NetworkedFamily(4126);
// The hero's u16 status counters +400 to +444, every even offset.
inline constexpr auto kShareStateIds = [] {
    std::array<std::uint16_t, 23> ids{};
    for (std::size_t i = 0; i < ids.size(); ++i) ids[i] = static_cast<std::uint16_t>(400 + 2 * i);
    return ids;
}();

class VeyraHackShareState : public VeyraHackShareItemBase {};

}  // namespace hacks
