#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Reproduce" > "Veyra" > "YuugenOneManPlay". Its own rules are not built yet.
class VeyraHackYuugenOneManPlay : public hack::ProfiledHack<VeyraHackYuugenOneManPlay, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "YuugenOneManPlay", .version = "1.0.2", .dungeons = {game::kDungeonYuugen}
    };
};

}  // namespace hacks
