// An exception from a window's events never crosses the system's window
// procedure: the message loop's DispatchOne throws it after the message, and
// the window lives on (run under Wine).

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/clock.h"
#include "platform/ui/window_system.h"
#include "platform/win32/ui_test_access_win32.h"

namespace platform::ui {
namespace {

namespace access = win32::test_access;

constexpr std::uint32_t kFailingCommand = 7;
constexpr std::uint32_t kPlainCommand = 8;

class FailingEvents : public WindowEvents {
public:
    void OnCommand(std::uint32_t id) override {
        ++commands;
        if (id == kFailingCommand) throw std::runtime_error("command failed");
    }
    void OnPaint(Canvas&) override {
        ++paints;
        if (failPaint) throw 42;
    }

    bool failPaint = false;
    int commands = 0;
    int paints = 0;
};

class PlatformWin32WindowGuard : public ::testing::Test {
protected:
    std::unique_ptr<Window> Create() {
        WindowSpec spec;
        spec.className = "VeyraGuardTestWindow";
        spec.title = "guard";
        spec.toolWindow = true;
        std::uint32_t error = 0;
        auto window = system_->CreateWindow(spec, events_, error);
        EXPECT_NE(window, nullptr) << "error " << error;
        return window;
    }

    // Dispatches the next message (waiting up to five seconds for one); what
    // it threw, as text; empty when it threw nothing.
    std::string DispatchNext() {
        for (int i = 0; i < 2500 && !system_->HasMessage(); ++i) SleepMs(2);
        int exitCode = 0;
        try {
            system_->DispatchOne(exitCode);
        } catch (const std::exception& error) {
            return error.what();
        } catch (...) {
            return "other";
        }
        return {};
    }

    std::unique_ptr<WindowSystem> system_ = CreateSystemWindowSystem();
    FailingEvents events_;
};

TEST_F(PlatformWin32WindowGuard, AnEventsErrorComesOutOfDispatchOneAfterItsMessage) {
    auto window = Create();
    ASSERT_NE(window, nullptr);
    access::PostCommandMessage(window->Handle(), kFailingCommand);
    access::PostCommandMessage(window->Handle(), kPlainCommand);
    EXPECT_EQ(DispatchNext(), "command failed");
    EXPECT_EQ(events_.commands, 1);
    EXPECT_EQ(DispatchNext(), "");  // thrown once, and the loop goes on
    EXPECT_EQ(events_.commands, 2);
    EXPECT_TRUE(access::IsLiveWindow(window->Handle()));
}

TEST_F(PlatformWin32WindowGuard, AFailedPaintIsEndedAndItsErrorKeptForTheLoop) {
    auto window = Create();
    ASSERT_NE(window, nullptr);
    window->Show(ShowCommand::kShow);
    for (int i = 0; i < 20 && system_->HasMessage(); ++i) DispatchNext();
    events_.paints = 0;
    events_.failPaint = true;
    window->Repaint();  // painted at once, outside the loop
    EXPECT_EQ(events_.paints, 1);
    access::PostCommandMessage(window->Handle(), kPlainCommand);
    EXPECT_EQ(DispatchNext(), "other");
    // The paint was ended: it does not come again.
    for (int i = 0; i < 20 && system_->HasMessage(); ++i) DispatchNext();
    EXPECT_EQ(events_.paints, 1);
}

}  // namespace
}  // namespace platform::ui
