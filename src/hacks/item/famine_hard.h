#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Item" > "Famine" > "FamineHard". Its own rules are not built yet.
class VeyraHackFamineHard : public hack::ProfiledHack<VeyraHackFamineHard, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "FamineHard", .version = "1.0.1", .dungeons = game::kDungeonGroupC
    };
};

}  // namespace hacks
