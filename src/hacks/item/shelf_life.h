#pragma once

#include "hacks/common/floor_start_bodies.h"
#include "hacks/common/pop_data_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Item" > "ShelfLife". Its own rules are not built yet.
class VeyraHackShelfLife : public hack::ProfiledHack<VeyraHackShelfLife, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "ShelfLife", .version = "1.0.4", .dungeons = game::kDungeonGroupA
    };

    void SetMonsterPopControlData() override { hacks::SetMonsterPopDataPotMonstersAtLeast5(monsterPop); }
    void Cds1Map() override { hacks::SetSecondCountPairTo10And11(); }
};

}  // namespace hacks
