#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "net/coop/frame_buffer.h"
#include "platform/tcp.h"

namespace net::Internet::TcpIp {

// What one poll of the server, one receive of the client or one send came to.
enum class Result : int {
    kNothing = 0,       // time-out, nothing to read, a refused connection
    kSelectFailed = 1,  // the wait for readable sockets failed
    kAccepted = 2,
    kReceived = 4,
    kUnknownSocket = 5,
    kSent = 6,
    kNoSocket = 7,      // a send to a peer that is not connected
    kDisconnected = 8,  // a peer left, or was dropped after a failed send
};

inline constexpr int kDefaultLoopSleepMs = 600;
inline constexpr int kPollTimeoutMs = 500;
// A peer that takes no frame for this long is dropped.
inline constexpr int kDefaultSendTimeLimitMs = 3000;
inline constexpr int kListenBacklog = 1;

// The endpoint of cooperative play: a server with a fixed number of client
// slots, or a client of one. It exchanges frames and knows nothing of the
// payloads: every received payload goes to Receive, whose answer is sent
// back; MakeSendData is asked for a push to every peer once per pass.
//
// Peers: the server's slot index 0 .. slots - 1; the client's server is -1.
//
// Threads: RunServer and RunClient run on one thread of the owner's, with
// every call of the four virtual operations. Close may come from any thread:
// from another one it only shuts the sockets down and wakes the loop, which
// then closes them and ends at once.
class TcpIp {
public:
    TcpIp();
    virtual ~TcpIp();
    TcpIp(const TcpIp&) = delete;
    TcpIp& operator=(const TcpIp&) = delete;

    // Level 0 (errors) to 4 (chatter). Base: nothing.
    virtual void OutputLog(const std::string& text, int level);
    // True ends the loop. Base: false.
    virtual bool IsStop();
    // The reply to a payload; empty: none. Base: empty.
    virtual std::vector<std::uint8_t> Receive(std::vector<std::uint8_t> payload, int peer);
    // A push to the peer; empty: none. Base: empty.
    virtual std::vector<std::uint8_t> MakeSendData(int peer);

    // Listens on every IPv4 interface (port 0: any free port, see BoundPort)
    // and serves until IsStop or Close.
    void RunServer(std::uint16_t port, int slots, int bufferSize);
    // Connects to `address` (a host name or an IPv4 address) and exchanges
    // with the server until the connection is lost, IsStop or Close. Never
    // reconnects.
    void RunClient(const std::string& address, std::uint16_t port, int bufferSize);
    // Any thread; safe twice. Wakes a waiting loop at once and makes it end.
    // A run that starts later is not stopped by it (IsStop is).
    void Close();

    // The listening port once listening, else 0.
    std::uint16_t BoundPort() const { return boundPort_.load(); }
    // The pause at the end of a pass (600 ms).
    void SetLoopSleep(int milliseconds) { loopSleepMs_ = milliseconds; }
    void SetSendTimeLimit(int milliseconds) { sendTimeLimitMs_ = milliseconds; }

    // The log line of a result.
    void OutputResult(Result result);
    // Network thread.
    FrameBuffer& FrameBufferOf(int key) { return frameBuffers_[key]; }
    void ClearFrameBuffers() { frameBuffers_.clear(); }

    // The steps of RunServer and RunClient, for a loop of the owner's.
    bool StartServer(std::uint16_t port, int slots, int bufferSize);
    bool Connect(const std::string& address, std::uint16_t port, int bufferSize);
    // Sends `payload` in one frame; a peer that does not take it in time is
    // dropped. False when it was not sent.
    bool SendFrame(const std::vector<std::uint8_t>& payload, int peer);

private:
    // BeginRun, and EndRun on every way out of a run, exceptions included.
    class RunScope;
    void BeginRun();
    void EndRun();
    bool Stopping();
    // One wait on the listener and the clients: a new connection, or one
    // receive from every client that has data. True when frames were handled.
    bool PollServer(std::vector<std::uint8_t>& buffer);
    Result Accept();
    Result ReadPeer(int peer, std::vector<std::uint8_t>& buffer);
    // Hands the peer's complete frames to Receive and sends the replies.
    bool HandleFrames(int peer);
    void Push(int peer);
    void PushToAll();
    void DropPeer(int peer);
    platform::TcpSocket& SocketOf(int peer);
    static int KeyOf(int peer) { return peer < 0 ? 0 : peer; }
    // Under socketsMutex_.
    void CloseSocketsLocked();

    int loopSleepMs_ = kDefaultLoopSleepMs;
    int sendTimeLimitMs_ = kDefaultSendTimeLimitMs;
    int bufferSize_ = 0;
    // Sockets change on the loop's thread under this lock; Close from
    // another thread shuts them down under it.
    std::mutex socketsMutex_;
    platform::TcpSocket client_;
    platform::TcpSocket listener_;
    std::vector<platform::TcpSocket> clients_;  // one per slot; closed: free
    bool running_ = false;
    std::thread::id loopThread_;
    std::map<int, FrameBuffer> frameBuffers_;
    platform::TcpWakeup wakeup_;
    std::atomic<bool> closing_ {false};
    std::atomic<std::uint16_t> boundPort_ {0};
};

}  // namespace net::Internet::TcpIp
