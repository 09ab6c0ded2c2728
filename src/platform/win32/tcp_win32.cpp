// select waits on the wake-up and up to 256 sockets.
#define FD_SETSIZE 257

#include "platform/tcp.h"

#include <winsock2.h>
#include <ws2tcpip.h>

#include <string>

#include "platform/clock.h"
#include "platform/listen_socket.h"

#if _WIN32_WINNT < 0x0600
#error "the sockets need Windows Vista's Winsock (_WIN32_WINNT 0x0600)"
#endif

namespace platform {
namespace {

// Winsock is started once, on first use, and stays loaded for the process.
bool WinsockStarted() {
    // A static local is initialized once even when threads race for it, and a failed start is
    // remembered, not tried again.
    static const bool started = [] {
        WSADATA data;
        return WSAStartup(MAKEWORD(2, 2), &data) == 0;
    }();
    return started;
}

SOCKET Sock(std::uintptr_t handle) {
    return static_cast<SOCKET>(handle);
}

// Null makes select wait without limit, and zero makes it poll. 1500 ms becomes 1 second and
// 500,000 microseconds. The result points to `storage`, which must live until select returns.
timeval* TimeLimit(timeval& storage, int timeoutMs) {
    if (timeoutMs < 0) {
        return nullptr;
    }
    storage.tv_sec = timeoutMs / 1000;
    storage.tv_usec = (timeoutMs % 1000) * 1000;
    return &storage;
}

bool NonBlocking(SOCKET socket) {
    u_long on = 1;
    return ioctlsocket(socket, FIONBIO, &on) == 0;
}

// Takes the error of a connect that failed at once as well as the one read from SO_ERROR later.
TcpConnectError ConnectErrorOf(int error) {
    switch (error) {
    case WSAECONNREFUSED:
        return TcpConnectError::kRefused;
    case WSAEHOSTUNREACH:
    case WSAENETUNREACH:
        return TcpConnectError::kUnreachable;
    default:
        return TcpConnectError::kFailed;
    }
}

// Gives a non-blocking IPv4 socket or INVALID_SOCKET; one that cannot be made non-blocking is
// closed, since the waits here rely on select and not on blocking calls.
SOCKET NewTcpSocket() {
    if (!WinsockStarted()) {
        return INVALID_SOCKET;
    }
    const SOCKET socket = ::socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    if (socket != INVALID_SOCKET && !NonBlocking(socket)) {
        closesocket(socket);
        return INVALID_SOCKET;
    }
    return socket;
}

}  // namespace

// The wake-up is a datagram socket on the loopback interface that sends
// itself a byte: select waits on sockets only.
TcpWakeup::TcpWakeup() : handle_(TcpSocket::kClosed) {
    if (!WinsockStarted()) {
        return;
    }
    const SOCKET socket = ::socket(AF_INET, SOCK_DGRAM, IPPROTO_UDP);
    if (socket == INVALID_SOCKET) {
        return;
    }
    sockaddr_in address {};
    // The port stays 0, so bind lets the system choose a free one.
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    int size = sizeof address;
    // The order matters: bind picks the port, getsockname writes it into `address`, and connect
    // then aims the socket at itself. Being connected, it also takes datagrams from its own
    // address alone.
    if (!NonBlocking(socket) || bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size) != 0 ||
        connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        closesocket(socket);
        return;
    }
    // Stored only after every step worked; until then the handle says closed, which the destructor
    // checks.
    handle_ = static_cast<std::uintptr_t>(socket);
}

TcpWakeup::~TcpWakeup() {
    if (handle_ != TcpSocket::kClosed) {
        closesocket(Sock(handle_));
    }
}

// The datagram stays queued, so a wake sent before anyone waits is not lost: the next select
// returns at once, and so do later ones until Clear.
void TcpWakeup::Wake() {
    const char one = 1;
    send(Sock(handle_), &one, 1, 0);
}

void TcpWakeup::Clear() {
    char byte = 0;
    // Several wakes may have queued several bytes, so all are taken. The socket is non-blocking,
    // so recv fails when none is left and the loop ends.
    while (recv(Sock(handle_), &byte, 1, 0) > 0) {
    }
}

bool TcpWakeup::IsWoken() const {
    // A zero timeout polls, and the wake-up stays set because nothing is read from it.
    return WaitTcpWakeup(*this, 0);
}

// Ends traffic both ways but keeps the handle, so Close is still needed.
void TcpSocket::Shutdown() {
    if (IsOpen()) {
        shutdown(Sock(handle_), SD_BOTH);
    }
}

void TcpSocket::Close() {
    if (IsOpen()) {
        closesocket(Sock(handle_));
        // Marks the socket closed, so a second Close does nothing and cannot hit a handle number
        // that was reused.
        handle_ = kClosed;
    }
}

