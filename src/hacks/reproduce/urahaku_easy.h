#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Reproduce" > "Veyra" > "UrahakuEasy".
class VeyraHackUrahakuEasy : public hack::ProfiledHack<VeyraHackUrahakuEasy, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "UrahakuEasy", .version = "1.0.3", .dungeons = {game::kDungeonUraHakuja}
    };

    // Dungeon type 15's item rows.
    void SetItemPopControlData() override;
};

}  // namespace hacks
