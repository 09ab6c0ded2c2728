#pragma once

#include <cstdint>
#include <string>

#include "hacks/common/floor_start_bodies.h"
#include "hack/shared_answers.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "SameProbability" > "AllItemMinusHigiErekiHard" > "AllItemMinusHigiErekiHard (ErekiShop)". Its own
// rules are not built yet.
class VeyraHackAllItemMinusHigiErekiHard_es : public hack::VeyraHackNormalHackBase {
public:
    std::string GetHackName() const override;
    std::string GetVersion() const override { return hack::kVersion1_0_8; }
    bool CanPlayDungeon(std::uint8_t type) const override { return hack::kDungeons15_16_23_27To29.Has(type); }
    void Cds3MonsterAttack() override { hacks::RandomizeChrStaffKinds(); }
};

}  // namespace hacks
