// The Mission hack's draws of the mission, the bonus and the penalty, its
// level texts and its status text, on lists of stand-in missions and rules
// whose codes each case chooses.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "game/records/fixed_records.h"
#include "game/records/obj_table.h"
#include "game/snapshot/game_snapshot.h"
#include "hack/hack_context.h"
#include "mission_fixture.h"

namespace sim {
namespace {

namespace mission = hacks::mission;

// A mission of chosen codes and texts, judged as told.
class StandInMission : public mission::Mission {
public:
    StandInMission(std::int32_t draw, std::int32_t penalty, std::string text = {}, std::string detail = {})
        : draw_(draw), penalty_(penalty), text_(std::move(text)), detail_(std::move(detail)) {}
    void Reset() override { ++resets; }
    std::string GetText(mission::TextDetail detail) const override {
        return detail == mission::TextDetail::kShort ? text_ : detail_;
    }
    // Every use other than the penalty gets the draw code, so one mission can carry different
    // codes for its own draw and for its penalty.
    std::int32_t GetRank(mission::RankUse use) const override {
        return use == mission::RankUse::kPenalty ? penalty_ : draw_;
    }
    game::WriteBackMask ObjConvert(game::ObjView, game::ObjExtView, game::GameAddress,
                                   mission::MissionCall call) override {
        // The outcome is set on the judging call alone; other calls leave the mission open.
        // Returning 0 asks for no part of the object to be written back.
        if (call == mission::MissionCall::kJudge) SetResult(result);
        return 0;
    }

    std::int32_t result = mission::kSucceeded;
    int resets = 0;

private:
    std::int32_t draw_;
    std::int32_t penalty_;
    std::string text_;
    std::string detail_;
};

class StandInRule : public mission::BonusPenalty {
public:
    explicit StandInRule(std::int32_t code, std::string text = {}) : code_(code), text_(std::move(text)) {}
    void Reset() override { ++resets; }
    std::string GetText(mission::TextDetail) const override { return text_; }
    std::int32_t GetRank(mission::RankUse) const override { return code_; }

    int resets = 0;

private:
    std::int32_t code_;
    std::string text_;
};

// Entries 1 on of a list: their codes, or a mission's two codes.
struct Codes {
    std::int32_t draw;
    // A case that names one code gets it for both uses: {3} means 3 and 3, while {10005, 0} keeps
    // them apart. The default reads the member above, so the order of the two matters.
    std::int32_t penalty = draw;
};

class MissionDrawsTest : public MissionTest {
protected:
    // The controller's lists from index 1 on are stand-ins of these codes;
    // index 0 stays the base object.
    void UseMissions(const std::vector<Codes>& codes) {
        std::vector<mission::Mission*> list{&Hack().mission0};
        for (const Codes& c : codes) list.push_back(&missions_.emplace_back(c.draw, c.penalty));
        Hack().control.missions = Data::Array<mission::Mission*>(list);
    }
    StandInMission& MissionEntry(std::int32_t index) {
        // Valid from index 1 on and after UseMissions. Entry 0 is the hack's own mission0, for
        // which this cast would be wrong.
        return static_cast<StandInMission&>(*Hack().control.missions[index]);
    }
    Data::Array<mission::BonusPenalty*> Rules(const std::vector<std::int32_t>& codes) {
        std::vector<mission::BonusPenalty*> list{&Hack().bonusPenalty0};
        for (const std::int32_t code : codes) list.push_back(&rules_.emplace_back(code));
        return Data::Array<mission::BonusPenalty*>(list);
    }
    // A penalty list of 44 entries whose codes are -1 but for those given
    // as {index, code}.
    void UsePenalties(const std::vector<std::pair<std::int32_t, std::int32_t>>& codes) {
        std::vector<std::int32_t> list(43, -1);
        // Rules puts the base object in front, so the code for list index 32 belongs at position
        // 31. The 43 codes and the base object make the 44 entries.
        for (const auto& [index, code] : codes) list[index - 1] = code;
        Hack().control.penalties = Rules(list);
    }

