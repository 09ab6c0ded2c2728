#include "platform/linux/thread_suspension.h"

#include <signal.h>
#include <sys/ptrace.h>
#include <time.h>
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

// How long a thread may take to reach the stop. One that can stop does so as
// soon as it runs again: within microseconds, or a scheduling period (a few
// ms) on a loaded machine. One that does not by now sits in an uninterruptible
// sleep (disk or network I/O); the tick, 100 ms apart, is not held up longer
// than half its period for it.
constexpr long kStopTimeoutNs = 50'000'000;

// A thread woken by the interrupt stops within some 100 us; that long the
// wait only looks, again and again, since being put to sleep and woken again
// would cost as much as the stop itself.
constexpr long kSpinNs = 250'000;

// Then the wait blocks in waitid; a one-shot timer of the waiting
// thread ends it with this signal (a real-time signal nothing else in the
// program uses), whose handler does nothing.
const int kWakeSignal = SIGRTMIN + 3;

void IgnoreWake(int) {}

// A timer that signals the thread that created it; armed only while it waits.
class WakeTimer {
public:
    WakeTimer() {
        static const bool handlerInstalled = [] {
            struct sigaction action {};
            action.sa_handler = IgnoreWake;  // no SA_RESTART: the wait returns EINTR
            sigemptyset(&action.sa_mask);
            return ::sigaction(kWakeSignal, &action, nullptr) == 0;
        }();
        sigevent event {};
        event.sigev_notify = SIGEV_THREAD_ID;
        event.sigev_signo = kWakeSignal;
        event._sigev_un._tid = ::gettid();  // sigev_notify_thread_id, unnamed in older C libraries
        valid_ = handlerInstalled && ::timer_create(CLOCK_MONOTONIC, &event, &timer_) == 0;
    }
    ~WakeTimer() {
        if (valid_) {
            ::timer_delete(timer_);
        }
    }
    WakeTimer(const WakeTimer&) = delete;
    WakeTimer& operator=(const WakeTimer&) = delete;

    bool Arm(long ns) {
        itimerspec when {};
        when.it_value.tv_sec = ns / 1'000'000'000;
        when.it_value.tv_nsec = ns % 1'000'000'000;
        return valid_ && ::timer_settime(timer_, 0, &when, nullptr) == 0;
    }
    void Disarm() { Arm(0); }

private:
    timer_t timer_ {};
    bool valid_ = false;
};

WakeTimer& ThisThreadsWakeTimer() {
    thread_local WakeTimer timer;
    return timer;
}

