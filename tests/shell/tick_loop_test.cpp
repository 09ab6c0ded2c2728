#include "shell/tick_loop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/attach/game_process_state.h"
#include "hack/hack_context.h"
#include "hack/veyra_hack.h"
#include "support/attached_game.h"
#include "support/shell/tick_harness.h"

using namespace game;
using namespace shell;

namespace {

// The suite is named after the class it tests; shell::TickLoop is the loop itself.
class TickLoop : public sim::AttachedGameTest {
protected:
    TickLoop() : AttachedGameTest(sim::Start::kGame) {
        ticks.onEndSent = [this] {
            if (endsSent > 1) return;
            const std::vector<std::uint32_t> counts = SuspendCounts();
            runningAtEnd = std::all_of(counts.begin(), counts.end(), [](std::uint32_t count) { return count == 0; });
        };
    }

    int Run() { return ticks.Run(); }

    // Quits after the window pass of tick `last`.
    void QuitAfterTick(int last, std::function<void(int)> each = {}) {
        windows.onUpdate = [last, each](int tick) {
            if (each) each(tick);
            return tick == last;
        };
    }

    std::vector<std::uint64_t> TickTimes(int count) {
        std::vector<std::uint64_t> times;
        windows.onPreUpdate = [&](int) { times.push_back(clock.now); };
        if (!windows.onUpdate) QuitAfterTick(count - 1);
        Run();
        return times;
    }

    std::vector<std::uint32_t> SuspendCounts() {
        std::vector<std::uint32_t> counts;
        for (std::uint32_t tid : game.ThreadIds()) counts.push_back(host.SuspendCount(tid));
        return counts;
    }

