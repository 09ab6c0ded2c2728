#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Limit" > "TimeLimit". Its own rules are not built yet.
class VeyraHackTimeLimit : public hack::ProfiledHack<VeyraHackTimeLimit, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "TimeLimit", .version = "1.0.2", .dungeons = game::kHakujaAndUraHakuja
    };
};

}  // namespace hacks
