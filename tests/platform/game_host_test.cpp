#include "platform/game_host.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>

#include "../support/standin/standin_layout.h"
#include "platform/child_process.h"
#include "platform/clock.h"
#include "platform/paths.h"

namespace {

using Counters = std::array<std::uint32_t, standin::kWorkerThreads>;

constexpr std::uint32_t kNoSuchId = 0x7FFFFFF0;
constexpr std::uint64_t kStartTimeoutMs = 10000;

std::string ExecutableSuffix() {
#ifdef _WIN32
    return ".exe";
#else
    return "";
#endif
}

std::filesystem::path StandInPath() {
    return platform::ExecutablePath().parent_path() / ("qmdlx_standin" + ExecutableSuffix());
}

bool IsGameName(std::string name) {
    std::transform(name.begin(), name.end(), name.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
    return name.find("QMDLX") != std::string::npos;
}

// Drives a stand-in game started for the test; always asks it to quit at the end.
class PlatformStandIn : public ::testing::Test {
protected:
    void SetUp() override {
        host_ = platform::CreateSystemGameHost();
        ASSERT_NE(host_, nullptr);
        // A copy under a name of its own tells our stand-in from any other
        // running at the same time; the lower-case name still counts as the game.
        const std::string name = "qmdlx_standin_" + std::to_string(std::random_device {}()) + ExecutableSuffix();
        copy_ = std::filesystem::temp_directory_path() / name;
        std::filesystem::copy_file(StandInPath(), copy_, std::filesystem::copy_options::overwrite_existing);
        child_ = platform::StartChildProcess(copy_, {});
        ASSERT_NE(child_, nullptr) << copy_;

        const auto deadline = platform::MonotonicMs() + kStartTimeoutMs;
        while (pid_ == 0 && platform::MonotonicMs() < deadline) {
            for (const auto& entry : host_->ListProcesses()) {
                if (entry.exeName == name) {
                    EXPECT_TRUE(IsGameName(entry.exeName));
                    pid_ = entry.pid;
                }
            }
            platform::SleepMs(10);
        }
        ASSERT_NE(pid_, 0u) << "stand-in not in the process list";
        process_ = host_->OpenProcess(pid_);
        ASSERT_NE(process_, nullptr);
        std::uint32_t ready = 0;
        while (ready != standin::kReadyValue && platform::MonotonicMs() < deadline) {
            platform::SleepMs(10);
            process_->Read(standin::kReadyAddress, &ready, sizeof ready);
        }
        ASSERT_EQ(ready, standin::kReadyValue) << "stand-in not ready";
    }

    void TearDown() override {
        for (auto& thread : threads_) {
            while (thread->Resume().value_or(0) > 1) {
            }
        }
        threads_.clear();
        QuitAndWait();
        std::error_code ignored;
        std::filesystem::remove(copy_, ignored);
    }

    std::optional<int> QuitAndWait() {
        if (!child_) {
            return std::nullopt;
        }
        if (process_) {
            const std::uint32_t quit = 1;
            process_->Write(standin::kQuitAddress, &quit, sizeof quit);
        }
        const int code = child_->Wait();  // the stand-in also quits by itself after a while
        child_.reset();
        return code;
    }

    Counters ReadCounters() {
        Counters counters {};
        EXPECT_TRUE(process_->Read(standin::kCounterBase, counters.data(), sizeof counters));
        return counters;
    }

    bool AllCountersMove() {
        const auto before = ReadCounters();
        platform::SleepMs(200);
        const auto after = ReadCounters();
        for (std::size_t i = 0; i < before.size(); ++i) {
            if (after[i] == before[i]) {
                return false;
            }
        }
        return true;
    }

    bool NoCounterMoves() {
        platform::SleepMs(50);  // a suspension may take effect a little after the call
        const auto before = ReadCounters();
        platform::SleepMs(200);
        return ReadCounters() == before;
    }

    // Applies Suspend or Resume to every thread; true when each returned `previous`.
    bool ForAllThreads(bool suspend, std::uint32_t previous) {
        bool all = true;
        for (auto& thread : threads_) {
            const auto result = suspend ? thread->Suspend() : thread->Resume();
            all = all && result == previous;
        }
        return all;
    }

    std::filesystem::path copy_;
    std::unique_ptr<platform::GameHost> host_;
    std::unique_ptr<platform::ChildProcess> child_;
    std::uint32_t pid_ = 0;
    std::unique_ptr<platform::ProcessHandle> process_;
    std::vector<std::unique_ptr<platform::ThreadHandle>> threads_;
};

TEST_F(PlatformStandIn, AttachesReadsWritesFreezesAndQuits) {
    EXPECT_EQ(process_->Pid(), pid_);
    std::uint32_t workers = 0;
    ASSERT_TRUE(process_->Read(standin::kWorkerCountAddress, &workers, sizeof workers));
    EXPECT_EQ(workers, static_cast<std::uint32_t>(standin::kWorkerThreads));

    // Root pointer and the hero in record 0 of the object table.
    std::uint32_t root = 0;
    ASSERT_TRUE(process_->Read(standin::kRootPointerAddress, &root, sizeof root));
    ASSERT_EQ(root, standin::kRootAddress);
    std::array<std::uint8_t, 512> record {};
    ASSERT_TRUE(process_->Read(root + standin::kObjTableOffset, record.data(), record.size()));
    EXPECT_EQ(record[0], 2);
    EXPECT_EQ(record[340], 1);

    // Write and read back.
    const std::uint32_t pattern = 0xA55A5AA5;
    ASSERT_TRUE(process_->Write(root + 0x100, &pattern, sizeof pattern));
    std::uint32_t readBack = 0;
    ASSERT_TRUE(process_->Read(root + 0x100, &readBack, sizeof readBack));
    EXPECT_EQ(readBack, pattern);

    // Reads touching unmapped memory fail whole and leave the destination alone.
    const std::array<std::uint32_t, 2> untouched {0x11111111, 0x22222222};
    auto destination = untouched;
    // Wine reads memory it keeps reserved for the process as zeros; the boundary
    // check needs a gap after the region that really cannot be read.
    std::uint32_t gap = 0;
    if (!process_->Read(standin::kControlRegion + standin::kControlRegionSize, &gap, sizeof gap)) {
        EXPECT_FALSE(process_->Read(standin::kControlRegion + standin::kControlRegionSize - 4, destination.data(),
                                    sizeof destination));
    }
    EXPECT_FALSE(process_->Read(0, destination.data(), sizeof destination));
    EXPECT_EQ(destination, untouched);

    // Threads: the main thread and the workers; the first 15 are opened, as the tool does.
    auto tids = host_->ListThreads(pid_);
    ASSERT_GE(tids.size(), static_cast<std::size_t>(standin::kWorkerThreads + 1));
    tids.resize(std::min<std::size_t>(tids.size(), 15));
    for (const auto tid : tids) {
        auto thread = host_->OpenThread(pid_, tid);
        ASSERT_NE(thread, nullptr) << tid;
        EXPECT_EQ(thread->Tid(), tid);
        threads_.push_back(std::move(thread));
    }
    EXPECT_EQ(host_->OpenThread(pid_, kNoSuchId), nullptr);
    EXPECT_EQ(host_->OpenThread(kNoSuchId, tids.front()), nullptr);
    EXPECT_EQ(host_->OpenProcess(kNoSuchId), nullptr);

    ASSERT_TRUE(AllCountersMove());
    EXPECT_TRUE(ForAllThreads(true, 0));
    EXPECT_TRUE(NoCounterMoves());
    // Counts nest: suspended twice, resumed once, still frozen.
    EXPECT_TRUE(ForAllThreads(true, 1));
    EXPECT_TRUE(ForAllThreads(false, 2));
    EXPECT_TRUE(NoCounterMoves());
    // Counts live per thread, not per handle: a new handle sees the count.
    {
        auto again = host_->OpenThread(pid_, tids.front());
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(again->Suspend(), 1u);
        EXPECT_EQ(again->Resume(), 2u);
    }
    EXPECT_TRUE(ForAllThreads(false, 1));
    EXPECT_TRUE(AllCountersMove());
    EXPECT_TRUE(ForAllThreads(false, 0));
    EXPECT_TRUE(AllCountersMove());

    threads_.clear();
    EXPECT_EQ(QuitAndWait(), 0);
}

}  // namespace
