#pragma once

#include <cstdint>
#include <string>

#include "hacks/common/floor_start_bodies.h"
#include "hack/shared_answers.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Reproduce" > "Other" > "OomedamaFC". Its own rules are not built yet.
class VeyraHackOomedamaFC : public hack::VeyraHackNormalHackBase {
public:
    std::string GetHackName() const override;
    bool UseSwitch(hack::HackSwitch n) const override { return hack::kSwitches7_8_11.Has(n); }
    std::string GetVersion() const override { return hack::kVersion1_0_20; }
    bool CanPlayDungeon(std::uint8_t type) const override { return hack::kDungeons16.Has(type); }
    int GetTsuboGouseiMode() const override { return hack::kTsuboGouseiMode2; }
    void Cds1Trap() override { hacks::SetTrapsField10To100(hacks::kTrapKind17); }
    void Cds1House() override { housePop.WriteHouses(); }
};

}  // namespace hacks
