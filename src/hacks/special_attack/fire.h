#pragma once

#include <cstdint>
#include <string>

#include "hacks/common/floor_start_bodies.h"
#include "hack/shared_answers.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "SpecialAttack" > "Fire" > "Fire". Its own rules are not built yet.
class VeyraHackFire : public hack::VeyraHackNormalHackBase {
public:
    std::string GetHackName() const override;
    bool CanPlayDungeon(std::uint8_t type) const override { return hack::kDungeons15_16_18_23_27To31_33.Has(type); }
    void Cds1MonsterStatus() override { hacks::ClearDropTypes181To183And286To288(monsterStatus); }
};

}  // namespace hacks
