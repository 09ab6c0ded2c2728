#pragma once

#include <cstdint>
#include <string>

#include "hack/shared_answers.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Reproduce" > "Kovra" > "Naraku". Its own rules are not built yet.
class VeyraHackNaraku : public hack::VeyraHackNormalHackBase {
public:
    std::string GetHackName() const override;
    bool UseSwitch(hack::HackSwitch n) const override { return hack::kSwitches7_8_11.Has(n); }
    std::uint8_t CheckStatusFlags() const override { return hack::kStatusRepairsWithoutBit1; }
    std::string GetVersion() const override { return hack::kVersion1_0_14; }
    bool CanPlayDungeon(std::uint8_t type) const override { return hack::kDungeons16.Has(type); }
};

}  // namespace hacks
