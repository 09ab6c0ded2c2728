// The launcher and the tool proper as real processes. Their pipe and lock are
// private to the test, and the tool meets no game process (see
// ToolProcessTest).

#include <gtest/gtest.h>

#include <condition_variable>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "shell/launcher/launcher.h"
#include "shell/run_application.h"
#include "game/data/game_data_resource.h"
#include "platform/child_process.h"
#include "platform/clock.h"
#include "platform/instance_lock.h"
#include "platform/paths.h"
#include "platform/pipe.h"
#include "platform/single_process_host.h"
#include "support/temp_dir.h"

using namespace game;
using namespace shell;

namespace {

namespace fs = std::filesystem;

// The tool's exit code -1 as the system reports it.
#ifdef _WIN32
constexpr char kToolFileName[] = "VeyraTools.exe";
constexpr int kFailedExitCode = -1;
#else
constexpr char kToolFileName[] = "VeyraTools";
constexpr int kFailedExitCode = 255;
#endif

// Serves the launcher's pipe in place of a launcher and keeps what arrives.
class PipeRecorder {
public:
    PipeRecorder() : server_(platform::CreatePipeServer(kLauncherPipeName)) {
        if (server_) thread_ = std::thread([this] { Serve(); });
    }
    ~PipeRecorder() {
        if (server_) {
            server_->Stop();
            thread_.join();
        }
    }
    PipeRecorder(const PipeRecorder&) = delete;
    PipeRecorder& operator=(const PipeRecorder&) = delete;

    bool Serving() const { return server_ != nullptr; }

    // The messages once `count` have come, or after a few seconds.
    std::vector<std::string> WaitForMessages(std::size_t count) {
        std::unique_lock lock(mutex_);
        arrived_.wait_for(lock, std::chrono::seconds(5), [&] { return messages_.size() >= count; });
        return messages_;
    }

private:
    void Serve() {
        while (auto text = server_->Receive()) {
            std::lock_guard lock(mutex_);
            messages_.push_back(*text);
            arrived_.notify_all();
        }
    }

