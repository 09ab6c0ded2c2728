#include "app/shell/tick_loop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/attach/attach_fixture.h"

using namespace game;
using namespace shell;

namespace {

class FakeClock final : public TickClock {
public:
    std::uint64_t NowMs() override { return now; }
    void SleepMs(std::uint32_t ms) override { now += ms; }
    std::uint64_t now = 0;
};

// A message pump whose messages are callbacks, logged as they are handled.
class FakeWindowSystem final : public platform::ui::WindowSystem {
public:
    explicit FakeWindowSystem(std::vector<std::string>& log) : log_(log) {}

    void Post(std::function<void()> action = {}) { queue_.push_back({std::move(action), std::nullopt}); }

    std::unique_ptr<platform::ui::Window> CreateWindow(const platform::ui::WindowSpec&, platform::ui::WindowEvents&,
                                                       std::uint32_t& error) override {
        error = 1;
        return nullptr;
    }
    bool HasMessage() override { return !queue_.empty(); }
    bool DispatchOne(int& exitCode) override {
        Message message = std::move(queue_.front());
        queue_.pop_front();
        if (message.quit) {
            log_.push_back("quit");
            exitCode = *message.quit;
            return false;
        }
        log_.push_back("message");
        if (message.action) message.action();
        return true;
    }
    void PostQuit(int exitCode) override { queue_.push_back({{}, exitCode}); }
    platform::ui::MessageBoxAnswer ShowMessageBox(const std::string&, const std::string&,
                                                  platform::ui::MessageBoxKind) override {
        return platform::ui::MessageBoxAnswer::kOk;
    }
    std::optional<platform::ui::Color> ChooseColor(platform::ui::Color) override { return std::nullopt; }
    std::optional<std::string> ChooseSaveFile(const std::string&, const std::string&, const std::string&) override {
        return std::nullopt;
    }
    std::string GetClipboardText() override { return {}; }
    void SetClipboardText(const std::string&) override {}
    platform::ui::Point CursorPosition() override { return {}; }

    std::size_t Pending() const { return queue_.size(); }

private:
    struct Message {
        std::function<void()> action;
        std::optional<int> quit;
    };
    std::vector<std::string>& log_;
    std::deque<Message> queue_;
};

// Windows whose slots are set by the test; ticks are counted from 0.
class FakeWindows final : public TickWindows {
public:
    explicit FakeWindows(std::vector<std::string>& log) : log_(log) {}
    void PreUpdate() override {
        log_.push_back("pre");
        current_ = tick++;
        if (onPreUpdate) onPreUpdate(current_);
    }
    bool Update() override {
        log_.push_back("update");
        return onUpdate ? onUpdate(current_) : false;
    }
    std::function<void(int)> onPreUpdate;
    std::function<bool(int)> onUpdate;
    // Ticks begun.
    int tick = 0;

private:
    std::vector<std::string>& log_;
    int current_ = 0;
};

// The suite is named after the class it tests; shell::TickLoop is the loop itself.
class TickLoop : public AttachFixture {
protected:
    int Run() {
        shell::TickLoop loop(windowSystem, windows, game, clock, [this] { EndSent(); },
                      [this](const std::string& text) { reported.push_back(text); });
        return loop.Run();
    }

    void EndSent() {
        if (endsSent++ > 0) return;
        const std::vector<std::uint32_t> counts = SuspendCounts();
        runningAtEnd = std::all_of(counts.begin(), counts.end(), [](std::uint32_t count) { return count == 0; });
    }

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
        for (std::uint32_t tid : sim.ThreadIds()) counts.push_back(host.SuspendCount(tid));
        return counts;
    }

    sim::Game sim = sim::GameBuilder().Build(host);
    std::vector<std::string> log;
    FakeWindowSystem windowSystem{log};
    FakeWindows windows{log};
    FakeClock clock;
    int endsSent = 0;
    std::vector<std::string> reported;
    // Whether the game ran as the first "end" was sent.
    bool runningAtEnd = false;
};

const std::vector<std::uint32_t> kFrozen{1, 1, 1, 1};
const std::vector<std::uint32_t> kRunning{0, 0, 0, 0};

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
    EXPECT_EQ(reported, (std::vector<std::string>{std::string(kTickErrorMessage) + "lost record",
                                                  std::string(kTickErrorMessage) + "bad window",
                                                  std::string(kTickErrorMessage) + kUnknownErrorText}));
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

}  // namespace
