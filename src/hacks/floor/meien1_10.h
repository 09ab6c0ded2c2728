#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Floor" > "Meien1/10". Its own rules are not built yet.
class VeyraHackMeien1_10 : public hack::ProfiledHack<VeyraHackMeien1_10, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "Meien1/10", .version = "1.0.15", .dungeons = {game::kDungeonMeien}
    };
};

}  // namespace hacks
