#pragma once

#include "hacks/common/floor_start_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Cooperate" > "ShareFloorTimeLimit". Its own rules are not built yet.
class VeyraHackShareFloorTimeLimit : public hack::ProfiledHack<VeyraHackShareFloorTimeLimit> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "ShareFloorTimeLimit", .version = "1.1.3", .dungeons = game::kDungeonGroupA,
        .switches = hack::kDefaultSwitches | hack::kMonsterListFromGame
    };

    void Cds1MonsterSetting() override { hacks::ClearFloorByte15BC(); }
    void Cds1House() override { hacks::SetSection7RowsOnFloors1To20(); }
};

}  // namespace hacks
