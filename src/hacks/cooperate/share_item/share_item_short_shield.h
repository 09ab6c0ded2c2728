/*
 * Sets up the shield side of the short game, adding weights, item rows and a drop change to the
 * map, floor-jump and monster hooks of VeyraHackShareItemShort.
 */
#pragma once

#include "hacks/common/floor_start_bodies.h"
#include "hacks/cooperate/share_item/share_item.h"

namespace hacks {

// Menu "Cooperate" > "ShareItem" > "ShareItem-Short-Shield".
class VeyraHackShareItemShortShield
    : public hack::ProfiledHack<VeyraHackShareItemShortShield, VeyraHackShareItemShort> {
public:
    // For type 16 the share id is 16 * 65536 = 1048576 plus the menu index.
    static constexpr hack::HackProfile kProfile{
        .name = "ShareItem-Short-Shield", .version = "1.1.8", .dungeons = {game::kDungeonUraHakuja},
        .alwaysNetworked = kShareItemNetwork
    };

    // No base version is called here, unlike in ShareItemHard-Shield, so this one step is the
    // whole hook.
    void Cds1MonsterStatus() override { hacks::SetNoDropRate3Types181To183And286To288(monsterStatus); }
    // share_item.cpp: the shield side of type 16.
    void Cds1Item() override;
    void SetItemPopControlData() override;
};

}  // namespace hacks
