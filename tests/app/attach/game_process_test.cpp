/*
 * Drives attaching, freezing and resetting against a simulated machine and checks the program-wide
 * attach record afterwards. Most tests go through the fixture's Tick, which freezes the game and
 * answers the state seen while it is frozen; the table test calls Attach and the guard by hand to
 * see both stages. The record belongs to the program and not to a GameProcess, so what one tick
 * remembers (process id, table address, window) shapes the next. Counters on the host tell which
 * lists, reads, writes and suspensions an attach really used.
 */
#include "app/attach/game_process.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/attach/attach_fixture.h"

using namespace game;

namespace {

using AttachGameProcess = AttachFixture;

// One machine set-up and what the record must show at two points. The two states can differ
// because Attach does not yet judge record 0: without the hero it answers 5, and the tick then
// lowers that to 4.
struct AttachCase {
    const char* name;
    std::function<void(sim::Host&)> setUp;
    int attachState;    // after GameProcess::Attach
    int tickState;      // after the freeze, in the window pass
    // With root 0 this is false while threadsFrozen is true: the record keeps no process handle,
    // yet the tick still suspends the threads.
    bool handleOpen;    // after GameProcess::Attach
    bool threadsFrozen;
};

TEST_F(AttachGameProcess, StateTableAgainstTheSimulatedGame) {
    const std::vector<AttachCase> cases = {
        {"no process", [](sim::Host& h) { h.AddProcess(7, "explorer.exe"); }, 1, 1, false, false},
        {"open fails", [](sim::Host& h) { sim::GameBuilder().Build(h).Proc().openFails = true; }, 2, 2, false, false},
        {"root 0", [](sim::Host& h) { sim::GameBuilder().Root(0).Build(h); }, 3, 4, false, true},
        {"record 0 not the hero", [](sim::Host& h) { sim::GameBuilder().NoHero().Build(h); }, 5, 4, true, true},
        {"attached", [](sim::Host& h) { sim::GameBuilder().Build(h); }, 5, 5, true, true},
    };
    for (const AttachCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row gets its own host and game, so handle and thread counts start at zero; the
        // fixture's own pair stays idle here.
        sim::Host caseHost;
        GameProcess caseGame(caseHost);
        // The record outlives the row, so it goes back to state 0 before the set-up; Attach would
        // do nothing on any other state.
        sim::ResetProgramRecords(&sim::SyntheticDataResource());
        c.setUp(caseHost);

        caseGame.Attach();
        // A reference into the program-wide record: the checks below see later changes without
        // fetching it again.
        const GameProcessState& state = TheGameProcessState();
        EXPECT_EQ(state.state, c.attachState);
        EXPECT_EQ(state.process != nullptr, c.handleOpen);
        {
            // The inner block ends the guard's life before the checks after it. Its destructor
            // must resume the threads, close the handles and put the state back to 0.
            GameTickGuard tick(caseGame);  // Attach again does nothing: the state is not 0
            tick.Freeze();
            EXPECT_EQ(state.state, c.tickState);
            if (c.threadsFrozen) {
                EXPECT_EQ(caseHost.SuspendCount(4242 * 16 + 1), 1u);
            }
        }
        EXPECT_EQ(state.state, 0);
        // This count does not fall when handles are closed, so it still tells after the tick
        // whether a freeze was tried.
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
    // Planted before the tick, because attaching copies this word from the root into the record.
    sim.Mem().SetU32(sim.Root() + sim::kRootWord0COffset, 0x12345678);
    EXPECT_EQ(Tick(), 5);
    const GameProcessState& state = TheGameProcessState();
    EXPECT_EQ(state.processId, sim.Pid());
    EXPECT_EQ(state.objTableAddress, sim.ObjTable());
    EXPECT_EQ(state.dataBlockAddress, sim::kDefaultDataBlock);
    EXPECT_EQ(state.rootWord0C, 0x12345678u);
    EXPECT_EQ(state.gameWindow, 0x10010u);
    EXPECT_EQ(state.gameWindowRect, (platform::Rect{100, 50, 740, 530}));
    // Attaching only reads: a whole tick leaves the game's memory unwritten.
    EXPECT_TRUE(sim.WriteLog().empty());
}

TEST_F(AttachGameProcess, TableAddressKeptWhileRootReadsZeroAndMovedOnlyWhenHeroIsGone) {
    sim::Game sim = sim::GameBuilder().Build(host);
    const std::uint32_t table = sim.ObjTable();
    ASSERT_EQ(Tick(), 5);

    // With the root pointer at 0 there is no new address to take, so the remembered table is used
    // and its record 0 still passes as the hero.
    sim.Mem().SetU32(sim::kRootPointerAddress, 0);
    EXPECT_EQ(Tick(), 5);
    EXPECT_EQ(TheGameProcessState().objTableAddress, table);

    // A new root: the table stays while record 0 at the old address is the hero.
    const std::uint32_t newRoot = 0x05000000;
    // The new root region is filled in before the pointer is switched to it. It gets a data block
    // pointer but no hero record, which decides the last check of this test.
    sim.Mem().Map(newRoot, sim::kRootRegionSize);
    sim.Mem().SetU32(newRoot + sim::kDataBlockPointerOffset, 0x06000000);
    sim.Mem().SetU32(sim::kRootPointerAddress, newRoot);
    EXPECT_EQ(Tick(), 5);
    EXPECT_EQ(TheGameProcessState().objTableAddress, table);
    // The data block address follows the new root at once, unlike the table address.
    EXPECT_EQ(TheGameProcessState().dataBlockAddress, 0x06000000u);

    // Clearing the first byte of the old record 0 ends its match with the hero, and only then does
    // the table address move to the new root.
    sim.Mem().SetU8(table, 0);
    EXPECT_EQ(Tick(), 4);  // the new table's record 0 is not the hero either
    EXPECT_EQ(TheGameProcessState().objTableAddress, newRoot + sim::kObjTableOffset);
}

TEST_F(AttachGameProcess, ReusedProcessIdIsNeitherReadNorWritten) {
    sim::Game sim = sim::GameBuilder().Build(host);
    ASSERT_EQ(Tick(), 5);
    // The order matters: the game must end before another program can take over its id.
    host.EndProcess(sim.Pid());
    sim::Process& other = host.AddProcess(sim.Pid(), "notepad.exe");
    host.AddThread(sim.Pid(), 9001);
    other.memory.Map(sim::kStaticRegion, sim::kStaticRegionSize);

    // Within the rescan interval the cached id is opened again.
    EXPECT_EQ(Tick(), 1);
    // Still the one scan of the first tick. The second tick opened the cached id, found another
    // program behind it and answered 1 without reading, writing or suspending anything.
    EXPECT_EQ(host.processListCalls, 1);
    EXPECT_EQ(other.readCalls, 0);
    EXPECT_EQ(other.writeCalls, 0);
    EXPECT_EQ(host.GetThread(9001).suspendCalls, 0);
    EXPECT_EQ(TheGameProcessState().processId, 0u);
    EXPECT_EQ(TheGameProcessState().objTableAddress, 0u);
}

TEST_F(AttachGameProcess, ProcessListScannedEveryTwentiethTickAndFirstGameTaken) {
    host.AddProcess(5, "explorer.exe");
    // Both names count as the game, so the match ignores case and accepts more text after the
    // common part. The process added first wins.
    sim::GameBuilder().Pid(10).ExeName("qmdlx_v2.EXE").Build(host);
    sim::GameBuilder().Pid(20).ExeName("QMDLX.exe").Build(host);
    for (int tick = 1; tick <= 20; ++tick) {
        ASSERT_EQ(Tick(), 5);
        ASSERT_EQ(TheGameProcessState().processId, 10u);
    }
    EXPECT_EQ(host.processListCalls, 1);
    // Tick 1 scans, ticks 2 to 20 reuse the cached id, and this 21st tick scans again.
    Tick();
    EXPECT_EQ(host.processListCalls, 2);

    // The game ends: open fails (state 2), the next tick finds the other one.
    host.EndProcess(10);
    // The failed open forgets the cached id. The next tick therefore scans at once, long before
    // the interval is over, which makes the third list call.
    EXPECT_EQ(Tick(), 2);
    EXPECT_EQ(Tick(), 5);
    EXPECT_EQ(TheGameProcessState().processId, 20u);
    EXPECT_EQ(host.processListCalls, 3);
}

TEST_F(AttachGameProcess, NoGameScansEveryTickAndResetsTheRecord) {
    host.AddProcess(5, "explorer.exe");
    // Stale values planted on purpose: the table address must be cleared, while the window handle
    // survives.
    TheGameProcessState().objTableAddress = 0x1234;
    TheGameProcessState().gameWindow = 77;
    for (int tick = 0; tick < 3; ++tick) EXPECT_EQ(Tick(), 1);
    EXPECT_EQ(host.processListCalls, 3);
    // Windows are not listed while there is no game process to match them against.
    EXPECT_EQ(host.windowListCalls, 0);
    EXPECT_EQ(TheGameProcessState().objTableAddress, 0u);
    EXPECT_EQ(TheGameProcessState().gameWindow, 77u);
}

TEST_F(AttachGameProcess, GameWindowIsTheLastMatchOfTheGameWithTheTitle) {
    sim::Game sim = sim::GameBuilder().NoWindow().Build(host);
    const std::string title = sim::kGameTitle;
    // 0x88 0x96 is one character: the title's bytes after it do not start a character.
    const std::string misaligned = "\x88" + title;
    // Windows 1 and 3 belong to the game and contain the title, and 3 wins as the later one.
    // Window 2 has another process id, 4 another title, and in 5 the extra lead byte shifts the
    // character boundaries.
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
    // Filled by position, in member order, so a reordered record would change what the checks
    // below mean.
    state = GameProcessState{5, 42, 7, nullptr, {1, 2, 3, 4}, 99, 0x1000, 0x2000, 0x3000};
    GameSnapshot& snapshot = TheGameSnapshot();
    snapshot.dungeonSections.fill(0x4000);
    snapshot.floorTurns = 12;
    snapshot.previousFloorTurns = 11;
    snapshot.previousKilledCount = 3;
    snapshot.killedCount = 4;
    snapshot.randomNumber = 9;
    snapshot.itemRecordTemplate.fill(6);
    snapshot.heroHp = 15;

    ResetGameProcessState();
    EXPECT_EQ(state.state, 0);
    EXPECT_EQ(state.processId, 0u);
    EXPECT_EQ(state.objTableAddress, 0u);
    EXPECT_EQ(state.dataBlockAddress, 0u);
    EXPECT_EQ(state.rescanCounter, 7);
    EXPECT_EQ(state.gameWindow, 99u);
    EXPECT_EQ(state.gameWindowRect, (platform::Rect{1, 2, 3, 4}));
    // The rescan counter, the window with its rectangle and this word outlive a reset.
    EXPECT_EQ(state.rootWord0C, 0x3000u);
    EXPECT_EQ(snapshot.dungeonSections, DungeonSections{});
    // Both floor turn counters go back to 0xFFFF and not to 0, unlike the kill counts.
    EXPECT_EQ(snapshot.previousFloorTurns, 0xFFFF);
    EXPECT_EQ(snapshot.previousKilledCount, 0);
    EXPECT_EQ(snapshot.killedCount, 0);
    EXPECT_EQ(snapshot.floorTurns, 0xFFFF);
    EXPECT_EQ(snapshot.randomNumber, 0);
    EXPECT_EQ(snapshot.itemRecordTemplate[0], 0);
    // Only element 0 of the template is cleared; the rest of it and the hero's HP stay.
    EXPECT_EQ(snapshot.itemRecordTemplate[1], 6);
    EXPECT_EQ(snapshot.heroHp, 15);
}

}  // namespace
