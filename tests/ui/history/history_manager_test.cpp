/*
 * Drives the history window tick by tick on a simulated game and checks when a run starts, when it
 * ends and what it leaves behind. A test writes the dungeon, floor and turn counters into the
 * game, Run() lets one tick read them and update the window, and the manager's state and floor
 * records show the outcome. Reports arrive through the callback given to the window and are
 * collected in reports. The item and trap marks live in the game's memory and not in the records,
 * so they outlast a floor record and a run.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/snapshot/game_snapshot.h"
#include "game/data/dungeon_data.h"
#include "game/floor/floor_map.h"
#include "game/records/item_record.h"
#include "game/records/obj_table.h"
#include "hack/hack_context.h"
#include "hack/veyra_hack.h"
#include "support/attached_game.h"
#include "ui/history/veyra_history_window.h"

namespace {

using game::GameWorkArea;
using ui::HistoryState;
using ui::HistoryWithItems;

constexpr std::uint8_t kDungeon = 7;
constexpr std::uint8_t kOtherDungeon = 2;
// Index of the first object record the tests use; further items take the indexes after it.
constexpr std::uint32_t kFirst = 300;

// Plays kDungeon only, so the same hack stays in the context but does not count for a run in
// kOtherDungeon. Name and version together make the text "probe 1.2".
class ProbeHack : public hack::VeyraHack {
public:
    std::string GetHackName() const override { return "probe"; }
    std::string GetVersion() const override { return "1.2"; }
    bool CanPlayDungeon(std::uint8_t type) const override { return type == kDungeon; }
};

// The history window, shown but never created, on the simulated game; the
// report is recorded instead of written.
class HistoryRun : public sim::AttachedGameTest {
protected:
    HistoryRun()
        : AttachedGameTest(sim::Start::kGame),
          window([this](const ui::HistoryManager& manager, HistoryWithItems withItems) {
              // The number of floors is taken during the call because the manager may clear its
              // records right after the report.
              reports.push_back({withItems, manager.floors.size()});
          }) {
        // A window that is not shown drops its run, so nothing would be recorded without this.
        window.SetShown(true);
    }

    // One tick of the window; returns the attach state.
    int Run(bool closing = false) {
        // The tests meet two failing states here: 2 when a process is found but cannot be opened,
        // and 1 when no game is found.
        return Tick([&] { window.Update(closing); });
    }
    // Also used to move the turns on within the same floor. The total is never 0 here, even with
    // floorTurns 0, so a test that needs a total of 0 has to set it afterwards.
    void Enter(std::uint16_t floor, std::uint16_t floorTurns, std::uint8_t type = kDungeon) {
        game.EnterDungeon(type, floor);
        game.SetWorkArea(GameWorkArea::kFloorTurns, floorTurns);
        game.SetWorkArea(GameWorkArea::kTotalTurns, 100 + floorTurns);
    }
    ui::HistoryManager& Manager() { return window.Manager(); }

    struct Report {
        HistoryWithItems withItems;
        std::size_t floors;
        bool operator==(const Report&) const = default;
    };
    // Declared before the window, so the list that the callback writes to exists before the window
    // does and is destroyed after it.
    std::vector<Report> reports;
    ui::VeyraHistoryWindow window;
};

TEST_F(HistoryRun, StartsInADungeonWithTurnsAndEndsWithAReportWithItems) {
    // Everything below relies on kDungeon being a type with floors, so a wrong choice of constant
    // stops the test here.
    ASSERT_NE(game::LastFloorOf(kDungeon), 0);
    // Outside a dungeon, or before the first turn: nothing starts.
    game.SetWorkArea(GameWorkArea::kTotalTurns, 50);
    Run();
    Enter(1, 0);
    // Replaces the 100 that Enter has just written, so that the dungeon is there but no turn has
    // been taken.
    game.SetWorkArea(GameWorkArea::kTotalTurns, 0);
    Run();
    EXPECT_EQ(Manager().state, HistoryState::kIdle);
    EXPECT_TRUE(Manager().floors.empty());

    Enter(1, 1);
    game.Item(kFirst).Kind(390).Number(2).PlaceState(16).At(3, 4);
    Run();
    EXPECT_EQ(Manager().state, HistoryState::kRecording);
    EXPECT_EQ(Manager().runDungeonType, kDungeon);
    EXPECT_EQ(Manager().lastFloor, 1);
    ASSERT_NE(Manager().floors.Find(1), nullptr);
    EXPECT_TRUE(Manager().floors.Find(1)->seen);
    // The tick that starts the run also makes the floor's record and scans it, so the item is
    // listed without a second tick.
    EXPECT_EQ(Manager().floors.Find(1)->initialItems.size(), 1u);
    EXPECT_EQ(Manager().hackText, "");

    Enter(2, 1);
    Run();
    EXPECT_EQ(Manager().floors.size(), 2u);
    EXPECT_TRUE(reports.empty());

    // The turn counter back to 0: the run ends with a report with items;
    // its records stay until the next run starts.
    game.SetWorkArea(GameWorkArea::kTotalTurns, 0);
    Run();
    EXPECT_EQ(reports, (std::vector<Report>{{HistoryWithItems::kYes, 2}}));
    EXPECT_EQ(Manager().state, HistoryState::kIdle);
    EXPECT_EQ(Manager().floors.size(), 2u);
    // A further tick with the counter still at 0 finds the manager idle and must not report the
    // same run again.
    Run();
    EXPECT_EQ(reports.size(), 1u);

    Enter(1, 1);
    Run();
    EXPECT_EQ(Manager().state, HistoryState::kRecording);
    // The records of floors 1 and 2 were still there before this run; a single record shows that
    // the start cleared them.
    EXPECT_EQ(Manager().floors.size(), 1u);
}

TEST_F(HistoryRun, ChangingTheDungeonEndsTheRunAndStartsANewOneAtOnce) {
    Enter(3, 1);
    Run();
    Enter(1, 1, kOtherDungeon);
    Run();
    // One tick does both steps in this order: the report still counts the floor of the old run,
    // and only then do the records start anew.
    EXPECT_EQ(reports, (std::vector<Report>{{HistoryWithItems::kYes, 1}}));
    EXPECT_EQ(Manager().state, HistoryState::kRecording);
    EXPECT_EQ(Manager().runDungeonType, kOtherDungeon);
    ASSERT_EQ(Manager().floors.size(), 1u);
    // Floor 3 belonged to the old run, so the one record left has to be that of floor 1.
    EXPECT_NE(Manager().floors.Find(1), nullptr);
}

TEST_F(HistoryRun, TheGameGoneReportsWithoutItemsByDefaultAndClearsTheRun) {
    Enter(1, 1);
    Run();
    ASSERT_EQ(Manager().state, HistoryState::kRecording);
    host.EndProcess(game.Pid());
    // The tick that finds the process gone fails to open it; a recording
    // survives that. The next finds no game.
    EXPECT_EQ(Run(), 2);
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(Run(), 1);
    EXPECT_EQ(reports, (std::vector<Report>{{HistoryWithItems::kNo, 1}}));
    EXPECT_EQ(Manager().state, HistoryState::kIdle);
    // Unlike a run that ends by its turn counter, this one does not keep its records until the
    // next start.
    EXPECT_TRUE(Manager().floors.empty());
    Run();
    EXPECT_EQ(reports.size(), 1u);
}

TEST_F(HistoryRun, TheGameGoneReportsWithItemsWhenTheOptionIsSet) {
    Manager().options.iws8nn1 = true;
    Enter(1, 1);
    Run();
    host.EndProcess(game.Pid());
    // Two ticks are needed: the first fails to open the process and keeps the recording, the
    // second finds no game and reports.
    Run();
    Run();
    EXPECT_EQ(reports, (std::vector<Report>{{HistoryWithItems::kYes, 1}}));
}

TEST_F(HistoryRun, AHiddenWindowDropsTheRunWithoutAReportAndClosingTicksDoNothing) {
    Enter(1, 1);
    Run();
    window.SetShown(false);
    Run();
    EXPECT_EQ(Manager().state, HistoryState::kIdle);
    // Both usual ends of a run follow, the counter at 0 and then the lost process. Neither may
    // report, since hiding the window has already dropped the run.
    game.SetWorkArea(GameWorkArea::kTotalTurns, 0);
    Run();
    host.EndProcess(game.Pid());
    Run();
    EXPECT_TRUE(reports.empty());

    window.SetShown(true);
    // The window is shown again, so only the closing flag and the missing game are left to keep
    // this tick quiet.
    Run(/*closing=*/true);
    EXPECT_EQ(Manager().state, HistoryState::kIdle);
    EXPECT_TRUE(reports.empty());
}

