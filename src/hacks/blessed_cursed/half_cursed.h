#pragma once

#include <cstdint>
#include <string>

#include "hack/shared_answers.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Blessed/Cursed" > "HalfCursed". Its own rules are not built yet.
class VeyraHackHalfCursed : public hack::VeyraHackNormalHackBase {
public:
    std::string GetHackName() const override;
    std::string GetVersion() const override { return hack::kVersion1_0_5; }
    bool CanPlayDungeon(std::uint8_t type) const override { return hack::kDungeons15_16_18_23_27To31_33.Has(type); }
};

}  // namespace hacks
