/*
 * Carries short one-way messages between processes of the same user over a named pipe.
 * CreatePipeServer makes the single pipe instance, restricted by CurrentUserOnly, and Receive then
 * serves one client at a time: connect, one read, disconnect. All waiting is overlapped and
 * watches a stop event beside the I/O event, so Stop on another thread ends a blocked Receive.
 * SendPipeMessage is the other side: it opens the pipe, writes once and closes, reporting nothing
 * back.
 */
#include "platform/pipe.h"

#include <windows.h>

#include <vector>

#include "platform/win32/wide_text.h"

namespace platform {
namespace {

// Also the size of the server's one read, so no more than 256 bytes of a message are received.
constexpr DWORD kBufferSize = 256;
constexpr DWORD kDefaultTimeoutMs = 1000;

// Server and sender both build the path here, so the same name leads both to the same pipe. An
// empty or unconvertible name gives nullopt.
std::optional<std::wstring> PipePath(const std::string& name) {
    const auto wide = win32::ToWide(name, win32::kShiftJisCodePage);
    if (!wide || wide->empty()) {
        return std::nullopt;
    }
    return L"\\\\.\\pipe\\" + *wide;
}

// A security descriptor whose only entry admits the current user.
class CurrentUserOnly {
public:
    // Must succeed before Attributes is used, since it fills the buffers that the descriptor
    // points to.
    bool Build() {
        HANDLE token = nullptr;
        if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) {
            return false;
        }
        DWORD size = 0;
        // This call is expected to fail: without a buffer it only reports the size needed.
        GetTokenInformation(token, TokenUser, nullptr, 0, &size);
        tokenUser_.resize(size);
        const bool gotUser =
            size != 0 && GetTokenInformation(token, TokenUser, tokenUser_.data(), size, &size);
        CloseHandle(token);
        if (!gotUser) {
            return false;
        }
        // The SID lies inside `tokenUser_`, so that buffer must stay unchanged while the SID is in
        // use.
        PSID user = reinterpret_cast<TOKEN_USER*>(tokenUser_.data())->User.Sid;
        // ACCESS_ALLOWED_ACE already contains the SID's first DWORD, so one is subtracted. A
        // 28-byte SID gives 8 + 12 - 4 + 28 = 44 bytes.
        const DWORD aclSize =
            sizeof(ACL) + sizeof(ACCESS_ALLOWED_ACE) - sizeof(DWORD) + GetLengthSid(user);
        acl_.resize(aclSize);
        auto* acl = reinterpret_cast<ACL*>(acl_.data());
        return InitializeAcl(acl, aclSize, ACL_REVISION) &&
               AddAccessAllowedAce(acl, ACL_REVISION, GENERIC_ALL, user) &&
               InitializeSecurityDescriptor(&descriptor_, SECURITY_DESCRIPTOR_REVISION) &&
               SetSecurityDescriptorDacl(&descriptor_, TRUE, acl, FALSE);
    }

    // The result points to `descriptor_`, which in turn points into `acl_`, so this object must
    // outlive its use and must not be moved meanwhile.
    SECURITY_ATTRIBUTES Attributes() {
        return SECURITY_ATTRIBUTES{sizeof(SECURITY_ATTRIBUTES), &descriptor_, FALSE};
    }

private:
    std::vector<unsigned char> tokenUser_;
    std::vector<unsigned char> acl_;
    SECURITY_DESCRIPTOR descriptor_{};
};

// Owns all three handles. `io_` serves both connecting and reading, so one Receive may run at a
// time, and it must have returned before the object is destroyed.
class Win32PipeServer final : public PipeServer {
public:
    Win32PipeServer(HANDLE pipe, HANDLE stop, HANDLE io) : pipe_(pipe), stop_(stop), io_(io) {}

    ~Win32PipeServer() override {
        CloseHandle(pipe_);
        CloseHandle(stop_);
        CloseHandle(io_);
    }

    Win32PipeServer(const Win32PipeServer&) = delete;
    Win32PipeServer& operator=(const Win32PipeServer&) = delete;

    std::optional<std::string> Receive() override {
        for (;;) {
            // `stop_` is never reset, so once Stop was called this and every later Receive returns
            // nullopt, even with a client waiting.
            if (WaitForSingleObject(stop_, 0) != WAIT_TIMEOUT) {
                return std::nullopt;
            }
            const Connect connect = WaitForClient();
            if (connect == Connect::kEnded) {
                return std::nullopt;
            }
            if (connect == Connect::kRetry) {
                // The instance must be disconnected before it can accept another client.
                DisconnectNamedPipe(pipe_);
                continue;
            }
            const auto bytes = ReadBytes();
            // Done before the bytes are judged, so the pipe is free for the next client on every
            // path.
            DisconnectNamedPipe(pipe_);
            if (!bytes) {
                return std::nullopt;
            }
            if (bytes->empty()) {
                continue;  // a connection that sent nothing is not a message
            }
            // Cuts at the first NUL: "abc\0xyz" gives "abc". Without one, find returns npos and
            // the whole text is kept.
            return bytes->substr(0, bytes->find('\0'));
        }
    }