TEST_F(HistoryRun, ShownAgainTheRecordingStartsOverFromThatFloor) {
    Enter(1, 1);
    Run();
    window.SetShown(false);
    Run();
    // The floor changes while nothing is recorded, so the new run knows floor 4 only and the
    // record of floor 1 is gone.
    Enter(4, 1);
    window.SetShown(true);
    Run();
    EXPECT_EQ(Manager().state, HistoryState::kRecording);
    ASSERT_EQ(Manager().floors.size(), 1u);
    EXPECT_NE(Manager().floors.Find(4), nullptr);
}

TEST_F(HistoryRun, ManualModeRecordsOnlyOnTheTickAfterSetData) {
    // Automatic recording is on by default, so one toggle leads to manual mode; the assertion
    // below makes sure of it.
    window.OnCommand(ui::kCommandHistoryToggleAuto);
    ASSERT_FALSE(Manager().options.iasd);
    Enter(1, 1);
    game.Item(kFirst).Kind(390).Number(2).PlaceState(16).At(3, 4);
    Run();
    // In manual mode the run still starts by itself. Only the floor record and the scan wait for
    // SetData.
    EXPECT_EQ(Manager().state, HistoryState::kRecording);
    EXPECT_TRUE(Manager().floors.empty());

    window.OnCommand(ui::kCommandHistorySetData);
    Run();
    ASSERT_NE(Manager().floors.Find(1), nullptr);
    EXPECT_EQ(Manager().floors.Find(1)->initialItems.size(), 1u);

    // No scan without another SetData.
    game.Item(kFirst + 1).Kind(391).Number(2).PlaceState(16).At(3, 5);
    Run();
    EXPECT_EQ(Manager().floors.Find(1)->initialItems.size(), 1u);

    // Switching the mode drops a pending SetData; back on Auto, every tick scans.
    window.OnCommand(ui::kCommandHistorySetData);
    // Two toggles end in manual mode again, so the next tick can stay without a scan only if the
    // pending request was really dropped.
    window.OnCommand(ui::kCommandHistoryToggleAuto);
    window.OnCommand(ui::kCommandHistoryToggleAuto);
    EXPECT_FALSE(Manager().acquireNow);
    Run();
    EXPECT_EQ(Manager().floors.Find(1)->initialItems.size(), 1u);
    window.OnCommand(ui::kCommandHistoryToggleAuto);
    Run();
    // The second item was never stamped while the scans were off, so the first automatic tick
    // still finds it as new.
    EXPECT_EQ(Manager().floors.Find(1)->initialItems.size(), 2u);
}

