#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Reproduce" > "Veyra" > "HakuzyaHard".
class VeyraHackHakuzyaHard : public hack::ProfiledHack<VeyraHackHakuzyaHard, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "HakuzyaHard", .version = "1.0.3", .dungeons = {game::kDungeonHakuja}
    };

    // Dungeon type 16's item rows.
    void SetItemPopControlData() override;
};

}  // namespace hacks
