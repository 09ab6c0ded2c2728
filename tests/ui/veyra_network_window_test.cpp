/*
 * Tests the network window: its menu, its settings, and the life of the connection thread it
 * starts and stops. The connection is played by a FakeRunner, which blocks at the points the tests
 * want to look at and reports into a RunnerRecord. The test thread acts as the GUI thread: it
 * sends commands, waits until the connection thread has got to a given point, and then checks
 * state, painted text and log. The record is shared by pointer, so it can still be read after the
 * window, and the runner with it, is gone.
 */
#include "ui/veyra_network_window.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "settings/veyra_network_option.h"
#include "settings/window_sections.h"
#include "platform/clock.h"
#include "ui/setting_window.h"
#include "ui/window_manager.h"
#include "ui/ui_fixture.h"

namespace {

using platform::ui::MenuItem;
using settings::NetworkState;

// What the fake connection saw; it outlives the runner, which the option owns.
struct RunnerRecord {
    // Held by the runner for its changes and by the tests in WaitFor and Change.
    std::mutex mutex;
    std::condition_variable changed;
    // What PrepareServer returns; with 0 the server is not run.
    int slots = 1;
    // When false, a Stop is counted but the loop goes on.
    bool stopEndsLoop = true;
    bool prepareOpen = false;
    // Nothing sets this back, so after one effective stop PrepareServer no longer blocks, and a
    // test that needs a blocking runner again takes a new record.
    bool stopped = false;
    bool chatter = false;  // the loop keeps logging until it is stopped
    int prepares = 0;
    int loops = 0;
    // Lags behind loops while a loop is running; equal counts mean that the connection thread has
    // left it.
    int loopsLeft = 0;
    int stops = 0;
    std::string target;  // "server <port> <slots>" or "client <address> <port>"

    // Waits (at most 5 s) until `done` holds under the lock.
    bool WaitFor(const std::function<bool()>& done) {
        std::unique_lock lock(mutex);
        // done runs with the mutex held, so it reads the fields directly and must not lock again.
        // A result of false means that the time ran out.
        return changed.wait_for(lock, std::chrono::seconds(5), done);
    }
    void Change(const std::function<void()>& change) {
        {
            std::lock_guard lock(mutex);
            change();
        }
        // Notified after the lock is released, so a woken thread can take it at once.
        changed.notify_all();
    }
};

// A connection that waits where a real one would: PrepareServer until it is
// let go (or stopped), a loop until Stop. The loop logs from the connection
// thread first.
class FakeRunner final : public settings::ConnectionRunner {
public:
    explicit FakeRunner(std::shared_ptr<RunnerRecord> record) : record_(std::move(record)) {}

    int PrepareServer(settings::VeyraNetworkOption&) override {
        std::unique_lock lock(record_->mutex);
        ++record_->prepares;
        record_->changed.notify_all();
        // Let go by the test through prepareOpen or by Stop. Either way slots is returned, so
        // after a Stop it is up to the option not to go on to RunServer.
        record_->changed.wait(lock, [&] { return record_->prepareOpen || record_->stopped; });
        return record_->slots;
    }
    void RunServer(settings::VeyraNetworkOption& option, int port, int slots) override {
        Loop(option, "server " + std::to_string(port) + " " + std::to_string(slots));
    }
    void RunClient(settings::VeyraNetworkOption& option, const std::string& address, int port) override {
        Loop(option, "client " + address + " " + std::to_string(port));
    }
    void Stop() override {
        record_->Change([&] {
            ++record_->stops;
            if (record_->stopEndsLoop) record_->stopped = true;
        });
    }

private:
    void Loop(settings::VeyraNetworkOption& option, const std::string& target) {
        // Logged before loops is raised, so a test that has seen loops at 1 can count on this line
        // being in the log. The mutex is not held yet.
        option.Log("接続成功");
        std::unique_lock lock(record_->mutex);
        ++record_->loops;
        record_->target = target;
        record_->changed.notify_all();
        while (!record_->stopped) {
            if (record_->chatter) {
                // The mutex is let go during Log, so that Stop and the tests can get in while the
                // loop is chattering.
                lock.unlock();
                option.Log("受信成功");
                lock.lock();
            }
            // The short time limit keeps the log lines coming. stopped is read again under the
            // lock on each round, so a spurious wake-up does no harm.
            record_->changed.wait_for(lock, std::chrono::milliseconds(1));
        }
        ++record_->loopsLeft;
    }

