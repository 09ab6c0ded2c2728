#pragma once

#include "hacks/common/floor_start_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Ereki" > "ReadyBox" > "ReadyBox". Its own rules are not built yet.
class VeyraHackReadyBox : public hack::ProfiledHack<VeyraHackReadyBox, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "ReadyBox", .version = "1.0.8", .dungeons = {game::kDungeonKotsushin}
    };

    void Cds1MonsterSetting() override { hacks::WriteGameSeqRoutine1ByFloor(); }
    void Cds1MonsterAttack() override { hacks::WriteChrRoutine3495With370(); }
};

}  // namespace hacks