    // One draw in a tick on `floor`, with the shopkeeper flag and `draws`.
    template <typename Body>
    void DrawOn(std::uint16_t floor, const std::vector<int>& draws, Body body, bool shopkeeper = false) {
        // Entering the floor here avoids a full floor start, which would also spend numbers on the
        // shopkeeper mode and the other draws.
        Dungeon().Enter(floor);
        RunDrawing(draws, [&] {
            hack::TheHackContext().family73Present = shopkeeper ? 1 : 0;
            body(Hack().control);
        });
    }

private:
    // The controller's lists hold pointers to these entries. A deque leaves existing elements in
    // place when one is appended, whereas a growing vector would move them and break the pointers.
    std::deque<StandInMission> missions_;
    std::deque<StandInRule> rules_;
};

TEST_F(MissionDrawsTest, MissionDrawsTakeTheFloorsMissionOrOneCandidateOfTheDrawsKind) {
    struct Case {
        const char* what;
        std::uint16_t floor;
        bool shopkeeper;
        std::int32_t successes;
        std::vector<Codes> codes;
        std::vector<int> draws;
        std::int32_t index;
        std::int32_t finalTrial;
        std::size_t drawsLeft = 0;
    };
    // By index from 1: ordinary missions are 1, 3 and 7, shop missions 2 and 4. Entry 5 belongs to
    // floor 5, and entry 6 is never a candidate.
    const std::vector<Codes> mixed = {{3}, {14}, {5}, {15}, {10005, 0}, {99999}, {1002, 1003}};
    // With three ordinary candidates a draw of 4 has rank 1, which is index 3. With a shopkeeper
    // 63 selects the shop missions, and the next number, 1, takes the second of them, index 4. On
    // floor 33 the first match is index 2, and 7 mod 4 raises it to 5. The last column counts
    // numbers that must remain undrawn.
    const Case cases[] = {
        {"the floor's code, no draw", 5, false, 0, mixed, {9}, 5, 0, 1},
        {"an ordinary draw: codes below 11 and above 19, not 10000 on", 6, false, 0, mixed, {2}, 7, 0},
        {"the rank is the draw mod the candidates", 6, false, 0, mixed, {4}, 3, 0},
        {"a shop draw below 64 with a shopkeeper", 6, true, 0, mixed, {63, 1}, 4, 0},
        {"64 is an ordinary draw", 6, true, 0, mixed, {64, 1}, 3, 0},
        {"floor 33 raises the index by the draw mod 4", 33, false, 0,
         {{3}, {10033, 0}, {10033, 0}, {10033, 0}, {10033, 0}}, {7}, 5, 0},
        {"floor 99 with 60 successes", 99, false, 60, {{3}, {10099, 0}, {4}}, {5}, 2, 0, 1},
        {"floor 99 with 59: the final trial, a draw as floor 98", 99, false, 59, {{3}, {10099, 0}, {4}}, {1}, 3, 1},
        {"no candidate", 6, true, 0, {{3}, {10005, 0}}, {0, 5}, 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Play(4);
        UseMissions(c.codes);
        Hack().successCount = c.successes;
        // A state other than 0 beforehand shows that the selection itself sets it back.
        if (c.index != 0) MissionEntry(c.index).state = 7;
        DrawOn(c.floor, c.draws, [](mission::MissionControl& control) { control.SelectMission(); }, c.shopkeeper);
        EXPECT_EQ(Hack().control.missionIndex, c.index);
        EXPECT_EQ(Hack().control.finalTrial, c.finalTrial);
        EXPECT_EQ(drawsLeft, c.drawsLeft);
        if (c.index == 0) continue;
        StandInMission& drawn = MissionEntry(c.index);
        EXPECT_EQ(drawn.owner, &Hack());
        EXPECT_EQ(drawn.state, 0);
        EXPECT_EQ(drawn.resets, 1);
    }
}

TEST_F(MissionDrawsTest, ShopMissionsComeOnAQuarterOfTheDrawsOnlyWithAShopkeeper) {
    Play(4);
    UseMissions({{3}, {14}});
    for (const bool shopkeeper : {false, true}) {
        int shops = 0;
        for (int draw = 0; draw < 256; ++draw) {
            // With a shopkeeper the first number decides the kind, and 0 to 63 make 64 of the 256
            // draws. Without one the first number is already the rank among the ordinary missions,
            // and the 0 stays unused.
            DrawOn(6, {draw, 0}, [](mission::MissionControl& control) { control.SelectMission(); }, shopkeeper);
            shops += Hack().control.missionIndex == 2 ? 1 : 0;
        }
        EXPECT_EQ(shops, shopkeeper ? 64 : 0);
    }
}

TEST_F(MissionDrawsTest, BonusDrawsTakeTheExactRuleOrOneOfTheLastDigit) {
    struct Case {
        const char* what;
        Codes mission;
        std::vector<int> draws;
        std::int32_t index;
    };
    // Rule codes from index 1.
    const std::vector<std::int32_t> codes = {2, 1002, 4, 2, 1002, 10001};
    // Code 1002 takes index 2, the first of its two rules, without a draw. Code 12 looks for rules
    // of code 2, at indices 1 and 4, and 3 mod 2 picks the second. The rules of code 1002 don't
    // count as ending in 2; with them the same draw would give index 5.
    const Case cases[] = {
        {"the first rule of the exact code", {1002, 1003}, {}, 2},
        {"a floor mission's code", {10001, 0}, {}, 6},
        {"no rule of the exact code", {1004, 1005}, {}, 0},
        {"the last digit, second candidate", {12}, {3}, 4},
        {"the shop digit", {14}, {5}, 3},
        {"no candidate", {5}, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Play(4);
        UseMissions({c.mission});
        Hack().control.bonuses = Rules(codes);
        Hack().control.missionIndex = 1;
        DrawOn(6, c.draws, [](mission::MissionControl& control) { control.SelectBonus(); });
        EXPECT_EQ(Hack().control.bonusIndex, c.index);
        EXPECT_EQ(drawsLeft, 0u);
        // The owner is set even when no rule was found and the base object at index 0 is in use.
        EXPECT_EQ(Hack().control.BonusAt(c.index).owner, &Hack());
    }
}

TEST_F(MissionDrawsTest, PenaltyDrawsLowerTheCodeByTheFailureStreakAndApplyTheIndexRules) {
    struct Case {
        const char* what;
        std::int32_t code;
        std::int32_t failureStreak;
        std::uint16_t floor;
        std::vector<int> draws;
        std::int32_t index;
    };
    // The streak is taken off before the last digit is used: 14 - 2 = 12 looks for code 2, at
    // indices 2 and 3. The result never falls below 1, so 2 - 2 still finds code 1. Exact codes
    // such as 1003 are not lowered and need no draw. For index 38 below floor 50 the second
    // number's two low bits choose the replacement: 6 gives 2 and penalty 15, 4 gives 0 and
    // penalty 4.
    const Case cases[] = {
        {"3 with a streak of 2 is 1", 3, 2, 6, {1}, 5},
        {"2 with a streak of 2 stays 1", 2, 2, 6, {0}, 1},
        {"a floor mission's 0 is 1", 0, 0, 6, {1}, 5},
        {"shop 14 with a streak of 2 is 12: code 2", 14, 2, 6, {1}, 3},
        {"3 without a streak", 3, 0, 6, {0}, 6},
        {"exact 1003", 1003, 2, 6, {}, 4},
        {"exact without a rule", 1005, 0, 6, {}, 0},
        {"32 becomes 33 below 128", 7, 0, 6, {0, 127}, 33},
        {"32 stays at 128", 7, 0, 6, {0, 128}, 32},
        {"34 becomes 35", 9, 0, 6, {0, 0}, 35},
        {"36 becomes 37", 6, 0, 6, {0, 5}, 37},
        {"38 below floor 50 by the draw and 3: 15", 8, 0, 49, {0, 6}, 15},
        {"38 below floor 50: 4", 8, 0, 49, {0, 4}, 4},
        {"38 on floor 50 stays", 8, 0, 50, {0}, 38},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Play(4);
        // The exact cases get a draw code of 1002, which no penalty in the list has, so they pass
        // only if the penalty code is the one used.
        UseMissions({{c.code == 1003 || c.code == 1005 ? 1002 : c.code, c.code}});
        // Indices 32, 34, 36 and 38 each have a code of their own, so a first draw of 0 lands on
        // them and the index rule alone decides the rest.
        UsePenalties({{1, 1}, {2, 2}, {3, 2}, {4, 1003}, {5, 1}, {6, 3}, {32, 7}, {34, 9}, {36, 6}, {38, 8}});
        Hack().failureStreak = c.failureStreak;
        Hack().control.missionIndex = 1;
        DrawOn(c.floor, c.draws, [](mission::MissionControl& control) { control.SelectPenalty(); });
        EXPECT_EQ(Hack().control.penaltyIndex, c.index);
        EXPECT_EQ(drawsLeft, 0u);
        EXPECT_EQ(Hack().control.PenaltyAt(c.index).owner, &Hack());
    }
}

TEST_F(MissionDrawsTest, Rule121HasFourTimesTheWeightOfAnyOtherCode2Penalty) {
    Play(4);
    UseMissions({{2}});
    Hack().control.missionIndex = 1;
    int candidates = 0;
    const Data::Array<mission::BonusPenalty*>& penalties = Hack().control.penalties;
    for (std::uint32_t i = 1; i < penalties.size(); ++i) {
        // This test keeps the hack's real penalty list. Entries are counted, not distinct rules,
        // so a rule listed several times counts as often.
        candidates += penalties[i]->GetRank(mission::RankUse::kDraw) == 2 ? 1 : 0;
    }
    // Every rank once; 255 keeps the index rules out, as floor 50 does.
    std::vector<const mission::BonusPenalty*> drawn;
    for (int rank = 0; rank < candidates; ++rank) {
        DrawOn(50, {rank, 255}, [](mission::MissionControl& control) { control.SelectPenalty(); });
        drawn.push_back(&Hack().control.PenaltyAt(Hack().control.penaltyIndex));
    }
    // Counts by address how many ranks led to a rule; as each rank is drawn once, that number is
    // the rule's weight.
    const auto times = [&](const mission::BonusPenalty* rule) { return std::ranges::count(drawn, rule); };
    const mission::BonusPenalty* other = nullptr;
    for (const mission::BonusPenalty* rule : drawn) {
        if (rule != &Hack().bonusPenalty121) other = rule;
    }
    // Without a second rule among the drawn ones there would be nothing to compare the weight
    // with, and times would count a null pointer.
    ASSERT_NE(other, nullptr);
    EXPECT_GT(times(other), 0);
    EXPECT_EQ(times(&Hack().bonusPenalty121), 4 * times(other));
}

TEST_F(MissionDrawsTest, LevelTextsShowTheDigitOfMissionsOfOneCodeBelow100) {
    struct Case {
        Codes codes;
        const char* text;
    };
    // The digit is the code mod 10, so 14 shows 4 and 99 shows 9. A code of 100, or two codes that
    // differ as in 5 and 4, gives the special text instead.
    const Case cases[] = {
        {{3}, "Lv.3"}, {{14}, "Lv.4"}, {{99}, "Lv.9"}, {{100}, "特殊"},
        {{1009, 3}, "特殊"}, {{5, 4}, "特殊"}, {{10001, 0}, "特殊"},
    };
    Play(4);
    std::vector<Codes> codes;
    for (const Case& c : cases) codes.push_back(c.codes);
    UseMissions(codes);
    for (std::int32_t k = 0; k < static_cast<std::int32_t>(std::size(cases)); ++k) {
        SCOPED_TRACE(cases[k].text);
        // The missions start at index 1, behind the base object, so case k is entry k + 1.
        EXPECT_EQ(Hack().control.GetLevelText(k + 1), cases[k].text);
    }
}

// The empty subclass gives these tests a suite name of their own while they share the helpers
// above.
class MissionFinalTrialTest : public MissionDrawsTest {};

TEST_F(MissionFinalTrialTest, Floor99SendsTheFloorBackUntil60Successes) {
    struct Case {
        std::int32_t successes;
        std::int32_t index;
        const char* firstLine;
        std::uint16_t floorAfterATurn;
    };
    const Case cases[] = {
        {59, 2, "今回のMission  Lv.3  フェイの最終試練 成功数60以上でクリア\n", 98},
        {60, 1, "今回のMission  特殊  \n", 99},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.successes);
        Play(97);
        UseMissions({{10099, 0}, {3}});
        Hack().control.bonuses = Rules({3});
        Hack().control.penalties = Rules({1});
        Hack().successCount = c.successes;
        Hack().successStreak = 1;
        // Shopkeeper mode; the mission, bonus and penalty ranks.
        EnterFloor(99, {5, 0, 0, 0});
        EXPECT_EQ(Hack().control.missionIndex, c.index);
        EXPECT_EQ(InfoText().substr(0, std::string(c.firstLine).size()), c.firstLine);
        NewTurn(2);
        // Both floor fields must change together, or the floor number and the current floor would
        // disagree.
        EXPECT_EQ(Mem().U16(DungeonStateAt(game::DungeonStateRecord::kFloorIndex.Offset())), c.floorAfterATurn);
        EXPECT_EQ(Mem().U16(DungeonStateAt(game::DungeonStateRecord::kCurrentFloor.Offset())), c.floorAfterATurn);
        // The selection leaves 1 here, and the turn that sends the floor back raises it to 2. That
        // keeps later turns from doing it again.
        EXPECT_EQ(Hack().control.finalTrial, c.successes < 60 ? 2 : 0);
        // Once sent back, the floor stays 98 on later turns without a write.
        NewTurn(3);
        EXPECT_FALSE(RecordWritten(game::ObjTable::kDungeonStateRecord));
    }
}

class MissionStatusTextTest : public MissionDrawsTest {};

TEST_F(MissionStatusTextTest, AFloorStartShowsTheNewMissionAndTheJudgedOneByteForByte) {
    struct Case {
        std::int32_t result;
        const char* mark;
        const char* counts;
    };
    // The judged mission moves the counters before the text is built: a success turns 7 and a
    // streak of 2 into 8 and 3, a failure keeps 7 and swaps the streak for one failure. The 11 is
    // the number of floors before floor 12.
    const Case cases[] = {
        {mission::kSucceeded, "  ★成功★", "8/11連続成功:3 連続失敗:0"},
        {mission::kFailed, "  ▼失敗▼", "7/11連続成功:0 連続失敗:1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mark);
        Play(11);
        StandInMission next(1004, 1005, "次の命令！", "次の条件");
        StandInMission judged(3, 3, "前の命令！", "前の条件");
        judged.result = c.result;
        // The new mission's codes 1004 and 1005 each have an exact rule, so neither the bonus nor
        // the penalty draws a number. That's why two numbers suffice for the whole floor start.
        StandInRule lastBonus(3, "前の褒美"), lastPenalty(3, "前の罰"), bonus(1004, "次の褒美"), penalty(1005, "次の罰");
        Hack().control.missions = {&Hack().mission0, &next, &judged};
        Hack().control.bonuses = {&Hack().bonusPenalty0, &lastBonus, &bonus};
        Hack().control.penalties = {&Hack().bonusPenalty0, &lastPenalty, &penalty};
        // Makes the second entry the running mission, so the coming floor start judges it while
        // drawing its successor.
        Draw(2);
        Hack().control.texts = {"前の命令！", "前の条件", "前の褒美", "前の罰"};
        Hack().successCount = 7;
        Hack().successStreak = 2;
        // Shopkeeper mode 5; the first of the two candidates.
        EnterFloor(12, {5, 0});
        EXPECT_EQ(drawsLeft, 0u);
        // The new mission comes first, with the counters on its own line, and the judged one
        // follows after an empty line with its mark. The new one shows the special level because
        // its two codes differ, the judged one Lv.3 because both are 3.
        const std::string expected = std::string("今回のMission  特殊  次の命令！\n・Mission  ") + c.counts +
                                     "\n  次の条件\n・Bonus\n  次の褒美\n・Penalty\n  次の罰" +
                                     "\n\n前回のMission  Lv.3  前の命令！" + c.mark +
                                     "\n・Mission\n  前の条件\n・Bonus\n  前の褒美\n・Penalty\n  前の罰";
        EXPECT_EQ(InfoText(), expected);
        // The pieces are the game's Shift-JIS bytes: 今回 is 8D A1 89 F1.
        EXPECT_EQ(InfoText().substr(0, 4), "\x8D\xA1\x89\xF1");
    }
}

TEST_F(MissionStatusTextTest, TheFirstFloorHasNoJudgedMissionBlock) {
    Play(1, 0);
    // The list has no mission with floor 1's own code, so an ordinary one is drawn and the text
    // shows Lv.3.
    UseMissions({{3}});
    Hack().control.bonuses = Rules({3});
    Hack().control.penalties = Rules({3});
    EnterFloor(1, {5, 0, 0, 0});
    EXPECT_EQ(InfoText(), "今回のMission  Lv.3  \n・Mission  0/0連続成功:0 連続失敗:0\n  \n・Bonus\n  \n・Penalty\n  ");
    EXPECT_EQ(Hack().floorResult, mission::kNoResult);
    EXPECT_EQ(KeptCounters(), (std::vector<std::uint8_t>{0, 0, 0}));
    EXPECT_EQ(FloorEvent(), 0xFF);
}

}  // namespace
}  // namespace sim
