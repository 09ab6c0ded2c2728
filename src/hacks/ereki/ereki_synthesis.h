#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Ereki" > "ErekiDrop" > "ErekiSynthesis". Its own rules are not built yet.
class VeyraHackErekiSynthesis : public hack::ProfiledHack<VeyraHackErekiSynthesis, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "ErekiSynthesis", .version = "1.0.7", .dungeons = game::kDungeonGroupB
    };
};

}  // namespace hacks
