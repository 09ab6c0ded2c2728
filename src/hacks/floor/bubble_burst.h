#pragma once

#include <cstdint>
#include <string>

#include "hack/shared_answers.h"
#include "hack/veyra_hack.h"

namespace hacks {

// The common base of its family; no menu entry of its own.
class VeyraHackBubbleBurstBase : public hack::VeyraHackNormalHackBase {
};

// Menu "Floor" > "BubbleBurst" > "BubbleBurst". Its own rules are not built yet.
class VeyraHackBubbleBurst : public VeyraHackBubbleBurstBase {
public:
    std::string GetHackName() const override;
    bool UseSwitch(hack::HackSwitch n) const override { return hack::kSwitches7_8_10_11.Has(n); }
    std::string GetVersion() const override { return hack::kVersion1_0_14; }
    bool CanPlayDungeon(std::uint8_t type) const override { return hack::kDungeons16.Has(type); }
};

// Menu "Floor" > "BubbleBurst" > "BubbleBurstPrototype". Its own rules are not built yet.
class VeyraHackBubbleBurstPrototype : public VeyraHackBubbleBurstBase {
public:
    std::string GetHackName() const override;
    bool UseSwitch(hack::HackSwitch n) const override { return hack::kSwitches7_8_10_11.Has(n); }
    std::string GetVersion() const override { return hack::kVersion1_0_4; }
    bool CanPlayDungeon(std::uint8_t type) const override { return hack::kDungeons16.Has(type); }
};

}  // namespace hacks
