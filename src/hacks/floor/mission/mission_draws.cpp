// The Mission hack's draws of the mission, the bonus and the penalty, and
// its status text.

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hack/hack_context.h"
#include "hacks/floor/mission/mission.h"

namespace hacks::mission {

namespace {

// Codes of 10000 + f name the mission of floor f; from 1000 a code names
// one rule; 11 to 19 are the shop missions.
constexpr std::int32_t kDrawFloorCodes = 10000;
constexpr std::int32_t kDrawExactCodes = 1000;
constexpr std::int32_t kDrawFirstShopCode = 11;
constexpr std::int32_t kDrawLastShopCode = 19;
constexpr std::int32_t kDrawDigits = 10;
constexpr std::uint32_t kDrawShopOdds = 64;

// Floor 33 draws one of four consecutive missions; floor 99 is the final
// trial, drawn as floor 98 until enough missions succeeded.
constexpr std::int32_t kDrawFourMissionFloor = 33;
constexpr std::uint32_t kDrawFourMissions = 4;
constexpr std::int32_t kDrawTrialFloor = 99;
constexpr std::int32_t kDrawTrialStandIn = 98;
constexpr std::int32_t kDrawTrialSuccesses = 60;

// A penalty index that gives way to its neighbour on half the draws, and
// the index that stands in for another below floor 50.
constexpr std::array<std::int32_t, 3> kDrawHalvedPenalties = {32, 34, 36};
constexpr std::uint32_t kDrawHalfOdds = 128;
constexpr std::int32_t kDrawDeepPenalty = 38;
constexpr std::int32_t kDrawDeepFloor = 50;
constexpr std::array<std::int32_t, 4> kDrawDeepStandIns = {4, 5, 15, 26};
constexpr std::uint32_t kDrawDeepStandInBits = kDrawDeepStandIns.size() - 1;

// Level texts below code 100.
constexpr std::int32_t kDrawLeveledCodes = 100;
constexpr const char* kDrawLevelPrefix = "Lv.";
constexpr const char* kDrawSpecialLevel = "特殊";

// Pieces of the status text.
constexpr const char* kInfoThisMission = "今回のMission  ";
constexpr const char* kInfoGap = "  ";
constexpr const char* kInfoCountLine = "\n・Mission  ";
constexpr const char* kInfoSuccessStreak = "連続成功";
constexpr const char* kInfoFailureStreak = "連続失敗";
constexpr const char* kInfoBonus = "\n・Bonus\n  ";
constexpr const char* kInfoPenalty = "\n・Penalty\n  ";
constexpr const char* kInfoLastMission = "\n\n前回のMission  ";
constexpr const char* kInfoFailed = "  ▼失敗▼";
constexpr const char* kInfoSucceeded = "  ★成功★";
constexpr const char* kInfoLastDetail = "\n・Mission\n  ";

std::int32_t DrawFloor() { return game::TheGameSnapshot().currentFloor; }

// The entries from index 1 on that `candidate` accepts, one chosen with
// equal probability per entry (rank GetRandom() mod their count, in list
// order); 0 without a candidate.
template <typename T, typename Candidate>
std::int32_t DrawEqualCandidate(const Data::Array<T*>& list, Candidate candidate) {
    std::uint32_t count = 0;
    for (std::uint32_t i = 1; i < list.size(); ++i) count += candidate(*list[i]) ? 1 : 0;
    if (count == 0) return 0;
    std::uint32_t rank = game::GetRandomBelow(count);
    for (std::uint32_t i = 1; i < list.size(); ++i) {
        if (!candidate(*list[i])) continue;
        if (rank == 0) return static_cast<std::int32_t>(i);
        --rank;
    }
    return 0;
}

// The first rule from index 1 on whose code is `code`; 0 when none has it.
std::int32_t DrawExactRule(const Data::Array<BonusPenalty*>& list, std::int32_t code) {
    for (std::uint32_t i = 1; i < list.size(); ++i) {
        if (list[i]->GetRank(RankUse::kDraw) == code) return static_cast<std::int32_t>(i);
    }
    return 0;
}

// A rule for `code`: the exact rule from 1000, else one of those whose code
// is the code's last digit.
std::int32_t DrawRule(const Data::Array<BonusPenalty*>& list, std::int32_t code) {
    if (code >= kDrawExactCodes) return DrawExactRule(list, code);
    const std::int32_t digit = code % kDrawDigits;
    return DrawEqualCandidate(list,
                              [digit](const BonusPenalty& rule) { return rule.GetRank(RankUse::kDraw) == digit; });
}

bool IsShopCode(std::int32_t code) { return code >= kDrawFirstShopCode && code <= kDrawLastShopCode; }

}  // namespace

void MissionControl::SelectMission() {
    missionIndex = 0;
    finalTrial = 0;
    std::int32_t floor = DrawFloor();
    const bool shopDraw = hack::TheHackContext().family73Present != 0 && game::ByteDrawBelow(kDrawShopOdds);
    bool rescan = true;
    while (rescan && missionIndex == 0) {
        rescan = false;
        for (std::uint32_t i = 1; i < missions.size(); ++i) {
            if (missions[i]->GetRank(RankUse::kDraw) != floor + kDrawFloorCodes) continue;
            if (floor == kDrawTrialFloor && owner->successCount < kDrawTrialSuccesses) {
                finalTrial = 1;
                floor = kDrawTrialStandIn;
                rescan = true;
                break;
            }
            missionIndex = static_cast<std::int32_t>(i);
            if (floor == kDrawFourMissionFloor) {
                missionIndex += static_cast<std::int32_t>(game::GetRandomBelow(kDrawFourMissions));
            }
            break;
        }
    }
    if (missionIndex == 0) {
        missionIndex = DrawEqualCandidate(missions, [shopDraw](const Mission& mission) {
            const std::int32_t code = mission.GetRank(RankUse::kDraw);
            return code < kDrawFloorCodes && IsShopCode(code) == shopDraw;
        });
    }
    TakeMission(missionIndex);
}

void MissionControl::SelectBonus() {
    bonusIndex = DrawRule(bonuses, MissionAt(missionIndex).GetRank(RankUse::kDraw));
    TakeRule(BonusAt(bonusIndex));
}

void MissionControl::SelectPenalty() {
    const std::int32_t p = MissionAt(missionIndex).GetRank(RankUse::kPenalty);
    std::int32_t code = p;
    if (p < kDrawExactCodes) {
        code = p / kDrawDigits * kDrawDigits + std::max(1, p % kDrawDigits - owner->failureStreak);
    }
    penaltyIndex = DrawRule(penalties, code);
    for (const std::int32_t halved : kDrawHalvedPenalties) {
        if (penaltyIndex == halved && game::ByteDrawBelow(kDrawHalfOdds)) penaltyIndex = halved + 1;
    }
    if (penaltyIndex == kDrawDeepPenalty && DrawFloor() < kDrawDeepFloor) {
        penaltyIndex = kDrawDeepStandIns[static_cast<std::uint32_t>(game::GetRandom()) & kDrawDeepStandInBits];
    }
    TakeRule(PenaltyAt(penaltyIndex));
}

void MissionControl::UpdateInfoText() const {
    std::string text = kInfoThisMission;
    text += GetLevelText(missionIndex);
    text += kInfoGap;
    text += texts[0];
    text += kInfoCountLine;
    text += std::to_string(owner->successCount) + "/" + std::to_string(DrawFloor() - 1);
    text += std::string(kInfoSuccessStreak) + ":" + std::to_string(owner->successStreak) + " " + kInfoFailureStreak +
            ":" + std::to_string(owner->failureStreak) + "\n  ";
    text += texts[1];
    text += kInfoBonus;
    text += texts[2];
    text += kInfoPenalty;
    text += texts[3];
    if (lastMissionIndex != 0) {
        text += kInfoLastMission;
        text += GetLevelText(lastMissionIndex);
        text += kInfoGap;
        text += lastTexts[0];
        const std::int32_t result = owner->floorResult;
        if (IsFailedResult(result)) text += kInfoFailed;
        if (IsSucceededResult(result)) text += kInfoSucceeded;
        text += kInfoLastDetail;
        text += lastTexts[1];
        text += kInfoBonus;
        text += lastTexts[2];
        text += kInfoPenalty;
        text += lastTexts[3];
    }
    hack::TheHackContext().SetInfoText(std::move(text));
}

std::string MissionControl::GetLevelText(std::int32_t index) const {
    const Mission& mission = MissionAt(index);
    const std::int32_t code = mission.GetRank(RankUse::kDraw);
    if (code < kDrawLeveledCodes && mission.GetRank(RankUse::kPenalty) == code) {
        return kDrawLevelPrefix + std::to_string(code % kDrawDigits);
    }
    return kDrawSpecialLevel;
}

}  // namespace hacks::mission
