#pragma once

#include <cstdint>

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
class VeyraHackNightmareMP : public hack::ProfiledHack<VeyraHackNightmareMP, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "NightmareMP", .dungeons = {game::kDungeonUraHakuja}, .subWindow = {30, 10},
        .tsuboMerge = game::TsuboMergeMode::kEmptyIfFits
    };

    NightmareCurse curse;
    std::int32_t trapFloor = 0;
    std::int32_t trapCounter = 0;
};

}  // namespace hacks
