// The Mission hack's controller: the adventure's reset, the floor start with
// the judgement, and the per-object work of a started floor.

#include <algorithm>
#include <cstdint>

#include "game/data/trap_data.h"
#include "game/records/chara_record.h"
#include "game/records/obj_classify.h"
#include "game/records/obj_record.h"
#include "game/records/obj_table.h"
#include "game/records/trap_record.h"
#include "game/records/write_back.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hacks/floor/mission/mission.h"

namespace hacks::mission {

namespace {

using game::WriteBack;

// The streak rule: a success streak from 3 raises the hero's maximum HP by
// the streak, a failure streak from 2 lowers it by 2.
constexpr std::int32_t kControlRewardedStreak = 3;
constexpr std::int32_t kControlPunishedStreak = 2;
constexpr std::int32_t kControlStreakHpLoss = 2;
// The bounds hold without a streak too: a maximum of 12 is raised to 15.
constexpr std::int32_t kControlLeastMaxHp = 15;
constexpr std::int32_t kControlMostMaxHp = 999;

// The final trial counts floor 99 as 98 until 60 missions succeeded.
constexpr std::uint16_t kControlTrialFloor = 98;
constexpr std::uint16_t kControlFakeStairsOdds = 128;

const char* const kControlFinalTrialText = "フェイの最終試練 成功数60以上でクリア";

// A negative or too large index falls back to entry 0, which is also what the draws answer without
// a candidate. The list must therefore hold at least one entry.
template <typename T>
T& ControlElement(const Data::Array<T*>& list, std::int32_t index) {
    const std::size_t at = index >= 0 && static_cast<std::uint32_t>(index) < list.size() ? index : 0;
    return *list[at];
}

}  // namespace

Mission& MissionControl::MissionAt(std::int32_t index) const { return ControlElement(missions, index); }
BonusPenalty& MissionControl::BonusAt(std::int32_t index) const { return ControlElement(bonuses, index); }
BonusPenalty& MissionControl::PenaltyAt(std::int32_t index) const { return ControlElement(penalties, index); }

// The mission objects are members that get drawn again, so progress from an earlier draw has to
// go. `owner` and `state` are set before Reset, so an override can rely on both.
void MissionControl::TakeMission(std::int32_t index) {
    missionIndex = index;
    Mission& mission = MissionAt(index);
    mission.owner = owner;
    mission.state = 0;
    mission.Reset();
}

// A rule taken here is not yet in force: ObjConvert runs the rules of the last indices, which
// receive this draw at the next floor start.
void MissionControl::TakeRule(BonusPenalty& rule) const {
    rule.owner = owner;
    rule.Reset();
}

// `hack` must not be null, as its counters are cleared through it. Mission index 0 makes the next
// StartFloor skip the judgement.
void MissionControl::Reset(VeyraHackMission* hack) {
    owner = hack;
    missionIndex = penaltyIndex = bonusIndex = 0;
    lastMissionIndex = lastPenaltyIndex = lastBonusIndex = 0;
    finalTrial = 0;
    owner->floorResult = 0;
    owner->successCount = owner->successStreak = owner->failureStreak = 0;
    owner->streakHpApplied = 0;
    owner->keepShieldSeal = 0;
    trapPlaced = shopkeeperMode = shopkeeperWork = 0;
    for (std::string& text : texts) text.clear();
    for (std::string& text : lastTexts) text.clear();
}

MissionControl::Mask MissionControl::StartFloor(game::ObjView obj, game::ObjExtView ext, game::GameAddress address) {
    if (missionIndex != 0) {
        // The draws below overwrite the current indices, while ObjConvert still needs the old ones
        // for the bonus or penalty now in force.
        lastPenaltyIndex = penaltyIndex;
        lastMissionIndex = missionIndex;
        lastBonusIndex = bonusIndex;
        // The judgement has to precede SelectMission, which may draw the same object again and
        // clear its state.
        MissionAt(missionIndex).ObjConvert(obj, ext, address, MissionCall::kJudge);
        lastTexts = texts;
        // Any result outside 3 to 6 takes the failure branch. One streak is zeroed whenever the
        // other grows, so both are never above 0 together.
        if (IsSucceededResult(owner->floorResult)) {
            ++owner->successCount;
            ++owner->successStreak;
            owner->failureStreak = 0;
        } else {
            owner->successStreak = 0;
            ++owner->failureStreak;
        }
        // Lets the streak rule run once more, on the hero's next record.
        owner->streakHpApplied = 0;
    }
    trapPlaced = 0;
    // Modes 0 to 9. Up to floor 30, a 0 or 1 is replaced by 3 or 4, so those two become likelier
    // there and 0 and 1 do not occur.
    shopkeeperMode = static_cast<std::int32_t>(game::GetRandomBelow(10));
    constexpr std::uint16_t kShallowShopFloors = 30;
    if (game::TheGameSnapshot().currentFloor <= kShallowShopFloors && shopkeeperMode <= 1) {
        shopkeeperMode = 3 + static_cast<std::int32_t>(game::GetRandomBelow(2));
    }
    shopkeeperWork = 0;
    owner->keepShieldSeal = 0;
    // The mission comes first because both rule draws start from its codes. SelectPenalty also
    // reads the updated failure streak: penalty code 15 after 2 failures becomes 13, which draws
    // among the rules of code 3.
    SelectMission();
    SelectBonus();
    SelectPenalty();
    const Mission& mission = MissionAt(missionIndex);
    texts[0] = finalTrial == 1 ? kControlFinalTrialText : mission.GetText(TextDetail::kShort);
    texts[1] = mission.GetText(TextDetail::kDetailed);
    texts[2] = BonusAt(bonusIndex).GetText(TextDetail::kShort);
    texts[3] = PenaltyAt(penaltyIndex).GetText(TextDetail::kShort);
    // Reads the new texts, the saved ones and the result, so it comes last.
    UpdateInfoText();
    return 0;
}

MissionControl::Mask MissionControl::ObjConvert(game::ObjView obj, game::ObjExtView ext, game::GameAddress address) {
    const game::GameSnapshot& snapshot = game::TheGameSnapshot();
    Mask mask = 0;
    if (game::IsHeroRecord(obj) && owner->streakHpApplied == 0) {
        const std::int32_t maxHp = obj[game::CharaRecord::kMaxHp];
        std::int32_t wanted = maxHp;
        // A success streak of 4 turns 60 into 64; a failure streak of 2 turns 60 into 58, and 16
        // into 15 through the lower bound.
        if (owner->successStreak >= kControlRewardedStreak) {
            wanted = maxHp + owner->successStreak;
        } else if (owner->failureStreak >= kControlPunishedStreak) {
            wanted = maxHp - kControlStreakHpLoss;
        }
        obj.Set(game::CharaRecord::kMaxHp, std::clamp(wanted, kControlLeastMaxHp, kControlMostMaxHp));
        mask |= WriteBack::kCharaBlock;
        owner->streakHpApplied = 1;
    }
    // A copy, so a bonus that ends itself during this record cannot alter the penalty test below.
    const std::int32_t result = owner->floorResult;
    if (result == kSucceeded || result == kSucceededSecondGrade) {
        mask |= BonusAt(lastBonusIndex).ObjConvert(obj, ext, address, MissionCall::kWatch);
    }
    if (result == kFailed) mask |= PenaltyAt(lastPenaltyIndex).ObjConvert(obj, ext, address, MissionCall::kWatch);
    // The new mission is watched once turns have passed, whereas the bonus or penalty above
    // already works at turn 0.
    if (snapshot.floorTurns != 0) {
        // The type is tested first because the floor fields are read as those of a dungeon state
        // record.
        if (finalTrial == 1 && obj[game::ObjRecord::kType] == game::ObjType::kDungeonState &&
            obj[game::DungeonStateRecord::kFloorIndex] != kControlTrialFloor) {
            obj.Set(game::DungeonStateRecord::kFloorIndex, kControlTrialFloor);
            obj.Set(game::DungeonStateRecord::kCurrentFloor, kControlTrialFloor);
            // Value 2 stops this step from repeating until the next SelectMission clears it.
            finalTrial = 2;
            mask |= WriteBack::kSkipKindSync | WriteBack::kFloorChange;
        }
        mask |= MissionAt(missionIndex).ObjConvert(obj, ext, address, MissionCall::kWatch);
    }
    // At most one trap per floor is changed, also after the penalty has finished. The random draw
    // stands last, so it is spent only on records that pass the other tests; a trap that misses
    // can be drawn again on a later call.
    if (IsFailedResult(owner->floorResult) && trapPlaced == 0 && game::IsActiveTrap(obj) &&
        game::GetObjKind(obj) != obj[game::TrapRecord::kKindWord492] && game::IsPlainTrapKind(obj) &&
        game::ByteDrawBelow(kControlFakeStairsOdds)) {
        mask |= game::ApplyTrapDataToObject(obj, ext, VeyraHackMission::kFakeStairsTrap, game::HiddenTrap::kReveal);
        trapPlaced = 1;
        mask |= WriteBack::kTrapObject;
    }
    mask |= ConvertShopkeeper(obj, ext, address);
    return mask;
}

}  // namespace hacks::mission
