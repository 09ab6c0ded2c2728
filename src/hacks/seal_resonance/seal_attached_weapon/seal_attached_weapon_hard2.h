#pragma once

#include "hacks/common/pop_data_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Seal/Resonance" > "SealAttachedWeapon" > "SealAttachedWeaponHard2". Its own rules are not built yet.
class VeyraHackSealAttachedWeaponHard2
    : public hack::ProfiledHack<VeyraHackSealAttachedWeaponHard2, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "SealAttachedWeaponHard2", .version = "1.0.6", .dungeons = game::kHakujaAndUraHakuja
    };

    void SetTrapPopControlData() override { hacks::SetTrapPopDataWithout17(trapPop); }
};

}  // namespace hacks
