/*
 * Jobs from other threads are run by one thread that calls RunOne. Run queues a job and sleeps on
 * done_, which gives up mutex_ meanwhile; RunOne works under that mutex and wakes the sleepers.
 * Close refuses new jobs, empties the queue and waits on left_ until waiting_ is back to 0.
 */
#include "settings/main_thread_jobs.h"

#include <algorithm>
#include <utility>

namespace settings {

MainThreadJobs::~MainThreadJobs() { Close(); }

JobResult MainThreadJobs::Run(std::function<void()> job, std::uint32_t waitMs) {
    std::unique_lock lock(mutex_);
    if (closed_) return JobResult::kClosed;
    auto entry = std::make_shared<Job>();
    entry->work = std::move(job);
    queue_.push_back(entry);
    ++waiting_;
    // If the time runs out while RunOne is in this job, wait_for must first get the mutex back and
    // then checks the condition again, so the job counts as finished, not timed out.
    done_.wait_for(lock, std::chrono::milliseconds(waitMs), [&] { return entry->finished || closed_; });
    JobResult result = JobResult::kDone;
    if (entry->finished) {
        result = entry->failed ? JobResult::kFailed : JobResult::kDone;
    } else {
        std::erase(queue_, entry);
        result = closed_ ? JobResult::kClosed : JobResult::kTimedOut;
    }
    --waiting_;
    // Told under the lock: Close may destroy the queue as soon as it sees none waiting.
    left_.notify_all();
    return result;
}

void MainThreadJobs::RunOne() {
    std::lock_guard lock(mutex_);
    if (!queue_.empty() && !closed_) {
        const std::shared_ptr<Job> job = queue_.front();
        try {
            job->work();
        } catch (...) {
            job->failed = true;
        }
        job->finished = true;
        queue_.pop_front();
    }
    done_.notify_all();
}

void MainThreadJobs::Close() {
    std::unique_lock lock(mutex_);
    closed_ = true;
    queue_.clear();
    done_.notify_all();
    left_.wait(lock, [&] { return waiting_ == 0; });
}

std::size_t MainThreadJobs::Queued() {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

}  // namespace settings
