/*
 * Provides non-blocking IPv4 TCP sockets whose waits can be cut short from outside. A wakeup is an
 * eventfd that is polled next to the sockets, so one call to it ends a wait in sending, connecting
 * or reading. It stays signalled until it is cleared, which means a wake that comes before the
 * wait is not lost. The usual path is to listen or connect, wait for readable sockets, then accept
 * or receive without blocking. Waits go through one helper that keeps the time limit right across
 * signals.
 */
#include "platform/tcp.h"

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/clock.h"
#include "platform/listen_socket.h"

namespace platform {
namespace {

int Fd(std::uintptr_t handle) {
    return static_cast<int>(handle);
}

// poll, continued after a signal with the time left; -1 waits without end.
int PollFor(pollfd* entries, std::size_t count, int timeoutMs) {
    const std::uint64_t start = MonotonicMs();
    for (;;) {
        // With a limit of 500 ms and a signal after 200, the next poll gets 300. Once the limit
        // has passed, a poll with 0 still checks the descriptors one last time.
        int left = timeoutMs;
        if (timeoutMs >= 0) {
            const std::uint64_t spent = MonotonicMs() - start;
            left = spent >= static_cast<std::uint64_t>(timeoutMs) ? 0 : timeoutMs - static_cast<int>(spent);
        }
        const int ready = ::poll(entries, count, left);
        if (ready >= 0 || errno != EINTR) {
            return ready;
        }
    }
}

bool Woken(const pollfd& entry) {
    return (entry.revents & POLLIN) != 0;
}

sockaddr_in AnyAddress(std::uint16_t port) {
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_ANY);
    // The address takes the port in network byte order. Port 0 lets the system pick one, which
    // LocalPort can then tell.
    address.sin_port = htons(port);
    return address;
}

TcpConnectError ConnectErrorOf(int error) {
    switch (error) {
    case ECONNREFUSED:
        return TcpConnectError::kRefused;
    case EHOSTUNREACH:
    case ENETUNREACH:
        return TcpConnectError::kUnreachable;
    default:
        return TcpConnectError::kFailed;
    }
}

}  // namespace

TcpWakeup::TcpWakeup()
    : handle_(static_cast<std::uintptr_t>(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))) {}

TcpWakeup::~TcpWakeup() {
    ::close(Fd(handle_));
}

// Wakes add up in the eventfd's counter, so several before a Clear act as one.
void TcpWakeup::Wake() {
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto written = ::write(Fd(handle_), &one, sizeof one);
}

void TcpWakeup::Clear() {
    std::uint64_t count = 0;
    // One read sets the whole counter back to 0. With no wake pending, the non-blocking read fails
    // at once and changes nothing.
    [[maybe_unused]] const auto read = ::read(Fd(handle_), &count, sizeof count);
}

bool TcpWakeup::IsWoken() const {
    pollfd entry {Fd(handle_), POLLIN, 0};
    return ::poll(&entry, 1, 0) > 0;
}

// Ends both directions but keeps the descriptor open, so its number cannot pass to another file
// before Close.
void TcpSocket::Shutdown() {
    if (IsOpen()) {
        ::shutdown(Fd(handle_), SHUT_RDWR);
    }
}

void TcpSocket::Close() {
    if (IsOpen()) {
        ::close(Fd(handle_));
        // Marks the socket closed, so a second Close does not close a number that may belong to
        // another file by then.
        handle_ = kClosed;
    }
}

// Returns true only when the last byte has been handed to the kernel. After false, a part may
// already be sent and the stream can be cut in the middle of a message. The wakeup is looked at
// only when the socket's buffer is full; data that fits at once goes out even after a wake.
bool TcpSocket::SendAll(std::span<const std::uint8_t> bytes, int timeoutMs, const TcpWakeup& wakeup) {
    const std::uint64_t deadline = MonotonicMs() + static_cast<std::uint64_t>(timeoutMs);
    std::size_t sent = 0;
    while (IsOpen() && sent < bytes.size()) {
        const ssize_t n = ::send(Fd(handle_), bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n >= 0) {
            sent += static_cast<std::size_t>(n);
            continue;
        }
        if (errno == EINTR) {
            continue;
        }
        const std::uint64_t now = MonotonicMs();
        if ((errno != EAGAIN && errno != EWOULDBLOCK) || now >= deadline) {
            return false;
        }
        // Waits for room in the send buffer for the time left. When the wait runs out, the loop
        // tries one more send before the deadline check gives up.
        pollfd entries[2] = {{Fd(wakeup.Handle()), POLLIN, 0}, {Fd(handle_), POLLOUT, 0}};
        if (PollFor(entries, 2, static_cast<int>(deadline - now)) < 0 || Woken(entries[0])) {
            return false;
        }
    }
    return sent == bytes.size();
}

TcpReceived TcpSocket::Receive(std::span<std::uint8_t> buffer) {
    for (;;) {
        const ssize_t n = ::recv(Fd(handle_), buffer.data(), buffer.size(), MSG_DONTWAIT);
        if (n > 0) {
            return {TcpReceiveStatus::kData, static_cast<std::size_t>(n)};
        }
        if (n == 0) {
            // A read of 0 bytes means that the peer has closed, except with an empty buffer, where
            // 0 is the normal answer and says nothing about the peer.
            return {buffer.empty() ? TcpReceiveStatus::kNothing : TcpReceiveStatus::kClosed, 0};
        }
        if (errno == EINTR) {
            continue;
        }
        if (errno == EAGAIN || errno == EWOULDBLOCK) {
            return {TcpReceiveStatus::kNothing, 0};
        }
        return {TcpReceiveStatus::kFailed, 0};
    }
}

