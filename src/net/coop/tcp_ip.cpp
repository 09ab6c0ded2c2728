/*
 * Runs a framed TCP connection as a server with client slots or as a client, in a loop on one
 * thread. Received bytes go from ReadPeer into the peer's FrameBuffer, HandleFrames passes the
 * finished payloads to Receive and sends the answers, and Push sends what MakeSendData returns.
 * RunScope brackets a run: BeginRun resets the stop state, EndRun closes the sockets. The loop's
 * thread replaces and closes sockets under socketsMutex_, which lets Close shut them down from
 * another thread.
 */
#include "net/coop/tcp_ip.h"

#include <algorithm>
#include <iterator>

#include "platform/clock.h"

namespace net::Internet::TcpIp {
namespace {

struct ResultLine {
    Result result;
    const char* line;
    int level;
};

// kNothing has no row, so OutputResult stays silent for a poll or receive that brought nothing.
constexpr ResultLine kResultLines[] = {
    {Result::kSelectFailed, "識別失敗", 0},
    {Result::kAccepted, "接続成功", 2},
    {Result::kReceived, "受信成功", 3},
    {Result::kUnknownSocket, "受信失敗", 0},
    {Result::kSent, "送信しました", 2},
    {Result::kNoSocket, "送信失敗", 0},
    {Result::kDisconnected, "接続が切断されました。", 0},
};

struct ConnectErrorLine {
    platform::TcpConnectError error;
    const char* line;
};

constexpr ConnectErrorLine kConnectErrorLines[] = {
    {platform::TcpConnectError::kAddress, "ホスト情報からアドレスの取得に失敗しました。"},
    {platform::TcpConnectError::kRefused, "サーバーが待機状態ではありません。"},
    {platform::TcpConnectError::kUnreachable, "サーバーが存在しません。"},
    {platform::TcpConnectError::kFailed, "サーバーへの接続が失敗しました。"},
};

}  // namespace

TcpIp::TcpIp() = default;

TcpIp::~TcpIp() = default;

void TcpIp::OutputLog(const std::string&, int) {}

bool TcpIp::IsStop() {
    return false;
}

std::vector<std::uint8_t> TcpIp::Receive(std::vector<std::uint8_t>, int) {
    return {};
}

std::vector<std::uint8_t> TcpIp::MakeSendData(int) {
    return {};
}

void TcpIp::OutputResult(Result result) {
    const auto row = std::find_if(std::begin(kResultLines), std::end(kResultLines),
                                  [result](const ResultLine& line) { return line.result == result; });
    if (row != std::end(kResultLines)) {
        OutputLog(row->line, row->level);
    }
}

// A Close made before this point leaves no trace: both closing_ and the wakeup are reset.
// loopThread_ is what Close compares against to tell its own thread from others.
void TcpIp::BeginRun() {
    std::lock_guard lock(socketsMutex_);
    running_ = true;
    loopThread_ = std::this_thread::get_id();
    closing_ = false;
    wakeup_.Clear();
}

// The sockets close and running_ falls under one lock, so a Close from another thread sees either
// a run with its sockets or a finished run, nothing between.
void TcpIp::EndRun() {
    std::lock_guard lock(socketsMutex_);
    CloseSocketsLocked();
    running_ = false;
}

bool TcpIp::Stopping() {
    return closing_ || IsStop();
}

void TcpIp::Close() {
    std::lock_guard lock(socketsMutex_);
    closing_ = true;
    wakeup_.Wake();
    // The loop may be waiting on or reading these sockets right now, so another thread must not
    // close them. The shutdown and the wakeup make the loop leave, and EndRun then closes them on
    // its own thread.
    if (running_ && std::this_thread::get_id() != loopThread_) {
        client_.Shutdown();
        listener_.Shutdown();
        for (auto& socket : clients_) {
            socket.Shutdown();
        }
        return;
    }
    // Reached without a run, or from the loop's own thread, for instance out of a virtual
    // operation; no other thread is using the sockets in a loop then.
    CloseSocketsLocked();
}

// The caller holds socketsMutex_. The mutex is not recursive, so locking it again here would
// deadlock.
void TcpIp::CloseSocketsLocked() {
    for (platform::TcpSocket* socket : {&client_, &listener_}) {
        socket->Shutdown();
        socket->Close();
    }
    for (auto& socket : clients_) {
        socket.Shutdown();
        socket.Close();
    }
    boundPort_ = 0;
}

bool TcpIp::StartServer(std::uint16_t port, int slots, int bufferSize) {
    bufferSize_ = bufferSize;
    auto listening = platform::ListenTcp(port, kListenBacklog);
    if (listening.error == platform::TcpListenError::kBind) {
        OutputLog("ローカルアドレスとソケット関連付けに失敗しました。", 0);
        return false;
    }
    if (listening.error == platform::TcpListenError::kListen) {
        OutputLog("listenに失敗しました。", 0);
        return false;
    }
    {
        std::lock_guard lock(socketsMutex_);
        listener_ = std::move(listening.socket);
        clients_.clear();
        // Clearing first leaves only closed sockets, which count as free slots. A negative slot
        // count becomes 0, and Accept then turns each connection away.
        clients_.resize(static_cast<std::size_t>(std::max(slots, 0)));
        boundPort_ = listener_.LocalPort();
    }
    // Bytes left from an earlier run would otherwise be read as the start of a new peer's stream.
    ClearFrameBuffers();
    return true;
}

// ended_ makes End work once, so RunServer and RunClient can call it early to log the stop after
// the sockets are closed, while the destructor still covers an exception.
class TcpIp::RunScope {
public:
    explicit RunScope(TcpIp& tcp) : tcp_(tcp) { tcp_.BeginRun(); }
    ~RunScope() { End(); }
    void End() {
        if (!ended_) tcp_.EndRun();
        ended_ = true;
    }
    RunScope(const RunScope&) = delete;
    RunScope& operator=(const RunScope&) = delete;

private:
    TcpIp& tcp_;
    bool ended_ = false;
};

void TcpIp::RunServer(std::uint16_t port, int slots, int bufferSize) {
    RunScope run(*this);
    OutputLog("サーバーを起動しました。", 2);
    if (!StartServer(port, slots, bufferSize)) {
        OutputLog("サーバーの起動に失敗しました。", 0);
    } else {
        OutputLog("接続を待機", 2);
        std::vector<std::uint8_t> buffer(static_cast<std::size_t>(std::max(bufferSize_, 0)));
        // While frames keep arriving the next poll follows at once, so replies
        // leave without the pause; but the pushes and the pause come at
        // least once per loop sleep.
        std::uint64_t pausedAt = platform::MonotonicMs();
        while (!Stopping()) {
            // With a buffer size of 0 or less nothing is polled, so no connection is accepted and
            // the loop only pauses.
            const bool handled = !buffer.empty() && PollServer(buffer);
            // With a 600 ms sleep, frames handled 100 ms after the last pause lead straight to the
            // next poll; at 650 ms the push and the pause come first.
            if (handled && platform::MonotonicMs() - pausedAt < static_cast<std::uint64_t>(loopSleepMs_)) {
                continue;
            }
            PushToAll();
            platform::WaitTcpWakeup(wakeup_, loopSleepMs_);
            pausedAt = platform::MonotonicMs();
        }
    }
    run.End();
    OutputLog("サーバーを停止しました。", 2);
}

// sockets holds the listener at index 0 and then the open clients, so slots[i] belongs to
// sockets[i + 1]. With slots 0 and 2 open, slots is {0, 2} and ready[2] speaks for slot 2.
bool TcpIp::PollServer(std::vector<std::uint8_t>& buffer) {
    std::vector<const platform::TcpSocket*> sockets {&listener_};
    std::vector<int> slots;
    for (std::size_t slot = 0; slot < clients_.size(); ++slot) {
        if (clients_[slot].IsOpen()) {
            sockets.push_back(&clients_[slot]);
            slots.push_back(static_cast<int>(slot));
        }
    }
    const auto wait = platform::WaitTcpReadable(sockets, wakeup_, kPollTimeoutMs);
    if (wait.status == platform::TcpWaitStatus::kFailed) {
        OutputLog("selectの実行に失敗しました", 0);
        OutputLog("ErrorCode=" + std::to_string(wait.error), 0);
        OutputResult(Result::kSelectFailed);
        return false;
    }
    // Without a ready socket the pass ends here, and RunServer goes on to the pushes and its stop
    // test.
    if (wait.status != platform::TcpWaitStatus::kReady) {
        return false;
    }
    // A new connection goes first; the clients are read on the next poll.
    if (wait.ready[0]) {
        OutputResult(Accept());
        return false;
    }
    // Every client with data is read, so none can keep another waiting.
    bool handled = false;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (wait.ready[i + 1]) {
            const Result result = ReadPeer(slots[i], buffer);
            OutputResult(result);
            if (result == Result::kReceived) {
                // HandleFrames stands left of the || on purpose: the other way round, one handled
                // peer would short-circuit the call for those after it.
                handled = HandleFrames(slots[i]) || handled;
            }
        }
    }
    return handled;
}

