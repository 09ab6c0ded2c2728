#pragma once

#include "hacks/common/floor_start_bodies.h"
#include "hacks/cooperate/share_item/share_item.h"

namespace hacks {

// Menu "Cooperate" > "ShareItem" > "ShareItem-Short-Weapon". Its own rules are not built yet.
class VeyraHackShareItemShortWeapon
    : public hack::ProfiledHack<VeyraHackShareItemShortWeapon, VeyraHackShareItemShort> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "ShareItem-Short-Weapon", .version = "1.1.8", .dungeons = {game::kDungeonUraHakuja},
        .alwaysNetworked = kShareItemNetwork
    };

    void Cds1House() override { hacks::FillSection7RowsWith10(); }
};

}  // namespace hacks
