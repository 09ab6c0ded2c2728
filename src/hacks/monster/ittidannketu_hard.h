#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Monster" > "IttidannketuHard" > "IttidannketuHard". Its own rules are not built yet.
class VeyraHackIttidannketuHard : public hack::ProfiledHack<VeyraHackIttidannketuHard, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "IttidannketuHard", .version = "1.0.4", .dungeons = {game::kDungeonIttidannketu}
    };
};

}  // namespace hacks