Result TcpIp::Accept() {
    platform::TcpSocket socket = platform::AcceptTcp(listener_);
    if (!socket.IsOpen()) {
        return Result::kNothing;
    }
    const auto free = std::find_if(clients_.begin(), clients_.end(),
                                   [](const platform::TcpSocket& slot) { return !slot.IsOpen(); });
    // With no free slot the connection is still accepted and then closed; left in the backlog it
    // would keep the listener readable and each poll would end at it.
    if (free == clients_.end()) {
        socket.Close();
        OutputLog("接続要求がきましたが、これ以上接続できません", 1);
        return Result::kNothing;
    }
    // Read before the move below, which empties the local socket.
    const std::string host = socket.PeerAddress();
    {
        std::lock_guard lock(socketsMutex_);
        *free = std::move(socket);
    }
    const int slot = static_cast<int>(free - clients_.begin());
    // The buffer is keyed by slot and outlives a connection, so a new peer must start with an
    // empty one.
    FrameBufferOf(slot).Clear();
    OutputLog("接続 s=" + std::to_string(slot + 1), 2);
    OutputLog("接続 host=" + host, 4);
    return Result::kAccepted;
}

// Makes one receive and adds only the received.size bytes it filled to the peer's buffer. A closed
// and a failed connection end alike: the peer is dropped and its unfinished frame is lost.
Result TcpIp::ReadPeer(int peer, std::vector<std::uint8_t>& buffer) {
    const auto received = SocketOf(peer).Receive(buffer);
    switch (received.status) {
    case platform::TcpReceiveStatus::kData:
        FrameBufferOf(KeyOf(peer)).Append(reinterpret_cast<const char*>(buffer.data()), received.size);
        return Result::kReceived;
    case platform::TcpReceiveStatus::kNothing:
        return Result::kNothing;
    case platform::TcpReceiveStatus::kClosed:
    case platform::TcpReceiveStatus::kFailed:
        break;
    }
    DropPeer(peer);
    return Result::kDisconnected;
}

