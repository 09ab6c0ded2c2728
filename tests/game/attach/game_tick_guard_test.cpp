/*
 * Checks that the threads stopped for a tick run again however it ends: normally, by an exception,
 * after a failed stop or allocation, or when the controller is destroyed. The simulated host keeps
 * a suspend count per thread and logs the batches, and the tests compare the counts inside the
 * tick's callback with those after it. The global operator new and delete are replaced for the
 * whole test program, so that an allocation can be made to fail just after a thread has stopped.
 * Thread ids are cached between ticks, which is why the last tests run many ticks to reach a
 * refresh of the list.
 */
#include "game/attach/game_tick_guard.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <stdexcept>
#include <vector>

#include "game/attach/game_process.h"
#include "game/attach/game_process_state.h"
#include "support/attached_game.h"

namespace {

// Armed by a test: the next allocation of the program fails.
std::atomic<bool> failNextAllocation{false};

}  // namespace

// Replacements of the global operators must stand in the global namespace, so the unnamed
// namespace is closed before them and opened again after.
void* operator new(std::size_t size) {
    // The exchange disarms the flag as it fires: one allocation fails, and those made while the
    // exception is handled succeed again.
    if (failNextAllocation.exchange(false)) throw std::bad_alloc();
    // malloc(0) may return null, which would look like a failure here, so a size of 0 asks for 1
    // byte.
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
// The nothrow forms (a sort's buffer) must come from the same heap as the
// delete above them frees into.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    // Goes through the throwing form so that an armed failure reaches nothrow callers too. The
    // exception has to be caught here, because leaving a noexcept function would end the program.
    try {
        return ::operator new(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
// Out of line, so that no call site sees the new and the free together.
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }

using namespace game;

namespace {

class AttachThreads : public sim::AttachedGameTest {
protected:
    AttachThreads() : AttachedGameTest(sim::Start::kNoGame) {}
};

// Keeps the order of tids, so a test can compare the whole list at once.
std::vector<std::uint32_t> Counts(sim::Host& host, const std::vector<std::uint32_t>& tids) {
    std::vector<std::uint32_t> counts;
    for (std::uint32_t tid : tids) counts.push_back(host.SuspendCount(tid));
    return counts;
}

TEST_F(AttachThreads, EachThreadSuspendedOncePerTickAndResumedUntilItRuns) {
    sim::Game sim = sim::GameBuilder().ThreadCount(4).Build(host);
    const std::vector<std::uint32_t> tids = sim.ThreadIds();
    host.GetThread(tids[2]).suspendCount = 2;  // another tool's

    for (int tick = 1; tick <= 3; ++tick) {
        std::vector<std::uint32_t> inside;
        // Thread 2 starts with a count of 2 and shows 3 in the first tick. The release resumes it
        // down to 0, the other tool's two included, so from the second tick on it shows 1 like the
        // rest.
        Tick([&] { inside = Counts(host, tids); });
        if (tick == 1) {
            EXPECT_EQ(inside, (std::vector<std::uint32_t>{1, 1, 3, 1}));
        } else {
            EXPECT_EQ(inside, (std::vector<std::uint32_t>{1, 1, 1, 1}));
        }
        EXPECT_EQ(Counts(host, tids), (std::vector<std::uint32_t>{0, 0, 0, 0}));
        for (std::uint32_t tid : tids) EXPECT_EQ(host.GetThread(tid).suspendCalls, tick);
        // All in one batch, so that the stops are waited for together.
        ASSERT_EQ(host.suspendBatches.size(), static_cast<std::size_t>(tick));
        EXPECT_EQ(host.suspendBatches.back(), tids);
    }
    EXPECT_EQ(host.OpenThreadHandles(), 0);
}

TEST_F(AttachThreads, OnlyTheFirstFifteenThreadsAreFrozen) {
    sim::Game sim = sim::GameBuilder().ThreadCount(20).Build(host);
    const std::vector<std::uint32_t> tids = sim.ThreadIds();
    Tick([&] {
        for (std::size_t k = 0; k < tids.size(); ++k) {
            // The limit follows the order of the list: threads 0 to 14 are stopped, and 15 to 19
            // go on running while the tick works.
            EXPECT_EQ(host.SuspendCount(tids[k]), k < 15 ? 1u : 0u) << k;
        }
    });
    for (std::size_t k = 15; k < tids.size(); ++k) EXPECT_EQ(host.GetThread(tids[k]).suspendCalls, 0);
    EXPECT_EQ(host.suspendBatches, (std::vector<std::vector<std::uint32_t>>{{tids.begin(), tids.begin() + 15}}));
}

TEST_F(AttachThreads, AThreadThatCannotBeOpenedIsLeftOutAndTheTickGoesOn) {
    sim::Game sim = sim::GameBuilder().ThreadCount(4).Build(host);
    const std::vector<std::uint32_t> tids = sim.ThreadIds();
    host.GetThread(tids[1]).openFails = true;
    for (int tick = 1; tick <= 2; ++tick) {
        // Set by the callback, because its expectations would pass unnoticed if it were never run.
        bool windowPass = false;
        EXPECT_EQ(Tick([&] {
                      windowPass = true;
                      EXPECT_EQ(Counts(host, tids), (std::vector<std::uint32_t>{1, 0, 1, 1}));
                  }),
                  5);
        EXPECT_TRUE(windowPass);
    }
    // The second tick refreshes the list for the thread it could not open, and
    // finds nothing more to freeze.
    EXPECT_EQ(host.threadListCalls, 2);
    const std::vector<std::uint32_t> others = {tids[0], tids[2], tids[3]};
    // A thread that cannot be opened is missing from the batch and the tick still counts as
    // frozen, unlike one that opens but cannot be stopped.
    EXPECT_EQ(host.suspendBatches, (std::vector<std::vector<std::uint32_t>>{others, others}));
    EXPECT_EQ(Counts(host, tids), (std::vector<std::uint32_t>{0, 0, 0, 0}));
}

TEST_F(AttachThreads, ExceptionInsideTheTickReleasesTheGame) {
    sim::Game sim = sim::GameBuilder().Build(host);
    const std::vector<std::uint32_t> tids = sim.ThreadIds();
    EXPECT_THROW(Tick([&] {
                     EXPECT_EQ(Counts(host, tids), (std::vector<std::uint32_t>{1, 1, 1, 1}));
                     throw std::runtime_error("window pass failed");
                 }),
                 std::runtime_error);
    EXPECT_EQ(Counts(host, tids), (std::vector<std::uint32_t>{0, 0, 0, 0}));
    EXPECT_EQ(host.OpenProcessHandles(), 0);
    EXPECT_EQ(host.OpenThreadHandles(), 0);
    // Attach does nothing unless the state is 0, so a 5 left behind here would spoil the next
    // tick.
    EXPECT_EQ(TheGameProcessState().state, 0);
    EXPECT_EQ(Tick(), 5);  // the next tick attaches as usual
}

TEST_F(AttachThreads, DestroyedControllerResumesWhatItFroze) {
    sim::Game sim = sim::GameBuilder().Build(host);
    {
        // Neither a guard nor Detach is used here: the destructor alone has to resume the threads.
        GameProcess other(host);
        other.Attach();
        EXPECT_TRUE(other.SuspendThreads());
        EXPECT_EQ(host.SuspendCount(sim.ThreadIds()[0]), 1u);
    }
    EXPECT_EQ(host.SuspendCount(sim.ThreadIds()[0]), 0u);
}

TEST_F(AttachThreads, AThreadThatCannotBeStoppedLeavesTheWholeGameRunning) {
    sim::Game sim = sim::GameBuilder().ThreadCount(4).Build(host);
    const std::vector<std::uint32_t> tids = sim.ThreadIds();
    host.GetThread(tids[2]).suspendFails = true;
    host.GetThread(tids[2]).suspendCount = 1;  // another tool's
    bool windowPass = false;
    // The state says that the game was attached, not that it was frozen: Tick returns 5 and still
    // skips the window pass.
    EXPECT_EQ(Tick([&] { windowPass = true; }), 5);
    EXPECT_FALSE(windowPass);
    // The batch stopped the others; they run again, and the one that failed
    // keeps the other tool's count.
    EXPECT_EQ(host.suspendBatches, (std::vector<std::vector<std::uint32_t>>{tids}));
    EXPECT_EQ(Counts(host, tids), (std::vector<std::uint32_t>{0, 0, 1, 0}));
    // Thread 3 comes after the failing one and was stopped all the same, so the batch does not end
    // at the first failure and the way back has to cover the threads behind it.
    EXPECT_EQ(host.GetThread(tids[3]).resumeCalls, 1);
    EXPECT_EQ(host.GetThread(tids[2]).resumeCalls, 0);
    EXPECT_EQ(host.OpenThreadHandles(), 0);
    EXPECT_TRUE(sim.WriteLog().empty());
    // Takes the other tool's count away; otherwise thread 2 would show 1 + 1 = 2 in the next tick.
    host.GetThread(tids[2]).suspendCount = 0;

    host.GetThread(tids[2]).suspendFails = false;
    EXPECT_EQ(Tick([&] {
                  windowPass = true;
                  EXPECT_EQ(Counts(host, tids), (std::vector<std::uint32_t>{1, 1, 1, 1}));
              }),
              5);
    EXPECT_TRUE(windowPass);
}

TEST_F(AttachThreads, NoAllocationFailureLeavesAStoppedThreadBehind) {
    sim::Game sim = sim::GameBuilder().ThreadCount(3).Build(host);
    const std::vector<std::uint32_t> tids = sim.ThreadIds();
    // Armed from inside the stop of the first thread, so the failure strikes the next allocation
    // after it, at a moment when a thread is already suspended.
    host.GetThread(tids[0]).onSuspended = [] { failNextAllocation = true; };
    EXPECT_THROW(Tick(), std::bad_alloc);
    // Disarmed here in case nothing used it up, or a later allocation of the test program would
    // fail.
    failNextAllocation = false;
    // Shows that the thread really was stopped, so its count of 0 below comes from a resume.
    EXPECT_EQ(host.GetThread(tids[0]).suspendCalls, 1);
    EXPECT_EQ(Counts(host, tids), (std::vector<std::uint32_t>{0, 0, 0}));
    EXPECT_EQ(host.OpenThreadHandles(), 0);
}

TEST_F(AttachThreads, ThreadsStartedLaterAreFrozenAfterTheNextRefresh) {
    sim::Game sim = sim::GameBuilder().ThreadCount(2).Build(host);
    Tick();
    const std::uint32_t late = 9001;
    host.AddThread(sim.Pid(), late);
    // At the latest with the process rescan of the 20th tick after the first.
    for (int tick = 2; tick <= 21; ++tick) Tick();
    EXPECT_GE(host.GetThread(late).suspendCalls, 1);
    EXPECT_EQ(host.SuspendCount(late), 0u);

    // A cached thread that ended makes the list refresh in the same tick, and
    // a second batch freezes what the refresh found.
    host.EndThread(sim.ThreadIds()[0]);
    const std::uint32_t replacement = 9002;
    host.AddThread(sim.Pid(), replacement);
    // Drops the batches of the first 21 ticks, so that the comparison below covers one tick.
    host.suspendBatches.clear();
    Tick([&] { EXPECT_EQ(host.SuspendCount(replacement), 1u); });
    EXPECT_EQ(host.SuspendCount(replacement), 0u);
    // The first batch is the cached list without the ended thread. The second holds the newcomer
    // alone, so the threads already stopped are not suspended twice.
    EXPECT_EQ(host.suspendBatches, (std::vector<std::vector<std::uint32_t>>{{sim.ThreadIds()[1], late}, {replacement}}));
}

TEST_F(AttachThreads, ReusedThreadIdOfAnotherProgramIsNeverFrozen) {
    sim::Game sim = sim::GameBuilder().ThreadCount(3).Build(host);
    Tick();
    const std::uint32_t reused = sim.ThreadIds()[1];
    host.EndThread(reused);
    host.AddProcess(77, "VeyraTools.exe");
    sim::Thread& own = host.AddThread(77, reused);
    // 25 ticks reach past the rescan after 20, so the id is met both in the cached list and after
    // a refresh.
    for (int tick = 0; tick < 25; ++tick) {
        Tick([&] { EXPECT_EQ(own.suspendCount, 0u); });
    }
    EXPECT_EQ(own.suspendCalls, 0);
    // A resume would do harm as well: it would lower a count that belongs to the other program.
    EXPECT_EQ(own.resumeCalls, 0);
}

}  // namespace
