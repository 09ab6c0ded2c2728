#pragma once

#include <cstdint>
#include <string>

#include "hack/shared_answers.h"
#include "hack/veyra_hack.h"

namespace hacks {

// The curse in force and the lines of the hack information window.
struct NightmareCurse {
    hack::InfoTextLines lines;
    std::int32_t lastTurnCount = 0;
    // 0 = no curse in force.
    std::int32_t effect = 0;
};

// Menu "Reproduce" > "Other" > "NightmareMP". Its own rules are not built yet.
class VeyraHackNightmareMP : public hack::VeyraHackNormalHackBase {
public:
    std::string GetHackName() const override;
    bool CanPlayDungeon(std::uint8_t type) const override { return hack::kDungeons16.Has(type); }
    int GetTsuboGouseiMode() const override { return hack::kTsuboGouseiMode3; }
    hack::SubWindowSize GetSubWindowSize() const override { return hack::kSubWindow30x10; }

    NightmareCurse curse;
    std::int32_t trapFloor = 0;
    std::int32_t trapCounter = 0;
};

}  // namespace hacks
