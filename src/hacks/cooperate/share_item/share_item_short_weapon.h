#pragma once

#include "hacks/cooperate/share_item/share_item.h"

namespace hacks {

// Menu "Cooperate" > "ShareItem" > "ShareItem-Short-Weapon".
class VeyraHackShareItemShortWeapon
    : public hack::ProfiledHack<VeyraHackShareItemShortWeapon, VeyraHackShareItemShort> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "ShareItem-Short-Weapon", .version = "1.1.8", .dungeons = {game::kDungeonUraHakuja},
        .alwaysNetworked = kShareItemNetwork
    };

    // share_item.cpp: the weapon side of type 16.
    void Cds1Item() override;
    void SetItemPopControlData() override;
};

}  // namespace hacks
