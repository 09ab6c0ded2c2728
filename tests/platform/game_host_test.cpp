#include "platform/game_host.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "support/standin/standin_layout.h"
#include "support/standin/standin_process.h"

namespace {

constexpr std::uint32_t kNoSuchId = 0x7FFFFFF0;
std::string ExeNameUpper(std::string name) {
    std::transform(name.begin(), name.end(), name.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
    return name;
}

// Drives a stand-in game started for the test, through a host that shows
// nothing else; always asks it to quit at the end.
class PlatformStandIn : public ::testing::Test {
protected:
    void SetUp() override {
        systemHost_ = platform::CreateSystemGameHost();
        ASSERT_NE(systemHost_, nullptr);
        const std::string failure = standIn_.Start(*systemHost_);
        ASSERT_EQ(failure, "");
        EXPECT_NE(ExeNameUpper(standIn_.ExeName()).find("QMDLX"), std::string::npos);
        host_ = &standIn_.Host();
        pid_ = standIn_.Pid();
        process_ = host_->OpenProcess(pid_);
        ASSERT_NE(process_, nullptr);
    }

    void TearDown() override {
        for (auto& thread : threads_) {
            while (thread->Resume().value_or(0) > 1) {
            }
        }
        threads_.clear();
        process_.reset();
        standIn_.QuitAndWait();
    }

    std::optional<int> QuitAndWait() {
        process_.reset();
        return standIn_.QuitAndWait();
    }

    bool AllCountersMove() { return standIn_.WaitUntilAllWorkersCount(); }
    bool NoCounterMoves() { return standIn_.WaitUntilWorkersStill(); }

    // Applies Suspend or Resume to every thread; true when each returned `previous`.
    bool ForAllThreads(bool suspend, std::uint32_t previous) {
        bool all = true;
        for (auto& thread : threads_) {
            const auto result = suspend ? thread->Suspend() : thread->Resume();
            all = all && result == previous;
        }
        return all;
    }

    std::unique_ptr<platform::GameHost> systemHost_;
    standin::StandInProcess standIn_;
    platform::GameHost* host_ = nullptr;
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
    // The system host's own refusals (no process has these ids).
    EXPECT_EQ(systemHost_->OpenThread(pid_, kNoSuchId), nullptr);
    EXPECT_EQ(systemHost_->OpenThread(kNoSuchId, tids.front()), nullptr);
    EXPECT_EQ(systemHost_->OpenProcess(kNoSuchId), nullptr);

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

TEST_F(PlatformStandIn, ReadsManyRangesEachWholeOrNotAtAll) {
    const std::uint32_t root = standin::kRootAddress;
    const std::array<std::uint32_t, 2> pattern {0x01020304, 0xA1A2A3A4};
    ASSERT_TRUE(process_->Write(root + 0x100, pattern.data(), sizeof pattern));

    // Regions apart from one another, an unreadable range between readable
    // ones, a range across a region's end, an empty one, one range twice.
    const std::array<std::uint32_t, 2> untouched {0x11111111, 0x22222222};
    std::uint32_t gap = 0;
    const bool gapUnreadable =
        !process_->Read(standin::kControlRegion + standin::kControlRegionSize, &gap, sizeof gap);
    std::uint32_t workers = 0;
    std::array<std::uint32_t, 2> both {};
    std::uint32_t second = 0;
    std::uint32_t rootPointer = 0;
    auto atZero = untouched;
    auto acrossEnd = untouched;
    std::uint8_t none = 0x5A;
    std::array<platform::ReadRange, 7> ranges {{
        {standin::kWorkerCountAddress, &workers, sizeof workers},
        {0, atZero.data(), sizeof atZero},
        {root + 0x100, both.data(), sizeof both},
        {standin::kControlRegion + standin::kControlRegionSize - 4, acrossEnd.data(), sizeof acrossEnd},
        {root + 0x104, &second, sizeof second},
        {0, &none, 0},
        {standin::kRootPointerAddress, &rootPointer, sizeof rootPointer},
    }};
    const std::size_t read = process_->ReadMany(ranges);

    EXPECT_TRUE(ranges[0].read);
    EXPECT_EQ(workers, static_cast<std::uint32_t>(standin::kWorkerThreads));
    EXPECT_FALSE(ranges[1].read);
    EXPECT_EQ(atZero, untouched);
    EXPECT_TRUE(ranges[2].read);
    EXPECT_EQ(both, pattern);
    if (gapUnreadable) {
        EXPECT_FALSE(ranges[3].read);
        EXPECT_EQ(acrossEnd, untouched);
    }
    EXPECT_TRUE(ranges[4].read);
    EXPECT_EQ(second, pattern[1]);
    EXPECT_TRUE(ranges[5].read);
    EXPECT_EQ(none, 0x5A);
    EXPECT_TRUE(ranges[6].read);
    EXPECT_EQ(rootPointer, root);
    EXPECT_EQ(read, gapUnreadable ? 5u : 6u);

    // More ranges than one system call takes, each read.
    std::vector<std::uint32_t> values(1500);
    std::vector<platform::ReadRange> many;
    for (std::uint32_t& value : values) {
        const auto second = static_cast<std::uint32_t>(many.size() % 2);
        many.push_back({root + 0x100 + 4 * second, &value, sizeof value});
    }
    EXPECT_EQ(process_->ReadMany(many), values.size());
    for (std::size_t k = 0; k < values.size(); ++k) EXPECT_EQ(values[k], pattern[k % 2]) << k;
}