    std::shared_ptr<RunnerRecord> record_;
};

// Polls for at most 5 s.
bool Eventually(const std::function<bool()>& done) {
    // Looks up to 5000 times, a millisecond apart; the call after the loop gives the result.
    for (int i = 0; i < 5000 && !done(); ++i) platform::SleepMs(1);
    return done();
}

class NetworkWindowTest : public UiTest {
protected:
    // A created window with a fake runner.
    std::unique_ptr<ui::VeyraNetworkWindow> Open() {
        auto window = std::make_unique<ui::VeyraNetworkWindow>();
        EXPECT_TRUE(window->Init());
        // The fake goes in after Init and before any command, since a command can start the
        // connection thread at once.
        window->Option().SetRunner(std::make_unique<FakeRunner>(record_));
        return window;
    }
    bool WaitForState(const ui::VeyraNetworkWindow& window, NetworkState state) {
        auto& option = const_cast<ui::VeyraNetworkWindow&>(window).Option();
        // State changes are not signalled through the record, hence the polling.
        return Eventually([&] { return option.State() == state; });
    }
    // The painted window text.
    std::string Painted(const ui::VeyraNetworkWindow& window) const {
        const auto& texts = HeadlessOf(window).Frame().texts;
        return texts.empty() ? std::string() : texts.back().text;
    }

    std::shared_ptr<RunnerRecord> record_ = std::make_shared<RunnerRecord>();
};

using NetworkWindow = NetworkWindowTest;
using NetworkWindowThreads = NetworkWindowTest;

TEST_F(NetworkWindow, MenuOffersTheCommandsOfEachState) {
    struct Case {
        NetworkState state;
        std::vector<std::string> offered;  // between the head and the log submenu
    };
    const Case cases[] = {
        {NetworkState::kIdle, {"サーバーを起動", "サーバーに接続"}},
        {NetworkState::kServerRunning, {"サーバーを停止"}},
        {NetworkState::kServerStarting, {}},
        {NetworkState::kServerStopping, {}},
        {NetworkState::kClientRunning, {"サーバーから切断"}},
        {NetworkState::kClientStarting, {}},
        {NetworkState::kClientStopping, {}},
    };
    // Needs no Init: BuildMenu takes the state and the log level as arguments, so the states can
    // be tried without a connection.
    ui::VeyraNetworkWindow window;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        const std::vector<MenuItem> items = window.BuildMenu(c.state, 2).items;
        std::vector<std::string> expected{"前面表示", "透過", "-"};
        expected.insert(expected.end(), c.offered.begin(), c.offered.end());
        expected.insert(expected.end(), {"ログ", "-", "閉じる"});
        EXPECT_EQ(MenuTexts(items), expected);
    }

    const std::vector<MenuItem> idle = window.BuildMenu(NetworkState::kIdle, 2).items;
    EXPECT_EQ(idle[3].id, ui::kCommandNetworkStartServer);
    EXPECT_EQ(idle[4].id, ui::kCommandNetworkConnect);
    EXPECT_EQ(window.BuildMenu(NetworkState::kServerRunning, 0).items[3].id, ui::kCommandNetworkStopServer);
    EXPECT_EQ(window.BuildMenu(NetworkState::kClientRunning, 0).items[3].id, ui::kCommandNetworkDisconnect);
    const MenuItem& log = idle[5];
    EXPECT_EQ(MenuTexts(log.items), (std::vector<std::string>{"Critical 以上", "Warning 以上", "Info 以上", "All"}));
    // The ids follow the level, from 1055 for level 0 to 1058 for level 3. With level 2 passed in,
    // only "Info 以上" is checked.
    for (std::size_t level = 0; level < log.items.size(); ++level) {
        EXPECT_EQ(log.items[level].id, 1055 + level);
        EXPECT_EQ(log.items[level].checked, level == 2) << level;
    }
}

