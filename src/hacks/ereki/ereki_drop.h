#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Ereki" > "ErekiDrop" > "ErekiDrop". Its own rules are not built yet.
class VeyraHackErekiDrop : public hack::ProfiledHack<VeyraHackErekiDrop, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "ErekiDrop", .version = "1.0.7", .dungeons = game::kDungeonGroupB
    };
};

}  // namespace hacks
