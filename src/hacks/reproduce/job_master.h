#pragma once

#include <string>
#include <array>
#include <cstdint>

#include "hacks/common/floor_start_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Reproduce" > "Other" > "JobMaster". Its own rules are not built yet.
class VeyraHackJobMaster : public hack::ProfiledHack<VeyraHackJobMaster, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "JobMaster", .dungeons = game::kDungeonGroupA,
        .switches = hack::kDefaultSwitches | hack::kWorkAreaBit40 | hack::kSealBonusOnNewTurn, .subWindow = {30, 10}
    };

    // The latest job event, shown at the end of the information text.
    std::string eventText;
    // One per consumable custom item: 1 once the heroine used it.
    std::array<std::uint8_t, 12> itemUsedFlags{};
    void Cds1Trap() override { hacks::SetTrapsField10To100(hacks::kTrapKind17); }
    void ChangeHigi() override { hacks::ClearAllHigiAtStart(); }
};

}  // namespace hacks
