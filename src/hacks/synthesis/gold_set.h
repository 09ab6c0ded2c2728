#pragma once

#include <cstdint>
#include <string>

#include "hacks/common/floor_start_bodies.h"
#include "hack/shared_answers.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Synthesis" > "SpecialSynthesisPlus" > "GoldSet". Its own rules are not built yet.
class VeyraHackGoldSet : public hack::VeyraHackNormalHackBase {
public:
    std::string GetHackName() const override;
    std::string GetVersion() const override { return hack::kVersion1_0_4; }
    bool CanPlayDungeon(std::uint8_t type) const override { return hack::kDungeons15_16_23_27To31.Has(type); }
    void Cds1MonsterStatus() override { hacks::SetNoDropRate3Types181To183And286To288(monsterStatus); }
};

}  // namespace hacks
