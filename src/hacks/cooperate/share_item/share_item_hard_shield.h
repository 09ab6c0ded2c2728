#pragma once

#include "hacks/common/pop_data_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Cooperate" > "ShareItemHard" > "ShareItemHard-Shield". Its own rules are not built yet.
class VeyraHackShareItemHardShield
    : public hack::ProfiledHack<VeyraHackShareItemHardShield, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "ShareItemHard-Shield", .version = "1.1.4", .dungeons = {game::kDungeonUraHakuja}
    };

    void SetMonsterPopControlData() override { hacks::SetMonsterPopDataPotMonstersAtLeast5(monsterPop); }
};

}  // namespace hacks
