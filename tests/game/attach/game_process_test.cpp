/*
 * Drives attaching, the search for the game's process and the addresses kept per game against a
 * simulated host, and reads the outcome from the process-wide record. Tick returns the state
 * reached before the release: 1 when no game was found, 2 when it could not be opened, 4 when
 * record 0 is not confirmed as the hero, 5 when attached. Parts of the record outlive a tick, so
 * several tests run ticks in a row and check what is kept, refreshed or dropped. Call counters of
 * the host and its processes show whether a list was scanned or memory was touched.
 */
#include "game/attach/game_process.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/attach/game_process_state.h"
#include "game/attach/game_tick_guard.h"
#include "game/snapshot/game_snapshot.h"
#include "game/records/chara_record.h"
#include "game/records/obj_table.h"
#include "support/attached_game.h"
#include "support/program_records.h"

using namespace game;

namespace {

class AttachGameProcess : public sim::AttachedGameTest {
protected:
    // Starts with an empty host, so a test decides which processes exist and in which order they
    // are listed.
    AttachGameProcess() : AttachedGameTest(sim::Start::kNoGame) {}
};

// A row has two states because the freeze looks at the game again: with a wrong record 0, Attach
// ends in 5 and the freeze lowers it to 4. The two flags are separate as well, since with root 0
// no handle is kept after Attach and yet the threads are stopped in the tick.
struct AttachCase {
    const char* name;
    std::function<void(sim::Host&)> setUp;
    int attachState;    // after GameProcess::Attach
    int tickState;      // after the freeze, in the window pass
    bool handleOpen;    // after GameProcess::Attach
    bool threadsFrozen;
};

TEST_F(AttachGameProcess, StateTableAgainstTheSimulatedGame) {
    const std::vector<AttachCase> cases = {
        {"no process", [](sim::Host& h) { h.AddProcess(7, "explorer.exe"); }, 1, 1, false, false},
        {"open fails", [](sim::Host& h) { sim::GameBuilder().Build(h).Proc().openFails = true; }, 2, 2, false, false},
        {"root 0", [](sim::Host& h) { sim::GameBuilder().Root(GameAddress{}).Build(h); }, 3, 4, false, true},
        {"record 0 not the hero", [](sim::Host& h) { sim::GameBuilder().NoHero().Build(h); }, 5, 4, true, true},
        // Species is a u16: 257 has the hero's low byte.
        {"record 0 of species 257", [](sim::Host& h) { sim::GameBuilder().Build(h).Hero().Species(257); }, 5, 4, true,
         true},
        {"attached", [](sim::Host& h) { sim::GameBuilder().Build(h); }, 5, 5, true, true},
    };
    for (const AttachCase& c : cases) {
        SCOPED_TRACE(c.name);
        sim::Host caseHost;
        GameProcess caseGame(caseHost);
        // The records belong to the program and not to the controller, so a new host and
        // GameProcess alone would not give the row a fresh start.
        sim::ResetProgramRecords(&sim::SyntheticDataResource());
        c.setUp(caseHost);

        caseGame.Attach();
        // A reference, so the checks below see the record change through the freeze and the
        // release.
        const GameProcessState& state = TheGameProcessState();
        EXPECT_EQ(state.state, c.attachState);
        EXPECT_EQ(state.process != nullptr, c.handleOpen);
        {
            GameTickGuard tick(caseGame);  // Attach again does nothing: the state is not 0
            // True means that the tick may go on, not that threads were stopped: the rows without
            // a process or with a failed open get true as well.
            EXPECT_TRUE(tick.Freeze());
            EXPECT_EQ(state.state, c.tickState);
            if (c.threadsFrozen) {
                EXPECT_EQ(caseHost.SuspendCount(4242 * 16 + 1), 1u);
            }
        }
        EXPECT_EQ(state.state, 0);
        // In states 1 and 2 no thread is even opened.
        EXPECT_EQ(caseHost.threadOpens > 0, c.threadsFrozen);
        EXPECT_EQ(caseHost.OpenProcessHandles(), 0);
        EXPECT_EQ(caseHost.OpenThreadHandles(), 0);
        if (c.threadsFrozen) {
            EXPECT_EQ(caseHost.SuspendCount(4242 * 16 + 1), 0u);
        }
    }
}

TEST_F(AttachGameProcess, AttachedRecordHoldsTheGameAddresses) {
    sim::Game sim = sim::GameBuilder().Build(host);
    // Planted in the game's memory, so that rootWord0C below can match only if it was read through
    // the root.
    sim.Mem().Set(sim.Root() + GameRoot::kWord0C, 0x12345678);
    EXPECT_EQ(Tick(), 5);
    const GameProcessState& state = TheGameProcessState();
    EXPECT_EQ(state.processId, sim.Pid());
    EXPECT_EQ(state.objTableAddress, sim.ObjTable());
    EXPECT_EQ(state.dataBlockAddress, sim::kDefaultDataBlock);
    EXPECT_EQ(state.rootWord0C, GameAddress{0x12345678});
    EXPECT_EQ(state.gameWindow, 0x10010u);
    EXPECT_EQ(state.gameWindowRect, (platform::Rect{100, 50, 740, 530}));
    EXPECT_TRUE(sim.WriteLog().empty());
}

TEST_F(AttachGameProcess, TableAddressKeptWhileRootReadsZeroAndMovedOnlyWhenHeroIsGone) {
    sim::Game sim = sim::GameBuilder().Build(host);
    const GameAddress table = sim.ObjTable();
    ASSERT_EQ(Tick(), 5);

    // A root that reads 0 does not wipe what was found before: the old table is still read, its
    // record 0 is still the hero, and the tick reaches 5.
    sim.Mem().Set(kRootPointer, 0);
    EXPECT_EQ(Tick(), 5);
    EXPECT_EQ(TheGameProcessState().objTableAddress, table);

    // A new root: the table stays while record 0 at the old address is the hero.
    const GameAddress newRoot{0x05000000};
    sim.Mem().Map(newRoot, sim::kRootRegionSize);
    sim.Mem().Set(newRoot + GameRoot::kDataBlock, 0x06000000);
    sim.Mem().Set(kRootPointer, newRoot.Value());
    EXPECT_EQ(Tick(), 5);
    EXPECT_EQ(TheGameProcessState().objTableAddress, table);
    // The data block follows the new root at once while the table stays, so for a while the two
    // addresses come from different roots.
    EXPECT_EQ(TheGameProcessState().dataBlockAddress, GameAddress{0x06000000});

    // Clearing the first byte of record 0 is enough for it to stop being the hero, which is what
    // lets the table move to the new root.
    sim.Mem().SetU8(table, 0);
    EXPECT_EQ(Tick(), 4);  // the new table's record 0 is not the hero either
    EXPECT_EQ(TheGameProcessState().objTableAddress, newRoot + GameRoot::kObjTableOffset);
}

TEST_F(AttachGameProcess, ReusedProcessIdIsNeitherReadNorWritten) {
    sim::Game sim = sim::GameBuilder().Build(host);
    ASSERT_EQ(Tick(), 5);
    host.EndProcess(sim.Pid());
    sim::Process& other = host.AddProcess(sim.Pid(), "notepad.exe");
    host.AddThread(sim.Pid(), 9001);
    // Mapped so that a stray read or write would find memory in the wrong process.
    other.memory.Map(sim::kStaticRegion, sim::kStaticRegionSize);

    // Within the rescan interval the cached id is opened again.
    EXPECT_EQ(Tick(), 1);
    // The one scan is that of the first tick, so the second tick turned the process away after
    // opening the cached id, not by listing processes again.
    EXPECT_EQ(host.processListCalls, 1);
    EXPECT_EQ(other.readCalls, 0);
    EXPECT_EQ(other.writeCalls, 0);
    EXPECT_EQ(host.GetThread(9001).suspendCalls, 0);
    EXPECT_EQ(TheGameProcessState().processId, 0u);
    EXPECT_EQ(TheGameProcessState().objTableAddress, GameAddress{});
}

TEST_F(AttachGameProcess, ProcessListScannedEveryTwentiethTickAndFirstGameTaken) {
    host.AddProcess(5, "explorer.exe");
    // Both names count as the game: letter case does not matter and more text may follow the
    // common start. Of two matches the first in the list is taken, here id 10.
    sim::GameBuilder().Pid(10).ExeName("qmdlx_v2.EXE").Build(host);
    sim::GameBuilder().Pid(20).ExeName("QMDLX.exe").Build(host);
    // Tick 1 scans and ticks 2 to 20 reuse the id, which leaves the count at 1; tick 21 scans
    // again and makes it 2.
    for (int tick = 1; tick <= 20; ++tick) {
        ASSERT_EQ(Tick(), 5);
        ASSERT_EQ(TheGameProcessState().processId, 10u);
    }
    EXPECT_EQ(host.processListCalls, 1);
    Tick();
    EXPECT_EQ(host.processListCalls, 2);

    // The game ends: open fails (state 2), the next tick finds the other one.
    host.EndProcess(10);
    // Tick 22 still tries the cached id 10. Its failure makes tick 23 scan at once instead of
    // waiting out the interval, hence 3 scans in the end.
    EXPECT_EQ(Tick(), 2);
    EXPECT_EQ(Tick(), 5);
    EXPECT_EQ(TheGameProcessState().processId, 20u);
    EXPECT_EQ(host.processListCalls, 3);
}

// A second game, or the game restarted, must not be reached through what was
// found in the last one: a new game starts again at the root pointer.
TEST_F(AttachGameProcess, AnotherGameStartsWithoutTheLastGamesAddresses) {
    sim::Game first = sim::GameBuilder().Pid(10).Build(host);
    // With a root of 0 the second game supplies no addresses of its own, so a nonzero one after
    // the switch could only be left over from the first.
    sim::Game second = sim::GameBuilder().Pid(20).Root(GameAddress{}).DataBlock(GameAddress{0x05000000}).Build(host);
    first.EnterDungeon(2, 3);
    ASSERT_EQ(Tick(), 5);
    ASSERT_EQ(TheGameProcessState().objTableAddress, first.ObjTable());
    ASSERT_NE(TheGameSnapshot().dungeonSections[0], GameAddress{});
    TheGameSnapshot().itemRecordTemplate[0] = 6;

    // The first one cannot be opened any more, then ends; the next scan finds the second.
    first.Proc().openFails = true;
    EXPECT_EQ(Tick(), 2);
    host.EndProcess(first.Pid());
    EXPECT_EQ(Tick([&] { EXPECT_TRUE(second.WriteLog().empty()); }), 4);
    EXPECT_EQ(TheGameProcessState().processId, second.Pid());
    EXPECT_EQ(TheGameProcessState().objTableAddress, GameAddress{});
    EXPECT_EQ(TheGameProcessState().dataBlockAddress, GameAddress{});
    EXPECT_EQ(TheGameSnapshot().dungeonSections, DungeonSections{});
    EXPECT_EQ(TheGameSnapshot().itemRecordTemplate[0], 0);
    EXPECT_EQ(second.Proc().readCalls, 1);  // the root pointer alone

    // A game that only failed to open once keeps its addresses (its root
    // pointer reads 0 again).
    second.Mem().Set(kRootPointer, sim::kDefaultRoot.Value());
    ASSERT_EQ(Tick(), 5);
    second.Proc().openFails = true;
    // The scan after this failure finds the same id 20 again. A change of game clears the
    // addresses, a failed open does not.
    EXPECT_EQ(Tick(), 2);
    second.Proc().openFails = false;
    second.Mem().Set(kRootPointer, 0);
    EXPECT_EQ(Tick(), 5);
    EXPECT_EQ(TheGameProcessState().objTableAddress, second.ObjTable());
    EXPECT_EQ(TheGameProcessState().dataBlockAddress, GameAddress{0x05000000});
}

TEST_F(AttachGameProcess, NoGameScansEveryTickAndResetsTheRecord) {
    host.AddProcess(5, "explorer.exe");
    TheGameProcessState().objTableAddress = GameAddress{0x1234};
    TheGameProcessState().gameWindow = 77;
    // The interval between scans applies only once a game has been found; without one, three ticks
    // make three scans.
    for (int tick = 0; tick < 3; ++tick) EXPECT_EQ(Tick(), 1);
    EXPECT_EQ(host.processListCalls, 3);
    EXPECT_EQ(host.windowListCalls, 0);
    EXPECT_EQ(TheGameProcessState().objTableAddress, GameAddress{});
    EXPECT_EQ(TheGameProcessState().gameWindow, 77u);
}

TEST_F(AttachGameProcess, GameWindowIsTheLastMatchOfTheGameWithTheTitle) {
    sim::Game sim = sim::GameBuilder().NoWindow().Build(host);
    const std::string title = sim::kGameTitle;
    // 0x88 0x96 is one character: the title's bytes after it do not start a character.
    const std::string misaligned = "\x88" + title;
    // Windows 1 and 3 qualify, since the title may have text before or after it. Window 2 belongs
    // to another process, 4 has another text and 5 contains the title's bytes out of step, so the
    // last match is 3.
    host.AddWindow({1, sim.Pid(), "ver 1.0 " + title, {1, 1, 2, 2}});
    host.AddWindow({2, 99, title, {3, 3, 4, 4}});
    host.AddWindow({3, sim.Pid(), title + " - 2", {5, 5, 6, 6}});
    host.AddWindow({4, sim.Pid(), "other", {7, 7, 8, 8}});
    host.AddWindow({5, sim.Pid(), misaligned, {9, 9, 9, 9}});
    EXPECT_EQ(Tick(), 5);
    EXPECT_EQ(TheGameProcessState().gameWindow, 3u);
    EXPECT_EQ(TheGameProcessState().gameWindowRect, (platform::Rect{5, 5, 6, 6}));

    // No match: the last one is remembered.
    host.Windows().clear();
    EXPECT_EQ(Tick(), 5);
    EXPECT_EQ(TheGameProcessState().gameWindow, 3u);
}

TEST_F(AttachGameProcess, ResetClearsThePerGamePartsOnly) {
    GameProcessState& state = TheGameProcessState();
    // The values differ from what the reset writes, so a part that was cleared can be told from
    // one that was kept.
    state = GameProcessState{5, 42, 7, nullptr, {1, 2, 3, 4}, 99, GameAddress{0x1000}, GameAddress{0x2000},
                             GameAddress{0x3000}};
    GameSnapshot& snapshot = TheGameSnapshot();
    snapshot.dungeonSections.fill(GameAddress{0x4000});
    snapshot.floorTurns = 12;
    snapshot.previousFloorTurns = 11;
    snapshot.previousKilledCount = 3;
    snapshot.killedCount = 4;
    snapshot.randomNumber = 9;
    snapshot.itemRecordTemplate.fill(6);
    snapshot.hero.hp = 15;

    ResetGameProcessState();
    EXPECT_EQ(state.state, 0);
    EXPECT_EQ(state.processId, 0u);
    EXPECT_EQ(state.objTableAddress, GameAddress{});
    EXPECT_EQ(state.dataBlockAddress, GameAddress{});
    EXPECT_EQ(state.rescanCounter, 7);
    EXPECT_EQ(state.gameWindow, 99u);
    EXPECT_EQ(state.gameWindowRect, (platform::Rect{1, 2, 3, 4}));
    EXPECT_EQ(state.rootWord0C, GameAddress{0x3000});
    EXPECT_EQ(snapshot.dungeonSections, DungeonSections{});
    // The turn counters go to 0xFFFF and the kill counters to 0, so a test for zero would not
    // recognise a reset turn counter.
    EXPECT_EQ(snapshot.previousFloorTurns, 0xFFFF);
    EXPECT_EQ(snapshot.previousKilledCount, 0);
    EXPECT_EQ(snapshot.killedCount, 0);
    EXPECT_EQ(snapshot.floorTurns, 0xFFFF);
    EXPECT_EQ(snapshot.randomNumber, 0);
    EXPECT_EQ(snapshot.itemRecordTemplate[0], 0);
    // The reset clears element 0 of the template and leaves the others as they were.
    EXPECT_EQ(snapshot.itemRecordTemplate[1], 6);
    EXPECT_EQ(snapshot.hero.hp, 15);
}

}  // namespace
