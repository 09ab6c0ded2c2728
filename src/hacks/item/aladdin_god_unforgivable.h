#pragma once

#include "hacks/common/floor_start_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Item" > "ArajinGod" > "ArajinGodUnforgivable". Its own rules are not built yet.
class VeyraHackAladdinGodUnforgivable
    : public hack::ProfiledHack<VeyraHackAladdinGodUnforgivable, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "ArajinGodUnforgivable", .version = "1.0.3", .dungeons = {game::kDungeonUraHakuja},
        .switches = hack::kDefaultSwitches | hack::kWorkAreaBit10, .statusRepairs = hack::kStatusRepairsWithoutBit1
    };

    void Cds1MonsterSetting() override { hacks::ClearFloorByte15BC(); }

    // ---- aladdin_god.cpp

    // ---- aladdin_god_tables.cpp
};

}  // namespace hacks
