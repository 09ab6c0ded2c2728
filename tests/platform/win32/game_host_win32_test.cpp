// Windows-only checks of the game host against the stand-in game: its
// top-level window, found as the tool finds the game's.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <set>
#include <thread>

#include "platform/child_process.h"
#include "platform/game_host.h"
#include "platform/paths.h"
#include "support/standin/standin_layout.h"

namespace platform {
namespace {

constexpr const char* kStandInExe = "qmdlx_standin.exe";
// The game's title "迷宮探訪記" in code page 932.
constexpr const char* kGameTitle = "\x96\xc0\x8b\x7b\x92\x54\x96\x4b\x8b\x4c";

bool IsStandIn(const ProcessEntry& entry) {
    std::string name = entry.exeName;
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name == kStandInExe;
}

std::set<std::uint32_t> StandInPids(GameHost& host) {
    std::set<std::uint32_t> pids;
    for (const auto& entry : host.ListProcesses()) {
        if (IsStandIn(entry)) {
            pids.insert(entry.pid);
        }
    }
    return pids;
}

// Starts the stand-in and waits until it reports ready; quits it at the end.
class StandInTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto before = StandInPids(*host_);
        child_ = StartChildProcess(ExecutablePath().parent_path() / kStandInExe, {});
        ASSERT_NE(child_, nullptr);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (std::chrono::steady_clock::now() < deadline) {
            for (const auto pid : StandInPids(*host_)) {
                if (before.count(pid) == 0) {
                    pid_ = pid;
                }
            }
            if (pid_ != 0) {
                process_ = host_->OpenProcess(pid_);
                std::uint32_t ready = 0;
                if (process_ && process_->Read(standin::kReadyAddress, &ready, sizeof(ready)) &&
                    ready == standin::kReadyValue) {
                    return;
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        FAIL() << "the stand-in did not become ready";
    }

    void TearDown() override {
        if (child_) {
            const std::uint32_t quit = 1;
            if (process_) {
                process_->Write(standin::kQuitAddress, &quit, sizeof(quit));
            }
            EXPECT_EQ(child_->Wait(), 0);
        }
    }

    std::unique_ptr<GameHost> host_ = CreateSystemGameHost();
    std::unique_ptr<ChildProcess> child_;
    std::unique_ptr<ProcessHandle> process_;
    std::uint32_t pid_ = 0;
};

TEST_F(StandInTest, FindsTheGameWindowByOwnerAndTitle) {
    // The title is compared as code page 932 bytes. A byte-wise search could
    // in general match from a trail byte; here the match must be at the start
    // of the title, which is a character boundary.
    const auto windows = host_->ListTopLevelWindows();
    const auto found = std::find_if(windows.begin(), windows.end(), [&](const WindowEntry& w) {
        return w.ownerPid == pid_ && w.title.find(kGameTitle) != std::string::npos;
    });
    ASSERT_NE(found, windows.end());
    EXPECT_EQ(found->title.rfind(kGameTitle, 0), 0u);
    EXPECT_NE(found->handle, 0u);
    EXPECT_LT(found->rect.left, found->rect.right);
    EXPECT_LT(found->rect.top, found->rect.bottom);
}

}  // namespace
}  // namespace platform
