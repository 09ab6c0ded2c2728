#pragma once

#include <string>

#include "hack/shared/pop_data_bodies.h"
#include "hack/shared/shared_answers.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Reproduce" > "Other" > "Readjustment". Its own rules are not built yet.
class VeyraHackReadjustment : public hack::VeyraHackNormalHackBase {
public:
    std::string GetHackName() const override;
    bool UseSwitch(hack::HackSwitch n) const override { return hack::kSwitches7_8_12.Has(n); }
    void SetItemPopControlData() override { hack::SetItemPopDataType15Without399(itemPop); }
    void SetMonsterHousePopData() override { hack::SetHousePopDataReadjustment(housePop); }
};

// Menu "Reproduce" > "Other" > "ReadjustmentHard". Its own rules are not built yet.
class VeyraHackReadjustmentHard : public VeyraHackReadjustment {
public:
    std::string GetHackName() const override;
};

}  // namespace hacks
