#pragma once

#include <cstdint>
#include <string>

#include "hacks/common/pop_data_bodies.h"
#include "hack/shared_answers.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Floor" > "MeienX10". Its own rules are not built yet.
class VeyraHackMeienX10 : public hack::VeyraHackNormalHackBase {
public:
    std::string GetHackName() const override;
    bool UseSwitch(hack::HackSwitch n) const override { return hack::kSwitches8.Has(n); }
    std::string GetVersion() const override { return hack::kVersion1_0_2; }
    bool CanPlayDungeon(std::uint8_t type) const override { return hack::kDungeons23.Has(type); }
    void SetItemPopControlData() override { hacks::SetItemPopDataWithout182(itemPop); }
};

}  // namespace hacks
