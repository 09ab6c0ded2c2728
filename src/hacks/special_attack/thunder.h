#pragma once

#include <cstdint>
#include <string>

#include "hack/shared_answers.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "SpecialAttack" > "Thunder". Its own rules are not built yet.
class VeyraHackThunder : public hack::VeyraHackNormalHackBase {
public:
    std::string GetHackName() const override;
    bool UseSwitch(hack::HackSwitch n) const override { return hack::kSwitches5_7_8.Has(n); }
    std::string GetVersion() const override { return hack::kVersion1_0_7; }
    bool CanPlayDungeon(std::uint8_t type) const override { return hack::kDungeons15_16.Has(type); }
};

}  // namespace hacks
