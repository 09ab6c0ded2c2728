/*
 * Looks at child shells through the system's game host, at two moments that /proc shows in its own
 * way: after a process has ended but before it is reaped, and after it has replaced its program.
 * Each shell writes its own pid to a file in a temporary folder, and the test polls that file
 * before it asks the host about the pid. Every polling loop has a deadline of five seconds, so a
 * child that misbehaves fails the test and does not hang it.
 */
#include "platform/game_host.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "platform/child_process.h"
#include "platform/clock.h"
#include "support/temp_dir.h"

namespace {

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A child that has ended but is not reaped yet stays in /proc as a zombie; the
// process list leaves it out, as Windows does with an ended process.
TEST(PlatformLinuxGameHost, EndedProcessesAreNotListed) {
    support::TempDir dir("veyra-zombie-");
    const auto pidFile = dir.Path() / "pid";
    // The path after the script arrives as $0, so the shell writes its pid there and ends at once.
    auto child = platform::StartChildProcess("/bin/sh", {"-c", "echo $$ > \"$0\"", pidFile.string()});
    ASSERT_NE(child, nullptr);
    std::uint32_t pid = 0;
    bool ended = false;
    for (const auto deadline = platform::MonotonicMs() + 5000; !ended && platform::MonotonicMs() < deadline;) {
        const std::string text = ReadText(pidFile);
        // The redirection creates the file before echo fills it; the closing newline shows that
        // the number is complete.
        if (pid == 0 && !text.empty() && text.back() == '\n') pid = static_cast<std::uint32_t>(std::stoul(text));
        const std::string stat = pid == 0 ? "" : ReadText("/proc/" + std::to_string(pid) + "/stat");
        // The state follows the name's closing parenthesis in stat, and Z marks a zombie.
        ended = stat.find(") Z ") != std::string::npos;
        if (!ended) platform::SleepMs(5);
    }
    ASSERT_TRUE(ended) << "no zombie child";

    const auto host = platform::CreateSystemGameHost();
    const auto processes = host->ListProcesses();
    EXPECT_TRUE(std::none_of(processes.begin(), processes.end(), [&](const auto& p) { return p.pid == pid; }));
    // Opening a zombie may succeed or not; if it does, the name must be empty.
    if (const auto process = host->OpenProcess(pid)) {
        EXPECT_EQ(process->ExeName(), "");
    }
    // Only this Wait reaps the child. Until then its pid cannot go to another process, so the
    // checks above cannot meet a stranger.
    EXPECT_EQ(child->Wait(), 0);
}

// The name is asked at every tick, through a new handle each time; a process
// that runs another program under the same id goes by the new name.
TEST(PlatformLinuxGameHost, NameFollowsTheProgramTheProcessRuns) {
    support::TempDir dir("veyra-exec-");
    const auto pidFile = dir.Path() / "pid";
    const auto goFile = dir.Path() / "go";
    // $0 is the pid file and $1 the go file. The shell loops until the go file exists, then exec
    // puts sleep in its place under the same pid, for half a second in which the new name can be
    // seen.
    auto child = platform::StartChildProcess(
        "/bin/sh", {"-c", "echo $$ > \"$0\"; while [ ! -e \"$1\" ]; do sleep 0.01; done; exec sleep 0.5",
                    pidFile.string(), goFile.string()});
    ASSERT_NE(child, nullptr);
    std::uint32_t pid = 0;
    for (const auto deadline = platform::MonotonicMs() + 5000; pid == 0 && platform::MonotonicMs() < deadline;) {
        const std::string text = ReadText(pidFile);
        if (!text.empty() && text.back() == '\n') pid = static_cast<std::uint32_t>(std::stoul(text));
        if (pid == 0) platform::SleepMs(5);
    }
    ASSERT_NE(pid, 0u);

    const auto host = platform::CreateSystemGameHost();
    const auto NameNow = [&] {
        const auto process = host->OpenProcess(pid);
        return process ? process->ExeName() : std::string();
    };
    const std::string shell = NameNow();
    EXPECT_NE(shell, "");
    EXPECT_EQ(NameNow(), shell);
    // Creating the file is the signal; the shell tests only that it exists.
    std::ofstream(goFile).put('\n');
    std::string name = shell;
    for (const auto deadline = platform::MonotonicMs() + 5000; name == shell && platform::MonotonicMs() < deadline;) {
        platform::SleepMs(5);
        name = NameNow();
    }
    EXPECT_EQ(name, "sleep");
    EXPECT_EQ(child->Wait(), 0);
}

}  // namespace
