// Season's cycle over floor starts through the driver: the three state bytes
// in the technique flags, the season, the floors it still lasts and the log.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <list>
#include <cstdint>
#include <string>
#include <vector>

#include "game/snapshot/game_snapshot.h"
#include "season_fixture.h"

namespace sim {
namespace {

using StateBytesValue = std::array<std::uint8_t, 3>;

// Runs floor starts through the driver with scripted random draws and checks that the hack's
// season fields, the state bytes and the log agree afterwards. A test usually stores three bytes
// (season, floors it still lasts, floor they were written for), gets the hack from Play and calls
// StartFloor with the draws in the order they are consumed. Seasons count from 0 for spring to 3
// for winter. The third byte and lastFloor tell a new start from a repeat, so both must be set up
// before the start under test.
class SeasonCycleTest : public SeasonTest {
protected:
    // The log's lines of the cycle itself (the events log lines of their own).
    std::vector<std::string> CycleMessages() {
        std::vector<std::string> lines;
        for (const std::string& line : Hack().messages) {
            // A cycle line reworded without either term would vanish here and fail the comparison
            // in the tests.
            if (line.find("季節") != std::string::npos || line.find("異常気象") != std::string::npos) {
                lines.push_back(line);
            }
        }
        return lines;
    }
    // Compared next to StateBytes, this shows whether a save also updated the snapshot's own copy
    // of the three bytes.
    static StateBytesValue SnapshotCopy() {
        const auto& flags = game::TheGameSnapshot().higiFlags;
        return {flags[0], flags[1], flags[2]};
    }
};

struct CycleCase {
    const char* what;
    StateBytesValue stored;
    std::uint16_t floor;
    // The cycle's draws: the weather (not on floor 1), the abnormal season, the season's length.
    std::vector<int> draws;
    StateBytesValue bytes;
    int season;
    // False also when abnormal weather draws the season already running: floor 60 gets a new
    // length of 7 yet stays in summer.
    bool changed;
    std::vector<std::string> messages;
};

TEST_F(SeasonCycleTest, FloorStartsMoveTheSeasonAndKeepItInTheStateBytes) {
    // A new season lasts 4 floors plus the draw (2 gives 6), and a draw of 7 still gives 7.
    // Without a change the stored count drops by one, so 0xFF, read as 7, becomes 6. Abnormal
    // weather needs a first draw below 13 on floor 25 and below 128 on floor 90; on floor 24 even
    // 0 does not bring it. A count of 1 or 0 moves on to the next season, with winter wrapping to
    // spring.
    const CycleCase cases[] = {
        {"floor 1 opens spring", {2, 5, 30}, 1, {2}, {0, 6, 1}, 0, true, {" 1F:季節が春になった。"}},
        {"floor 1 whatever is stored", {0xFF, 0xFF, 0xFF}, 1, {7}, {0, 7, 1}, 0, true, {" 1F:季節が春になった。"}},
        {"0xFF 0xFF is winter with 7 floors left", {0xFF, 0xFF, 0xFF}, 11, {0}, {3, 6, 11}, 3, false, {}},
        {"no abnormal weather on floor 24", {1, 3, 23}, 24, {0}, {1, 2, 24}, 1, false, {}},
        {"floor 25 below 13", {1, 3, 24}, 25, {12, 2, 1}, {2, 5, 25}, 2, true,
         {" 25F:異常気象だ。", " 25F:季節が秋になった。"}},
        {"floor 25 at 13", {1, 3, 24}, 25, {13}, {1, 2, 25}, 1, false, {}},
        {"floor 90 below 128", {1, 3, 89}, 90, {127, 3, 0}, {3, 4, 90}, 3, true,
         {" 90F:異常気象だ。", " 90F:季節が冬になった。"}},
        {"floor 90 at 128", {1, 3, 89}, 90, {128}, {1, 2, 90}, 1, false, {}},
        {"abnormal weather drawing the season", {1, 2, 59}, 60, {5, 1, 3}, {1, 7, 60}, 1, false,
         {" 60F:異常気象だ。", " 60F:しかし、季節は変わらなかった。"}},
        {"the last floor of winter", {3, 1, 40}, 41, {200, 1}, {0, 5, 41}, 0, true, {" 41F:季節が春になった。"}},
        {"no floors left", {2, 0, 40}, 41, {200, 0}, {3, 4, 41}, 3, true, {" 41F:季節が冬になった。"}},
    };
    for (const CycleCase& c : cases) {
        SCOPED_TRACE(c.what);
        SetStateBytes(c.stored);
        Season& hack = Play(c.floor == 1 ? 5 : c.floor - 1);
        hack.messages = {" 5F:old"};
        // Preset to the opposite of the expected value, so the floor start has to write the flag
        // in either case.
        hack.seasonChanged = !c.changed;

        StartFloor(c.floor, c.draws);

        EXPECT_EQ(StateBytes(), c.bytes);
        EXPECT_EQ(SnapshotCopy(), c.bytes);
        EXPECT_EQ(hack.season, c.season);
        EXPECT_EQ(hack.floorsLeft, c.bytes[1]);
        EXPECT_EQ(hack.lastFloor, c.floor);
        EXPECT_EQ(hack.seasonChanged, c.changed);
        EXPECT_EQ(CycleMessages(), c.messages);
        // Floor 1 begins a new log, while later floors add their lines behind the old one.
        EXPECT_EQ(hack.messages.front() == " 5F:old", c.floor != 1);
        // Checks the number of draws too: floor 1 and a plain countdown take one, a season that
        // has run out takes two, abnormal weather three.
        EXPECT_EQ(drawsLeft, 0u);
    }
}

TEST_F(SeasonCycleTest, EveryFloorStartClearsTheEventFlagsAndPendingStatuses) {
    // The flags of the last floor are gone before the new season draws its own.
    SetStateBytes({3, 4, 29});
    Season& hack = Play(29);
    hack.events.pollen = hack.events.flowerViewing = hack.events.typhoon = hack.events.sleeplessNights = hack.events.summerFatigue = true;
    hack.events.festival = hack.events.jellyfish = hack.events.autumnOfSports = hack.events.autumnOfArts = hack.events.autumnOfReading = true;
    // The 55 turns mark this entry, so a status queued by the new floor itself does not fail the
    // check below.
    hack.pendingHeroStatuses = {{424, 55}};
    StartFloor(30, {200});
    EXPECT_EQ(hack.season, Season::kWinter);
    EXPECT_FALSE(hack.events.pollen || hack.events.flowerViewing || hack.events.typhoon || hack.events.sleeplessNights || hack.events.summerFatigue ||
                 hack.events.festival || hack.events.jellyfish || hack.events.autumnOfSports || hack.events.autumnOfArts ||
                 hack.events.autumnOfReading);
    EXPECT_TRUE(std::none_of(hack.pendingHeroStatuses.begin(), hack.pendingHeroStatuses.end(),
                             [](const game::CharaState& state) { return state.turns == 55; }));
}

TEST_F(SeasonCycleTest, TheSameFloorAgainChangesNothing) {
    SetStateBytes({1, 3, 18});
    Season& hack = Play(18);
    StartFloor(19, {0});
    ASSERT_EQ(StateBytes(), (StateBytesValue{1, 2, 19}));
    const std::list<std::string> log = hack.messages;

    // Draws are on offer, but a repeated start must not count down again, which would leave 1
    // floor instead of 2.
    StartFloor(19, {12, 2, 3});
    EXPECT_EQ(StateBytes(), (StateBytesValue{1, 2, 19}));
    EXPECT_EQ(hack.season, Season::kSummer);
    EXPECT_EQ(hack.floorsLeft, 2);
    EXPECT_EQ(hack.messages, log);
}

TEST_F(SeasonCycleTest, ARestartedToolContinuesTheSeasonTheGameHolds) {
    // The state bytes name this very floor: nothing is drawn, the season is read.
    SetStateBytes({2, 5, 19});
    Season& hack = Play(19);
    // An ordinary start would count 5 down to 4; the third byte already says 19, so 5 stands.
    StartFloor(19, {12, 2, 3});
    EXPECT_EQ(StateBytes(), (StateBytesValue{2, 5, 19}));
    EXPECT_EQ(hack.season, Season::kAutumn);
    EXPECT_EQ(hack.floorsLeft, 5);
    EXPECT_EQ(hack.lastFloor, 19);
    EXPECT_TRUE(hack.messages.empty());
}

TEST_F(SeasonCycleTest, TheFirstTurnOfFloor1LetsANewAdventureStartAgain) {
    Season& hack = Play(5);
    StartFloor(1, {0});
    ASSERT_EQ(hack.floorsLeft, 4);
    // Floor 1 started again before a turn is the same start.
    StartFloor(1, {3});
    // The first start drew 0 and got 4 floors; a repeat that used its draw of 3 would show 7.
    EXPECT_EQ(hack.floorsLeft, 4);
    EXPECT_EQ(hack.lastFloor, 1);

    NewTurn(1);
    EXPECT_EQ(hack.lastFloor, 0);
    // Autumn is planted so that the spring seen below must come from the new start.
    hack.season = Season::kAutumn;
    StartFloor(1, {3});
    EXPECT_EQ(StateBytes(), (StateBytesValue{0, 7, 1}));
    EXPECT_EQ(hack.season, Season::kSpring);
    // One line, not two: the second adventure's start dropped the first one's spring message.
    EXPECT_EQ(CycleMessages(), std::vector<std::string>{" 1F:季節が春になった。"});
}

TEST_F(SeasonCycleTest, WithoutTheGameNothingIsReadOrWritten) {
    Season& hack = Play(18);
    hack.season = Season::kSummer;
    hack.floorsLeft = 3;
    hack.lastFloor = 7;
    // These bytes differ from the fields in both season and floor count, so a transfer in either
    // direction would show.
    SetStateBytes({2, 5, 19});
    // Outside a tick's attached game the state bytes are left alone.
    hack.ReadSeasonState();
    hack.SaveSeasonState();
    EXPECT_EQ(hack.season, Season::kSummer);
    EXPECT_EQ(hack.floorsLeft, 3);
    EXPECT_EQ(StateBytes(), (StateBytesValue{2, 5, 19}));
}

}  // namespace
}  // namespace sim
