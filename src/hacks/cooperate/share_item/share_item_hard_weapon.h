#pragma once

#include "hacks/common/pop_data_bodies.h"
#include "hacks/cooperate/share_item/share_item_hard.h"

namespace hacks {

// Menu "Cooperate" > "ShareItemHard" > "ShareItemHard-Weapon". Its own rules are not built yet.
class VeyraHackShareItemHardWeapon
    : public hack::ProfiledHack<VeyraHackShareItemHardWeapon, VeyraHackShareItemHard> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "ShareItemHard-Weapon", .version = "1.1.4", .dungeons = {game::kDungeonUraHakuja},
        .alwaysNetworked = kShareItemHardNetwork
    };

    void SetMonsterPopControlData() override { hacks::SetMonsterPopDataPotMonstersAtLeast5(monsterPop); }
};

}  // namespace hacks
