#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Reproduce" > "Veyra" > "YuugenHard". Its own rules are not built yet.
class VeyraHackYuugenHard : public hack::ProfiledHack<VeyraHackYuugenHard, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "YuugenHard", .version = "1.1.3", .dungeons = {game::kDungeonYuugen}
    };
};

}  // namespace hacks