// True only when every byte was accepted for sending. On false, part of the data may already have
// gone out, so the stream cannot simply be resumed by sending the same bytes again.
bool TcpSocket::SendAll(std::span<const std::uint8_t> bytes, int timeoutMs, const TcpWakeup& wakeup) {
    // One deadline covers the whole call, however many sends it takes. With a timeout of 0 it
    // still sends what the socket accepts at once.
    const std::uint64_t deadline = MonotonicMs() + static_cast<std::uint64_t>(timeoutMs);
    std::size_t sent = 0;
    while (IsOpen() && sent < bytes.size()) {
        const std::size_t left = bytes.size() - sent;
        // send takes an int length, so larger data goes out in pieces of at most 0x10000000 bytes.
        const int chunk = left > 0x10000000 ? 0x10000000 : static_cast<int>(left);
        const int n = send(Sock(handle_), reinterpret_cast<const char*>(bytes.data() + sent), chunk, 0);
        if (n != SOCKET_ERROR) {
            // send may take less than the chunk; the next round continues after what was taken.
            sent += static_cast<std::size_t>(n);
            continue;
        }
        const std::uint64_t now = MonotonicMs();
        if (WSAGetLastError() != WSAEWOULDBLOCK || now >= deadline) {
            return false;
        }
        // select overwrites its sets, so they are built anew in each round.
        fd_set readable;
        fd_set writable;
        FD_ZERO(&readable);
        FD_ZERO(&writable);
        FD_SET(Sock(wakeup.Handle()), &readable);
        FD_SET(Sock(handle_), &writable);
        timeval limit {};
        // `now` is below `deadline` here, so the difference is positive. A plain timeout does not
        // return: the loop tries one more send and then fails on the deadline. Winsock ignores the
        // first argument.
        if (select(0, &readable, &writable, nullptr, TimeLimit(limit, static_cast<int>(deadline - now))) ==
                SOCKET_ERROR ||
            FD_ISSET(Sock(wakeup.Handle()), &readable)) {
            return false;
        }
    }
    return sent == bytes.size();
}

TcpReceived TcpSocket::Receive(std::span<std::uint8_t> buffer) {
    const int size = buffer.size() > 0x10000000 ? 0x10000000 : static_cast<int>(buffer.size());
    const int n = recv(Sock(handle_), reinterpret_cast<char*>(buffer.data()), size, 0);
    if (n > 0) {
        return {TcpReceiveStatus::kData, static_cast<std::size_t>(n)};
    }
    // Zero bytes mean that the peer has finished sending, but a read into an empty buffer also
    // returns zero and says nothing about the peer.
    if (n == 0) {
        return {buffer.empty() ? TcpReceiveStatus::kNothing : TcpReceiveStatus::kClosed, 0};
    }
    const int error = WSAGetLastError();
    // Nothing has arrived yet; the connection is still good and the caller may wait again.
    if (error == WSAEWOULDBLOCK || error == WSAEINTR) {
        return {TcpReceiveStatus::kNothing, 0};
    }
    return {TcpReceiveStatus::kFailed, 0};
}

// NI_NUMERICHOST gives the address as digits, so no name lookup can delay the call. Failure gives
// an empty string.
std::string TcpSocket::PeerAddress() const {
    sockaddr_storage address {};
    int size = sizeof address;
    char host[NI_MAXHOST] = {};
    if (getpeername(Sock(handle_), reinterpret_cast<sockaddr*>(&address), &size) != 0 ||
        getnameinfo(reinterpret_cast<const sockaddr*>(&address), size, host, sizeof host, nullptr, 0,
                    NI_NUMERICHOST) != 0) {
        return {};
    }
    return host;
}

