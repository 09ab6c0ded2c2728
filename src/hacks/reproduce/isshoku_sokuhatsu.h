#pragma once

#include "hacks/common/floor_start_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Reproduce" > "Kovra" > "IsshokuSokuhatsu". Its own rules are not built yet.
class VeyraHackIsshokuSokuhatsu : public hack::ProfiledHack<VeyraHackIsshokuSokuhatsu, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "IsshokuSokuhatsu", .version = "1.0.7", .dungeons = {game::kDungeonUraHakuja}
    };

    void Cds1House() override { hacks::FillSection7RowsWith10(); }
};

}  // namespace hacks
