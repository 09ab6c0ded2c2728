// PatternGame's block state against the simulated game: the floor number set
// back on the last floor of a block, new blocks and the saved copy, every
// clear condition at its boundary, the information text and the turns.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "game/records/chara_record.h"
#include "game/records/obj_table.h"
#include "game/records/trap_record.h"
#include "game/snapshot/game_snapshot.h"
#include "hack/hack_context.h"
#include "pattern_game_fixture.h"

namespace sim {
namespace {

using game::CharaRecord;

class PatternGameStateTest : public PatternGameTest {
protected:
    // The information text's lines.
    static std::vector<std::string> Lines() {
        std::vector<std::string> lines;
        std::istringstream text(InfoText());
        for (std::string line; std::getline(text, line);) lines.push_back(line);
        return lines;
    }
    static bool Marked(const std::string& line) { return line.rfind("○", 0) == 0; }
};

// On the last floor of a block an unmet condition sends the stairs back; the
// turn it is met they lead on. The saved copy follows every turn.
TEST_F(PatternGameStateTest, LastFloorOfABlockFollowsItsCondition) {
    struct Case {
        std::uint16_t floor;
        std::uint8_t id;
        std::uint16_t unmetHp;
        std::uint16_t metHp;
        std::uint16_t back;
    };
    const Case cases[] = {
        {10, 13, 11, 10, 1}, {20, 13, 11, 10, 10}, {90, 20, 4, 3, 80}, {99, 20, 4, 3, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.floor);
        SetSaved(SavedOf(c.id, static_cast<std::uint8_t>(c.floor), {1, 2, 3, 4, 5}));
        SetHeroU16(CharaRecord::kHp.Offset(), c.unmetHp);
        Started(c.floor);
        NewTurn(11);
        EXPECT_EQ(FloorNumber(), c.back);
        EXPECT_EQ(SavedBytes(), SavedOf(c.id, static_cast<std::uint8_t>(c.floor), {1, 2, 3, 4, 5}));
        SetHeroU16(CharaRecord::kHp.Offset(), c.metHp);
        NewTurn(12);
        EXPECT_EQ(FloorNumber(), c.floor);
        // Not the last floor of a block: the floor number is left alone.
        Dungeon().Enter(static_cast<std::uint16_t>(c.floor - 1));
        Mem().SetU16(DungeonStateAt(game::DungeonStateRecord::kFloorIndex.Offset()), 7);
        SetHeroU16(CharaRecord::kHp.Offset(), c.unmetHp);
        NewTurn(13);
        EXPECT_EQ(FloorNumber(), 7);
    }
}

// Coming back to the block's first floor keeps the condition and clears the
// kills; coming down from the last floor of the block draws a new one.
TEST_F(PatternGameStateTest, BlockStartKeepsOrDrawsTheCondition) {
    struct Case {
        std::uint8_t savedBlockFloor;
        std::uint8_t id;
    };
    // Draw 3 of five: id 13.
    for (const Case& c : {Case{20, 14}, Case{10, 13}, Case{11, 14}}) {
        SCOPED_TRACE(int{c.savedBlockFloor});
        SetSaved(SavedOf(14, c.savedBlockFloor, {2, 9, 9, 9, 9}));
        auto& hack = Started(11);
        NewTurn(11, {3});
        const std::array<std::uint16_t, 5> kept = c.savedBlockFloor == 11 ? std::array<std::uint16_t, 5>{2, 9, 9, 9, 9}
                                                                          : std::array<std::uint16_t, 5>{};
        EXPECT_EQ(SavedBytes(), SavedOf(c.id, 11, kept));
        EXPECT_EQ(hack.state.turns, c.savedBlockFloor == 11 ? 0u : 1u);
    }
}

// A saved id without a condition (technique flags of a game that never ran
// the hack) draws a new condition; a floor-1 adventure start always draws.
TEST_F(PatternGameStateTest, SavedIdsWithoutAConditionDrawANewOne) {
    struct Case {
        std::uint8_t saved;
        std::uint16_t floor;
        std::uint32_t totalTurns;
        std::vector<int> draws;
        std::uint8_t id;
    };
    const Case cases[] = {
        {0, 5, 100, {2}, 12},    {15, 5, 100, {2}, 12},  {99, 65, 100, {6}, 26}, {1, 95, 100, {0}, 30},
        {14, 5, 100, {2}, 14},   {25, 65, 100, {2}, 25}, {36, 95, 100, {2}, 36},
        // Drawn at the start, then drawn again as the state holds no block floor.
        {14, 1, 1, {1, 2}, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int{c.saved} << " on " << c.floor);
        SetSaved(SavedOf(c.saved, static_cast<std::uint8_t>(c.floor)));
        Started(c.floor);
        SetTotalTurns(c.totalTurns);
        NewTurn(11, c.draws);
        EXPECT_EQ(SavedBytes()[0], c.id);
        EXPECT_EQ(SavedBytes()[1], c.floor);
    }
}

// Every condition at its boundary, as the window marks it.
TEST_F(PatternGameStateTest, EveryConditionAtItsBoundary) {
    using Kills = std::array<std::uint16_t, 5>;
    struct Setup {
        std::uint32_t gitan = 0;
        std::uint16_t hp = 50;
        std::uint16_t level = 5;
        std::uint16_t confusion = 0;
        Kills kills{};
        std::uint32_t turns = 0;
        std::uint32_t bigRoomTurns = 0;
        std::vector<std::uint16_t> carried{};
        std::vector<std::uint16_t> inPot{};
        bool bigRoom = false;
        bool thief = false;
        bool trap = false;
    };
    struct Case {
        std::uint8_t id;
        std::uint16_t floor;
        Setup met;
        Setup unmet;
    };
    const std::vector<std::uint16_t> tenAxes(10, 11);
    const std::vector<std::uint16_t> nineAxes(9, 11);
    const Case cases[] = {
        {10, 5, {.gitan = 1237}, {.gitan = 1238}},
        {11, 5, {.inPot = {214}}, {.carried = {213}}},
        {12, 5, {.carried = {149}}, {.carried = {148}}},
        {13, 5, {.hp = 10}, {.hp = 11}},
        {14, 5, {.kills = {3}}, {.kills = {2, 50, 50, 50, 50}}},
        {20, 65, {.hp = 3}, {.hp = 4}},
        {21, 65, {.turns = 10000}, {.turns = 9999}},
        {22, 65, {.bigRoomTurns = 200}, {.bigRoomTurns = 199}},
        {23, 65, {.level = 1}, {.level = 2}},
        {24, 65, {.carried = {189, 255}, .inPot = {147}}, {.carried = {147}, .inPot = {189, 200}}},
        {25, 65, {.carried = {567}, .inPot = {567, 567}}, {.carried = {567}, .inPot = {567, 566}}},
        {26, 65, {.kills = {3}}, {.kills = {2}}},
        {30, 95, {.kills = {0, 0, 100}, .carried = {11}, .inPot = nineAxes},
         {.kills = {0, 0, 100}, .inPot = nineAxes}},
        {30, 95, {.kills = {0, 0, 100}, .inPot = tenAxes}, {.kills = {0, 0, 99}, .inPot = tenAxes}},
        {31, 95, {.kills = {0, 0, 0, 0, 300}}, {.kills = {0, 0, 0, 0, 299}}},
        {32, 95, {.kills = {0, 0, 0, 100}}, {.kills = {0, 0, 0, 99}}},
        {33, 95, {.kills = {0, 100}}, {.kills = {0, 99}}},
        {34, 95, {.hp = 1, .level = 1, .confusion = 1}, {.hp = 1, .level = 1, .confusion = 1, .carried = {147}}},
        {34, 95, {.hp = 1, .level = 1, .confusion = 1}, {.hp = 1, .level = 1, .confusion = 0}},
        {34, 95, {.hp = 1, .level = 1, .confusion = 1}, {.hp = 2, .level = 1, .confusion = 1}},
        {35, 95, {.turns = 30000, .bigRoom = true}, {.turns = 29999, .bigRoom = true}},
        {35, 95, {.turns = 30000, .bigRoom = true}, {.turns = 30000}},
        {36, 95, {.thief = true}, {.thief = true, .trap = true}},
        {36, 95, {.thief = true}, {}},
    };
    for (const Case& c : cases) {
        for (const bool met : {true, false}) {
            SCOPED_TRACE(testing::Message() << "id " << int{c.id} << (met ? " met" : " unmet"));
            const Setup& s = met ? c.met : c.unmet;
            auto& hack = Started(c.floor);
            SetHeroU32(CharaRecord::kGitan.Offset(), s.gitan);
            SetHeroU16(CharaRecord::kHp.Offset(), s.hp);
            SetHeroU16(CharaRecord::kMaxHp.Offset(), 60);
            SetHeroU16(CharaRecord::kLevel.Offset(), s.level);
            SetHeroU16(CharaRecord::kConfusionCounter.Offset(), s.confusion);
            for (std::uint32_t row = 0; row < s.carried.size(); ++row) Carry(row, s.carried[row]);
            if (!s.inPot.empty()) CarryPot(static_cast<std::uint32_t>(s.carried.size()), 390, s.inPot);
            FillMap(s.bigRoom ? 0x5000 : 0x1000);
            if (s.thief) game.Monster(200, 74).Level(1).Hp(10).At(3, 3);
            if (s.trap) game.Trap(201, 20).At(4, 4);
            hack.state.conditionId = c.id;
            hack.state.blockFloor = static_cast<std::uint8_t>(c.floor);
            hack.state.kills = s.kills;
            hack.state.turns = s.turns;
            hack.state.bigRoomTurns = s.bigRoomTurns;
            NewTurn(11);
            const std::vector<std::string> lines = Lines();
            const std::size_t line = c.id % 10;
            ASSERT_LT(line, lines.size());
            EXPECT_EQ(Marked(lines[line]), met) << lines[line];
            // Floors 90 and 99 are no block ends here: the number stays.
            EXPECT_EQ(FloorNumber(), c.floor);
            for (std::uint32_t row = 0; row <= s.carried.size(); ++row) {
                Mem().SetU32(game.Record(game::ObjTable::kHeroInventoryRecord) +
                                 game::HeroInventoryRecord::kItems[row].Offset(),
                             0);
            }
            game.Free(200);
            game.Free(201);
        }
    }
}

// The window lists the floor's conditions, the counted ones with their
// counters; floor 0 shows nothing.
TEST_F(PatternGameStateTest, InformationTextListsTheFloorsConditions) {
    auto& hack = Started(5);
    SetHeroU16(CharaRecord::kHp.Offset(), 30);
    hack.state = {};
    hack.state.conditionId = 12;
    hack.state.blockFloor = 5;
    hack.state.kills = {2, 7, 7, 7, 7};
    NewTurn(11);
    EXPECT_EQ(InfoText(),
              "× ギタンの下一桁が「7」\n"
              "× 聖域の巻物を所持\n"
              "× 巨大なおにぎりを所持\n"
              "× ケルナ:HP10以下\n"
              "× 店主系を3体以上倒す count=2\n");

    struct Case {
        std::uint16_t floor;
        std::size_t lines;
        std::string first;
        std::string last;
    };
    const Case cases[] = {
        {60, 5, "ギタンの下一桁が「7」", "店主系を3体以上倒す count=0"},
        {61, 7, "ケルナ:HP3以下", "店主系を3体以上倒す count=0"},
        {91, 7, "メガタウロスを100体以上倒す ミノタウロスの斧を10以上所持 count=0", "ワナを無くす 泥棒状態"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.floor);
        SetSaved(SavedOf(c.floor > 90 ? 31 : c.floor > 60 ? 21 : 11, static_cast<std::uint8_t>(c.floor)));
        Started(c.floor);
        NewTurn(11);
        const std::vector<std::string> lines = Lines();
        ASSERT_EQ(lines.size(), c.lines);
        EXPECT_EQ(lines.front().substr(3), c.first);
        EXPECT_EQ(lines.back().substr(3), c.last);
    }
    const std::vector<std::string> deep = Lines();
    EXPECT_EQ(deep[5].substr(3), "30000T経過 大部屋状態 count=0");
}

// The floor's turns are counted by the hack and the game's counter held at 1;
// big-room turns only while the floor is one big room.
TEST_F(PatternGameStateTest, TurnsAreCountedWhileTheGamesCounterStaysAt1) {
    auto& hack = Started(65);
    Mem().Set(game.Record(50) + game::ObjRecord::kType, game::ObjType::kFloorNumber);
    FillMap(0x5000);
    NewTurn(11);
    EXPECT_EQ(hack.state.turns, 11u);
    EXPECT_EQ(hack.state.bigRoomTurns, 10u);
    EXPECT_EQ(GameFloorTurns(), 1);
    // No longer one big room: the turns alone count.
    FillMap(0x1000);
    NewTurn(4);
    EXPECT_EQ(hack.state.turns, 14u);
    EXPECT_EQ(hack.state.bigRoomTurns, 10u);
    EXPECT_EQ(GameFloorTurns(), 1);
    // The text is built before the turn's count.
    EXPECT_NE(InfoText().find("10000T経過 count=11\n"), std::string::npos);
    EXPECT_NE(InfoText().find("大部屋状態で200T経過 count=10\n"), std::string::npos);
    // The counter at 1 is no new turn: nothing counts.
    NewTurn(1);
    EXPECT_EQ(hack.state.turns, 14u);
}

}  // namespace
}  // namespace sim
