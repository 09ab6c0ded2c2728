#pragma once

#include <cstdint>
#include <string>

#include "hacks/common/floor_start_bodies.h"
#include "hack/shared_answers.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "SameProbability" > "SameProbability" > "SameProbabilityHard". Its own rules are not built yet.
class VeyraHackSameProbabilityHard : public hack::VeyraHackNormalHackBase {
public:
    std::string GetHackName() const override;
    std::string GetVersion() const override { return hack::kVersion1_0_3; }
    bool CanPlayDungeon(std::uint8_t type) const override { return hack::kDungeons15_16_23_27To31.Has(type); }
    void Cds1Trap() override { hacks::SetTrapsField10To100(hacks::kTrapKind17); }
};

}  // namespace hacks
