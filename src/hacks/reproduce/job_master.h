#pragma once

#include <string>
#include <array>
#include <cstdint>

#include "hacks/common/floor_start_bodies.h"
#include "hack/shared_answers.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Reproduce" > "Other" > "JobMaster". Its own rules are not built yet.
class VeyraHackJobMaster : public hack::VeyraHackNormalHackBase {
public:
    std::string GetHackName() const override;
    bool UseSwitch(hack::HackSwitch n) const override { return hack::kSwitches5_7_8_11.Has(n); }
    bool CanPlayDungeon(std::uint8_t type) const override { return hack::kDungeons15_16_23_27To29.Has(type); }
    hack::SubWindowSize GetSubWindowSize() const override { return hack::kSubWindow30x10; }

    // The latest job event, shown at the end of the information text.
    std::string eventText;
    // One per consumable custom item: 1 once the heroine used it.
    std::array<std::uint8_t, 12> itemUsedFlags{};
    void Cds1Trap() override { hacks::SetTrapsField10To100(hacks::kTrapKind17); }
    void ChangeHigi() override { hacks::ClearAllHigiAtStart(); }
};

}  // namespace hacks