bool TcpIp::HandleFrames(int peer) {
    // The reference stays valid through the loop even if SendFrame drops the peer: DropPeer clears
    // the FrameBuffer but leaves it in the map. The cleared queue then ends the loop, so payloads
    // still waiting are not handled.
    auto& frames = FrameBufferOf(KeyOf(peer)).frames;
    const bool any = !frames.empty();
    while (!frames.empty()) {
        // Moved out and popped before Receive and SendFrame run, because a failed send clears the
        // queue.
        std::vector<std::uint8_t> payload = std::move(frames.front());
        frames.pop_front();
        const auto reply = Receive(std::move(payload), peer);
        if (reply.empty()) {
            OutputLog("返信せず", 4);
        } else {
            SendFrame(reply, peer);
        }
    }
    return any;
}

void TcpIp::Push(int peer) {
    const auto data = MakeSendData(peer);
    if (data.empty()) {
        OutputLog("送信せず", 4);
    } else {
        SendFrame(data, peer);
    }
}

void TcpIp::PushToAll() {
    for (std::size_t slot = 0; slot < clients_.size(); ++slot) {
        if (clients_[slot].IsOpen()) {
            Push(static_cast<int>(slot));
        }
    }
}

bool TcpIp::SendFrame(const std::vector<std::uint8_t>& payload, int peer) {
    platform::TcpSocket& socket = SocketOf(peer);
    if (!socket.IsOpen()) {
        OutputResult(Result::kNoSocket);
        return false;
    }
    // A failed send may have left part of a frame on the wire, after which the peer could not find
    // the next frame's start reliably, so the connection is given up.
    if (!socket.SendAll(BuildFrame(payload), sendTimeLimitMs_, wakeup_)) {
        DropPeer(peer);
        OutputResult(Result::kDisconnected);
        return false;
    }
    OutputResult(Result::kSent);
    return true;
}

