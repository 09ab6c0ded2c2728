#pragma once

#include <string>

#include "hacks/common/pop_data_bodies.h"
#include "hack/shared_answers.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Reproduce" > "Other" > "Readjustment". Its own rules are not built yet.
class VeyraHackReadjustment : public hack::VeyraHackNormalHackBase {
public:
    std::string GetHackName() const override;
    bool UseSwitch(hack::HackSwitch n) const override { return hack::kSwitches7_8_12.Has(n); }
    void SetItemPopControlData() override { hacks::SetItemPopDataType15Without399(itemPop); }
    void SetMonsterHousePopData() override { hacks::SetHousePopDataReadjustment(housePop); }
};

// Menu "Reproduce" > "Other" > "ReadjustmentHard". Its own rules are not built yet.
class VeyraHackReadjustmentHard : public VeyraHackReadjustment {
public:
    std::string GetHackName() const override;
};

}  // namespace hacks
