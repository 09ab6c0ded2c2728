#include "platform/linux/thread_suspension.h"

#include <signal.h>
#include <sys/ptrace.h>
#include <time.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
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

// Then the wait blocks in waitid; a timer of the waiting thread ends it
// with this signal (a real-time signal nothing else in the program uses),
// whose handler does nothing.
const int kWakeSignal = SIGRTMIN + 3;

// Once due, the timer fires again this often until disarmed, so that a wait
// begun just as it fired is ended too.
constexpr long kRewakeNs = 1'000'000;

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

    // Due in `ns` (more than 0), then again every kRewakeNs.
    bool Arm(long ns) {
        itimerspec when {};
        when.it_value.tv_sec = ns / 1'000'000'000;
        when.it_value.tv_nsec = ns % 1'000'000'000;
        when.it_interval.tv_nsec = kRewakeNs;
        return valid_ && ns > 0 && ::timer_settime(timer_, 0, &when, nullptr) == 0;
    }
    void Disarm() {
        const itimerspec never {};
        if (valid_) ::timer_settime(timer_, 0, &never, nullptr);
    }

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

// Attaches to the thread and asks it to stop; false when that failed.
bool Interrupt(pid_t tid) {
    if (::ptrace(PTRACE_SEIZE, tid, nullptr, nullptr) != 0) {
        return false;
    }
    if (::ptrace(PTRACE_INTERRUPT, tid, nullptr, nullptr) != 0) {
        ::ptrace(PTRACE_DETACH, tid, nullptr, nullptr);
        return false;
    }
    return true;
}

// A thread interrupted by a batch, and what became of it.
struct Stop {
    std::size_t index = 0;  // in the batch
    std::map<std::uint32_t, SuspendEntry>::iterator entry;
    Report report = Report::kNone;
    int signal = 0;  // held back by the stop
};

// Looks once at each stop not reported yet; true while one is still on its way.
bool LookAtStops(std::span<Stop> stops) {
    bool waiting = false;
    for (Stop& stop : stops) {
        if (stop.report == Report::kNone) {
            stop.report = TakeReport(static_cast<pid_t>(stop.entry->first), stop.signal, false);
            waiting = waiting || stop.report == Report::kNone;
        }
    }
    return waiting;
}

// Waits for the interrupted threads to stop (or go), until kStopTimeoutNs
// after `start`: all of them together, so the batch waits about as long as
// its slowest thread. What is still on its way then is late.
void AwaitStops(std::span<Stop> stops, long start) {
    const long spinStart = NowNs();
    bool waiting = LookAtStops(stops);
    while (waiting && NowNs() - spinStart < kSpinNs && NowNs() - start < kStopTimeoutNs) {
        waiting = LookAtStops(stops);
    }
    // Without a timer the wait ends here: what has not stopped counts as late.
    if (!waiting || !ThisThreadsWakeTimer().Arm(kStopTimeoutNs - (NowNs() - start))) {
        return;
    }
    // One at a time; the others go on stopping meanwhile.
    for (Stop& stop : stops) {
        while (stop.report == Report::kNone && NowNs() - start < kStopTimeoutNs) {
            stop.report = TakeReport(static_cast<pid_t>(stop.entry->first), stop.signal, true);
        }
    }
    ThisThreadsWakeTimer().Disarm();
    LookAtStops(stops);  // those that stopped while a late one was waited for
}

// Lets go of the threads that did not stop in time, once they have stopped or
// are gone; those in `except` are left to the caller.
void LetGoLateStops(std::map<std::uint32_t, SuspendEntry>& table, std::span<const std::uint32_t> except) {
    for (auto it = table.begin(); it != table.end();) {
        int signal = 0;
        if (it->second.count != 0 || std::find(except.begin(), except.end(), it->first) != except.end()) {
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
    return SuspendThreads(std::span(&tid, 1)).front();
}

std::vector<std::optional<std::uint32_t>> SuspendThreads(std::span<const std::uint32_t> tids) {
    // Everything allocated before the first thread is interrupted; a thread
    // has its entry (as late) before it is, so none is ever lost.
    std::vector<std::optional<std::uint32_t>> results(tids.size());
    std::vector<Stop> stops;
    stops.reserve(tids.size());
    // Threads listed twice; the later ones count on the first's stop.
    std::vector<std::size_t> repeats;
    repeats.reserve(tids.size());
    const long start = NowNs();

    std::lock_guard lock(TableMutex());
    auto& table = Table();
    LetGoLateStops(table, tids);
    for (std::size_t k = 0; k < tids.size(); ++k) {
        const std::uint32_t tid = tids[k];
        if (std::any_of(stops.begin(), stops.end(), [tid](const Stop& stop) { return stop.entry->first == tid; })) {
            repeats.push_back(k);
            continue;
        }
        const auto [entry, added] = table.try_emplace(tid);
        if (entry->second.count > 0) {
            results[k] = entry->second.count++;
            continue;
        }
        if (!added) {
            // Its last stop came late: held now if it has come, else no wait again.
            int signal = 0;
            switch (TakeReport(static_cast<pid_t>(tid), signal, false)) {
                case Report::kStopped:
                    entry->second = SuspendEntry {1, signal};
                    results[k] = 0;
                    break;
                case Report::kGone:
                    table.erase(entry);
                    break;
                case Report::kNone:
                    break;
            }
            continue;
        }
        if (!Interrupt(static_cast<pid_t>(tid))) {
            table.erase(entry);
            continue;
        }
        stops.push_back(Stop {k, entry});
    }

    AwaitStops(stops, start);
    for (const Stop& stop : stops) {
        switch (stop.report) {
            case Report::kStopped:
                stop.entry->second = SuspendEntry {1, stop.signal};
                results[stop.index] = 0;
                break;
            case Report::kGone:
                table.erase(stop.entry);
                break;
            case Report::kNone:
                break;  // late: stays traced, let go when its stop comes
        }
    }
    for (const std::size_t k : repeats) {
        const auto entry = table.find(tids[k]);
        if (entry != table.end() && entry->second.count > 0) {
            results[k] = entry->second.count++;
        }
    }
    return results;
}

std::optional<std::uint32_t> ResumeThread(std::uint32_t tid) {
    std::lock_guard lock(TableMutex());
    auto& table = Table();
    LetGoLateStops(table, {});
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
