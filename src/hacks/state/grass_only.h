#pragma once

#include "hacks/common/floor_start_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "State" > "GrassOnly" > "GrassOnly". Its own rules are not built yet.
class VeyraHackGrassOnly : public hack::ProfiledHack<VeyraHackGrassOnly, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "GrassOnly", .version = "1.0.3", .dungeons = game::kDungeonGroupA,
        .switches = hack::kDefaultSwitches | hack::kWorkAreaBit40
    };

    void Cds1Map() override { hacks::SetSecondCountPairTo10And11(); }
    void Cds1MonsterStatus() override { hacks::ClearDropTypes181To183And259To264And286To288(monsterStatus); }
};

}  // namespace hacks
