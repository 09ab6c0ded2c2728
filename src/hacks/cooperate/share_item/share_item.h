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

// ShareItem-Weapon and ShareItem-Shield: weights and item tables by dungeon
// type, 16 or 31; nothing written in another type.
class VeyraHackShareItemNormal : public VeyraHackShareItem {};

// ShareItem-Short-Weapon and ShareItem-Short-Shield: dungeon type 16 with
// the monsters of type 15 and a jump to floor 99 from floor 30 on.
class VeyraHackShareItemShort : public VeyraHackShareItem {
public:
    // The floor number's own count pairs with the fourth pair 5 and 9.
    void Cds1Map() override;
    void Cds1House() override;
    // A floor change from current floor 30 or deeper goes to floor number 99.
    Mask ObjConvertDungeonState(ObjView obj, GameAddress objAddress) override;
    // Type 15's monsters, none on floors 31-99, rows ending on floor 30
    // stretched to 99.
    void SetMonsterPopControlData() override;
};

}  // namespace hacks
