#pragma once

// The two bases of the Mission hack's rule objects: a mission, judged at the
// next floor's start, and a bonus or penalty, in force on the floor after
// the judgement. Every object is a member of the hack and owns nothing.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "game/memory/game_address.h"
#include "game/records/record_field.h"
#include "game/records/write_back.h"

namespace hacks {

class VeyraHackMission;

namespace mission {

// GetText: the short order of the status text's first line, or the exact
// condition.
enum class TextDetail : bool { kShort, kDetailed };
// GetRank: the code of the mission and its bonus, or of its penalty.
enum class RankUse : bool { kDraw, kPenalty };
// ObjConvert: a watch of one record, or the judgement at the next floor start.
enum class MissionCall : bool { kWatch, kJudge };

// floorResult values.
inline constexpr std::int32_t kNoResult = 0;
inline constexpr std::int32_t kFailed = 1;
inline constexpr std::int32_t kPenaltyFinished = 2;
inline constexpr std::int32_t kSucceeded = 3;
inline constexpr std::int32_t kBonusFinished = 4;
inline constexpr std::int32_t kSucceededSecondGrade = 5;
inline constexpr std::int32_t kSecondGradeFinished = 6;
// Results 1 and 2 count as failure, 3 to 6 as success.
constexpr bool IsFailedResult(std::int32_t result) { return result == kFailed || result == kPenaltyFinished; }
constexpr bool IsSucceededResult(std::int32_t result) {
    return result >= kSucceeded && result <= kSecondGradeFinished;
}
// The mission states most missions judge from.
inline constexpr std::int32_t kStateBroken = 1;
inline constexpr std::int32_t kStateReached = 3;

// The text of the base objects.
inline constexpr const char* kNoneText = "なし";

class Mission {
public:
    Mission() = default;
    Mission(const Mission&) = delete;
    Mission& operator=(const Mission&) = delete;
    virtual ~Mission() = default;

    // Clears the mission's own fields when it is drawn.
    virtual void Reset() {}
    virtual std::string GetText(TextDetail detail) const;
    virtual std::int32_t GetRank(RankUse use) const;
    // kWatch: one object record of a started floor, answering the
    // write-back mask. kJudge: the judgement into the owner's floorResult,
    // with the floor state record; its mask is not used.
    virtual game::WriteBackMask ObjConvert(game::ObjView obj, game::ObjExtView ext, game::GameAddress address,
                                           MissionCall call);

    // The mission's own progress; 0 when drawn.
    std::int32_t state = 0;
    // Set when drawn.
    VeyraHackMission* owner = nullptr;

protected:
    void SetResult(std::int32_t result) const;
    // Success when the goal was reached at some tick.
    void JudgeReached() const;
    // Success unless the rule was broken at some tick.
    void JudgeUnbroken() const;
};

class BonusPenalty {
public:
    BonusPenalty() = default;
    BonusPenalty(const BonusPenalty&) = delete;
    BonusPenalty& operator=(const BonusPenalty&) = delete;
    virtual ~BonusPenalty() = default;

    virtual void Reset() {}
    virtual std::string GetText(TextDetail detail) const;
    virtual std::int32_t GetRank(RankUse use) const;
    // The effect on one object record while the rule is in force; the call
    // is always kWatch.
    virtual game::WriteBackMask ObjConvert(game::ObjView obj, game::ObjExtView ext, game::GameAddress address,
                                           MissionCall call);

    // The rule's work is done: 3 becomes 4, 1 becomes 2, 5 becomes 6.
    void EndRule() const;

    // Set when drawn.
    VeyraHackMission* owner = nullptr;
};

// The fixed answers of a rule object: its texts and codes, in a table by
// the number of its class (MissionN, BonusPenaltyN).
struct Card {
    static constexpr std::int32_t kAsDraw = std::numeric_limits<std::int32_t>::min();
    std::int32_t number = 0;
    std::int32_t drawRank = 0;
    std::string_view shortText;
    // Empty: the short text.
    std::string_view detailedText{};
    std::int32_t penaltyRank = kAsDraw;

    constexpr std::string_view Text(TextDetail detail) const {
        return detail == TextDetail::kDetailed && !detailedText.empty() ? detailedText : shortText;
    }
    constexpr std::int32_t Rank(RankUse use) const {
        return use == RankUse::kPenalty && penaltyRank != kAsDraw ? penaltyRank : drawRank;
    }
};

template <std::size_t N>
constexpr const Card& CardOf(const Card (&cards)[N], std::int32_t number) {
    for (const Card& card : cards) {
        if (card.number == number) return card;
    }
    throw "no card of this number";
}

// A mission or rule class whose GetText and GetRank answer the card of
// `kNumber` in `kCards`.
template <typename Base, const auto& kCards, std::int32_t kNumber>
class Carded : public Base {
public:
    static constexpr const Card& kCard = CardOf(kCards, kNumber);
    std::string GetText(TextDetail detail) const override { return std::string(kCard.Text(detail)); }
    std::int32_t GetRank(RankUse use) const override { return kCard.Rank(use); }
};

}  // namespace mission
}  // namespace hacks
