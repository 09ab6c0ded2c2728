#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Floor" > "106Floor". Its own rules are not built yet.
class VeyraHack106Floor : public hack::ProfiledHack<VeyraHack106Floor, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "106Floor", .version = "1.0.1", .dungeons = {game::kDungeonUraHakuja}
    };
};

}  // namespace hacks
