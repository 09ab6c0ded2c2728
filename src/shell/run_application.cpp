/*
 * Sets up the tool proper in dependency order and runs its tick loop. RunApplication takes the
 * instance lock, creates the window system and loads the data, then RunWithData builds the game,
 * the windows and the loop as locals. These are destroyed in reverse order: the windows go before
 * the game, and the game before the record and the host it uses.
 */
#include "shell/run_application.h"

#include <memory>
#include <string>

#include "game/attach/game_process.h"
#include "shell/launcher/frozen_threads.h"
#include "shell/launcher/send_end.h"
#include "shell/tick_clock.h"
#include "shell/tick_loop.h"
#include "shell/window_manager_ticks.h"
#include "game/data/game_data_resource.h"
#include "platform/clock.h"
#include "platform/game_host.h"
#include "platform/single_process_host.h"
#include "platform/instance_lock.h"
#include "platform/ui/window_system.h"
#include "ui/ui_system.h"
#include "ui/window_manager.h"

namespace shell {

namespace {

int RunWithData(platform::ui::WindowSystem& windowSystem) {
    const auto host = platform::CreateToolGameHost();
    // Declared before the game, which empties it as it resumes.
    const SharedFrozenRecord frozen = SharedFrozenRecord::OpenLaunchers();
    // Outlives the game, so a fatal error while the game is being torn down still resumes the
    // recorded threads.
    const ResumeOnFatalError resumeOnFatalError(frozen.Record());
    game::GameProcess game(*host);
    game.KeepFrozenThreadsIn(frozen.Record());
    ui::WindowManager windows(windowSystem);
    if (windows.Init() != 0) {
        SendEndToLauncher();
        return -1;
    }
    game::ResetGameProcessState();
    platform::TimerResolutionScope timerResolution;
    WindowManagerTicks tickWindows(windows);
    SystemTickClock clock;
    TickLoop loop(windowSystem, tickWindows, game, clock, [] { SendEndToLauncher(); },
                  [](const std::string& text) { ui::ShowInfoMessage(text, kApplicationCaption); });
    return loop.Run();
}

}  // namespace

int RunApplication() {
    const auto instanceLock = platform::TryAcquireInstanceLock(kSingleInstanceLockName);
    if (!instanceLock) {
        SendEndToLauncher();
        return 0;
    }
    const auto windowSystem = platform::ui::CreateSystemWindowSystem();
    // Set before the data is loaded, because a failed load already shows a message box.
    ui::SetUiSystem(*windowSystem);
    auto data = game::GameDataResource::Load();
    if (!data.Ok()) {
        ui::ShowInfoMessage(data.error, kApplicationCaption);
        SendEndToLauncher();
        return -1;
    }
    game::SetGameDataResource(&*data.resource);
    const int exitCode = RunWithData(*windowSystem);
    // The pointer leads into the local data, so it is cleared before that is destroyed; the game
    // and windows are gone by now.
    game::SetGameDataResource(nullptr);
    return exitCode;
}

}  // namespace shell
