#pragma once

#include <cstdint>
#include <string>

#include "hack/shared_answers.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Reproduce" > "Veyra" > "UraHakuja2". Its own rules are not built yet.
class VeyraHackUraHakuja2 : public hack::VeyraHackNormalHackBase {
public:
    std::string GetHackName() const override;
    bool UseSwitch(hack::HackSwitch n) const override { return hack::kSwitches1_7_8.Has(n); }
    std::string GetVersion() const override { return hack::kVersion1_0_3; }
    bool CanPlayDungeon(std::uint8_t type) const override { return hack::kDungeons16.Has(type); }
};

}  // namespace hacks
