// A message handler that fails while the program runs (here the redraw
// command on a settings file broken by hand) ends the program by its way out:
// the error is shown, "end" is sent, and the windows are destroyed.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/attach/game_process.h"
#include "settings/settings_test_dir.h"
#include "shell/tick_clock.h"
#include "shell/tick_loop.h"
#include "shell/window_manager_ticks.h"
#include "platform/headless/headless_window_system.h"
#include "support/sim_game.h"
#include "ui/base_window.h"
#include "ui/ui_system.h"
#include "ui/veyra_tools_window.h"
#include "ui/window_manager.h"

using namespace shell;

namespace {

using HandlerError = SettingsDirTest;

TEST_F(HandlerError, FailedRedrawEndsTheProgramByItsWayOut) {
    sim::Host host;
    game::GameProcess game(host);
    platform::headless::HeadlessWindowSystem system;
    int endsSent = 0;
    const std::string broken = "[Main]\nShow=1\nShow=0\n";
    {
        ui::WindowManager manager(system);
        ASSERT_EQ(manager.Init(), 0);
        ui::BaseWindowClass& main = manager.MainWindow();
        WriteIni(broken);
        system.PostCommand(main.GetWindow()->Handle(), ui::kCommandRedraw);
        WindowManagerTicks ticks(manager);
        SystemTickClock clock;  // no tick comes
        TickLoop loop(system, ticks, game, clock, [&] { ++endsSent; },
                      [](const std::string& text) { ui::ShowInfoMessage(text, "VeyraTools"); });
        EXPECT_EQ(loop.Run(), kHandlerErrorExitCode);
        EXPECT_TRUE(main.IsShown());
    }
    EXPECT_EQ(endsSent, 1);
    const auto& boxes = system.MessageBoxes();
    // The redraw's save failed first (told once, also for the saves at the
    // windows' destruction), then its reload threw.
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text.rfind("VeyraTools.iniに設定を保存できませんでした。", 0), 0u);
    EXPECT_EQ(boxes[1].text.rfind(kHandlerErrorMessage, 0), 0u);
    EXPECT_NE(boxes[1].text.find("duplicate key"), std::string::npos);
    EXPECT_EQ(system.DeletedClassNames(),
              (std::vector<std::string>{"Option", "VeyraNetwork", "VeyraMonster2", "VeyraMonster", "VeyraRestart",
                                        "VeyraHistory", "VeyraHackSubWindow2", "VeyraHackSubWindow", "VeyraHack",
                                        "VeyraLapTime", "VeyraTime", "VeyraWS", "VeyraTools"}));
    EXPECT_EQ(RawIni(), broken);  // the file that cannot be read is kept
}

}  // namespace
