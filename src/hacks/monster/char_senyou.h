#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Monster" > "CharSenyou". Its own rules are not built yet.
class VeyraHackCharSenyou : public hack::ProfiledHack<VeyraHackCharSenyou, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "CharSenyou", .version = "1.0.1", .dungeons = game::kDungeonGroupC
    };
};

}  // namespace hacks