    void Stop() override { SetEvent(stop_); }

private:
    enum class Connect { kConnected, kRetry, kEnded };

    // Waits for a started overlapped operation: true when it completed, false
    // when the stop event came first (the operation is then cancelled).
    bool WaitForIo(OVERLAPPED& overlapped) {
        const HANDLE handles[2] = {stop_, io_};
        // The stop event comes first, so it wins when both are signalled.
        const DWORD result = WaitForMultipleObjects(2, handles, FALSE, INFINITE);
        if (result == WAIT_OBJECT_0 + 1) {
            return true;
        }
        // The operation still refers to the caller's OVERLAPPED, and for a read to its stack
        // buffer. Waiting for the cancelled operation to end keeps the kernel from writing there
        // after the function has returned.
        CancelIo(pipe_);
        DWORD ignored = 0;
        GetOverlappedResult(pipe_, &overlapped, &ignored, TRUE);
        return false;
    }

    Connect WaitForClient() {
        OVERLAPPED overlapped{};
        overlapped.hEvent = io_;
        // The event is manual-reset and stays signalled from the operation before; left so, the
        // wait would end at once.
        ResetEvent(io_);
        // An overlapped connect normally returns FALSE even when all is well; the error code tells
        // what happened.
        if (ConnectNamedPipe(pipe_, &overlapped)) {
            return Connect::kConnected;
        }
        switch (GetLastError()) {
            case ERROR_PIPE_CONNECTED:  // the client came before the connect started
            case ERROR_NO_DATA:         // ... and has gone again; what it wrote is still there
                return Connect::kConnected;
            case ERROR_IO_PENDING:
                break;
            default:
                return Connect::kEnded;  // the pipe is broken
        }
        if (!WaitForIo(overlapped)) {
            return Connect::kEnded;
        }
        DWORD ignored = 0;
        // The wait only shows that the connect ended; this tells whether it worked. A failure here
        // concerns one client, so Receive disconnects and tries again.
        return GetOverlappedResult(pipe_, &overlapped, &ignored, FALSE) ? Connect::kConnected
                                                                        : Connect::kRetry;
    }

    // One read of at most kBufferSize bytes; empty when the client sent
    // nothing, nothing when Stop came first.
    std::optional<std::string> ReadBytes() {
        char buffer[kBufferSize];
        OVERLAPPED overlapped{};
        overlapped.hEvent = io_;
        ResetEvent(io_);
        DWORD read = 0;
        if (!ReadFile(pipe_, buffer, kBufferSize, &read, &overlapped)) {
            // A client that closed without writing lands here; the empty text makes Receive go on
            // to the next one.
            if (GetLastError() != ERROR_IO_PENDING) {
                return std::string();
            }
            if (!WaitForIo(overlapped)) {
                return std::nullopt;
            }
            if (!GetOverlappedResult(pipe_, &overlapped, &read, FALSE)) {
                return std::string();
            }
        } else {
            // The read finished at once, and the byte count is taken from the OVERLAPPED here too.
            GetOverlappedResult(pipe_, &overlapped, &read, FALSE);
        }
        return std::string(buffer, read);
    }

    HANDLE pipe_;
    HANDLE stop_;
    HANDLE io_;
};

}  // namespace

std::unique_ptr<PipeServer> CreatePipeServer(const std::string& name) {
    const auto path = PipePath(name);
    if (!path) {
        return nullptr;
    }
    CurrentUserOnly security;
    if (!security.Build()) {
        return nullptr;
    }
    SECURITY_ATTRIBUTES attributes = security.Attributes();
    // FILE_FLAG_FIRST_PIPE_INSTANCE makes creation fail when the name already exists, so a second
    // server gets null and cannot share the pipe.
    HANDLE pipe = CreateNamedPipeW(
        path->c_str(), PIPE_ACCESS_DUPLEX | FILE_FLAG_OVERLAPPED | FILE_FLAG_FIRST_PIPE_INSTANCE,
        PIPE_TYPE_BYTE | PIPE_READMODE_BYTE | PIPE_WAIT | PIPE_REJECT_REMOTE_CLIENTS, 1,
        kBufferSize, kBufferSize, kDefaultTimeoutMs, &attributes);
    if (pipe == INVALID_HANDLE_VALUE) {
        return nullptr;
    }
    // Both events are manual-reset and start unsignalled; the stop event must stay set once
    // signalled.
    HANDLE stop = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    HANDLE io = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    if (stop == nullptr || io == nullptr) {
        if (stop != nullptr) {
            CloseHandle(stop);
        }
        if (io != nullptr) {
            CloseHandle(io);
        }
        CloseHandle(pipe);
        return nullptr;
    }
    return std::make_unique<Win32PipeServer>(pipe, stop, io);
}

void SendPipeMessage(const std::string& name, std::string_view bytes) {
    const auto path = PipePath(name);
    if (!path) {
        return;
    }
    // Does not wait: with no server, or with its one instance busy, the open fails and the message
    // is dropped.
    HANDLE pipe = CreateFileW(path->c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (pipe == INVALID_HANDLE_VALUE) {
        return;
    }
    DWORD written = 0;
    WriteFile(pipe, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(pipe);
}

}  // namespace platform
