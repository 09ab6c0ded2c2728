#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Seal/Resonance" > "SealAttachedWeapon" > "SealAttachedWeapon2". Its own rules are not built yet.
class VeyraHackSealAttachedWeapon2
    : public hack::ProfiledHack<VeyraHackSealAttachedWeapon2, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "SealAttachedWeapon2", .version = "1.0.3", .dungeons = game::kHakujaAndUraHakuja
    };
};

}  // namespace hacks
