#pragma once

// The Readjustment pair: Readjustment and ReadjustmentHard derived from it.
// Each file holds one share of the two classes' rules:
//
// readjustment_setup.cpp: identity, custom items and traps, the floor, hero and technique rules.
// readjustment_attacks.cpp: monster attacks.

#include "hacks/common/pop_data_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Reproduce" > "Other" > "Readjustment". Its own rules are not built yet.
class VeyraHackReadjustment : public hack::ProfiledHack<VeyraHackReadjustment, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "Readjustment", .switches = hack::kDefaultSwitches | hack::kBlankScriptRanges
    };

    void SetItemPopControlData() override { hacks::SetItemPopDataType15Without399(itemPop); }
    void SetMonsterHousePopData() override { hacks::SetHousePopDataReadjustment(housePop); }

    // readjustment_setup.cpp

    // readjustment_attacks.cpp
};

// Menu "Reproduce" > "Other" > "ReadjustmentHard". Its own rules are not built yet.
class VeyraHackReadjustmentHard : public hack::ProfiledHack<VeyraHackReadjustmentHard, VeyraHackReadjustment> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "ReadjustmentHard", .switches = hack::kDefaultSwitches | hack::kBlankScriptRanges
    };

    // readjustment_setup.cpp

    // readjustment_attacks.cpp
};

}  // namespace hacks
