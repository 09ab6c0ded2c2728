#pragma once

#include "hacks/common/pop_data_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Seal/Resonance" > "SealAttachedWeapon" > "SealAttachedWeaponHard". Its own rules are not built yet.
class VeyraHackSealAttachedWeaponHard
    : public hack::ProfiledHack<VeyraHackSealAttachedWeaponHard, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "SealAttachedWeaponHard", .version = "1.0.5", .dungeons = game::kHakujaAndUraHakuja
    };

    void SetTrapPopControlData() override { hacks::SetTrapPopDataWithout17(trapPop); }
};

}  // namespace hacks
