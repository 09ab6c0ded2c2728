#pragma once

// The two-player ShareItem hacks: the weapon side finds no shields, the
// shield side no weapons.

#include "hacks/common/share_item_base.h"
#include "hack/hack_profile.h"

namespace hacks {

// The share id of the ShareItem hacks: dungeon type << 16 plus the menu index.
inline constexpr hack::AlwaysNetworked kShareItemNetwork{.idPerDungeonType = 1 << 16,
                                                         .idOffset = hack::kIdOffsetMenuIndex};

class VeyraHackShareItem : public VeyraHackShareItemBase {};

// ShareItem-Weapon and ShareItem-Shield.
class VeyraHackShareItemNormal : public VeyraHackShareItem {};

// ShareItem-Short-Weapon and ShareItem-Short-Shield.
class VeyraHackShareItemShort : public VeyraHackShareItem {};

}  // namespace hacks