TEST_F(NetworkWindow, JoinsTheWindowTableHiddenAndTheSettingsPageEditsItsOption) {
    WriteIni("[VeyraNetwork]\nPort=4321\nCAddress=192.0.2.9\n");
    ui::WindowManager manager(*system_);
    ASSERT_EQ(manager.Init(), 0);
    auto* window = dynamic_cast<ui::VeyraNetworkWindow*>(manager.Find(settings::kWindowKeyNetwork));
    ASSERT_NE(window, nullptr);
    auto& headless = HeadlessOf(*window);
    EXPECT_EQ(headless.ClassName(), "VeyraNetwork");
    EXPECT_EQ(window->Title(), "VeyraNetwork 0.1.5");
    EXPECT_TRUE(headless.Spec().toolWindow);
    EXPECT_FALSE(headless.IsVisible());
    EXPECT_EQ(window->Width(), 30 * window->LineHeight() + 6);
    EXPECT_EQ(window->Height(), 11 * window->LineHeight() + 6);
    EXPECT_EQ(window->Option().port, 4321);

    // The page shows the option's fields and stores into it.
    EXPECT_EQ(manager.Settings().Field(ui::SettingField::kServerPort)->GetText(), "4321");
    EXPECT_EQ(manager.Settings().Field(ui::SettingField::kClientAddress)->GetText(), "192.0.2.9");
    auto& address = static_cast<platform::headless::HeadlessEditBox&>(
        *manager.Settings().Field(ui::SettingField::kClientAddress));
    address.Type("192.0.2.10");
    const ui::SettingItem& ok = manager.Settings().OkButton();
    // One pixel inside the button's corner, so that the click hits it. DispatchPending then
    // handles the click, which stores the typed address in the option.
    system_->PostLButtonDown(manager.Settings().GetWindow()->Handle(), platform::ui::Point{ok.x + 1, ok.y + 1});
    system_->DispatchPending();
    EXPECT_EQ(window->Option().clientAddress, "192.0.2.10");
}

TEST_F(NetworkWindow, ConnectingWithoutAnAddressShowsTheMessageAndStartsNothing) {
    auto window = Open();
    window->OnCommand(ui::kCommandNetworkConnect);
    ASSERT_EQ(system_->MessageBoxes().size(), 1u);
    EXPECT_EQ(system_->MessageBoxes()[0].text, "設定画面でサーバーのアドレスを入力して下さい。");
    EXPECT_EQ(system_->MessageBoxes()[0].caption, "VeyraNetwork");
    EXPECT_EQ(window->Option().State(), NetworkState::kIdle);
    EXPECT_EQ(window->Option().Text(), "VeyraNetwork");  // nothing logged
    // With the window gone no connection thread is left, so loops is final.
    window.reset();
    EXPECT_EQ(record_->loops, 0);
}

TEST_F(NetworkWindow, LogLevelCommandsAreCheckedAndSaved) {
    WriteIni("[VeyraNetwork]\nLogLevel=1\n");
    auto window = Open();
    EXPECT_EQ(window->Option().LogLevel(), 1);
    window->OnCommand(1058);  // "All"
    EXPECT_EQ(window->Option().LogLevel(), 3);
    // 1059 would be level 4, one past the last.
    window->OnCommand(1059);  // no such level
    EXPECT_EQ(window->Option().LogLevel(), 3);
    // Destruction writes the settings. Port was not in the file, so its default of 57777 is saved
    // with the rest.
    window.reset();
    EXPECT_EQ(IniValue("VeyraNetwork", "LogLevel"), "3");
    EXPECT_EQ(IniValue("VeyraNetwork", "Port"), "57777");
}

