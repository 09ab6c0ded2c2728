#pragma once

#include "hacks/common/floor_start_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Battle" > "DailyDungeon". Its own rules are not built yet.
class VeyraHackDailyDungeon : public hack::ProfiledHack<VeyraHackDailyDungeon> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "DailyDungeon", .version = "1.0.2", .dungeons = game::kDungeonGroupA
    };

    void Cds1House() override { hacks::SetSection7RowsOnFloors1To20(); }
};

}  // namespace hacks
