// Questions on a real terminal (a pseudo-terminal of the test's own), asked
// as the Linux build asks them: by the tool proper, which the launcher
// starts in a process group of its own.

#include "platform/headless/headless_terminal.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "platform/clock.h"

namespace {

using platform::ui::MessageBoxAnswer;
using platform::ui::MessageBoxKind;

// Where the asking process stands on the terminal.
enum class Scene {
    kOwnGroupOfTheLaunchers,   // started by a launcher that holds the terminal
    kLaunchersGroup,           // in the group that holds the terminal
    kLauncherInTheBackground,  // the terminal belongs to another group
};

// Exit codes of the launcher's stand-in.
constexpr int kYes = 10;
constexpr int kNo = 11;
constexpr int kStopped = 20;        // the question stopped the tool
constexpr int kNotHandedBack = 21;  // the launcher's group lost the terminal

[[noreturn]] void RunLauncher(Scene scene) {
    pid_t holder = 0;
    if (scene == Scene::kLauncherInTheBackground) {
        holder = ::fork();
        if (holder == 0) {
            ::setpgid(0, 0);
            ::pause();
            ::_exit(0);
        }
        ::setpgid(holder, holder);
        ::tcsetpgrp(STDIN_FILENO, holder);
    }
    const bool ownGroup = scene != Scene::kLaunchersGroup;
    const pid_t tool = ::fork();
    if (tool == 0) {
        if (ownGroup) ::setpgid(0, 0);
        const MessageBoxAnswer answer = platform::headless::AskOnTerminal("Go on?", "VeyraTools", MessageBoxKind::kYesNo);
        ::_exit(answer == MessageBoxAnswer::kYes ? kYes : kNo);
    }
    if (ownGroup) ::setpgid(tool, tool);
    int status = 0;
    ::waitpid(tool, &status, WUNTRACED);
    if (holder != 0) ::kill(holder, SIGKILL);
    if (WIFSTOPPED(status)) {
        ::kill(tool, SIGKILL);
        ::_exit(kStopped);
    }
    if (holder == 0 && ::tcgetpgrp(STDIN_FILENO) != ::getpgrp()) ::_exit(kNotHandedBack);
    ::_exit(WIFEXITED(status) ? WEXITSTATUS(status) : 1);
}

// Runs the launcher's stand-in on a new pseudo-terminal, types `typed` once
// the question's prompt shows, and gives its exit code (-1: it did not end
// in time). `shown` receives what the terminal showed.
int AskOnPseudoTerminal(Scene scene, const std::string& typed, std::string& shown) {
    int master = -1;
    const pid_t launcher = ::forkpty(&master, nullptr, nullptr, nullptr);
    if (launcher < 0) return -1;
    if (launcher == 0) RunLauncher(scene);
    bool typedIn = false;
    int status = 0;
    const std::uint64_t deadline = platform::MonotonicMs() + 10000;
    while (platform::MonotonicMs() < deadline) {
        pollfd readable{master, POLLIN, 0};
        if (::poll(&readable, 1, 20) > 0) {
            char buffer[256];
            const ssize_t got = ::read(master, buffer, sizeof buffer);
            if (got > 0) shown.append(buffer, static_cast<std::size_t>(got));
        }
        if (!typedIn && shown.find("(y/N)") != std::string::npos) {
            typedIn = ::write(master, typed.data(), typed.size()) == static_cast<ssize_t>(typed.size());
        }
        if (::waitpid(launcher, &status, WNOHANG) == launcher) {
            ::close(master);
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
    }
    ::kill(launcher, SIGKILL);
    ::waitpid(launcher, &status, 0);
    ::close(master);
    return -1;
}

TEST(HeadlessTerminal, AQuestionNeverStopsTheToolAndIsReadWhereTheLauncherHoldsTheTerminal) {
    struct Case {
        const char* name;
        Scene scene;
        int exitCode;
        bool prompted;
    };
    const Case cases[] = {
        {"tool in a group of its own", Scene::kOwnGroupOfTheLaunchers, kYes, true},
        {"tool in the launcher's group", Scene::kLaunchersGroup, kYes, true},
        {"launcher in the background", Scene::kLauncherInTheBackground, kNo, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string shown;
        EXPECT_EQ(AskOnPseudoTerminal(c.scene, "y\n", shown), c.exitCode) << shown;
        EXPECT_NE(shown.find("Go on?"), std::string::npos) << shown;
        EXPECT_EQ(shown.find("(y/N)") != std::string::npos, c.prompted) << shown;
    }
}

}  // namespace
