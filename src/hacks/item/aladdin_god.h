#pragma once

#include "hacks/common/floor_start_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Item" > "ArajinGod" > "ArajinGod". Its own rules are not built yet.
class VeyraHackAladdinGod : public hack::ProfiledHack<VeyraHackAladdinGod, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "ArajinGod", .version = "1.0.13", .dungeons = {game::kDungeonUraHakuja},
        .switches = hack::kDefaultSwitches | hack::kWorkAreaBit10, .statusRepairs = hack::kStatusRepairsWithoutBit1
    };

    void Cds1MonsterSetting() override { hacks::ClearFloorByte15BC(); }

    // ---- aladdin_god.cpp: the fields, the floor timing, rewards and penalties, the object hooks.

    // ---- aladdin_god_tables.cpp: the floor-start and new-turn tables and patches.
};

}  // namespace hacks
