/*
 * Carries short messages between processes of one user over a named local socket. The server
 * probes the name first, removes a stale socket file, then binds and listens. It waits on two
 * descriptors together, the listening socket and an eventfd that signals the stop. A connection
 * delivers at most one message and is then closed. The sender connects, writes once and reports
 * nothing back, so a message to a name without a server is dropped.
 */
#include "platform/pipe.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

#include "platform/linux/runtime_dir.h"

// The pipe is a Unix domain stream socket in the user's runtime directory.

namespace platform {
namespace {

constexpr std::size_t kMessageLimit = 256;
// A connected client gets this long to deliver its message.
constexpr int kReadTimeoutMs = 1000;

std::optional<sockaddr_un> PipeAddress(const std::string& name) {
    const auto dir = linux_impl::UserRuntimeDirectory();
    if (!dir) {
        return std::nullopt;
    }
    const std::string path = (*dir / ("veyratools-" + linux_impl::SanitisedFileName(name) + ".sock")).string();
    sockaddr_un address {};
    // sun_path holds 108 bytes on Linux: a path of 107 fits with its closing NUL, and one of 108
    // is refused rather than cut, since a cut path would name another socket.
    if (path.size() >= sizeof address.sun_path) {
        return std::nullopt;
    }
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return address;
}

int NewSocket() {
    return ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
}

bool Connect(int fd, const sockaddr_un& address) {
    return ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
}

class SocketPipeServer final : public PipeServer {
public:
    SocketPipeServer(int listenFd, int stopFd, std::string path)
        : listenFd_(listenFd), stopFd_(stopFd), path_(std::move(path)) {}

    // The file is removed while the socket still listens. After a close, a new server could find
    // the file stale, bind its own there and lose it to this unlink.
    ~SocketPipeServer() override {
        ::unlink(path_.c_str());
        ::close(listenFd_);
        ::close(stopFd_);
    }
    SocketPipeServer(const SocketPipeServer&) = delete;
    SocketPipeServer& operator=(const SocketPipeServer&) = delete;

    // Blocks until a message arrives or Stop is called. Clients of another user, or ones that send
    // nothing, are dropped and the wait goes on. A message already read when the stop comes is
    // still returned.
    std::optional<std::string> Receive() override {
        for (;;) {
            if (!WaitReadable(listenFd_, -1)) {
                return std::nullopt;
            }
            const int connection = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
            if (connection < 0) {
                // The client may have left between the poll and the accept; the non-blocking
                // accept then fails instead of hanging, and the wait starts again.
                if (errno == EAGAIN || errno == EINTR || errno == ECONNABORTED) {
                    continue;
                }
                return std::nullopt;
            }
            std::optional<std::string> message;
            if (FromSameUser(connection)) {
                message = ReadMessage(connection);
            }
            ::close(connection);
            if (message || Stopped()) {
                return message;
            }
        }
    }

    // Makes the eventfd readable. Nothing reads it back, so the stop is permanent and a later
    // Receive returns nothing at once.
    void Stop() override {
        const std::uint64_t one = 1;
        [[maybe_unused]] const auto written = ::write(stopFd_, &one, sizeof one);
    }

private:
    bool Stopped() const {
        pollfd entry {stopFd_, POLLIN, 0};
        return ::poll(&entry, 1, 0) > 0;
    }

    // True when `fd` became readable before Stop and the time-out.
    bool WaitReadable(int fd, int timeoutMs) const {
        for (;;) {
            pollfd entries[2] = {{stopFd_, POLLIN, 0}, {fd, POLLIN, 0}};
            const int ready = ::poll(entries, 2, timeoutMs);
            if (ready < 0 && errno == EINTR) {
                continue;
            }
            // The stop wins when both descriptors are ready.
            return ready > 0 && entries[0].revents == 0 && entries[1].revents != 0;
        }
    }

    static bool FromSameUser(int connection) {
        ucred credentials {};
        socklen_t size = sizeof credentials;
        // The kernel recorded these credentials when the client connected; they do not depend on
        // what the client sends.
        return ::getsockopt(connection, SOL_SOCKET, SO_PEERCRED, &credentials, &size) == 0 &&
               credentials.uid == ::getuid();
    }

    // Up to 256 bytes or the end of the connection; the text ends at the first NUL.
    // Nothing when the client sent no bytes.
    std::optional<std::string> ReadMessage(int connection) const {
        char buffer[kMessageLimit];
        std::size_t length = 0;
        while (length < kMessageLimit) {
            const ssize_t n = ::read(connection, buffer + length, kMessageLimit - length);
            if (n > 0) {
                length += static_cast<std::size_t>(n);
            } else if (n == 0) {
                break;
            } else if (errno == EINTR) {
                continue;
            } else if (errno != EAGAIN || !WaitReadable(connection, kReadTimeoutMs)) {
                // The time-out runs per wait, so it starts afresh after each piece of data. Bytes
                // that came before it still count as the message.
                break;
            }
        }
        if (length == 0) {
            return std::nullopt;  // no message: a probe from CreatePipeServer, or a client that gave up
        }
        const std::string_view bytes(buffer, length);
        // The bytes "ab\0cd" give "ab"; without a NUL, find returns npos and the whole text is
        // kept. A leading NUL gives an empty message, not a missing one.
        return std::string(bytes.substr(0, bytes.find('\0')));
    }

    int listenFd_;
    int stopFd_;
    std::string path_;
};

}  // namespace

std::unique_ptr<PipeServer> CreatePipeServer(const std::string& name) {
    const auto address = PipeAddress(name);
    if (!address) {
        return nullptr;
    }
    // A live server answers; a socket file nobody answers on is stale.
    const int probe = NewSocket();
    if (probe < 0) {
        return nullptr;
    }
    // EAGAIN means that a live server's queue is full, so it counts as served. ECONNREFUSED means
    // that the file is there but nobody listens. After other errors, such as a missing file, the
    // path is left for bind to judge.
    const bool served = Connect(probe, *address) || errno == EAGAIN;
    const bool stale = !served && errno == ECONNREFUSED;
    ::close(probe);
    if (served) {
        return nullptr;
    }
    if (stale) {
        ::unlink(address->sun_path);
    }

    const int listenFd = NewSocket();
    if (listenFd < 0) {
        return nullptr;
    }
    const int stopFd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (stopFd < 0) {
        ::close(listenFd);
        return nullptr;
    }
    // The directory is private to the user; senders are checked again on accept.
    const bool bound = ::bind(listenFd, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) == 0;
    if (!bound || ::listen(listenFd, 8) != 0) {
        // A failed bind may have met another server's file, so only a file bound here is removed.
        if (bound) {
            ::unlink(address->sun_path);
        }
        ::close(listenFd);
        ::close(stopFd);
        return nullptr;
    }
    return std::make_unique<SocketPipeServer>(listenFd, stopFd, address->sun_path);
}

void SendPipeMessage(const std::string& name, std::string_view bytes) {
    const auto address = PipeAddress(name);
    if (!address) {
        return;
    }
    const int fd = NewSocket();
    if (fd < 0) {
        return;
    }
    if (Connect(fd, *address)) {
        // MSG_NOSIGNAL keeps a server that has hung up from raising SIGPIPE in the sender.
        [[maybe_unused]] const auto sent = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    }
    ::close(fd);
}

}  // namespace platform