std::string TcpSocket::PeerAddress() const {
    sockaddr_storage address {};
    socklen_t size = sizeof address;
    char host[NI_MAXHOST] = {};
    // NI_NUMERICHOST gives the address in digits, without a name lookup that could block.
    if (::getpeername(Fd(handle_), reinterpret_cast<sockaddr*>(&address), &size) != 0 ||
        ::getnameinfo(reinterpret_cast<const sockaddr*>(&address), size, host, sizeof host, nullptr, 0,
                      NI_NUMERICHOST) != 0) {
        return {};
    }
    return host;
}

std::uint16_t TcpSocket::LocalPort() const {
    sockaddr_in address {};
    socklen_t size = sizeof address;
    if (::getsockname(Fd(handle_), reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        return 0;
    }
    return ntohs(address.sin_port);
}

TcpListening ListenTcp(std::uint16_t port, int backlog) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, IPPROTO_TCP);
    if (fd < 0) {
        return {{}, TcpListenError::kBind};
    }
    TcpSocket socket(static_cast<std::uintptr_t>(fd));
    // The option has to be set before bind, which is when the system looks at it.
    PrepareListenSocket(socket.Handle());
    const sockaddr_in address = AnyAddress(port);
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        return {{}, TcpListenError::kBind};
    }
    if (::listen(fd, backlog) != 0) {
        return {{}, TcpListenError::kListen};
    }
    return {std::move(socket), TcpListenError::kNone};
}

TcpSocket AcceptTcp(TcpSocket& listener) {
    for (;;) {
        // Accepted sockets do not inherit the non-blocking flag on Linux, so it is asked for here;
        // SendAll needs it to keep its time limit.
        const int fd = ::accept4(Fd(listener.Handle()), nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd >= 0) {
            return TcpSocket(static_cast<std::uintptr_t>(fd));
        }
        // A signal or a client that has already left leads to another try. With nobody waiting,
        // the listener reports EAGAIN and an empty socket is returned, the same as for a real
        // failure.
        if (errno != EINTR && errno != ECONNABORTED) {
            return {};
        }
    }
}

// Looks up the host, then connects to the first IPv4 address found; further addresses are not
// tried. The wakeup can end the wait for the connection but not the lookup, which blocks. The wait
// has no time limit of its own.
TcpConnection ConnectTcp(const std::string& host, std::uint16_t port, const TcpWakeup& wakeup) {
    addrinfo hints {};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_protocol = IPPROTO_TCP;
    addrinfo* found = nullptr;
    const std::string service = std::to_string(port);
    if (::getaddrinfo(host.c_str(), service.c_str(), &hints, &found) != 0 || found == nullptr) {
        return {{}, TcpConnectError::kAddress};
    }
    const sockaddr_in address = *reinterpret_cast<const sockaddr_in*>(found->ai_addr);
    ::freeaddrinfo(found);

    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, IPPROTO_TCP);
    if (fd < 0) {
        return {{}, TcpConnectError::kFailed};
    }
    TcpSocket socket(static_cast<std::uintptr_t>(fd));
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
        return {std::move(socket), TcpConnectError::kNone};
    }
    // In both cases the connection goes on in the background, and its result is collected below.
    if (errno != EINPROGRESS && errno != EINTR) {
        return {{}, ConnectErrorOf(errno)};
    }
    pollfd entries[2] = {{Fd(wakeup.Handle()), POLLIN, 0}, {fd, POLLOUT, 0}};
    if (PollFor(entries, 2, -1) < 0) {
        return {{}, TcpConnectError::kFailed};
    }
    // A wake wins even if the connection was completed in the same moment.
    if (Woken(entries[0])) {
        return {{}, TcpConnectError::kWoken};
    }
    // A failed connection makes the socket writable as well; SO_ERROR tells the two apart.
    int error = 0;
    socklen_t size = sizeof error;
    if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) != 0) {
        error = errno;
    }
    if (error != 0) {
        return {{}, ConnectErrorOf(error)};
    }
    return {std::move(socket), TcpConnectError::kNone};
}

TcpWaitResult WaitTcpReadable(std::span<const TcpSocket* const> sockets, const TcpWakeup& wakeup, int timeoutMs) {
    std::vector<pollfd> entries;
    entries.reserve(sockets.size() + 1);
    entries.push_back({Fd(wakeup.Handle()), POLLIN, 0});
    for (const TcpSocket* socket : sockets) {
        entries.push_back({Fd(socket->Handle()), POLLIN, 0});
    }
    TcpWaitResult result;
    const int ready = PollFor(entries.data(), entries.size(), timeoutMs);
    if (ready < 0) {
        result.status = TcpWaitStatus::kFailed;
        result.error = errno;
    } else if (Woken(entries[0])) {
        result.status = TcpWaitStatus::kWoken;
    } else if (ready > 0) {
        result.status = TcpWaitStatus::kReady;
        result.ready.reserve(sockets.size());
        for (std::size_t i = 1; i < entries.size(); ++i) {
            // Entry 0 is the wakeup, so entry i belongs to sockets[i - 1] and the result keeps the
            // caller's order. Hang-ups and errors count as ready too, so that a following Receive
            // can report them.
            result.ready.push_back(entries[i].revents != 0);
        }
    }
    return result;
}

bool WaitTcpWakeup(const TcpWakeup& wakeup, int timeoutMs) {
    pollfd entry {Fd(wakeup.Handle()), POLLIN, 0};
    // A time-out and a failed poll both give false.
    return PollFor(&entry, 1, timeoutMs) > 0 && Woken(entry);
}

}  // namespace platform
