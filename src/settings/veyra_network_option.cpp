/*
 * Runs one server or client loop at a time on a connection thread and keeps the timestamped log
 * and status text that the window paints. Starting, entering the loop and stopping are each a
 * compare-and-exchange on the atomic state, so when two of them race only one takes effect. A full
 * server run goes idle, starting, running, stopping, idle, and a client does the same with its own
 * values. The mutex guards the log level, log, text and repaint callback; the runner is protected
 * only by joining the thread before it is replaced.
 */
#include "settings/veyra_network_option.h"

#include <algorithm>
#include <system_error>
#include <utility>

#include "settings/section_keys.h"
#include "game/util/thread_body.h"
#include "game/util/time_format.h"

namespace settings {
namespace {

// The status line's word for each state, by its value.
constexpr std::array<const char*, 7> kStateWords{{
    "停止",
    "サーバーモード",
    "サーバー起動中",
    "サーバー停止中",
    "クライアントモード",
    "クライアント開始中",
    "クライアント終了中",
}};

constexpr char kInitialText[] = "VeyraNetwork";
constexpr char kLogTimeFormat[] = "%Y/%m/%d %H:%M:%S";
// Before the error of a connection thread that failed.
constexpr char kConnectionErrorText[] = "通信エラーで停止しました: ";

}  // namespace

template <class Keys, class Self>
void VeyraNetworkOption::VisitKeys(Keys& keys, Self& self) {
    keys.Int("Port", self.port, 57777);
    keys.String("CAddress", self.clientAddress, "");
    keys.Int("CPort", self.clientPort, 57777);
    // A level outside 0 to 3 becomes 0, not the nearest bound: 4 gives 0, not 3.
    keys.Int("LogLevel", self.logLevel_, 0,
             [](int level) { return level >= 0 && level <= kNetworkLogLevelAll ? level : 0; });
    keys.String("ShareDeadHost", self.shareDeadHost, "");
}

VeyraNetworkOption::VeyraNetworkOption() : text_(kInitialText) {}

VeyraNetworkOption::~VeyraNetworkOption() { Shutdown(); }

void VeyraNetworkOption::LoadIni() {
    // The connection thread reads logLevel_ through LogAtLevel, so loading holds the lock even
    // though the other fields belong to the GUI thread.
    std::lock_guard lock(mutex_);
    LoadSection(*this);
}

void VeyraNetworkOption::SaveIni() const {
    std::lock_guard lock(mutex_);
    SaveSection(*this);
}

void VeyraNetworkOption::SetRunner(std::unique_ptr<ConnectionRunner> runner) {
    // The connection thread uses runner_ without a lock, so it must have ended before the old
    // runner is destroyed by the assignment.
    Shutdown();
    runner_ = std::move(runner);
}

void VeyraNetworkOption::SetRepaint(std::function<void()> repaint) {
    std::lock_guard lock(mutex_);
    repaint_ = std::move(repaint);
}

bool VeyraNetworkOption::StartServer() {
    // The port is copied into the closure, so a later edit on the GUI thread does not reach the
    // running thread.
    return Start(NetworkState::kServerStarting, "サーバーを起動します。",
                 [this, serverPort = port] { RunServerThread(serverPort); });
}

bool VeyraNetworkOption::StartClient() {
    return Start(NetworkState::kClientStarting, "サーバーに接続します。",
                 [this, address = clientAddress, serverPort = port] { RunClientThread(address, serverPort); });
}

bool VeyraNetworkOption::Start(NetworkState starting, const char* message, std::function<void()> body) {
    NetworkState idle = NetworkState::kIdle;
    if (!state_.compare_exchange_strong(idle, starting)) return false;
    // The previous thread sets the state to idle before its last UpdateText, so it may still be
    // running here. Assigning to a joinable std::thread would terminate the program.
    JoinThread();
    Log(message);
    try {
        thread_ = std::thread([this, body = std::move(body)] { RunConnectionThread(body); });
    } catch (const std::system_error&) {
        // Without the return to idle, every later start would be refused. The text is rebuilt
        // because Log has already shown the starting state.
        state_.store(NetworkState::kIdle);
        UpdateText();
        return false;
    }
    return true;
}

void VeyraNetworkOption::RunConnectionThread(const std::function<void()>& body) {
    game::RunThreadBody(body, [this](const std::string& error) {
        LogAtLevel(NetworkLogLevel::kCritical, kConnectionErrorText + error);
    });
    // Idle comes only after the body has returned or its error is logged, so no new start can
    // overlap the loop. The text still names the old state until the UpdateText below.
    state_.store(NetworkState::kIdle);
    game::RunThreadBody([this] { UpdateText(); });
}

void VeyraNetworkOption::RunServerThread(int serverPort) {
    if (runner_ != nullptr) {
        const int slots = runner_->PrepareServer(*this);
        // PrepareServer runs while the state is still starting, when ShouldStop() already returns
        // true; it turns false only once Enter succeeds. If Shutdown has changed the state
        // meanwhile, Enter fails and the loop is skipped.
        if (slots != 0 && Enter(NetworkState::kServerStarting, NetworkState::kServerRunning)) {
            runner_->RunServer(*this, serverPort, slots);
        }
    }
}

void VeyraNetworkOption::RunClientThread(const std::string& address, int serverPort) {
    if (runner_ != nullptr && Enter(NetworkState::kClientStarting, NetworkState::kClientRunning)) {
        runner_->RunClient(*this, address, serverPort);
    }
}

bool VeyraNetworkOption::Enter(NetworkState starting, NetworkState running) {
    if (!state_.compare_exchange_strong(starting, running)) return false;
    UpdateText();
    return true;
}

void VeyraNetworkOption::StopServer() {
    Stop(NetworkState::kServerRunning, NetworkState::kServerStopping, "サーバーを停止します。");
}

void VeyraNetworkOption::StopClient() {
    Stop(NetworkState::kClientRunning, NetworkState::kClientStopping, "サーバーから切断します。");
}

void VeyraNetworkOption::Stop(NetworkState running, NetworkState stopping, const char* message) {
    // The state changes before the runner is told, so a loop that wakes up finds ShouldStop()
    // true. A repeated stop fails here and logs nothing.
    if (!state_.compare_exchange_strong(running, stopping)) return;
    Log(message);
    if (runner_ != nullptr) runner_->Stop();
}

void VeyraNetworkOption::Shutdown() {
    // A thread still starting finds its state changed and does not enter its loop.
    NetworkState starting = NetworkState::kServerStarting;
    state_.compare_exchange_strong(starting, NetworkState::kServerStopping);
    starting = NetworkState::kClientStarting;
    state_.compare_exchange_strong(starting, NetworkState::kClientStopping);
    // Must follow the two exchanges above: a thread that got into its loop before them is caught
    // here, and one still starting can no longer enter.
    StopServer();
    StopClient();
    // StopServer and StopClient ignore a thread caught while starting, so this call is what ends a
    // wait in PrepareServer before the join.
    if (thread_.joinable() && runner_ != nullptr) runner_->Stop();
    JoinThread();
}

void VeyraNetworkOption::JoinThread() {
    if (thread_.joinable()) thread_.join();
}

bool VeyraNetworkOption::ShouldStop() const {
    const NetworkState state = State();
    return state != NetworkState::kServerRunning && state != NetworkState::kClientRunning;
}

int VeyraNetworkOption::LogLevel() const {
    std::lock_guard lock(mutex_);
    return logLevel_;
}

void VeyraNetworkOption::SetLogLevel(int level) {
    std::lock_guard lock(mutex_);
    logLevel_ = level;
}

void VeyraNetworkOption::Log(const std::string& message) {
    const std::string time = game::FormatLocalTime(kLogTimeFormat);
    std::string line;
    line.reserve(time.size() + message.size() + 3);
    line.append("[").append(time).append("] ").append(message);
    std::lock_guard lock(mutex_);
    std::move(logLines_.begin() + 1, logLines_.end(), logLines_.begin());
    logLines_.back() = std::move(line);
    // The mutex is not recursive, so calling UpdateText here would deadlock.
    UpdateTextLocked();
}

void VeyraNetworkOption::LogAtLevel(NetworkLogLevel level, const std::string& message) {
    // At LogLevel 1, kWarning (1) is logged and kInfo (2) is not. LogLevel() releases the lock
    // before Log takes it.
    if (static_cast<int>(level) <= LogLevel()) {
        Log(message);
    } else {
        UpdateText();
    }
}

void VeyraNetworkOption::UpdateText() {
    std::lock_guard lock(mutex_);
    UpdateTextLocked();
}

void VeyraNetworkOption::UpdateTextLocked() {
    text_ = std::string("■ ") + kStateWords.at(static_cast<std::size_t>(State())) + " ■\n";
    for (const std::string& line : logLines_) {
        if (!line.empty()) text_ += line + "\n";
    }
    if (repaint_) repaint_();
}

void VeyraNetworkOption::PaintText(const std::function<void(const std::string&)>& paint) const {
    // `paint` must not call Log, UpdateText, Text or LogLevel, which take the same lock.
    std::lock_guard lock(mutex_);
    paint(text_);
}

std::string VeyraNetworkOption::Text() const {
    std::lock_guard lock(mutex_);
    return text_;
}

}  // namespace settings