    sim::TickHarness ticks{gameProcess};
    std::vector<std::string>& log = ticks.log;
    sim::FakeWindowSystem& windowSystem = ticks.windowSystem;
    sim::FakeWindows& windows = ticks.windows;
    sim::FakeClock& clock = ticks.clock;
    int& endsSent = ticks.endsSent;
    std::vector<std::string>& reported = ticks.reported;
    // Whether the game ran as the first "end" was sent.
    bool runningAtEnd = false;
};

const std::vector<std::uint32_t> kFrozen{1, 1, 1, 1};
const std::vector<std::uint32_t> kRunning{0, 0, 0, 0};

// Asks, tells and pauses 2 s through what the context lends the hacks.
class PausingHack : public hack::VeyraHack {
public:
    void OnTick() override {
        const hack::HackContext& context = hack::TheHackContext();
        if (!context.AskYesNo("pause?", "Pausing")) return;
        context.ShowMessage("2 s", "Pausing");
        before = context.NowMs();
        context.SleepMs(2000);
        after = context.NowMs();
    }
    std::uint64_t before = 1;
    std::uint64_t after = 1;
};

TEST_F(TickLoop, FirstTickAtOnceThenDueEvery100MsInWindowsOf1000Ms) {
    // Waits are 50 ms steps, with 10 ms after each tick: a tick runs at the
    // first step past its due time. Tick 10 reaches the window's 1,000th ms and
    // opens a new window (start 1050), so tick 11 is due at 1150.
    EXPECT_EQ(TickTimes(12),
              (std::vector<std::uint64_t>{0, 110, 220, 330, 440, 550, 610, 720, 830, 940, 1050, 1160}));
}

TEST_F(TickLoop, LateTickIsFollowedByTheOverdueTicksBackToBack) {
    QuitAfterTick(7, [this](int tick) {
        if (tick == 1) clock.now += 350;
    });
    // Tick 1 ends at 460; ticks 2-4 were due by then and run 10 ms apart;
    // tick 5 is due at 500 again.
    EXPECT_EQ(TickTimes(8), (std::vector<std::uint64_t>{0, 110, 470, 480, 490, 550, 610, 720}));
}

TEST_F(TickLoop, TickAtExactlyTheWindowsThousandthMsOpensANewWindow) {
    QuitAfterTick(3, [this](int tick) {
        if (tick == 1) clock.now += 880;
    });
    // Tick 2 runs at once at 1000, the window's 1,000th ms: the next is due at 1100.
    EXPECT_EQ(TickTimes(4), (std::vector<std::uint64_t>{0, 110, 1000, 1110}));
}

TEST_F(TickLoop, LateTickPastTheWindowRestartsThePacing) {
    QuitAfterTick(3, [this](int tick) {
        if (tick == 1) clock.now += 1200;
    });
    // Tick 2 runs at once at 1320, past the window: the next is due at 1420.
    EXPECT_EQ(TickTimes(4), (std::vector<std::uint64_t>{0, 110, 1320, 1430}));
}

TEST_F(TickLoop, TickAttachesRunsPreUpdateThenFreezesForTheWindowPassAndReleases) {
    std::vector<std::string> seen;
    windows.onPreUpdate = [&](int) {
        EXPECT_EQ(TheGameProcessState().state, 5);
        EXPECT_EQ(SuspendCounts(), kRunning);
        seen.push_back("pre");
    };
    QuitAfterTick(1, [&](int) {
        EXPECT_EQ(TheGameProcessState().state, 5);
        EXPECT_EQ(SuspendCounts(), kFrozen);
        seen.push_back("update");
        windowSystem.Post([&] {
            EXPECT_EQ(TheGameProcessState().state, 0);
            EXPECT_EQ(SuspendCounts(), kRunning);
            EXPECT_EQ(host.OpenProcessHandles(), 0);
            seen.push_back("message");
        });
    });
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(seen, (std::vector<std::string>{"pre", "update", "message", "pre", "update"}));
    EXPECT_EQ(SuspendCounts(), kRunning);
    EXPECT_EQ(TheGameProcessState().state, 0);
    EXPECT_EQ(host.OpenThreadHandles(), 0);
}

TEST_F(TickLoop, AHacksBoxesAndPauseStayInsideTheFrozenTickOnTheHarnessClock) {
    using platform::ui::MessageBoxAnswer;
    using platform::ui::MessageBoxKind;
    windowSystem.QueueMessageBoxAnswer(MessageBoxAnswer::kYes);
    PausingHack hack;
    std::vector<std::uint64_t> times;
    windows.onPreUpdate = [&](int) { times.push_back(clock.now); };
    QuitAfterTick(1, [&](int tick) {
        if (tick == 0) hack.OnTick();
        EXPECT_EQ(SuspendCounts(), kFrozen);
    });
    EXPECT_EQ(Run(), 0);

    ASSERT_EQ(windowSystem.MessageBoxes().size(), 2u);
    const auto& question = windowSystem.MessageBoxes()[0];
    EXPECT_EQ(question.text, "pause?");
    EXPECT_EQ(question.caption, "Pausing");
    EXPECT_EQ(question.kind, MessageBoxKind::kYesNo);
    const auto& message = windowSystem.MessageBoxes()[1];
    EXPECT_EQ(message.text, "2 s");
    EXPECT_EQ(message.caption, "Pausing");
    EXPECT_EQ(message.kind, MessageBoxKind::kInformation);
    // Both boxes came within the window pass, while the game was frozen.
    EXPECT_EQ(log, (std::vector<std::string>{"pre", "update", "box", "box", "pre", "update"}));
    // The hack paused on the loop's clock: the next tick came 2 s later.
    EXPECT_EQ(hack.before, 0u);
    EXPECT_EQ(hack.after, 2000u);
    EXPECT_EQ(times, (std::vector<std::uint64_t>{0, 2010}));
}

// A hold asked for in the window pass keeps the game frozen on the loop's
// clock after it; messages are handled meanwhile, no window work runs.
TEST_F(TickLoop, AHeldTickKeepsTheGameFrozenWhileMessagesAreHandled) {
    std::vector<std::uint64_t> times;
    std::vector<std::uint64_t> handled;
    windows.onPreUpdate = [&](int) { times.push_back(clock.now); };
    QuitAfterTick(1, [&](int tick) {
        if (tick != 0) return;
        hack::TheHackContext().tick.HoldFrozenFor(500);
        hack::TheHackContext().tick.HoldFrozenFor(2000);
        windowSystem.Post([&] {
            EXPECT_EQ(SuspendCounts(), kFrozen);
            handled.push_back(clock.now);
            // One posted while held is handled while held too.
            windowSystem.Post([&] {
                EXPECT_EQ(SuspendCounts(), kFrozen);
                handled.push_back(clock.now);
                clock.now += 30;
            });
        });
    });
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(handled, (std::vector<std::uint64_t>{0, 0}));
    EXPECT_EQ(log, (std::vector<std::string>{"pre", "update", "message", "message", "pre", "update"}));
    // Held for the longest ask, then the usual 10 ms after the tick.
    EXPECT_EQ(times, (std::vector<std::uint64_t>{0, 2010}));
    EXPECT_EQ(SuspendCounts(), kRunning);
}

// A quit while held ends the hold and the loop after the tick; an ask left
// from outside a tick holds nothing.
TEST_F(TickLoop, AQuitEndsAHoldAndAStaleAskIsDropped) {
    hack::TheHackContext().tick.HoldFrozenFor(5000);
    windows.onUpdate = [this](int tick) {
        if (tick == 1) {
            hack::TheHackContext().tick.HoldFrozenFor(2000);
            windowSystem.PostQuit(3);
        }
        return false;
    };
    std::vector<std::uint64_t> times;
    windows.onPreUpdate = [&](int) { times.push_back(clock.now); };
    EXPECT_EQ(Run(), 3);
    EXPECT_EQ(times, (std::vector<std::uint64_t>{0, 110}));
    EXPECT_EQ(log.back(), "quit");
    EXPECT_EQ(SuspendCounts(), kRunning);
}

TEST_F(TickLoop, WaitingMessagesAreAllHandledBeforeATick) {
    windowSystem.Post();
    windowSystem.Post([this] { windowSystem.Post(); });  // a message that posts another
    QuitAfterTick(1, [this](int tick) {
        if (tick == 0) {
            windowSystem.Post();
            windowSystem.Post();
        }
    });
    Run();
    EXPECT_EQ(log, (std::vector<std::string>{"message", "message", "message", "pre", "update", "message", "message",
                                             "pre", "update"}));
}

TEST_F(TickLoop, ClosingEndsTheLoopWithEndAfterTheGameIsReleased) {
    QuitAfterTick(2, [this](int tick) {
        if (tick == 2) {
            EXPECT_EQ(SuspendCounts(), kFrozen);
        }
    });
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(endsSent, 1);
    EXPECT_TRUE(runningAtEnd);
    EXPECT_EQ(windows.tick, 3);
    EXPECT_EQ(SuspendCounts(), kRunning);
    EXPECT_EQ(TheGameProcessState().state, 0);
    EXPECT_EQ(host.OpenProcessHandles(), 0);
    // The quit message is posted for the pump's owner, not handled here.
    EXPECT_EQ(windowSystem.Pending(), 1u);
}

TEST_F(TickLoop, QuitMessageEndsTheLoopWithItsCodeAndEnd) {
    windows.onUpdate = [this](int tick) {
        if (tick == 1) windowSystem.PostQuit(7);
        return false;
    };
    EXPECT_EQ(Run(), 7);
    EXPECT_EQ(endsSent, 1);
    EXPECT_EQ(windows.tick, 2);  // no tick after the quit message
    EXPECT_EQ(log.back(), "quit");
    EXPECT_EQ(SuspendCounts(), kRunning);
}

TEST_F(TickLoop, ErrorInATickIsShownOnceAndTheLoopGoesOnWithTheGameRunning) {
    windows.onPreUpdate = [this](int tick) {
        if (tick > 0) {
            EXPECT_EQ(SuspendCounts(), kRunning) << tick;
        }
        if (tick == 4) throw std::logic_error("bad window");
        if (tick == 5) throw 42;
    };
    QuitAfterTick(6, [](int tick) {
        if (tick == 1 || tick == 2 || tick == 3) throw std::runtime_error("lost record");
    });
    EXPECT_EQ(Run(), 0);
    // The same error three ticks in a row is shown once.
    const std::vector<std::string> details{"lost record", "bad window", kUnknownErrorText};
    ASSERT_EQ(reported.size(), details.size());
    for (std::size_t k = 0; k < details.size(); ++k) EXPECT_EQ(reported[k], kTickErrorMessage + details[k]);
    EXPECT_EQ(endsSent, 1);
    EXPECT_EQ(SuspendCounts(), kRunning);
    EXPECT_EQ(host.OpenThreadHandles(), 0);
    EXPECT_EQ(TheGameProcessState().state, 0);
}

// A handler's error must not reach main (no window would save its settings):
// it is shown, and the loop ends by its way out, with "end".
TEST_F(TickLoop, ErrorInAMessageHandlerIsShownAndEndsTheLoopWithEnd) {
    const struct {
        std::function<void()> handler;
        std::string detail;
    } cases[] = {
        {[] { throw std::runtime_error("window procedure"); }, "window procedure"},
        {[] { throw 42; }, kUnknownErrorText},
    };
    for (const auto& c : cases) {
        endsSent = 0;
        reported.clear();
        windowSystem.Post(c.handler);
        windowSystem.Post();
        EXPECT_EQ(Run(), kHandlerErrorExitCode);
        EXPECT_EQ(reported, std::vector<std::string>{kHandlerErrorMessage + c.detail});
        EXPECT_EQ(endsSent, 1);
        EXPECT_EQ(windows.tick, 0);
        EXPECT_EQ(windowSystem.Pending(), 1u);  // nothing is handled after the error
        windowSystem.DispatchOne(*std::make_unique<int>());
    }
}

TEST_F(TickLoop, AGameThatCannotBeFrozenSkipsTheWindowPassOfThatTick) {
    host.GetThread(game.ThreadIds()[1]).suspendFails = true;
    windows.onPreUpdate = [this](int tick) {
        if (tick == 2) host.GetThread(game.ThreadIds()[1]).suspendFails = false;
    };
    std::vector<int> passes;
    EXPECT_EQ(ticks.RunTicks(3, [&](int tick) {
                  EXPECT_EQ(SuspendCounts(), kFrozen);
                  passes.push_back(tick);
              }),
              0);
    EXPECT_EQ(passes, (std::vector<int>{2}));
    EXPECT_EQ(log, (std::vector<std::string>{"pre", "pre", "pre", "update"}));
    EXPECT_EQ(SuspendCounts(), kRunning);
    EXPECT_TRUE(reported.empty());
}

}  // namespace
