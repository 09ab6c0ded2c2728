#pragma once

#include "hacks/common/floor_start_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Cooperate" > "ShareItem" > "ShareItem-Short-Weapon". Its own rules are not built yet.
class VeyraHackShareItemShortWeapon
    : public hack::ProfiledHack<VeyraHackShareItemShortWeapon, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "ShareItem-Short-Weapon", .version = "1.1.8", .dungeons = {game::kDungeonUraHakuja}
    };

    void Cds1House() override { hacks::FillSection7RowsWith10(); }
};

}  // namespace hacks
