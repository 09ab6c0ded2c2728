#pragma once

#include <cstdint>
#include <string>

#include "hack/shared_answers.h"
#include "hack/sub_window_message_control.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Monster" > "ChaoticMP+". Its own rules are not built yet.
class VeyraHackChaoticMP : public hack::VeyraHackNormalHackBase {
public:
    std::string GetHackName() const override;
    bool UseSwitch(hack::HackSwitch n) const override { return hack::kSwitches7_8_11.Has(n); }
    std::string GetVersion() const override { return hack::kVersion1_0_9; }
    bool CanPlayDungeon(std::uint8_t type) const override { return hack::kDungeons16.Has(type); }
    int GetTsuboGouseiMode() const override { return hack::kTsuboGouseiMode3; }

    // The lines of the hack information window.
    hack::VeyraHackSubWindowMessageControl eventMessages;
};

}  // namespace hacks