TEST_F(HistoryRun, AReenteredFloorGetsANewRecord) {
    Enter(1, 1);
    game.Item(kFirst).Kind(390).Number(2).PlaceState(16).At(3, 4);
    Run();
    Enter(2, 1);
    Run();
    Enter(1, 1);
    // Enter alone would give 101, the same total as on the first visit; 300 tells the new record
    // from the old one.
    game.SetWorkArea(GameWorkArea::kTotalTurns, 300);
    Run();
    // Still two records: the new one for floor 1 takes the place of the old one and is not added
    // beside it.
    ASSERT_EQ(Manager().floors.size(), 2u);
    const ui::HistoryFloorRecord& again = *Manager().floors.Find(1);
    EXPECT_EQ(again.totalTurns, 300u);
    EXPECT_TRUE(again.initialItems.empty());  // its mark stays in the game
}

TEST_F(HistoryRun, TheTerrainIsCopiedOnAFloorsFirstTurnAndOnFloorOneAlsoOnItsSecond) {
    struct TerrainCase {
        std::uint16_t floor;
        std::uint16_t previousTurn;
        std::uint16_t turn;
        bool copied;
    };
    // What counts is the turn of the tick before, not that turn 1 itself is seen: 0 to 3 on floor
    // 2 copies as 0 to 1 does, while 1 to 2 does not. Floor 1 also copies when the turn before was
    // 1, but no longer when it was 2.
    const TerrainCase cases[] = {
        {2, 0, 1, true},  {2, 0, 3, true},  {2, 1, 2, false}, {2, 3, 3, false},
        {1, 1, 2, true},  {1, 1, 4, true},  {1, 2, 3, false}, {1, 0, 2, true},
    };
    const game::GameAddress cell = game::FloorMap::Cell(5, 7).address;
    for (const TerrainCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "floor " << c.floor << " turns " << c.previousTurn << " -> " << c.turn);
        Enter(c.floor, c.previousTurn);
        // The cell changes between the two ticks, so the record can hold 0x2222 only if the second
        // tick copied the terrain. Cell() takes x first, floorMap the row first, hence [7][5].
        Mem().SetU16(cell, 0x1111);
        Run();
        Mem().SetU16(cell, 0x2222);
        Enter(c.floor, c.turn);
        Run();
        EXPECT_EQ(Manager().floors.Find(c.floor)->floorMap[7][5] == 0x2222, c.copied);
        Enter(10, 5);  // another floor, so that the next case starts anew
        Run();
    }
}

TEST_F(HistoryRun, AHackOfThisDungeonNamesTheRecordAndTheScanWaitsForItsStamps) {
    hack::TheHackContext().hack = std::make_unique<ProbeHack>();
    Enter(1, 1);
    game.Item(kFirst).Kind(390).Number(2).PlaceState(16).At(3, 4);
    Run();
    EXPECT_EQ(Manager().hackText, "probe 1.2");
    EXPECT_TRUE(Manager().floors.Find(1)->initialItems.empty());
    // The hack's stamp now equals the item's kind, which is the sign the scan waits for while this
    // hack is active.
    game.Item(kFirst).Set(game::ItemRecord::kKindStamp, 390);
    Run();
    EXPECT_EQ(Manager().floors.Find(1)->initialItems.size(), 1u);

    // In another dungeon the hack is not this run's.
    Enter(1, 1, kOtherDungeon);
    game.Item(kFirst + 1).Kind(391).Number(2).PlaceState(16).At(3, 5);
    Run();
    EXPECT_EQ(Manager().hackText, "");
    // The item without a hack stamp is listed at once here. The first item is missing because its
    // history stamp from the run before is still in the game.
    ASSERT_EQ(Manager().floors.Find(1)->initialItems.size(), 1u);
    EXPECT_EQ(Manager().floors.Find(1)->initialItems[0].kind, 391);
}

}  // namespace
