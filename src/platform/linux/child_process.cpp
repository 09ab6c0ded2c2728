#include "platform/child_process.h"

#include <signal.h>
#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>

#include <cerrno>
#include <optional>

extern char** environ;

namespace platform {
namespace {

class SpawnedProcess final : public ChildProcess {
public:
    explicit SpawnedProcess(pid_t pid) : pid_(pid) {}

    int Wait() override {
        if (!exitCode_) {
            int status = 0;
            pid_t result;
            do {
                result = ::waitpid(pid_, &status, 0);
            } while (result < 0 && errno == EINTR);
            if (result < 0) {
                return -1;
            }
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
    return std::make_unique<SpawnedProcess>(pid);
}

}  // namespace platform
