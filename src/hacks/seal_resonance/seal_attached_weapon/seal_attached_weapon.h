#pragma once

#include "hacks/common/pop_data_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Seal/Resonance" > "SealAttachedWeapon" > "SealAttachedWeapon". Its own rules are not built yet.
class VeyraHackSealAttachedWeapon
    : public hack::ProfiledHack<VeyraHackSealAttachedWeapon, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "SealAttachedWeapon", .version = "1.0.4", .dungeons = game::kHakujaAndUraHakuja
    };

    void SetTrapPopControlData() override { hacks::SetTrapPopDataWithout17(trapPop); }
};

}  // namespace hacks
