#pragma once

#include "hack/veyra_hack.h"
#include "hacks/item/aladdin_god.h"

namespace hacks {

// Menu "Item" > "ArajinGod" > "ArajinGodUnforgivable": ArajinGod with
// monster tables of its own.
class VeyraHackAladdinGodUnforgivable
    : public hack::ProfiledHack<VeyraHackAladdinGodUnforgivable, VeyraHackAladdinGod> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "ArajinGodUnforgivable", .version = "1.0.3", .dungeons = {game::kDungeonUraHakuja},
        .switches = hack::kDefaultSwitches | hack::kWorkAreaBit10, .statusRepairs = hack::kStatusRepairsWithoutBit1
    };

    // ---- aladdin_god.cpp

    // ---- aladdin_god_tables.cpp
    // Some levels of the families the base removes come back on chosen floors.
    void SetMonsterPopControlData() override;
};

}  // namespace hacks
