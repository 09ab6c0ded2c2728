#pragma once

// Work that other threads (the local HTTP server's handlers) hand to the GUI
// thread, which runs it inside a tick with the game frozen.
//
//   handler thread:  if (jobs.Run([&] { ... touch the game ... }) != JobResult::kDone) -> 503
//   GUI thread:      jobs.RunOne();   // once per tick while the hero is present
//
// One job per tick: a burst of requests cannot lengthen one freeze; the
// others wait for the next ticks, in the order they came.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

namespace settings {

enum class JobResult {
    kDone,      // the GUI thread ran the job
    kFailed,    // the job threw on the GUI thread
    kTimedOut,  // not run in time: taken back out of the queue, it never runs
    kClosed,    // the queue was closed before the job ran
};

// How long a handler waits for the GUI thread.
inline constexpr std::uint32_t kJobWaitMs = 5000;

class MainThreadJobs {
public:
    MainThreadJobs() = default;
    // Closes the queue first.
    ~MainThreadJobs();
    MainThreadJobs(const MainThreadJobs&) = delete;
    MainThreadJobs& operator=(const MainThreadJobs&) = delete;

    // Any thread but the GUI thread: queues the job and waits until the GUI
    // thread has run it, at most `waitMs`. A job that was not run by then is
    // removed again under the queue's lock, so it never runs after this
    // returned.
    JobResult Run(std::function<void()> job, std::uint32_t waitMs = kJobWaitMs);

    // GUI thread: runs the oldest queued job, holding the lock meanwhile (so
    // no job is added or withdrawn while it runs), then wakes the waiting
    // threads. A job that throws is caught here; its waiter is told.
    void RunOne();

    // No job is taken or run any more; every waiting thread returns kClosed.
    // Returns once no thread waits in Run any more.
    void Close();

    std::size_t Queued();

private:
    struct Job {
        std::function<void()> work;
        bool finished = false;
        bool failed = false;
    };

    std::mutex mutex_;
    std::condition_variable done_;
    std::condition_variable left_;
    std::deque<std::shared_ptr<Job>> queue_;
    int waiting_ = 0;
    bool closed_ = false;
};

}  // namespace settings
