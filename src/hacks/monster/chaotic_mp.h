#pragma once

#include "hack/sub_window_message_control.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Monster" > "ChaoticMP+". Its own rules are not built yet.
class VeyraHackChaoticMP : public hack::ProfiledHack<VeyraHackChaoticMP, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "ChaoticMP+", .version = "1.0.9", .dungeons = {game::kDungeonUraHakuja},
        .switches = hack::kDefaultSwitches | hack::kSealBonusOnNewTurn, .tsuboMerge = game::TsuboMergeMode::kEmptyIfFits
    };

    // The lines of the hack information window.
    hack::VeyraHackSubWindowMessageControl eventMessages;
};

}  // namespace hacks
