#pragma once

#include <cstdint>
#include <string>

#include "hack/shared_answers.h"
#include "hacks/special_attack/freezer.h"

namespace hacks {

// Menu "SpecialAttack" > "Freezer" > "Freezer2". Its own rules are not built yet.
class VeyraHackFreezer2 : public VeyraHackFreezer {
public:
    std::string GetHackName() const override;
    std::string GetVersion() const override { return hack::kVersion1_0_8; }
    bool CanPlayDungeon(std::uint8_t type) const override { return hack::kDungeons16.Has(type); }

    // The experience value written into one monster kind's status, by which its monsters are recognised.
    std::uint16_t experienceMark = 3150;
};

}  // namespace hacks
