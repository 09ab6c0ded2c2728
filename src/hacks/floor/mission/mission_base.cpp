// The base behaviour of the missions and of the bonus and penalty rules.

#include "hacks/floor/mission/mission_base.h"

#include "hacks/floor/mission/mission.h"

namespace hacks::mission {

std::string Mission::GetText(TextDetail) const { return kNoneText; }
std::int32_t Mission::GetRank(RankUse) const { return 0; }
game::WriteBackMask Mission::ObjConvert(game::ObjView, game::ObjExtView, game::GameAddress, MissionCall) { return 0; }

// Before the draw sets `owner` there is no hack to write to, and the result is dropped.
void Mission::SetResult(std::int32_t result) const {
    if (owner != nullptr) owner->floorResult = result;
}
// A state still 0 from the draw, or any value but 3, fails.
void Mission::JudgeReached() const { SetResult(state == kStateReached ? kSucceeded : kFailed); }
// Only state 1 fails here, so an untouched 0 succeeds.
void Mission::JudgeUnbroken() const { SetResult(state == kStateBroken ? kFailed : kSucceeded); }

std::string BonusPenalty::GetText(TextDetail) const { return kNoneText; }
std::int32_t BonusPenalty::GetRank(RankUse) const { return 0; }
game::WriteBackMask BonusPenalty::ObjConvert(game::ObjView, game::ObjExtView, game::GameAddress, MissionCall) {
    return 0;
}

// The finished values fail the tests in MissionControl::ObjConvert, so the rule is no longer
// called from the next record on. They still count as failure or success, and a second call
// changes nothing.
void BonusPenalty::EndRule() const {
    if (owner == nullptr) return;
    std::int32_t& result = owner->floorResult;
    if (result == kSucceeded) result = kBonusFinished;
    else if (result == kFailed) result = kPenaltyFinished;
    else if (result == kSucceededSecondGrade) result = kSecondGradeFinished;
}

}  // namespace hacks::mission
