#pragma once

#include <cstdint>
#include <string>

#include "hacks/common/floor_start_bodies.h"
#include "hack/shared_answers.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Reproduce" > "Kovra" > "OugiSaishokuShugi". Its own rules are not built yet.
class VeyraHackOugiSaishokuShugi : public hack::VeyraHackNormalHackBase {
public:
    std::string GetHackName() const override;
    bool UseSwitch(hack::HackSwitch n) const override { return hack::kSwitches7_8_11.Has(n); }
    std::string GetVersion() const override { return hack::kVersion1_0_5; }
    bool CanPlayDungeon(std::uint8_t type) const override { return hack::kDungeons15_16_23_27To29.Has(type); }
    void Cds1MonsterStatus() override { hacks::ClearDropTypes181To183And259To264And286To288(monsterStatus); }
};

}  // namespace hacks
