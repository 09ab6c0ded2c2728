#pragma once

// The ShareItemHard pair: no shared equipment; what the own dungeon lacks
// comes through the send pot.

#include "hacks/common/share_item_base.h"
#include "hack/hack_profile.h"

namespace hacks {

// The pair's share id: dungeon type * 100 + 4124, the same on both sides.
inline constexpr hack::AlwaysNetworked kShareItemHardNetwork = hack::NetworkedFamily(4124);

class VeyraHackShareItemHard : public VeyraHackShareItemBase {};

}  // namespace hacks