struct SuspendEntry {
    // 0 while the thread is traced only because a stop is still on its way:
    // it did not stop in time, and is let go as soon as it does.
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

enum class Report { kNone, kStopped, kGone };

// Whether the traced thread has reached a stop (and takes it: `signal` is
// then the signal that stop holds back, 0 for none) or is gone. `block` waits
// for one of the two, until a signal ends the wait (kNone).
Report TakeReport(pid_t tid, int& signal, bool block) {
    // Look before taking: an exit status may belong to the child's owner.
    siginfo_t info {};
    const int flags = WEXITED | WSTOPPED | __WALL | WNOWAIT | (block ? 0 : WNOHANG);
    if (::waitid(P_PID, static_cast<id_t>(tid), &info, flags) != 0) {
        return errno == EINTR ? Report::kNone : Report::kGone;
    }
    if (info.si_pid == 0) {
        return Report::kNone;
    }
    if (info.si_code != CLD_TRAPPED && info.si_code != CLD_STOPPED) {
        CollectEndedThread(tid);
        return Report::kGone;
    }
    int status = 0;
    if (WaitForThread(tid, status, WNOHANG) != tid || !WIFSTOPPED(status)) {
        return Report::kGone;
    }
    // Our interrupt (or a group stop) reports as PTRACE_EVENT_STOP; any other
    // stop is a signal about to be delivered, held until release.
    signal = (status >> 16) == PTRACE_EVENT_STOP ? 0 : WSTOPSIG(status);
    return Report::kStopped;
}

long NowNs() {
    timespec now {};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1'000'000'000L + now.tv_nsec;
}

void ReleaseThread(pid_t tid, int pendingSignal) {
    if (::ptrace(PTRACE_DETACH, tid, nullptr, reinterpret_cast<void*>(static_cast<long>(pendingSignal))) != 0 &&
        errno == ESRCH) {
        CollectEndedThread(tid);  // ended while stopped
    }
}

// Attaches and interrupts, then waits up to kStopTimeoutNs for the stop.
// Stopped: true, with `signal` held back by the stop. Not stopped in time: the
// thread stays traced (ptrace lets go of a thread only in a stop) and
// `pending` is set. Anything else failed: false.
bool StopThread(pid_t tid, int& signal, bool& pending) {
    pending = false;
    WakeTimer& timer = ThisThreadsWakeTimer();
    if (::ptrace(PTRACE_SEIZE, tid, nullptr, nullptr) != 0) {
        return false;
    }
    if (::ptrace(PTRACE_INTERRUPT, tid, nullptr, nullptr) != 0) {
        ::ptrace(PTRACE_DETACH, tid, nullptr, nullptr);
        return false;
    }
    const long start = NowNs();
    Report report;
    while ((report = TakeReport(tid, signal, false)) == Report::kNone && NowNs() - start < kSpinNs) {
    }
    // Without a timer the wait ends here: the thread then counts as late.
    if (report == Report::kNone && timer.Arm(kStopTimeoutNs - (NowNs() - start))) {
        while ((report = TakeReport(tid, signal, true)) == Report::kNone && NowNs() - start < kStopTimeoutNs) {
        }
        timer.Disarm();
    }
    pending = report == Report::kNone;
    return report == Report::kStopped;
}

// Lets go of the threads that did not stop in time, once they have stopped or
// are gone; `except` is left to the caller.
void LetGoLateStops(std::map<std::uint32_t, SuspendEntry>& table, std::uint32_t except) {
    for (auto it = table.begin(); it != table.end();) {
        int signal = 0;
        if (it->second.count != 0 || it->first == except) {
            ++it;
            continue;
        }
        const Report report = TakeReport(static_cast<pid_t>(it->first), signal, false);
        if (report == Report::kStopped) {
            ReleaseThread(static_cast<pid_t>(it->first), signal);
        }
        it = report == Report::kNone ? std::next(it) : table.erase(it);
    }
}

}  // namespace

std::optional<std::uint32_t> SuspendThread(std::uint32_t tid) {
    std::lock_guard lock(TableMutex());
    auto& table = Table();
    LetGoLateStops(table, tid);
    const auto found = table.find(tid);
    if (found != table.end() && found->second.count > 0) {
        return found->second.count++;
    }
    int signal = 0;
    if (found != table.end()) {
        // Its last stop came late: held now if it has come, else no wait again.
        switch (TakeReport(static_cast<pid_t>(tid), signal, false)) {
            case Report::kStopped:
                found->second = SuspendEntry {1, signal};
                return 0;
            case Report::kGone:
                table.erase(found);
                return std::nullopt;
            case Report::kNone:
                return std::nullopt;
        }
    }
    bool pending = false;
    if (StopThread(static_cast<pid_t>(tid), signal, pending)) {
        table[tid] = SuspendEntry {1, signal};
        return 0;
    }
    if (pending) {
        table[tid] = SuspendEntry {0, 0};
    }
    return std::nullopt;
}

std::optional<std::uint32_t> ResumeThread(std::uint32_t tid) {
    std::lock_guard lock(TableMutex());
    auto& table = Table();
    LetGoLateStops(table, 0);
    const auto found = table.find(tid);
    if (found == table.end() || found->second.count == 0) {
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