    std::unique_ptr<platform::PipeServer> server_;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable arrived_;
    std::vector<std::string> messages_;
};

// A copy of the built tool in a folder of its own, where it keeps its
// settings; with or without its data file. On Linux the user's pipe and lock
// live in the runtime directory: the test and its processes get a private one,
// so a tool the user runs meanwhile (or another test run) is not met. The
// tool is told that no process may be its game: its ticks never touch a
// player's game or another test's stand-in.
class ToolProcessTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(folder_ / "runtime");
        const fs::path built = platform::ExecutablePath().parent_path().parent_path() / kToolFileName;
        fs::copy_file(built, Tool());
#ifndef _WIN32
        if (const char* old = std::getenv("XDG_RUNTIME_DIR")) oldRuntimeDir_ = old;
        ::setenv("XDG_RUNTIME_DIR", (folder_ / "runtime").c_str(), 1);
        ::setenv(platform::kGamePidVariable, "0", 1);
#endif
    }
    void TearDown() override {
#ifndef _WIN32
        if (oldRuntimeDir_) {
            ::setenv("XDG_RUNTIME_DIR", oldRuntimeDir_->c_str(), 1);
        } else {
            ::unsetenv("XDG_RUNTIME_DIR");
        }
        ::unsetenv(platform::kGamePidVariable);
#endif
    }

    fs::path Tool() const { return folder_ / kToolFileName; }
    fs::path Folder() const { return folder_; }

    // No game runs here, so only the data file's size matters.
    void WriteDataFile() {
        const std::string bytes(GameDataResource::kSize, '\0');
        std::ofstream out(folder_ / GameDataResource::kFileName, std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

    // Runs the copy and waits for its end; its exit code.
    int RunTool(const std::vector<std::string>& args) {
        const auto child = platform::StartChildProcess(Tool(), args);
        return child ? child->Wait() : -1000;
    }

private:
    support::TempDir temp_{"veyratools-run-"};
    const fs::path& folder_ = temp_.Path();
    std::optional<std::string> oldRuntimeDir_;
};

using RunApplication = ToolProcessTest;
using LauncherProcess = ToolProcessTest;

TEST_F(RunApplication, SecondInstanceSendsEndAndLeavesWithZero) {
    WriteDataFile();
    const auto firstInstance = platform::TryAcquireInstanceLock(kSingleInstanceLockName);
    ASSERT_NE(firstInstance, nullptr);
    PipeRecorder launcher;
    ASSERT_TRUE(launcher.Serving());
    EXPECT_EQ(RunTool({"main"}), 0);
    EXPECT_EQ(launcher.WaitForMessages(1), std::vector<std::string>{"end"});
    EXPECT_FALSE(fs::exists(Folder() / "VeyraTools.ini"));  // no window was created
}

TEST_F(RunApplication, MissingDataStopsTheStartWithEnd) {
    PipeRecorder launcher;
    ASSERT_TRUE(launcher.Serving());
    EXPECT_EQ(RunTool({"main"}), kFailedExitCode);
    EXPECT_EQ(launcher.WaitForMessages(1), std::vector<std::string>{"end"});
}

#ifndef _WIN32
TEST_F(RunApplication, QuitMessageEndsTheRunningToolWithEnd) {
    WriteDataFile();
    PipeRecorder launcher;
    ASSERT_TRUE(launcher.Serving());
    // Ctrl-C posts the quit message; it is sent once the windows exist (their
    // settings file has been written).
    const std::string script =
        "\"$0\" main & tool=$!; n=0; "
        "while [ ! -e \"$1\" ] && [ $n -lt 200 ]; do sleep 0.05; n=$((n+1)); done; "
        "kill -INT $tool; wait $tool";
    const auto shell = platform::StartChildProcess(
        "/bin/sh", {"-c", script, Tool().string(), (Folder() / "VeyraTools.ini").string()});
    ASSERT_NE(shell, nullptr);
    EXPECT_EQ(shell->Wait(), 0);
    EXPECT_EQ(launcher.WaitForMessages(1), std::vector<std::string>{"end"});
}

TEST_F(LauncherProcess, StopRequestToTheLauncherEndsTheToolToo) {
    WriteDataFile();
    // The tool proper runs in a process group of its own, so Ctrl-C in a
    // terminal reaches only the launcher: it passes such requests on, then
    // ends with its child. (A background job of sh ignores SIGINT; SIGTERM
    // takes the same path.)
    const std::string script =
        "\"$0\" & launcher=$!; n=0; "
        "while [ ! -e \"$1\" ] && [ $n -lt 200 ]; do sleep 0.05; n=$((n+1)); done; "
        "kill -TERM $launcher; wait $launcher";
    const auto shell = platform::StartChildProcess(
        "/bin/sh", {"-c", script, Tool().string(), (Folder() / "VeyraTools.ini").string()});
    ASSERT_NE(shell, nullptr);
    EXPECT_EQ(shell->Wait(), 0);
    // Nothing holds the tool's lock any more.
    EXPECT_NE(platform::TryAcquireInstanceLock(kSingleInstanceLockName), nullptr);
}
#endif

TEST_F(LauncherProcess, ChildsEndReachesTheLauncher) {
    WriteDataFile();
    const auto firstInstance = platform::TryAcquireInstanceLock(kSingleInstanceLockName);
    ASSERT_NE(firstInstance, nullptr);
    const auto controller = std::make_shared<ProcessController>(Tool(), std::vector<std::string>{"main"},
                                                                kLauncherPipeName);
    EXPECT_EQ(RunLauncher(controller), 0);
    EXPECT_TRUE(controller->EndReceived());
    EXPECT_EQ(controller->LastMessage(), "end");
}

TEST_F(LauncherProcess, AnyOtherCommandLineIsTheLauncherWhichEndsWithItsChild) {
    // Without its data the tool proper fails at once; a launcher reports 0.
    EXPECT_EQ(RunTool({"main"}), kFailedExitCode);
    const std::vector<std::vector<std::string>> launchers{{}, {"Main"}, {"main", "x"}};
    for (const auto& args : launchers) {
        const std::uint64_t start = platform::MonotonicMs();
        EXPECT_EQ(RunTool(args), 0) << args.size();
        EXPECT_LT(platform::MonotonicMs() - start, 5000u);
    }
}

}  // namespace
