/*
 * Checks the queue that lets handler threads have work done on another thread. Run blocks its
 * caller until RunOne has run the job elsewhere, the time is up or the queue is closed, and its
 * JobResult tells which. The tests act as the main thread and call RunOne themselves, while
 * std::thread objects play the handlers; a handler's result is read only after its join.
 */
#include "settings/main_thread_jobs.h"

#include <atomic>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "settings/veyra_tools_option.h"

using namespace settings;

namespace {

// Long enough never to run out in a test that expects the job to run.
constexpr std::uint32_t kPatientMs = 60000;

// Spins without a time limit until the jobs are queued. Without this wait RunOne could find an
// empty queue and the handler would stay blocked.
void WaitUntilQueued(MainThreadJobs& jobs, std::size_t count) {
    while (jobs.Queued() < count) std::this_thread::yield();
}

TEST(MainThreadJobs, EachRunTakesOneJobInOrderOnItsThreadAndReleasesItsHandler) {
    MainThreadJobs jobs;
    std::vector<int> order;
    std::vector<std::thread::id> ranOn;
    // The starting value differs from the expected one, so a result that was never written fails
    // the test.
    JobResult results[2] = {JobResult::kClosed, JobResult::kClosed};
    std::vector<std::thread> handlers;
    for (int n = 1; n <= 2; ++n) {
        handlers.emplace_back([&, n] {
            results[n - 1] = jobs.Run(
                [&, n] {
                    order.push_back(n);
                    ranOn.push_back(std::this_thread::get_id());
                },
                kPatientMs);
        });
        // The second handler starts only when the first job is queued, which fixes the order of
        // the two.
        WaitUntilQueued(jobs, static_cast<std::size_t>(n));
    }
    jobs.RunOne();
    handlers[0].join();
    EXPECT_EQ(results[0], JobResult::kDone);
    EXPECT_EQ(order, (std::vector<int>{1}));
    EXPECT_EQ(jobs.Queued(), 1u);
    jobs.RunOne();
    handlers[1].join();
    EXPECT_EQ(results[1], JobResult::kDone);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_EQ(ranOn, (std::vector<std::thread::id>(2, std::this_thread::get_id())));
    EXPECT_EQ(jobs.Queued(), 0u);
    // A run with nothing queued is harmless.
    jobs.RunOne();
}

TEST(MainThreadJobs, ThrowingJobFailsItsHandlerAndTheNextStillRuns) {
    MainThreadJobs jobs;
    bool nextRan = false;
    JobResult thrown = JobResult::kDone;
    JobResult next = JobResult::kClosed;
    std::thread failing([&] { thrown = jobs.Run([] { throw std::runtime_error("broken"); }, kPatientMs); });
    WaitUntilQueued(jobs, 1);
    std::thread following([&] { next = jobs.Run([&] { nextRan = true; }, kPatientMs); });
    WaitUntilQueued(jobs, 2);
    // The exception has to stay inside RunOne: the handler learns of it as kFailed, and the thread
    // running the jobs carries on.
    EXPECT_NO_THROW(jobs.RunOne());
    jobs.RunOne();
    failing.join();
    following.join();
    EXPECT_EQ(thrown, JobResult::kFailed);
    EXPECT_EQ(next, JobResult::kDone);
    EXPECT_TRUE(nextRan);
}

TEST(MainThreadJobs, TimedOutJobIsWithdrawnAndNeverRuns) {
    MainThreadJobs jobs;
    bool ran = false;
    // Nobody calls RunOne during these 20 ms. The job must leave the queue before Run returns,
    // because it refers to the caller's locals.
    EXPECT_EQ(jobs.Run([&] { ran = true; }, 20), JobResult::kTimedOut);
    EXPECT_EQ(jobs.Queued(), 0u);
    jobs.RunOne();
    EXPECT_FALSE(ran);
}

TEST(MainThreadJobs, DestroyingTheOptionsReleasesAWaitingHandler) {
    auto option = std::make_unique<VeyraToolsOption>();
    std::atomic<bool> ran{false};
    JobResult result = JobResult::kDone;
    // The handler gets its own copy of the raw pointer, as the unique_ptr is reset on this thread
    // while the handler waits.
    std::thread handler([&, target = option.get()] { result = target->RunOnMainThread([&] { ran = true; }, kPatientMs); });
    WaitUntilQueued(option->jobs, 1);
    option.reset();
    handler.join();
    EXPECT_EQ(result, JobResult::kClosed);
    EXPECT_FALSE(ran);
}

TEST(MainThreadJobs, ClosedQueueTakesNoJob) {
    MainThreadJobs jobs;
    jobs.Close();
    bool ran = false;
    EXPECT_EQ(jobs.Run([&] { ran = true; }, kPatientMs), JobResult::kClosed);
    jobs.RunOne();
    EXPECT_FALSE(ran);
}

}  // namespace
