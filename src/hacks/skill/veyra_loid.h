#pragma once

#include "hacks/common/floor_start_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Skill" > "VeyraLoid". Its own rules are not built yet.
class VeyraHackVeyraLoid : public hack::ProfiledHack<VeyraHackVeyraLoid, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "VeyraLoid", .version = "1.0.9", .dungeons = {game::kDungeonUraHakuja},
        .switches = hack::kDefaultSwitches | hack::kWorkAreaBit40
    };

    void Cds1MonsterStatus() override { hacks::SetInfernoDropsAndSleep(monsterStatus); }
};

}  // namespace hacks
