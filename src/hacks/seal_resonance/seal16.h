#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Seal/Resonance" > "Seal16". Its own rules are not built yet.
class VeyraHackSeal16 : public hack::ProfiledHack<VeyraHackSeal16, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{.name = "Seal16", .version = "1.0.4", .dungeons = game::kDungeonGroupB};
};

}  // namespace hacks
