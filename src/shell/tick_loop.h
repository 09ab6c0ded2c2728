#pragma once

// The tool proper's loop: window messages first, then a paced tick that
// attaches to the game, runs the windows' pre-update, freezes the game, runs
// the window pass and releases the game again; then the work the tick left
// for after the release (game::TheAfterRelease).

#include <functional>
#include <set>
#include <string>

#include "game/util/exception_text.h"
#include "shell/tick_clock.h"
#include "shell/tick_pacer.h"
#include "shell/tick_windows.h"
#include "platform/ui/window_system.h"

namespace game {
class GameProcess;
}  // namespace game

namespace shell {

// Shown when an error reaches the end of a tick; the error's text follows.
inline constexpr char kTickErrorMessage[] = "処理中にエラーが発生しました。\n";
// Shown when a message handler fails; the error's text follows. The program then ends.
inline constexpr char kHandlerErrorMessage[] = "処理中にエラーが発生したため、VeyraToolsを終了します。\n";
using game::kUnknownErrorText;
// Run's result after a message handler failed.
inline constexpr int kHandlerErrorExitCode = -1;

class TickLoop {
public:
    // `sendEnd` tells the launcher the tool ends; `reportError` shows a text
    // to the user (it returns once the user has seen it).
    TickLoop(platform::ui::WindowSystem& windowSystem, TickWindows& windows, game::GameProcess& game, TickClock& clock,
             std::function<void()> sendEnd, std::function<void(const std::string&)> reportError);

    // Runs until the quit message (its exit code), until the window pass
    // asks to quit (0) or until a message handler throws: that error is
    // shown and the loop ends with kHandlerErrorExitCode, so the caller's
    // way out runs as after a quit. Sends "end" on every way out.
    int Run();

private:
    // One tick, then the work it left for after the release (file writes, and
    // hack changes asked for inside it); true when the program is to quit.
    bool RunTick();
    // The tick up to the release; an error is reported and the game is released.
    bool RunFrozenTick();
    // Keeps the frozen game so for `ms` on the loop's clock, handling window
    // messages meanwhile; a quit ends it and waits for the loop.
    void HoldFrozen(std::uint32_t ms);
    void ReportError(const std::string& detail);
    // Shows the exception being handled, from a failed message handler.
    void ReportHandlerError() noexcept;

    platform::ui::WindowSystem& windowSystem_;
    TickWindows& windows_;
    game::GameProcess& game_;
    TickClock& clock_;
    std::function<void()> sendEnd_;
    std::function<void(const std::string&)> reportError_;
    TickPacer pacer_;
    // Each error text is shown once, so a failure that repeats every tick
    // does not bury the user in message boxes.
    std::set<std::string> reportedErrors_;
};

}  // namespace shell