// Tells which port the system chose after ListenTcp was given port 0; 0 here means failure.
std::uint16_t TcpSocket::LocalPort() const {
    sockaddr_in address {};
    int size = sizeof address;
    if (getsockname(Sock(handle_), reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        return 0;
    }
    return ntohs(address.sin_port);
}

TcpListening ListenTcp(std::uint16_t port, int backlog) {
    const SOCKET handle = NewTcpSocket();
    if (handle == INVALID_SOCKET) {
        // A socket that could not be created is reported as a bind failure too.
        return {{}, TcpListenError::kBind};
    }
    TcpSocket socket(static_cast<std::uintptr_t>(handle));
    // Must come before bind, where the option takes effect.
    PrepareListenSocket(socket.Handle());
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_ANY);
    address.sin_port = htons(port);
    if (bind(handle, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        return {{}, TcpListenError::kBind};
    }
    if (listen(handle, backlog) != 0) {
        return {{}, TcpListenError::kListen};
    }
    return {std::move(socket), TcpListenError::kNone};
}

// An empty socket means no connection was waiting or accepting failed; the two are not told apart.
TcpSocket AcceptTcp(TcpSocket& listener) {
    const SOCKET handle = accept(Sock(listener.Handle()), nullptr, nullptr);
    if (handle == INVALID_SOCKET) {
        return {};
    }
    TcpSocket socket(static_cast<std::uintptr_t>(handle));
    if (!NonBlocking(handle)) {
        return {};
    }
    return socket;
}

TcpConnection ConnectTcp(const std::string& host, std::uint16_t port, const TcpWakeup& wakeup) {
    if (!WinsockStarted()) {
        return {{}, TcpConnectError::kFailed};
    }
    addrinfo hints {};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_protocol = IPPROTO_TCP;
    addrinfo* found = nullptr;
    const std::string service = std::to_string(port);
    // The name lookup blocks, and the wake-up cannot cut it short; that works only from the select
    // below on.
    if (getaddrinfo(host.c_str(), service.c_str(), &hints, &found) != 0 || found == nullptr) {
        return {{}, TcpConnectError::kAddress};
    }
    // Copied out because freeaddrinfo releases the list. Only the first address found is tried.
    const sockaddr_in address = *reinterpret_cast<const sockaddr_in*>(found->ai_addr);
    freeaddrinfo(found);

    const SOCKET handle = NewTcpSocket();
    if (handle == INVALID_SOCKET) {
        return {{}, TcpConnectError::kFailed};
    }
    TcpSocket socket(static_cast<std::uintptr_t>(handle));
    if (connect(handle, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
        return {std::move(socket), TcpConnectError::kNone};
    }
    const int started = WSAGetLastError();
    // On a non-blocking socket WSAEWOULDBLOCK means the connect is under way; any other error is
    // final.
    if (started != WSAEWOULDBLOCK) {
        return {{}, ConnectErrorOf(started)};
    }
    // Connected: writable; failed: the exception set.
    fd_set readable;
    fd_set writable;
    fd_set failed;
    FD_ZERO(&readable);
    FD_ZERO(&writable);
    FD_ZERO(&failed);
    FD_SET(Sock(wakeup.Handle()), &readable);
    FD_SET(handle, &writable);
    FD_SET(handle, &failed);
    // There is no time limit: the wait ends when the connect succeeds or fails, or on a wake.
    if (select(0, &readable, &writable, &failed, nullptr) == SOCKET_ERROR) {
        return {{}, TcpConnectError::kFailed};
    }
    // Checked first, so a wake wins even if the connection was made at the same moment.
    if (FD_ISSET(Sock(wakeup.Handle()), &readable)) {
        return {{}, TcpConnectError::kWoken};
    }
    if (FD_ISSET(handle, &failed)) {
        int error = 0;
        int size = sizeof error;
        // The exception set shows only that the connect failed; SO_ERROR holds the reason.
        getsockopt(handle, SOL_SOCKET, SO_ERROR, reinterpret_cast<char*>(&error), &size);
        return {{}, ConnectErrorOf(error)};
    }
    return {std::move(socket), TcpConnectError::kNone};
}

TcpWaitResult WaitTcpReadable(std::span<const TcpSocket* const> sockets, const TcpWakeup& wakeup, int timeoutMs) {
    TcpWaitResult result;
    // The wake-up takes one of the 257 places, so 256 sockets fit. FD_SET silently ignores a
    // socket beyond the limit, which would then never be reported.
    if (sockets.size() >= FD_SETSIZE) {
        result.status = TcpWaitStatus::kFailed;
        result.error = WSAEINVAL;
        return result;
    }
    fd_set readable;
    FD_ZERO(&readable);
    FD_SET(Sock(wakeup.Handle()), &readable);
    for (const TcpSocket* socket : sockets) {
        FD_SET(Sock(socket->Handle()), &readable);
    }
    timeval limit {};
    const int ready = select(0, &readable, nullptr, nullptr, TimeLimit(limit, timeoutMs));
    if (ready == SOCKET_ERROR) {
        result.status = TcpWaitStatus::kFailed;
        result.error = WSAGetLastError();
    } else if (FD_ISSET(Sock(wakeup.Handle()), &readable)) {
        // A wake hides sockets that are readable too: `ready` stays empty, and their data is found
        // by the next wait.
        result.status = TcpWaitStatus::kWoken;
    } else if (ready > 0) {
        result.status = TcpWaitStatus::kReady;
        result.ready.reserve(sockets.size());
        for (const TcpSocket* socket : sockets) {
            // One flag for each socket in the order given, so index k in `ready` belongs to
            // `sockets[k]`.
            result.ready.push_back(FD_ISSET(Sock(socket->Handle()), &readable) != 0);
        }
    }
    return result;
}

// True only when a wake is pending, which is left for Clear to remove. A timeout and a failed
// select both give false.
bool WaitTcpWakeup(const TcpWakeup& wakeup, int timeoutMs) {
    fd_set readable;
    FD_ZERO(&readable);
    FD_SET(Sock(wakeup.Handle()), &readable);
    timeval limit {};
    const int ready = select(0, &readable, nullptr, nullptr, TimeLimit(limit, timeoutMs));
    if (ready == SOCKET_ERROR && timeoutMs > 0) {
        SleepMs(static_cast<std::uint32_t>(timeoutMs));  // no wake-up socket: a plain pause
    }
    return ready > 0;
}

}  // namespace platform
