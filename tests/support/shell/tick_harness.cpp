/*
 * Connects the real tick loop to a fake message queue, fake windows and a fake clock. The harness
 * installs itself in the shared hack context while it lives, so questions, messages and sleeps of
 * the hacks end up in the same fakes, and the pump and the windows write to one log that shows
 * their order.
 */
#include "support/shell/tick_harness.h"

#include <utility>

#include "hack/hack_context.h"
#include "shell/tick_loop.h"

namespace sim {

std::unique_ptr<platform::ui::Window> FakeWindowSystem::CreateWindow(const platform::ui::WindowSpec&,
                                                                     platform::ui::WindowEvents&,
                                                                     std::uint32_t& error) {
    error = 1;
    return nullptr;
}

bool FakeWindowSystem::DispatchOne(int& exitCode) {
    // Taken off the queue before its action runs, because the action may post messages or open a
    // box that dispatches from this same queue. The queue must not be empty here.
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

platform::ui::MessageBoxAnswer FakeWindowSystem::ShowMessageBox(const std::string& text, const std::string& caption,
                                                                platform::ui::MessageBoxKind kind) {
    using platform::ui::MessageBoxAnswer;
    MessageBoxAnswer answer =
        kind == platform::ui::MessageBoxKind::kYesNo ? MessageBoxAnswer::kNo : MessageBoxAnswer::kOk;
    // Scripted answers go out in order whatever the kind of box; the default stands once they run
    // out.
    if (!answers_.empty()) {
        answer = answers_.front();
        answers_.pop_front();
    }
    log_.push_back("box");
    messageBoxes_.push_back({text, caption, kind, answer});
    // The box's own loop, as a real one: waiting messages are handled while
    // it is open; a quit ends it and stays for the outer loop.
    while (!queue_.empty() && !queue_.front().quit) {
        int unused = 0;
        DispatchOne(unused);
    }
    return answer;
}

void FakeWindows::PreUpdate() {
    log_.push_back("pre");
    // Keeps this tick's number for Update while `tick` moves on to the number of ticks begun: in
    // the first tick 0 and 1.
    current_ = tick++;
    if (onPreUpdate) onPreUpdate(current_);
}

bool FakeWindows::Update() {
    log_.push_back("update");
    ++updates;
    return onUpdate ? onUpdate(current_) : false;
}

TickHarness::TickHarness(game::GameProcess& gameProcess) : gameProcess_(gameProcess) {
    hack::HackContext& context = hack::TheHackContext();
    context.askYesNo = [this](const std::string& text, const std::string& caption) {
        return windowSystem.ShowMessageBox(text, caption, platform::ui::MessageBoxKind::kYesNo) ==
               platform::ui::MessageBoxAnswer::kYes;
    };
    context.showMessage = [this](const std::string& text, const std::string& caption) {
        windowSystem.ShowMessageBox(text, caption, platform::ui::MessageBoxKind::kInformation);
    };
    context.clock = {[this] { return clock.NowMs(); }, [this](std::uint32_t ms) { clock.SleepMs(ms); }};
}

TickHarness::~TickHarness() {
    // The callbacks capture this harness, so they must go before its members do. They are emptied,
    // not set back to earlier values.
    hack::HackContext& context = hack::TheHackContext();
    context.askYesNo = nullptr;
    context.showMessage = nullptr;
    context.clock = {};
}

int TickHarness::Run() {
    shell::TickLoop loop(windowSystem, windows, gameProcess_, clock, [this] {
                             ++endsSent;
                             if (onEndSent) onEndSent();
                         },
                         [this](const std::string& text) { reported.push_back(text); });
    return loop.Run();
}

int TickHarness::RunTicks(int count, std::function<void(int)> each) {
    windows.onUpdate = [count, each = std::move(each)](int tick) {
        if (each) each(tick);
        // With a count of 3, a tick 2 without a window pass leaves it to tick 3 to quit. The
        // number comes from windows.tick, which is not reset between runs.
        return tick >= count - 1;
    };
    return Run();
}

}  // namespace sim
