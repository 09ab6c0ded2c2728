#pragma once

// A Mission bonus or penalty in force as the floor start leaves it after the
// judgement, the streak rule done for the floor.

#include <cstdint>

#include "hacks/floor/mission/mission.h"

namespace sim {

enum class MissionRuleList { kBonus, kPenalty };

// The rule at the list index; the result is 3 for a bonus and 1 for a
// penalty unless `result` says otherwise.
inline hacks::mission::BonusPenalty& PutRuleInForce(hacks::VeyraHackMission& hack, MissionRuleList list,
                                                    std::int32_t index, std::int32_t result = 0) {
    hacks::mission::MissionControl& control = hack.control;
    const bool penalty = list == MissionRuleList::kPenalty;
    hacks::mission::BonusPenalty& rule = penalty ? control.PenaltyAt(index) : control.BonusAt(index);
    (penalty ? control.lastPenaltyIndex : control.lastBonusIndex) = index;
    hack.floorResult = result != 0 ? result : penalty ? hacks::mission::kFailed : hacks::mission::kSucceeded;
    hack.streakHpApplied = 1;
    control.TakeRule(rule);
    return rule;
}

}  // namespace sim
