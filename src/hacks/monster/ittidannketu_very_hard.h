#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Monster" > "IttidannketuHard" > "IttidannketuVeryHard". Its own rules are not built yet.
class VeyraHackIttidannketuVeryHard
    : public hack::ProfiledHack<VeyraHackIttidannketuVeryHard, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "IttidannketuVeryHard", .version = "1.0.10", .dungeons = {game::kDungeonIttidannketu}
    };
};

}  // namespace hacks
