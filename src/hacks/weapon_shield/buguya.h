#pragma once

#include "hacks/common/floor_start_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Weapon/Shield" > "Buguya". Its own rules are not built yet.
class VeyraHackBuguya : public hack::ProfiledHack<VeyraHackBuguya, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "Buguya", .version = "1.0.4", .dungeons = {game::kDungeonUraHakuja},
        .switches = hack::kDefaultSwitches | hack::kWorkAreaBit40
    };

    void Cds1Trap() override { hacks::SetTrapsField10To100(hacks::kTrapKindsOfField10); }
};

}  // namespace hacks
