#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "settings/window_sections.h"

namespace settings {

// The cooperative-play connection's state, as the window's status line names it.
enum class NetworkState : int {
    kIdle = 0,
    kServerRunning = 1,
    kServerStarting = 2,
    kServerStopping = 3,
    kClientRunning = 4,
    kClientStarting = 5,
    kClientStopping = 6,
};

// The log keeps this many lines.
inline constexpr std::size_t kNetworkLogLines = 10;
// The highest LogLevel: every message is shown.
inline constexpr int kNetworkLogLevelAll = 3;

// How much a connection message matters: shown while LogLevel is at least
// its value, so kChatter is never shown.
enum class NetworkLogLevel : int {
    kCritical = 0,
    kWarning = 1,
    kInfo = 2,
    kDetail = 3,
    kChatter = 4,
};

class VeyraNetworkOption;

// The cooperative-play connection that the option runs on its connection
// thread. The option owns the thread and the state; the runner decides
// whether a server may run and runs the server or client loop.
class ConnectionRunner {
public:
    virtual ~ConnectionRunner() = default;
    // Connection thread, server starting: the number of client slots the
    // server offers; 0 when it may not run (the runner logs why).
    virtual int PrepareServer(VeyraNetworkOption& option) = 0;
    // Connection thread, server running: serves on `port` until the option's
    // ShouldStop() holds or Stop is called, then returns.
    virtual void RunServer(VeyraNetworkOption& option, int port, int slots) = 0;
    // Connection thread, client running: exchanges with the server at
    // `address` and `port` until ShouldStop() holds or Stop is called.
    virtual void RunClient(VeyraNetworkOption& option, const std::string& address, int port) = 0;
    // Another thread: a loop leaves within one pass, and a PrepareServer
    // under way does not wait any longer. Also called when nothing runs.
    virtual void Stop() = 0;
};

// The network window's model: the settings of the section "VeyraNetwork",
// the connection state, the log of the last ten events, the window text and
// the connection thread (at most one).
//
// Threads: the settings fields and the Start, Stop and Set operations belong
// to the GUI thread; State, ShouldStop, LogLevel, Log, UpdateText and
// PaintText may be called from any thread.
class VeyraNetworkOption {
public:
    VeyraNetworkOption();
    // Shutdown.
    ~VeyraNetworkOption();
    VeyraNetworkOption(const VeyraNetworkOption&) = delete;
    VeyraNetworkOption& operator=(const VeyraNetworkOption&) = delete;

    std::string section{kSectionNetwork};
    int port = 57777;  // the server's port, also the one the client connects to
    std::string clientAddress;
    int clientPort = 57777;  // loaded and saved only
    // The web service of the hack that shares deaths: "host" or "host:port";
    // empty: no exchange.
    std::string shareDeadHost;

    void LoadIni();
    void SaveIni() const;

    // The connection; without one a started server or client ends at once.
    // Shuts a running connection down first.
    void SetRunner(std::unique_ptr<ConnectionRunner> runner);
    // Asks the window for a repaint; called under the text's lock, so it must
    // only ask (never paint). Empty: nothing is repainted.
    void SetRepaint(std::function<void()> repaint);

    // Only while idle: state server starting, the log line "サーバーを起動します。"
    // and the connection thread started (a thread that has ended is joined
    // first). False when not idle.
    bool StartServer();
    // As StartServer for the client, with "サーバーに接続します。"; it connects
    // to `clientAddress` on `port`, as they are now.
    bool StartClient();
    // Only while the server runs: state server stopping, "サーバーを停止します。",
    // the runner stopped. Does not wait for the thread.
    void StopServer();
    // Only while the client runs: state client stopping, "サーバーから切断します。",
    // the runner stopped. Does not wait for the thread.
    void StopClient();
    // Stops a running server or client, keeps one still starting from its
    // loop, and waits for the connection thread.
    void Shutdown();

    NetworkState State() const { return state_.load(); }
    // True unless a server or client runs: a loop leaves when this holds.
    bool ShouldStop() const;
    // 0 to 3: the highest message level shown.
    int LogLevel() const;
    void SetLogLevel(int level);

    // A log line "[yyyy/mm/dd hh:mm:ss] message", the oldest of ten dropped,
    // then UpdateText.
    void Log(const std::string& message);
    // Log when `level` is shown at the current LogLevel, else only UpdateText.
    void LogAtLevel(NetworkLogLevel level, const std::string& message);
    // Rebuilds the window text from the state and the log and asks for a repaint.
    void UpdateText();
    // Calls `paint` with the window text under the lock it is built under.
    void PaintText(const std::function<void(const std::string&)>& paint) const;
    std::string Text() const;

    // The section's keys in file order (see section_keys.h).
    template <class Keys, class Self>
    static void VisitKeys(Keys& keys, Self& self);

private:
    // `idle` -> `starting`, then the thread runs `body`; false when not idle.
    bool Start(NetworkState starting, const char* message, std::function<void()> body);
    // Connection thread: `body` (one of the two below), which may throw: its
    // error is logged; then the state is idle.
    void RunConnectionThread(const std::function<void()>& body);
    // Connection thread: the server's and the client's course.
    void RunServerThread(int serverPort);
    void RunClientThread(const std::string& address, int serverPort);
    // Connection thread: `starting` -> `running` unless a stop came first.
    bool Enter(NetworkState starting, NetworkState running);
    // `running` -> `stopping`, the message and the runner stopped; nothing
    // in another state.
    void Stop(NetworkState running, NetworkState stopping, const char* message);
    void JoinThread();
    // Under mutex_.
    void UpdateTextLocked();

    std::atomic<NetworkState> state_{NetworkState::kIdle};
    mutable std::mutex mutex_;  // the log level, the log, the text and the repaint
    int logLevel_ = 0;
    std::array<std::string, kNetworkLogLines> logLines_;  // oldest first; empty: free
    std::string text_;
    std::function<void()> repaint_;
    std::unique_ptr<ConnectionRunner> runner_;
    std::thread thread_;
};

}  // namespace settings
