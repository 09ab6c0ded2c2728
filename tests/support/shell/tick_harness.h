#pragma once

// The tool's real tick loop (attach, snapshot, pre-update, freeze, window
// pass, release) driven against the simulated game with a fake clock, a fake
// message pump and windows whose slots the test sets:
//
//   sim::TickHarness ticks(gameProcess);
//   ticks.windows.onUpdate = [&](int tick) { ... the game is frozen ...; return false; };
//   ticks.RunTicks(3);
//
// While it lives, the hacks' questions and messages go to its window system
// and their clock is its clock.

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "shell/tick_clock.h"
#include "shell/tick_windows.h"
#include "platform/headless/headless_window_system.h"
#include "platform/ui/window_system.h"

namespace game {
class GameProcess;
}  // namespace game

namespace sim {

// Time moves only when the loop sleeps.
class FakeClock final : public shell::TickClock {
public:
    std::uint64_t NowMs() override { return now; }
    void SleepMs(std::uint32_t ms) override { now += ms; }
    std::uint64_t now = 0;
};

// A message pump whose messages are callbacks, logged as they are handled.
// Message boxes are logged, recorded and answered from a queue (unscripted:
// Ok, or No to a question); while a box is open its nested loop handles the
// waiting messages up to a quit, as a real box does.
class FakeWindowSystem final : public platform::ui::WindowSystem {
public:
    explicit FakeWindowSystem(std::vector<std::string>& log) : log_(log) {}

    void Post(std::function<void()> action = {}) { queue_.push_back({std::move(action), std::nullopt}); }
    std::size_t Pending() const { return queue_.size(); }
    void QueueMessageBoxAnswer(platform::ui::MessageBoxAnswer answer) { answers_.push_back(answer); }
    const std::vector<platform::headless::MessageBoxRecord>& MessageBoxes() const { return messageBoxes_; }

    std::unique_ptr<platform::ui::Window> CreateWindow(const platform::ui::WindowSpec&, platform::ui::WindowEvents&,
                                                       std::uint32_t& error) override;
    bool HasMessage() override { return !queue_.empty(); }
    bool DispatchOne(int& exitCode) override;
    void PostQuit(int exitCode) override { queue_.push_back({{}, exitCode}); }
    platform::ui::MessageBoxAnswer ShowMessageBox(const std::string&, const std::string&,
                                                  platform::ui::MessageBoxKind) override;
    std::optional<platform::ui::Color> ChooseColor(platform::ui::Color, platform::ui::CustomColors&,
                                                   platform::WindowHandle) override {
        return std::nullopt;
    }
    std::vector<std::string> FontFaceNames() override { return {}; }
    std::optional<std::filesystem::path> ChooseSaveFile(const std::string&, const std::string&,
                                                        const std::string&) override {
        return std::nullopt;
    }
    std::string GetClipboardText() override { return {}; }
    void SetClipboardText(const std::string&) override {}
    platform::ui::Point CursorPosition() override { return {}; }

private:
    struct Message {
        std::function<void()> action;
        std::optional<int> quit;
    };
    std::vector<std::string>& log_;
    std::deque<Message> queue_;
    std::deque<platform::ui::MessageBoxAnswer> answers_;
    std::vector<platform::headless::MessageBoxRecord> messageBoxes_;
};

// Windows whose slots are set by the test; ticks are counted from 0.
class FakeWindows final : public shell::TickWindows {
public:
    explicit FakeWindows(std::vector<std::string>& log) : log_(log) {}
    void PreUpdate() override;
    bool Update() override;

    std::function<void(int)> onPreUpdate;
    // The window pass; true asks the loop to quit.
    std::function<bool(int)> onUpdate;
    // Ticks begun.
    int tick = 0;
    // Window passes run.
    int updates = 0;

private:
    std::vector<std::string>& log_;
    int current_ = 0;
};

class TickHarness {
public:
    explicit TickHarness(game::GameProcess& gameProcess);
    ~TickHarness();
    TickHarness(const TickHarness&) = delete;
    TickHarness& operator=(const TickHarness&) = delete;

    // Runs the loop until it ends (by the window pass or a quit message);
    // the loop's exit code.
    int Run();
    // Runs ticks 0 to count - 1: the loop quits after the window pass of the
    // last one (or of the first tick after it whose pass runs). `each` is the
    // window pass of every tick.
    int RunTicks(int count, std::function<void(int)> each = {});

    // Pre-update, update, message, box and quit, in the order they happened.
    std::vector<std::string> log;
    FakeWindowSystem windowSystem{log};
    FakeWindows windows{log};
    FakeClock clock;
    int endsSent = 0;
    // Called as each "end" is sent (after endsSent counts it).
    std::function<void()> onEndSent;
    std::vector<std::string> reported;

private:
    game::GameProcess& gameProcess_;
};

}  // namespace sim
