#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace platform {

// Wakes a thread that waits in ConnectTcp, WaitTcpReadable, WaitTcpWakeup or
// TcpSocket::SendAll. Wake may be called from any thread; the wake-up holds
// until Clear, so a wait that starts after Wake returns at once.
class TcpWakeup {
public:
    TcpWakeup();
    ~TcpWakeup();
    TcpWakeup(const TcpWakeup&) = delete;
    TcpWakeup& operator=(const TcpWakeup&) = delete;

    void Wake();
    void Clear();
    bool IsWoken() const;
    // The system handle that becomes readable on Wake (for the waits).
    std::uintptr_t Handle() const { return handle_; }

private:
    std::uintptr_t handle_;
};

enum class TcpReceiveStatus {
    kData,     // `size` bytes were received
    kNothing,  // nothing to read now
    kClosed,   // the peer ended the stream
    kFailed,   // reset or another error: the stream is unusable
};

struct TcpReceived {
    TcpReceiveStatus status = TcpReceiveStatus::kNothing;
    std::size_t size = 0;
};

// An IPv4 TCP socket, non-blocking, closed on destruction. Move-only.
//
// Threads: one thread uses and closes a socket. Shutdown may be called from
// another thread while that one waits on, reads or writes it, never while it
// closes it or moves it (the owner serialises those).
class TcpSocket {
public:
    TcpSocket() = default;
    explicit TcpSocket(std::uintptr_t handle) : handle_(handle) {}
    ~TcpSocket();
    TcpSocket(TcpSocket&& other) noexcept;
    TcpSocket& operator=(TcpSocket&& other) noexcept;
    TcpSocket(const TcpSocket&) = delete;
    TcpSocket& operator=(const TcpSocket&) = delete;

    bool IsOpen() const { return handle_ != kClosed; }
    std::uintptr_t Handle() const { return handle_; }

    // Ends both directions: later reads and writes fail and the peer sees
    // the end of the stream. A wait on the socket may go on (Windows): the
    // wake-up ends it. The socket stays open until Close.
    void Shutdown();
    void Close();

    // Sends every byte, continuing partial sends, within `timeoutMs`. False
    // on an error, a peer that does not take the bytes in time, or the
    // wake-up: the stream is then unusable. Never raises SIGPIPE.
    bool SendAll(std::span<const std::uint8_t> bytes, int timeoutMs, const TcpWakeup& wakeup);
    // One receive of at most `buffer.size()` bytes; never waits.
    TcpReceived Receive(std::span<std::uint8_t> buffer);
    // The peer's address as numbers ("192.0.2.1"); empty on failure.
    std::string PeerAddress() const;
    // The local port; 0 on failure.
    std::uint16_t LocalPort() const;

    static constexpr std::uintptr_t kClosed = ~std::uintptr_t {0};

private:
    std::uintptr_t handle_ = kClosed;
};

enum class TcpListenError { kNone, kBind, kListen };

struct TcpListening {
    TcpSocket socket;
    TcpListenError error = TcpListenError::kNone;
};

// Listens on every IPv4 interface; port 0 takes any free port
// (socket.LocalPort() tells which). `backlog` connections may wait for Accept.
TcpListening ListenTcp(std::uint16_t port, int backlog);

// A waiting connection of a listening socket; closed when none waits.
TcpSocket AcceptTcp(TcpSocket& listener);

enum class TcpConnectError {
    kNone,
    kAddress,      // the host name has no IPv4 address
    kRefused,      // nobody listens on the port
    kUnreachable,  // no route to the host
    kWoken,        // the wake-up came first
    kFailed,       // any other failure, the system's time-out included
};

struct TcpConnection {
    TcpSocket socket;
    TcpConnectError error = TcpConnectError::kNone;
};

// Connects to `host` (a name or an IPv4 address) on `port`, waiting until
// the connection is made, fails or `wakeup` wakes. The host name lookup
// itself is not woken.
TcpConnection ConnectTcp(const std::string& host, std::uint16_t port, const TcpWakeup& wakeup);

enum class TcpWaitStatus { kReady, kTimedOut, kWoken, kFailed };

struct TcpWaitResult {
    TcpWaitStatus status = TcpWaitStatus::kTimedOut;
    // kReady: one flag per socket, true when it is readable (data, a pending
    // connection, the end of the stream or an error).
    std::vector<bool> ready;
    // kFailed: the system's error code.
    int error = 0;
};

// Waits until one of `sockets` (all open; at most 256) becomes readable,
// `wakeup` wakes or `timeoutMs` passes. The wake-up wins over ready sockets.
TcpWaitResult WaitTcpReadable(std::span<const TcpSocket* const> sockets, const TcpWakeup& wakeup, int timeoutMs);

// Waits `timeoutMs` or until `wakeup` wakes; true when woken.
bool WaitTcpWakeup(const TcpWakeup& wakeup, int timeoutMs);

}  // namespace platform
