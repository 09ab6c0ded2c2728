#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Seal/Resonance" > "SpecialResonance". Its own rules are not built yet.
class VeyraHackSpecialResonance : public hack::ProfiledHack<VeyraHackSpecialResonance, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{.name = "SpecialResonance", .version = "1.0.6"};
};

}  // namespace hacks
