#pragma once

#include <string>

#include "hacks/common/floor_start_bodies.h"
#include "hack/shared_answers.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Support" > "ShibariHojo" > "ShibariHojoShoumen". Its own rules are not built yet.
class VeyraHackShibariHojoShoumen : public hack::VeyraHackNormalHackBase {
public:
    std::string GetHackName() const override;
    bool UseSwitch(hack::HackSwitch n) const override { return hack::kSwitches8.Has(n); }
    std::string GetVersion() const override { return hack::kVersion1_0_6; }
    int AddHaveItem() override { return hacks::AddIdentifiedItem(73); }
};

}  // namespace hacks
