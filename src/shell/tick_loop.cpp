#include "shell/tick_loop.h"

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <utility>

#include "game/attach/after_release.h"
#include "game/attach/game_tick_guard.h"
#include "game/util/exception_text.h"
#include "hack/hack_context.h"

namespace shell {

namespace {

constexpr std::uint32_t kAfterTickSleepMs = 10;
constexpr std::uint32_t kHoldStepMs = 10;

}  // namespace

TickLoop::TickLoop(platform::ui::WindowSystem& windowSystem, TickWindows& windows, game::GameProcess& game,
                   TickClock& clock, std::function<void()> sendEnd,
                   std::function<void(const std::string&)> reportError)
    : windowSystem_(windowSystem),
      windows_(windows),
      game_(game),
      clock_(clock),
      sendEnd_(std::move(sendEnd)),
      reportError_(std::move(reportError)) {}

int TickLoop::Run() {
    for (;;) {
        while (windowSystem_.HasMessage()) {
            int exitCode = 0;
            bool more = true;
            try {
                more = windowSystem_.DispatchOne(exitCode);
            } catch (...) {
                // A message handler failed: the program leaves by its usual
                // way out, where the windows are destroyed and save their settings.
                ReportHandlerError();
                sendEnd_();
                return kHandlerErrorExitCode;
            }
            if (!more) {
                sendEnd_();
                return exitCode;
            }
        }
        pacer_.WaitForTick(clock_);
        if (RunTick()) {
            sendEnd_();
            windowSystem_.PostQuit(0);
            return 0;
        }
        clock_.SleepMs(kAfterTickSleepMs);
    }
}

bool TickLoop::RunTick() {
    // A box inside the tick runs a nested message loop: what it dispatches
    // never starts a tick, and what waited for this one runs after it, with
    // the work the tick left for after the release.
    hack::TickScope tickScope(hack::TheHackContext().tick);
    if (!tickScope.Entered()) return false;
    const bool quit = RunFrozenTick();
    tickScope.End();
    game::TheAfterRelease().Run([this](const std::string& detail) { ReportError(detail); });
    return quit;
}

bool TickLoop::RunFrozenTick() {
    try {
        // The co-op thread reads the snapshot inside the hack, under the hack
        // lock: the attach may reset it, the freeze takes it.
        hack::TickState& tickState = hack::TheHackContext().tick;
        tickState.TakeFrozenHold();
        std::unique_lock hackLock(hack::TheHackContext().hackLock);
        game::GameTickGuard tick(game_);
        hackLock.unlock();
        windows_.PreUpdate();
        hackLock.lock();
        // A game that could not be frozen is left alone for this tick.
        if (!tick.Freeze()) return false;
        hackLock.unlock();
        const bool quit = windows_.Update();
        HoldFrozen(tickState.TakeFrozenHold());
        return quit;
    } catch (...) {
        ReportError(game::CurrentExceptionText());
    }
    return false;
}

void TickLoop::HoldFrozen(std::uint32_t ms) {
    if (ms == 0) return;
    const std::uint64_t until = clock_.NowMs() + ms;
    for (std::uint64_t now = clock_.NowMs(); now < until; now = clock_.NowMs()) {
        while (windowSystem_.HasMessage()) {
            int exitCode = 0;
            if (!windowSystem_.DispatchOne(exitCode)) {
                windowSystem_.PostQuit(exitCode);
                return;
            }
        }
        clock_.SleepMs(static_cast<std::uint32_t>(std::min<std::uint64_t>(kHoldStepMs, until - now)));
    }
}

void TickLoop::ReportError(const std::string& detail) {
    const std::string text = kTickErrorMessage + detail;
    if (!reportedErrors_.insert(text).second) return;
    try {
        reportError_(text);
    } catch (...) {
        // Nothing more can be told; the loop goes on.
    }
}

void TickLoop::ReportHandlerError() noexcept {
    try {
        reportError_(kHandlerErrorMessage + game::CurrentExceptionText());
    } catch (...) {
        // Nothing more can be told; the program ends anyway.
    }
}

}  // namespace shell
