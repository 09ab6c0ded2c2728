#pragma once

// IsshokuSokuhatsu. Each file holds one share of its rules:
//
// isshoku_sokuhatsu.cpp: the status cache, the monster hook, the floor jump, the floor-start patches.
// isshoku_sokuhatsu_pop.cpp: the monster, trap and item tables.

#include "hacks/common/floor_start_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Reproduce" > "Kovra" > "IsshokuSokuhatsu".
class VeyraHackIsshokuSokuhatsu : public hack::ProfiledHack<VeyraHackIsshokuSokuhatsu, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "IsshokuSokuhatsu", .version = "1.0.7", .dungeons = {game::kDungeonUraHakuja}
    };

    void Cds1House() override { hacks::FillSection7RowsWith10(); }

    // isshoku_sokuhatsu.cpp

    // isshoku_sokuhatsu_pop.cpp
    void SetMonsterPopControlData() override;
    void SetTrapPopControlData() override;
    void SetItemPopControlData() override;
};

}  // namespace hacks
