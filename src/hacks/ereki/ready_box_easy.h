#pragma once

#include "hacks/common/floor_start_bodies.h"
#include "hacks/ereki/ready_box.h"

namespace hacks {

// Menu "Ereki" > "ReadyBox" > "ReadyBoxEasy". Its own rules are not built yet.
class VeyraHackReadyBoxEasy : public hack::ProfiledHack<VeyraHackReadyBoxEasy, VeyraHackReadyBox> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "ReadyBoxEasy", .version = "1.0.6", .dungeons = {game::kDungeonKotsushin}
    };

    void Cds1MonsterSetting() override { hacks::WriteGameSeqRoutine1ByFloor(); }
    void Cds1MonsterAttack() override { hacks::WriteChrRoutine3495With370(); }
};

}  // namespace hacks