// Closing the socket is what frees a server slot for the next Accept. The function takes
// socketsMutex_ itself, so callers must not hold it.
void TcpIp::DropPeer(int peer) {
    if (peer < 0) {
        OutputLog("切断", 1);
    } else {
        OutputLog("切断 s=" + std::to_string(peer + 1), 2);
    }
    {
        std::lock_guard lock(socketsMutex_);
        platform::TcpSocket& socket = SocketOf(peer);
        socket.Shutdown();
        socket.Close();
    }
    FrameBufferOf(KeyOf(peer)).Clear();
}

// Any negative peer means the client's own connection. Other values index clients_ unchecked, so
// they must be below the slot count.
platform::TcpSocket& TcpIp::SocketOf(int peer) {
    return peer < 0 ? client_ : clients_[static_cast<std::size_t>(peer)];
}

bool TcpIp::Connect(const std::string& address, std::uint16_t port, int bufferSize) {
    bufferSize_ = bufferSize;
    // Connecting happens outside the lock, so Close need not wait for it. A Close in that time
    // sets closing_, which RunClient tests before its first pass.
    auto connection = platform::ConnectTcp(address, port, wakeup_);
    if (connection.error != platform::TcpConnectError::kNone) {
        for (const auto& row : kConnectErrorLines) {
            if (row.error == connection.error) {
                OutputLog(row.line, 0);
            }
        }
        return false;
    }
    {
        std::lock_guard lock(socketsMutex_);
        client_ = std::move(connection.socket);
    }
    ClearFrameBuffers();
    return true;
}

void TcpIp::RunClient(const std::string& address, std::uint16_t port, int bufferSize) {
    RunScope run(*this);
    OutputLog("クライアントを開始しました。", 2);
    // Stopping is tested first, so a run already told to stop opens no connection.
    if (Stopping() || !Connect(address, port, bufferSize)) {
        OutputLog("クライアントの起動に失敗しました。", 0);
    } else {
        OutputLog("接続成功", 2);
        std::vector<std::uint8_t> buffer(static_cast<std::size_t>(std::max(bufferSize_, 0)));
        while (client_.IsOpen() && !Stopping()) {
            if (!buffer.empty()) {
                OutputResult(ReadPeer(-1, buffer));
            }
            // After a lost connection this finds nothing, since DropPeer has emptied the queue.
            HandleFrames(-1);
            // A connection lost in this pass still ends it: the push reports
            // that it has no socket.
            Push(-1);
            platform::WaitTcpWakeup(wakeup_, loopSleepMs_);
        }
    }
    run.End();
    OutputLog("クライアントを停止しました。", 2);
}

}  // namespace net::Internet::TcpIp
