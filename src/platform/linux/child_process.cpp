/*
 * Starts programs with posix_spawn and collects their exit codes. Each child gets its own process
 * group, so Ctrl+C at the terminal does not reach it directly; its pid goes into a fixed table,
 * from which the handler set by ForwardInterruptsToChildren passes SIGINT and SIGTERM on. Wait
 * takes the pid out again.
 */
#include "platform/child_process.h"

#include <signal.h>
#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <optional>

extern char** environ;

namespace platform {
namespace {

// Children still running, for the signal handler (async-signal-safe slots).
std::array<std::atomic<pid_t>, 16> liveChildren{};

void RememberChild(pid_t pid) {
    for (auto& slot : liveChildren) {
        // Reset for each slot, because a failed exchange overwrites it with the pid found there.
        pid_t empty = 0;
        if (slot.compare_exchange_strong(empty, pid)) return;
    }
}

void ForgetChild(pid_t pid) {
    for (auto& slot : liveChildren) {
        pid_t expected = pid;
        slot.compare_exchange_strong(expected, 0);
    }
}

void PassSignalOn(int signal) {
    for (auto& slot : liveChildren) {
        const pid_t pid = slot.load();
        if (pid > 0) ::kill(pid, signal);
    }
}

class SpawnedProcess final : public ChildProcess {
public:
    explicit SpawnedProcess(pid_t pid) : pid_(pid) {}

    int Wait() override {
        // A child can be reaped only once, so later calls return the stored code.
        if (!exitCode_) {
            int status = 0;
            pid_t result;
            do {
                result = ::waitpid(pid_, &status, 0);
            } while (result < 0 && errno == EINTR);
            if (result < 0) {
                // Nothing is stored, so a later call tries again.
                return -1;
            }
            // Once reaped, the pid may be reused by the system and must no longer be signalled.
            ForgetChild(pid_);
            // Follows the shell's convention: a child killed by SIGTERM (15) gives 143.
            exitCode_ = WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
        }
        return *exitCode_;
    }

private:
    pid_t pid_;
    std::optional<int> exitCode_;
};

}  // namespace

std::unique_ptr<ChildProcess> StartChildProcess(const std::filesystem::path& executable,
                                                const std::vector<std::string>& args) {
    std::vector<std::string> argStrings;
    argStrings.push_back(executable.string());
    argStrings.insert(argStrings.end(), args.begin(), args.end());
    // These pointers reach into argStrings, which must not change from here until the spawn.
    std::vector<char*> argv;
    for (auto& arg : argStrings) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);

    posix_spawnattr_t attr;
    if (::posix_spawnattr_init(&attr) != 0) {
        return nullptr;
    }
    // Own process group (pgid = child's pid), as a new process group on Windows.
    ::posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP);
    ::posix_spawnattr_setpgroup(&attr, 0);
    pid_t pid = 0;
    const int result = ::posix_spawn(&pid, executable.c_str(), nullptr, &attr, argv.data(), environ);
    ::posix_spawnattr_destroy(&attr);
    if (result != 0) {
        return nullptr;
    }
    RememberChild(pid);
    return std::make_unique<SpawnedProcess>(pid);
}

void ForwardInterruptsToChildren() {
    struct sigaction action {};
    action.sa_handler = PassSignalOn;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGINT, &action, nullptr);
    ::sigaction(SIGTERM, &action, nullptr);
}

}  // namespace platform
