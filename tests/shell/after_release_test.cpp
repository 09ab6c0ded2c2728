// The tick's slow I/O runs after the game's release, on the real tick loop.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "game/attach/after_release.h"
#include "game/data/dungeon_data.h"
#include "game/records/fixed_records.h"
#include "settings/veyra_tools_option.h"
#include "support/attached_game.h"
#include "support/shell/tick_harness.h"
#include "ui/restart/restart_manager.h"
#include "ui/ui_system.h"
#include "ui/veyra_tools_tick.h"

namespace {

using game::GameWorkArea;

constexpr std::uint8_t kDungeon = 7;

// An attached simulated game with a tick harness whose window system also serves the UI, so
// message boxes land in the same log as the steps of the ticks.
class AfterRelease : public sim::AttachedGameTest {
protected:
    AfterRelease() : AttachedGameTest(sim::Start::kGame) { ui::SetUiSystem(ticks.windowSystem); }

    // A single suspended thread means that the game is still held.
    bool Running() {
        for (const std::uint32_t tid : game.ThreadIds()) {
            if (host.SuspendCount(tid) != 0) return false;
        }
        return true;
    }
    // The pre-updates, window passes, writes and boxes of the run, in order.
    std::vector<std::string> Events() const {
        std::vector<std::string> events;
        std::ranges::copy_if(ticks.log, std::back_inserter(events),
                             [](const std::string& entry) { return entry != "message" && entry != "quit"; });
        return events;
    }

    sim::TickHarness ticks{gameProcess};
};

// The restart manager on the final floor, where it takes the snapshot on every tick.
class RestartFileAfterRelease : public AfterRelease {
protected:
    RestartFileAfterRelease() {
        const int last = game::LastFloorOf(kDungeon);
        game.EnterDungeon(kDungeon, static_cast<std::uint16_t>(last), game::DungeonDataOf(kDungeon).floorRecordCount - 1);
        Turns(30);
    }
    // Changes the snapshot's content, which is how a test makes a new write due.
    void Turns(std::uint32_t total) { game.SetWorkArea(GameWorkArea::kTotalTurns, total); }
    void Make() {
        // These functions take the place of the disk: reading gives an empty record, and writing
        // only notes the call and answers as writeWorks says.
        ui::RestartManager::FileAccess files{
            [](const std::filesystem::path&, std::int32_t) { return ui::RestartRecord{}; },
            [this](const ui::RestartRecord& record, const std::filesystem::path&, std::int32_t) {
                ticks.log.push_back("write");
                // Checked inside the write itself, since the game may be held again by the time
                // the test ends.
                EXPECT_TRUE(Running());
                written.push_back(record.totalTurns);
                return writeWorks ? platform::FileWriteResult{true, {}} : platform::FileWriteResult{false, "full"};
            }};
        manager = std::make_unique<ui::RestartManager>(std::move(files), "$rst", 0);
    }

    bool writeWorks = true;
    // The turns of each attempted write, failed ones included, as they are noted before the result
    // is known.
    std::vector<std::uint32_t> written;
    std::unique_ptr<ui::RestartManager> manager;
};

TEST_F(RestartFileAfterRelease, IsWrittenWithTheGameRunningAndOnlyWhenItChanged) {
    Make();
    // Tick 0 writes 30. Tick 1 finds nothing new and then raises the turns to 31, tick 2 writes
    // that, and tick 3 has nothing to write.
    ticks.RunTicks(4, [&](int tick) {
        manager->Tick();
        // Seen by the next tick's snapshot.
        if (tick == 1) Turns(31);
    });
    EXPECT_EQ(written, (std::vector<std::uint32_t>{30, 31}));
    EXPECT_EQ(Events(), (std::vector<std::string>{"pre", "update", "write", "pre", "update", "pre", "update", "write",
                                                  "pre", "update"}));
}

TEST_F(RestartFileAfterRelease, AFailedWriteIsToldOnceAndTriedAgainUntilItWorks) {
    Make();
    // The write runs after this callback has returned and the game is released, so the flag set
    // here decides the write of the same tick. Ticks 0 to 2 fail, tick 3 succeeds and tick 4
    // writes nothing.
    ticks.RunTicks(5, [&](int tick) {
        // Only the write of tick 3 works.
        writeWorks = tick == 3;
        manager->Tick();
    });
    // Unchanged bytes are written again until a write works, then no more.
    EXPECT_EQ(written, (std::vector<std::uint32_t>{30, 30, 30, 30}));
    const auto& boxes = ticks.windowSystem.MessageBoxes();
    // Three writes failed, but only the first one showed a box.
    ASSERT_EQ(boxes.size(), 1u);
    // The message, then the reason.
    const std::string& text = boxes[0].text;
    EXPECT_EQ(text.substr(0, text.find('\n')), ui::kRestartWriteFailedMessage);
    // The reason is the text that the failed write returned.
    EXPECT_EQ(text.substr(text.find('\n') + 1), "full");
    EXPECT_EQ(boxes[0].caption, ui::kRestartErrorCaption);
    EXPECT_EQ(Events(), (std::vector<std::string>{"pre", "update", "write", "box", "pre", "update", "write", "pre",
                                                  "update", "write", "pre", "update", "write", "pre", "update"}));
}

// Each waiting request of the local HTTP interface takes a tick of its own.
TEST_F(AfterRelease, TwoWaitingHttpJobsTakeTwoTicks) {
    settings::VeyraToolsOption option;
    ui::VeyraToolsTick optionsTick(option);
    const ui::OptionsTickSupport support;
    // Stays -1 until the first tick, so a job run too early would be seen in ranIn.
    int current = -1;
    std::vector<int> ranIn;
    std::vector<std::thread> handlers;
    // Each handler needs its own thread, as Run waits for a tick to take the job. Waiting for the
    // queue to reach n fixes the order and makes sure that both jobs are there before tick 0.
    for (std::size_t n = 1; n <= 2; ++n) {
        handlers.emplace_back([&] { option.jobs.Run([&] { ranIn.push_back(current); }, 60000); });
        while (option.jobs.Queued() < n) std::this_thread::yield();
    }
    // One tick more than there are jobs; the last finds the queue empty.
    ticks.RunTicks(3, [&](int tick) {
        current = tick;
        optionsTick.Update(support);
    });
    // Joined before ranIn is read, and before the vector goes, since destroying a joinable
    // std::thread ends the program.
    for (std::thread& handler : handlers) handler.join();
    EXPECT_EQ(ranIn, (std::vector<int>{0, 1}));
}

}  // namespace