TEST_F(NetworkWindowThreads, TheServerRunsLogsFromItsThreadAndStops) {
    auto window = Open();
    window->Option().port = 4321;
    window->SetShown(true);
    window->ApplyShown();
    system_->DispatchPending();

    window->OnCommand(ui::kCommandNetworkStartServer);
    // The state changes within the command itself, so the waits for kIdle that follow a start
    // further down cannot be met by the idle state from before it.
    EXPECT_EQ(window->Option().State(), NetworkState::kServerStarting);
    ASSERT_TRUE(record_->WaitFor([&] { return record_->prepares == 1; }));
    system_->DispatchPending();
    EXPECT_EQ(Painted(*window).rfind("■ サーバー起動中 ■\n[", 0), 0u);
    EXPECT_NE(Painted(*window).find("] サーバーを起動します。\n"), std::string::npos);

    // Only the GUI thread paints: the connection thread's lines wait as a request.
    const int paints = HeadlessOf(*window).PaintCount();
    record_->Change([&] { record_->prepareOpen = true; });
    ASSERT_TRUE(record_->WaitFor([&] { return record_->loops == 1; }));
    EXPECT_EQ(record_->target, "server 4321 1");
    // The option is in the running state before it calls RunServer, so seeing loops at 1 is enough
    // and no polling is needed.
    EXPECT_EQ(window->Option().State(), NetworkState::kServerRunning);
    EXPECT_EQ(HeadlessOf(*window).PaintCount(), paints);
    EXPECT_TRUE(system_->HasMessage());
    system_->DispatchPending();
    const std::string text = Painted(*window);
    EXPECT_EQ(text.rfind("■ サーバーモード ■\n", 0), 0u) << text;
    EXPECT_NE(text.find("] 接続成功\n"), std::string::npos) << text;

    // Starting anything while the server runs, or disconnecting a client, does nothing.
    window->Option().clientAddress = "192.0.2.9";
    window->OnCommand(ui::kCommandNetworkStartServer);
    window->OnCommand(ui::kCommandNetworkConnect);
    window->OnCommand(ui::kCommandNetworkDisconnect);
    EXPECT_EQ(window->Option().State(), NetworkState::kServerRunning);
    EXPECT_EQ(record_->stops, 0);

    window->OnCommand(ui::kCommandNetworkStopServer);
    ASSERT_TRUE(WaitForState(*window, NetworkState::kIdle));
    EXPECT_EQ(record_->loopsLeft, 1);
    EXPECT_NE(window->Option().Text().find("] サーバーを停止します。\n"), std::string::npos);

    // A server that may not run ends idle, and a new start replaces the ended thread.
    record_->Change([&] { record_->slots = 0; });
    // prepareOpen and stopped are both still true, so PrepareServer returns 0 at once. The first
    // start replaces the thread of the server that ran, the second that of the refused start.
    // prepares goes from 1 to 3 while loops stays at 1.
    for (int start = 0; start < 2; ++start) {
        ASSERT_TRUE(WaitForState(*window, NetworkState::kIdle));
        window->OnCommand(ui::kCommandNetworkStartServer);
        ASSERT_TRUE(WaitForState(*window, NetworkState::kIdle));
    }
    EXPECT_EQ(record_->prepares, 3);
    EXPECT_EQ(record_->loops, 1);
    EXPECT_EQ(window->Option().Text().rfind("■ 停止 ■\n", 0), 0u);
}

