#pragma once

#include <string>
#include <cstdint>

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Floor" > "Judgement". Its own rules are not built yet.
class VeyraHackJudgement : public hack::ProfiledHack<VeyraHackJudgement, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "Judgement", .dungeons = {game::kDungeonUraHakuja}, .subWindow = {12, 2}
    };

    bool isSpecialDefeated = false;
    bool isSpecialSeen = false;
    bool isWorkFlagSeen = false;
    bool isRewardPending = false;
    std::int32_t judgedFloor = 0;
    // 0 to 5.
    std::int32_t penaltyLevel = 0;
    // Stored into the hero's status counter at the next turn; 0 = none.
    std::int32_t pendingHeroStatus = 0;
    bool isFreshlySelected = false;
    std::string lastEventText;
    // 0 undecided on this floor, 1 special-monster routine written, 2 game routine restored.
    std::int32_t routineState = 0;
};

}  // namespace hacks
