#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Seal/Resonance" > "NoSeal" > "NoSeal". Its own rules are not built yet.
class VeyraHackNoSeal : public hack::ProfiledHack<VeyraHackNoSeal, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{.name = "NoSeal", .version = "1.0.9", .dungeons = game::kDungeonGroupB};
};

}  // namespace hacks
