#pragma once

#include <cstdint>
#include <string>

#include "hacks/common/pop_data_bodies.h"
#include "hack/shared_answers.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Seal/Resonance" > "SealAttachedWeapon" > "SealAttachedWeaponHard2". Its own rules are not built yet.
class VeyraHackSealAttachedWeaponHard2 : public hack::VeyraHackNormalHackBase {
public:
    std::string GetHackName() const override;
    std::string GetVersion() const override { return hack::kVersion1_0_6; }
    bool CanPlayDungeon(std::uint8_t type) const override { return hack::kDungeons15_16.Has(type); }
    void SetTrapPopControlData() override { hacks::SetTrapPopDataWithout17(trapPop); }
};

}  // namespace hacks
