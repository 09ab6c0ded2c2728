#pragma once

#include "hacks/cooperate/share_item/share_item.h"

namespace hacks {

// Menu "Cooperate" > "ShareItem" > "ShareItem-Weapon".
class VeyraHackShareItemWeapon : public hack::ProfiledHack<VeyraHackShareItemWeapon, VeyraHackShareItemNormal> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "ShareItem-Weapon", .version = "1.1.9",
        .dungeons = {game::kDungeonUraHakuja, game::kDungeonIttidannketu}, .alwaysNetworked = kShareItemNetwork
    };

    // share_item.cpp: weights and tables of the weapon side.
    void Cds1Item() override;
    void SetItemPopControlData() override;
};

}  // namespace hacks
