#include "platform/linux/thread_suspension.h"

#include <signal.h>
#include <sys/ptrace.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>
#include <string>

// A thread is frozen by attaching to it with ptrace and holding it in a ptrace
// stop. SIGSTOP/SIGCONT would stop the whole thread group and be visible to the
// game's parent, while the tool must freeze exactly the threads it lists, as
// SuspendThread does.

namespace platform::linux_impl {
namespace {

struct SuspendEntry {
    std::uint32_t count = 0;
    // A signal that stopped the thread before our interrupt did; delivered on release.
    int pendingSignal = 0;
};

std::mutex& TableMutex() {
    static std::mutex mutex;
    return mutex;
}

std::map<std::uint32_t, SuspendEntry>& Table() {
    static std::map<std::uint32_t, SuspendEntry> table;
    return table;
}

pid_t WaitForThread(pid_t tid, int& status, int flags) {
    pid_t result;
    do {
        result = ::waitpid(tid, &status, __WALL | flags);
    } while (result < 0 && errno == EINTR);
    return result;
}

// True when `tid` leads a process that this program started: its exit status
// then belongs to the owner of the child process, not to the tracer.
bool IsOwnChild(pid_t tid) {
    std::ifstream status("/proc/" + std::to_string(tid) + "/status");
    long tgid = -1;
    long ppid = -1;
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("Tgid:")) {
            tgid = std::strtol(line.c_str() + 5, nullptr, 10);
        } else if (line.starts_with("PPid:")) {
            ppid = std::strtol(line.c_str() + 5, nullptr, 10);
        }
    }
    return tgid == tid && ppid == ::getpid();
}

// A traced thread that ended stays a zombie until its tracer waits for it.
void CollectEndedThread(pid_t tid) {
    if (!IsOwnChild(tid)) {
        int status = 0;
        WaitForThread(tid, status, WNOHANG);
    }
}

// Attaches and waits until the thread sits in a ptrace stop; the result is the
// signal held back by that stop (0 for none). Nothing on failure.
std::optional<int> StopThread(pid_t tid) {
    if (::ptrace(PTRACE_SEIZE, tid, nullptr, nullptr) != 0) {
        return std::nullopt;
    }
    if (::ptrace(PTRACE_INTERRUPT, tid, nullptr, nullptr) != 0) {
        ::ptrace(PTRACE_DETACH, tid, nullptr, nullptr);
        return std::nullopt;
    }
    for (;;) {
        // Look before taking: an exit status may belong to the child's owner.
        siginfo_t info {};
        int peek;
        do {
            peek = ::waitid(P_PID, static_cast<id_t>(tid), &info, WEXITED | WSTOPPED | __WALL | WNOWAIT);
        } while (peek < 0 && errno == EINTR);
        if (peek < 0) {
            ::ptrace(PTRACE_DETACH, tid, nullptr, nullptr);
            return std::nullopt;
        }
        if (info.si_code != CLD_TRAPPED && info.si_code != CLD_STOPPED) {
            CollectEndedThread(tid);
            return std::nullopt;
        }
        int status = 0;
        if (WaitForThread(tid, status, 0) != tid) {
            ::ptrace(PTRACE_DETACH, tid, nullptr, nullptr);
            return std::nullopt;
        }
        if (WIFSTOPPED(status)) {
            // Our interrupt (or a group stop) reports as PTRACE_EVENT_STOP; any
            // other stop is a signal about to be delivered, held until release.
            const bool eventStop = (status >> 16) == PTRACE_EVENT_STOP;
            return eventStop ? 0 : WSTOPSIG(status);
        }
    }
}

void ReleaseThread(pid_t tid, int pendingSignal) {
    if (::ptrace(PTRACE_DETACH, tid, nullptr, reinterpret_cast<void*>(static_cast<long>(pendingSignal))) != 0 &&
        errno == ESRCH) {
        CollectEndedThread(tid);  // ended while stopped
    }
}

}  // namespace

std::optional<std::uint32_t> SuspendThread(std::uint32_t tid) {
    std::lock_guard lock(TableMutex());
    auto& table = Table();
    const auto found = table.find(tid);
    const std::uint32_t previous = found == table.end() ? 0 : found->second.count;
    if (previous == 0) {
        const auto signal = StopThread(static_cast<pid_t>(tid));
        if (!signal) {
            return std::nullopt;
        }
        table[tid] = SuspendEntry {1, *signal};
    } else {
        ++found->second.count;
    }
    return previous;
}

std::optional<std::uint32_t> ResumeThread(std::uint32_t tid) {
    std::lock_guard lock(TableMutex());
    auto& table = Table();
    const auto found = table.find(tid);
    if (found == table.end()) {
        return 0;
    }
    const std::uint32_t previous = found->second.count;
    if (previous == 1) {
        ReleaseThread(static_cast<pid_t>(tid), found->second.pendingSignal);
        table.erase(found);
    } else {
        --found->second.count;
    }
    return previous;
}

}  // namespace platform::linux_impl
