/*
 * Ticks a simulated game with the hack window in its slot and follows one probe hack from
 * selection through floor start and ticks to its stop. The probe takes the place of the first real
 * entry in the window's hack table and reports to counters owned by the fixture, which can also
 * plant code inside its hooks. What the driver did to the game is read from the write log, mainly
 * as the number of times the whole pristine master block was written. Selecting only prepares a
 * hack; the next tick with an attached game starts it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "game/attach/game_process_state.h"
#include "game/snapshot/game_snapshot.h"
#include "game/data/game_data_block.h"
#include "game/records/chara_record.h"
#include "game/records/obj_table.h"
#include "game/util/exception_text.h"
#include "hack/current_hack.h"
#include "hack/hack_context.h"
#include "platform/clock.h"
#include "hack/veyra_hack.h"
#include "support/attached_game.h"
#include "ui/veyra_hack_window.h"

namespace {

constexpr std::int64_t kOrdinaryDay = 1781524800;  // 15 June 2026, noon UTC
constexpr std::uint8_t kAcceptedType = 7;
constexpr std::uint8_t kRefusedType = 5;
constexpr char kProbeName[] = "probe";

// A hack that runs in one dungeon type and counts what the driver does to it.
struct ProbeCounts {
    // Raised by the constructor, so an object made only to read the hack's name counts too.
    int made = 0;
    int floorStarts = 0;
    int ticks = 0;
    int stopped = 0;
    // Run inside Uninit, after `stopped` has been raised.
    std::function<void()> onStop;
    // Run inside the hack's Init, OnFloorStart and OnTick.
    std::function<void()> onInit;
    std::function<void()> onFloorStart;
    std::function<void()> onTick;
};

// Holds a reference to the fixture's counters, so assigning a fresh ProbeCounts resets them, hooks
// included, for a hack that already exists.
class ProbeHack : public hack::VeyraHack {
public:
    explicit ProbeHack(ProbeCounts& counts) : counts_(counts) { ++counts_.made; }
    std::string GetHackName() const override { return kProbeName; }
    bool CanPlayDungeon(std::uint8_t type) const override { return type == kAcceptedType; }
    int Init() override {
        if (counts_.onInit) counts_.onInit();
        return 0;
    }
    void OnFloorStart() override {
        // Counted before the hook runs, so a call that throws is counted as well.
        ++counts_.floorStarts;
        if (counts_.onFloorStart) counts_.onFloorStart();
    }
    void OnTick() override {
        ++counts_.ticks;
        if (counts_.onTick) counts_.onTick();
    }
    int Uninit() override {
        ++counts_.stopped;
        if (counts_.onStop) counts_.onStop();
        return 0;
    }

private:
    ProbeCounts& counts_;
};

class HackWindowDriver : public sim::AttachedGameTest {
protected:
    HackWindowDriver() : AttachedGameTest(sim::Start::kGame), window(kOrdinaryDay) {
        window.SetShown(true);
        hack::HackTable table = window.List().Table();
        // Stops at the first entry that can be selected, passing over the groups. There is no
        // bound, so the table must hold at least one leaf.
        for (probeIndex = 0; !table[static_cast<std::size_t>(probeIndex)].IsLeaf(); ++probeIndex) {
        }
        // `table` is a local object but refers to the window's own entries, which is how a
        // selection by index reaches this factory.
        table[static_cast<std::size_t>(probeIndex)].factory = [this] {
            return std::make_unique<ProbeHack>(counts);
        };
        game.EnterDungeon(kAcceptedType, 1);
    }

    // One tick with the hack window's slot; the write log holds its writes only.
    int Run(bool paused = false) {
        game.ClearWriteLog();
        return Tick([&] {
            // The inner clear drops what the tick wrote before the window's turn; the outer one
            // covers a tick that never gets here.
            game.ClearWriteLog();
            window.Update(paused);
        });
    }
    bool Select() { return window.SelectHack(probeIndex, menu::SelectMode::kNormal); }
    hack::VeyraHack* Current() { return hack::TheHackContext().hack.get(); }

    // Writes of the whole pristine master block in this tick.
    std::size_t MasterBlockWrites() {
        // Counts single writes at the block's start with its full size, so patches and smaller
        // blocks do not count.
        const auto writes = Writes();
        return static_cast<std::size_t>(std::count_if(writes.begin(), writes.end(), [&](const Write& write) {
            return write.first == Block().Value() && write.second.size() == 949696;
        }));
    }
    void SetTurns(std::uint16_t turns) { game.SetWorkArea(game::GameWorkArea::kFloorTurns, turns); }
    void EndGame() {
        host.EndProcess(game.Pid());
        // The condition itself runs the ticks, at most three, and ends early once one answers 1.
        for (int k = 0; k < 3 && Run() != 1; ++k) {
        }
        ASSERT_EQ(game::TheGameProcessState().state, 0);  // released after the tick
    }

    ProbeCounts counts;
    ui::VeyraHackWindow window;
    int probeIndex = 0;
};

TEST_F(HackWindowDriver, SelectionWaitsForTheGameThenWritesThePristineDataAndStarts) {
    host.EndProcess(game.Pid());
    ASSERT_TRUE(Select());
    for (int k = 0; k < 3; ++k) Run();
    EXPECT_EQ(window.List().selectionPending, 1);
    EXPECT_EQ(counts.floorStarts, 0);

    // The new process gets another id, so it cannot be taken for the one that ended.
    game = sim::GameBuilder().Pid(game.Pid() + 1).Build(host);
    game.EnterDungeon(kAcceptedType, 1);
    // This tick runs without the window, so the pending selection is handled by the next Run.
    ASSERT_EQ(Tick(), 5);
    Run();
    EXPECT_EQ(window.List().selectionPending, 0);
    EXPECT_EQ(MasterBlockWrites(), 2u);  // before and after the dungeon block
    EXPECT_GE(counts.floorStarts, 1);
}

TEST_F(HackWindowDriver, AHackThatRefusesTheDungeonWaitsAndStartsInOneItAccepts) {
    game.EnterDungeon(kRefusedType, 3);
    SetTurns(4);
    ASSERT_TRUE(Select());
    Run();
    EXPECT_EQ(window.List().selectionPending, 0);
    // The selection is completed with one write of the pristine data, but the refused dungeon
    // keeps the hack from starting. It stays current and waits.
    EXPECT_EQ(MasterBlockWrites(), 1u);
    Run();
    EXPECT_EQ(counts.floorStarts + counts.ticks, 0);
    EXPECT_NE(Current(), nullptr);

    game.EnterDungeon(kAcceptedType, 1);
    SetTurns(0);
    Run();
    // The first tick on an accepted floor brings both the floor start and a tick.
    EXPECT_EQ(counts.floorStarts, 1);
    EXPECT_EQ(counts.ticks, 1);
}

// A pause keeps the game pristine by writing on every tick, with or without a hack. A hack
// selected meanwhile is stopped by the first paused tick.
TEST_F(HackWindowDriver, PausedWritesTheMasterBlockOnEveryTickAndStopsTheHack) {
    for (int k = 0; k < 3; ++k) {
        Run(true);
        EXPECT_EQ(MasterBlockWrites(), 1u);
    }
    ASSERT_TRUE(Select());
    Run(true);
    EXPECT_EQ(Current(), nullptr);
    EXPECT_EQ(counts.stopped, 1);
    Run(true);
    EXPECT_EQ(MasterBlockWrites(), 1u);
}

// In contrast to a pause, hiding writes the pristine data once, together with the stop, and then
// leaves the game alone.
TEST_F(HackWindowDriver, HidingTheWindowStopsTheHackOnce) {
    ASSERT_TRUE(Select());
    Run();
    window.SetShown(false);
    Run();
    EXPECT_EQ(Current(), nullptr);
    EXPECT_EQ(MasterBlockWrites(), 1u);
    Run();
    EXPECT_EQ(MasterBlockWrites(), 0u);
    EXPECT_EQ(counts.stopped, 1);
}

TEST_F(HackWindowDriver, SwitchOffWaitsForTheCoopThreadToLeaveTheHack) {
    ASSERT_TRUE(Select());
    Run();
    std::atomic<bool> inside{false};
    std::atomic<bool> left{false};
    bool leftBeforeStop = false;
    // Runs on the test's own thread during the stop, which is why a plain bool is enough for the
    // result.
    counts.onStop = [&] { leftBeforeStop = left.load(); };
    std::thread coop([&] {
        std::lock_guard lock(hack::TheHackContext().hackLock);
        inside = true;
        // Holds the lock long enough for the driver to meet it. `left` is set while the lock is
        // still held, so a stop that waited for the lock must see it as true.
        platform::SleepMs(30);
        left = true;
    });
    while (!inside) std::this_thread::yield();
    Run(true);
    coop.join();
    EXPECT_EQ(counts.stopped, 1);
    EXPECT_TRUE(leftBeforeStop);
}

TEST_F(HackWindowDriver, TheGameClosingRecreatesTheHackOnceUntilItRanAttachedAgain) {
    ASSERT_TRUE(Select());
    SetTurns(3);
    Run();
    ASSERT_EQ(counts.made, 1);
    // A leftover value that the new hack must not inherit; it is expected back at 0.
    hack::TheHackContext().turn = 9;

    EndGame();
    // Further ticks without a game must not make more hacks: the count stays at 2.
    for (int k = 0; k < 3; ++k) Run();
    EXPECT_EQ(counts.made, 2);
    EXPECT_EQ(hack::TheHackContext().turn, 0);
    EXPECT_EQ(hack::TheHackContext().floor, 0);
    EXPECT_NE(Current(), nullptr);

    // Back in a dungeon the hack refuses: not attached-and-running, so a
    // second absence makes no new hack.
    game = sim::GameBuilder().Pid(game.Pid() + 1).Build(host);
    game.EnterDungeon(kRefusedType, 1);
    Run();
    EndGame();
    Run();
    EXPECT_EQ(counts.made, 2);

    // Running attached again allows one more.
    game = sim::GameBuilder().Pid(game.Pid() + 1).Build(host);
    game.EnterDungeon(kAcceptedType, 1);
    Run();
    Run();
    EXPECT_GE(counts.ticks, 1);
    EndGame();
    Run();
    EXPECT_EQ(counts.made, 3);
}

// A hook that throws stops its hack as a deselection does, wherever the
// driver called it; the player is told once and the program goes on.
TEST_F(HackWindowDriver, AThrowingHookStopsItsHackAndIsToldOnce) {
    std::vector<std::string> told;
    hack::TheHackContext().showMessage = [&](const std::string& text, const std::string& caption) {
        told.push_back(caption + ": " + text);
    };
    std::string stopped = "VeyraHack: ";
    stopped += ui::kHackStoppedMessage;
    // `hook` points to the member of ProbeCounts to fill, so one loop can plant a fault in
    // different hooks.
    struct Case {
        const char* where;
        bool atSelection;  // the hook runs in the selection's first tick, else in a later one
        std::function<void()> ProbeCounts::*hook;
        std::function<void()> fault;
        std::string detail;
    };
    const Case cases[] = {
        {"floor start", true, &ProbeCounts::onFloorStart, [] { throw std::runtime_error("broken start"); },
         "broken start"},
        {"tick", false, &ProbeCounts::onTick, [] { throw 7; }, game::kUnknownErrorText},
        // A game value past a field array: bad game data, not the end of the program.
        {"game value", false, &ProbeCounts::onTick,
         [] { (void)game::CharaRecord::kStatusCounters[game::TheGameSnapshot().floorTurns + 25u]; },
         "field array index 30 of 25"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        // Also clears the hook of the case before, which would otherwise throw again.
        counts = ProbeCounts{};
        told.clear();
        // The last case needs this 5: 5 + 25 = 30 is the index its message names.
        SetTurns(5);
        ASSERT_TRUE(Select());
        // One undisturbed tick first, so that the fault meets a hack already running and the
        // selection's own writes are out of the count.
        if (!c.atSelection) Run();
        counts.*c.hook = c.fault;
        Run();
        EXPECT_EQ(Current(), nullptr);
        EXPECT_EQ(counts.stopped, 1);
        // The pristine data written back (a selection's start writes it twice first).
        EXPECT_EQ(MasterBlockWrites(), c.atSelection ? 3u : 1u);
        EXPECT_EQ(told, std::vector<std::string>{stopped + c.detail});
        // A second tick after the stop must neither repeat the message nor stop the hack again.
        Run();
        EXPECT_EQ(told.size(), 1u);
        EXPECT_EQ(counts.stopped, 1);
    }
    // The same entry can be selected again and runs.
    counts = ProbeCounts{};
    ASSERT_TRUE(Select());
    Run();
    EXPECT_EQ(counts.ticks, 1);
}

TEST_F(HackWindowDriver, AnInitThatThrowsIsAFailedSelection) {
    std::vector<std::string> told;
    hack::TheHackContext().showMessage = [&](const std::string& text, const std::string&) { told.push_back(text); };
    ASSERT_TRUE(Select());
    Run();
    counts.onInit = [] { throw std::runtime_error("no config"); };
    // A marker that differs from the probe's index, so the test can tell that a failed selection
    // leaves the remembered hack as it was.
    window.List().settings.lastHack = probeIndex + 1;

    // The fault shows in the answer of this call, without a tick, so Init runs during the
    // selection itself.
    EXPECT_FALSE(window.SelectHack(probeIndex, menu::SelectMode::kForce));
    EXPECT_EQ(Current(), nullptr);
    EXPECT_EQ(counts.stopped, 1);  // the running one went first
    EXPECT_EQ(window.List().settings.lastHack, probeIndex + 1);
    EXPECT_EQ(told, std::vector<std::string>{hack::kHackInitErrorMessage + std::string("no config")});

    counts.onInit = nullptr;
    ASSERT_TRUE(Select());
    Run();
    // One tick came from the first hack and one from the hack selected after the failure.
    EXPECT_EQ(counts.ticks, 2);
}

TEST_F(HackWindowDriver, StartUpReselectionOncePerRunAlsoWhenTurnedOnLater) {
    window.List().settings.lastHack = probeIndex;
    window.List().settings.lastHackName = kProbeName;
    // With the option off, the flag stays up and no hack is made, which leaves the reselection
    // open for later in the run.
    Run();
    EXPECT_EQ(counts.made, 0);
    EXPECT_TRUE(window.startUpFlag);

    window.List().settings.selectLastHack = true;
    Run();
    EXPECT_EQ(counts.made, 2);  // the name read, then the hack
    EXPECT_FALSE(window.startUpFlag);
    EXPECT_NE(Current(), nullptr);

    // Hiding stops the hack, and showing the window again does not bring it back, since the flag
    // is already down.
    window.SetShown(false);
    Run();
    window.SetShown(true);
    Run();
    EXPECT_EQ(counts.made, 2);
    EXPECT_EQ(Current(), nullptr);
}

}  // namespace
