#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Monster" > "GoldRush". Its own rules are not built yet.
class VeyraHackGoldRush : public hack::ProfiledHack<VeyraHackGoldRush, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "GoldRush", .version = "1.0.2", .dungeons = {game::kDungeonUraHakuja}
    };
};

}  // namespace hacks
