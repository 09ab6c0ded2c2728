#pragma once

#include "hacks/common/floor_start_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "State" > "GrassOnly" > "GrassOnlyHard". Its own rules are not built yet.
class VeyraHackGrassOnlyHard : public hack::ProfiledHack<VeyraHackGrassOnlyHard, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "GrassOnlyHard", .version = "1.0.3", .dungeons = game::kDungeonGroupA,
        .switches = hack::kDefaultSwitches | hack::kWorkAreaBit40
    };

    void Cds1Map() override { hacks::SetSecondCountPairTo10And11(); }
};

}  // namespace hacks