TEST_F(NetworkWindowThreads, TheClientConnectsToTheAddressOnThePortAndDisconnects) {
    auto window = Open();
    window->Option().port = 4321;
    window->Option().clientPort = 1;  // never used
    window->Option().clientAddress = "192.0.2.9";
    window->OnCommand(ui::kCommandNetworkConnect);
    ASSERT_TRUE(record_->WaitFor([&] { return record_->loops == 1; }));
    // The client uses port, not clientPort, and goes to RunClient without a PrepareServer.
    EXPECT_EQ(record_->target, "client 192.0.2.9 4321");
    EXPECT_EQ(record_->prepares, 0);
    EXPECT_EQ(window->Option().State(), NetworkState::kClientRunning);
    EXPECT_EQ(window->Option().Text().rfind("■ クライアントモード ■\n", 0), 0u);

    window->OnCommand(ui::kCommandNetworkStopServer);  // not a server
    EXPECT_EQ(window->Option().State(), NetworkState::kClientRunning);
    window->OnCommand(ui::kCommandNetworkDisconnect);
    ASSERT_TRUE(WaitForState(*window, NetworkState::kIdle));
    EXPECT_EQ(record_->loopsLeft, 1);
    EXPECT_NE(window->Option().Text().find("] サーバーから切断します。\n"), std::string::npos);
}

// The window goes while its connection runs, while it is stopping and while
// it is still starting: the thread is stopped and joined first, and one still
// starting never enters its loop.
TEST_F(NetworkWindowThreads, DestroyingTheWindowStopsAndJoinsTheConnection) {
    enum class Stage { kServerRunning, kServerStopping, kClientRunning, kServerStarting };
    for (Stage stage : {Stage::kServerRunning, Stage::kServerStopping, Stage::kClientRunning, Stage::kServerStarting}) {
        SCOPED_TRACE(static_cast<int>(stage));
        // stopped stays set once a stage has ended, so each stage needs its own record, which the
        // runner made in Open then shares.
        record_ = std::make_shared<RunnerRecord>();
        // Keeps log lines coming from the connection thread right up to the stop, so destruction
        // has to cope with them.
        record_->chatter = true;
        auto window = Open();
        window->SetShown(true);
        window->ApplyShown();
        window->Option().clientAddress = "localhost";
        switch (stage) {
        case Stage::kServerStopping:
            // A stop that the loop does not heed at once.
            record_->stopEndsLoop = false;
            // From here on the start is the same as for a running server.
            [[fallthrough]];
        case Stage::kServerRunning:
            record_->prepareOpen = true;
            window->OnCommand(ui::kCommandNetworkStartServer);
            ASSERT_TRUE(record_->WaitFor([&] { return record_->loops == 1; }));
            break;
        case Stage::kClientRunning:
            window->OnCommand(ui::kCommandNetworkConnect);
            ASSERT_TRUE(record_->WaitFor([&] { return record_->loops == 1; }));
            break;
        case Stage::kServerStarting:
            // prepareOpen stays false, so the thread sits in PrepareServer until destruction calls
            // Stop.
            window->OnCommand(ui::kCommandNetworkStartServer);
            ASSERT_TRUE(record_->WaitFor([&] { return record_->prepares == 1; }));
            break;
        }
        if (stage == Stage::kServerStopping) {
            window->OnCommand(ui::kCommandNetworkStopServer);
            EXPECT_EQ(window->Option().State(), NetworkState::kServerStopping);
            // A Stop made before this line was only counted, so destruction has to call Stop again
            // to end the loop.
            record_->Change([&] { record_->stopEndsLoop = true; });
        }
        // The GUI thread paints while the connection thread logs.
        for (int i = 0; i < 20; ++i) {
            system_->DispatchPending();
            platform::SleepMs(1);
        }
        // Returns once the connection thread has been joined, so the counts below are final: 1
        // loop entered and 1 left for the stages that ran, 0 and 0 for the start that was cut
        // short.
        window.reset();
        std::lock_guard lock(record_->mutex);
        EXPECT_EQ(record_->loopsLeft, record_->loops);
        EXPECT_EQ(record_->loops, stage == Stage::kServerStarting ? 0 : 1);
        EXPECT_GE(record_->stops, 1);
    }
    EXPECT_EQ(IniValue("VeyraNetwork", "Show"), "1");
}

}  // namespace
