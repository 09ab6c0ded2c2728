/*
 * Simulates an operating system's processes, threads and windows in memory, so that code which
 * attaches to, freezes, reads and writes a game can run without one. A test adds records to the
 * Host; the code under test lists them and opens handles, and the handles act on those same
 * records, where the test reads the counters. Ending a process or thread only sets a flag: the
 * record stays, lists skip it, and handles already open start to fail as their target has ended.
 */
#include "support/sim_game.h"

#include <algorithm>
#include <stdexcept>
#include <utility>


namespace sim {

namespace {

// Shares ownership of the process record with the host, so it stays usable after the process ends
// and sees each change the test makes to the record.
class SimProcessHandle : public platform::ProcessHandle {
public:
    SimProcessHandle(std::shared_ptr<Process> process, std::shared_ptr<int> openCount)
        : process_(std::move(process)), openCount_(std::move(openCount)) {
        // Counts the handles now open; the destructor takes this one off again. The counter is
        // shared too, so a handle may outlive the host.
        ++*openCount_;
    }
    ~SimProcessHandle() override { --*openCount_; }

    std::uint32_t Pid() const override { return process_->pid; }
    std::string ExeName() override {
        return process_->ended && !process_->opensAfterEnd ? std::string() : process_->exeName;
    }
    bool HasExited() override { return process_->ended; }

    bool Read(std::uint32_t address, void* out, std::size_t size) override {
        // The call and its cost are counted before the outcome is known, so a failed read costs as
        // much as a good one; bytesRead grows on success only.
        ++process_->readCalls;
        process_->Spend(size);
        if (process_->ended || !process_->memory.Read(address, out, size)) {
            ++process_->failedReads;
            return false;
        }
        process_->bytesRead += size;
        return true;
    }

    // One call, as process_vm_readv makes it: counted once, its cost that of
    // one call and all the bytes asked for.
    std::size_t ReadMany(std::span<platform::ReadRange> ranges) override {
        ++process_->readCalls;
        std::uint64_t asked = 0;
        std::size_t count = 0;
        for (platform::ReadRange& range : ranges) {
            asked += range.size;
            // A range that fails does not stop the ones after it; range.read tells the caller
            // which buffers were filled.
            range.read = !process_->ended && process_->memory.Read(range.address, range.out, range.size);
            if (range.read) {
                process_->bytesRead += range.size;
                ++count;
            }
        }
        process_->Spend(asked);
        // One failure per call, however many ranges failed: with three ranges of which one is bad,
        // failedReads grows by 1 and the result is 2.
        if (count < ranges.size()) ++process_->failedReads;
        return count;
    }

    bool Write(std::uint32_t address, const void* data, std::size_t size) override {
        ++process_->writeCalls;
        process_->Spend(size);
        if (process_->ended || !process_->memory.Write(address, data, size)) {
            ++process_->failedWrites;
            return false;
        }
        process_->bytesWritten += size;
        // The memory has already changed here; the flag decides only about the log, which keeps
        // its own copy of the bytes.
        if (!process_->logWrites) return true;
        const auto* bytes = static_cast<const std::uint8_t*>(data);
        process_->writeLog.push_back(WriteRecord{address, std::vector<std::uint8_t>(bytes, bytes + size)});
        return true;
    }

    std::optional<platform::PriorityClass> GetPriorityClass() override {
        return process_->ended ? std::nullopt : process_->priority;
    }

    bool SetPriorityClass(platform::PriorityClass priority) override {
        if (process_->ended) return false;
        process_->priority = priority;
        ++process_->prioritySets;
        return true;
    }

private:
    std::shared_ptr<Process> process_;
    std::shared_ptr<int> openCount_;
};

class SimThreadHandle : public platform::ThreadHandle {
public:
    SimThreadHandle(std::shared_ptr<Thread> thread, std::shared_ptr<int> openCount)
        : thread_(std::move(thread)), openCount_(std::move(openCount)) {
        ++*openCount_;
    }
    ~SimThreadHandle() override { --*openCount_; }

    std::uint32_t Tid() const override { return thread_->tid; }

    std::optional<std::uint32_t> Suspend() override {
        ++thread_->suspendCalls;
        if (thread_->ended || thread_->suspendFails) {
            return std::nullopt;
        }
        // The result is the count before the call, so 0 means the thread was running until now.
        // The callback comes after the increment and therefore sees the thread as suspended.
        const std::uint32_t previous = thread_->suspendCount++;
        if (thread_->onSuspended) thread_->onSuspended();
        return previous;
    }

    std::optional<std::uint32_t> Resume() override {
        ++thread_->resumeCalls;
        if (thread_->ended) {
            return std::nullopt;
        }
        const std::uint32_t previous = thread_->suspendCount;
        // Resuming a running thread succeeds and returns 0; without this check the unsigned count
        // would wrap around.
        if (previous > 0) {
            --thread_->suspendCount;
        }
        return previous;
    }

private:
    std::shared_ptr<Thread> thread_;
    std::shared_ptr<int> openCount_;
};

}  // namespace

Process& Host::AddProcess(std::uint32_t pid, std::string exeName) {
    for (const auto& process : processes_) {
        // Only a live process blocks its pid. An ended one may share it with a successor, and both
        // records then stay in the list.
        if (process->pid == pid && !process->ended) {
            throw std::invalid_argument("sim::Host::AddProcess: pid in use");
        }
    }
    auto process = std::make_shared<Process>();
    process->pid = pid;
    process->exeName = std::move(exeName);
    processes_.push_back(process);
    // The record is a heap object of its own, so this reference survives later additions to the
    // list.
    return *process;
}

Thread& Host::AddThread(std::uint32_t pid, std::uint32_t tid) {
    Process& process = GetProcess(pid);
    auto existing = threads_.find(tid);
    if (existing != threads_.end() && !existing->second->ended) {
        throw std::invalid_argument("sim::Host::AddThread: tid in use");
    }
    auto thread = std::make_shared<Thread>();
    thread->tid = tid;
    thread->ownerPid = pid;
    // Replaces the entry of an ended thread with the same tid; handles opened on the old thread
    // keep the old record.
    threads_[tid] = thread;
    process.threadIds.push_back(tid);
    return *thread;
}

void Host::EndProcess(std::uint32_t pid) {
    Process& process = GetProcess(pid);
    process.ended = true;
    for (std::uint32_t tid : process.threadIds) {
        EndThread(tid);
    }
}

// The tid stays in its process's threadIds and in the map, so the lists must check the flag. An
// unknown tid throws.
void Host::EndThread(std::uint32_t tid) {
    GetThread(tid).ended = true;
}

Process& Host::GetProcess(std::uint32_t pid) {
    // The live process wins over an ended one of the same id.
    Process* found = nullptr;
    for (const auto& process : processes_) {
        // Takes the first match, then lets a live one replace it. If all matches have ended, the
        // one added first is returned.
        if (process->pid == pid && (found == nullptr || !process->ended)) {
            found = process.get();
        }
    }
    if (found == nullptr) {
        throw std::out_of_range("sim::Host: unknown pid " + std::to_string(pid));
    }
    return *found;
}

Thread& Host::GetThread(std::uint32_t tid) {
    auto it = threads_.find(tid);
    if (it == threads_.end()) {
        throw std::out_of_range("sim::Host: unknown tid " + std::to_string(tid));
    }
    return *it->second;
}

std::vector<platform::ProcessEntry> Host::ListProcesses() {
    ++processListCalls;
    std::vector<platform::ProcessEntry> entries;
    for (const auto& process : processes_) {
        if (!process->ended) {
            // The thread count covers running threads only: three threads of which one has ended
            // give 2.
            const auto running = std::count_if(process->threadIds.begin(), process->threadIds.end(),
                                               [this](std::uint32_t tid) { return !threads_.at(tid)->ended; });
            entries.push_back(
                platform::ProcessEntry{process->pid, process->exeName, static_cast<std::uint32_t>(running)});
        }
    }
    return entries;
}

// An unknown or ended pid gives an empty list, where GetProcess would throw for an unknown one.
std::vector<std::uint32_t> Host::ListThreads(std::uint32_t pid) {
    ++threadListCalls;
    std::vector<std::uint32_t> tids;
    for (const auto& process : processes_) {
        if (process->pid != pid || process->ended) {
            continue;
        }
        for (std::uint32_t tid : process->threadIds) {
            if (!threads_.at(tid)->ended) {
                tids.push_back(tid);
            }
        }
    }
    return tids;
}

std::vector<platform::WindowEntry> Host::ListTopLevelWindows() {
    ++windowListCalls;
    return windows_;
}

std::optional<platform::WindowEntry> Host::DescribeWindow(platform::WindowHandle window) {
    ++windowDescribeCalls;
    const platform::WindowEntry* entry = FindWindow(window);
    if (entry == nullptr) return std::nullopt;
    return *entry;
}

platform::WindowEntry* Host::FindWindow(platform::WindowHandle window) {
    for (platform::WindowEntry& entry : windows_) {
        if (entry.handle == window) return &entry;
    }
    return nullptr;
}

std::optional<platform::WindowGeometry> Host::GetWindowGeometry(platform::WindowHandle window) {
    const platform::WindowEntry* entry = FindWindow(window);
    if (entry == nullptr) return std::nullopt;
    const platform::Rect& r = entry->rect;
    // The frame values are border widths, not coordinates: a window {0, 0, 108, 130} with a frame
    // of {4, 26, 4, 4} has the client area {4, 26, 104, 126}.
    return platform::WindowGeometry{r, platform::Rect{r.left + windowFrame.left, r.top + windowFrame.top,
                                                      r.right - windowFrame.right, r.bottom - windowFrame.bottom}};
}

bool Host::MoveWindowTo(platform::WindowHandle window, std::int32_t left, std::int32_t top) {
    platform::WindowEntry* entry = FindWindow(window);
    if (entry == nullptr) return false;
    platform::Rect& r = entry->rect;
    // The size is worked out from the old edges before they are overwritten: {10, 20, 110, 70}
    // moved to (0, 0) becomes {0, 0, 100, 50}.
    r = platform::Rect{left, top, left + (r.right - r.left), top + (r.bottom - r.top)};
    windowChanges.push_back({window, WindowChange::Kind::kMove, left, top});
    return true;
}

bool Host::ResizeWindow(platform::WindowHandle window, std::int32_t width, std::int32_t height) {
    platform::WindowEntry* entry = FindWindow(window);
    if (entry == nullptr) return false;
    // Width and height are those of the whole window, frame included; the top left corner stays in
    // place.
    entry->rect.right = entry->rect.left + width;
    entry->rect.bottom = entry->rect.top + height;
    windowChanges.push_back({window, WindowChange::Kind::kResize, width, height});
    return true;
}

std::optional<platform::ScreenImage> Host::CaptureClientArea(platform::WindowHandle window) {
    auto found = screenImages.find(window);
    // An image alone is not enough: the window must also exist, so an image set for an unknown
    // handle is never returned.
    if (FindWindow(window) == nullptr || found == screenImages.end()) return std::nullopt;
    return found->second;
}

void Host::SetOwnPriority(platform::PriorityClass process, platform::ThreadPriority thread) {
    ownPriority = process;
    ownThreadPriority = thread;
    ++ownPrioritySets;
}

std::unique_ptr<platform::ProcessHandle> Host::OpenProcess(std::uint32_t pid) {
    ++processOpens;
    for (const auto& process : processes_) {
        // A record that does not qualify is passed over, not taken as the answer, so a live
        // process is still found behind an ended one with its pid. Failed attempts count in
        // processOpens as well.
        if (process->pid == pid && (!process->ended || process->opensAfterEnd) && !process->openFails) {
            return std::make_unique<SimProcessHandle>(process, openProcessHandles_);
        }
    }
    return nullptr;
}

std::unique_ptr<platform::ThreadHandle> Host::OpenThread(std::uint32_t pid, std::uint32_t tid) {
    ++threadOpens;
    auto it = threads_.find(tid);
    if (it == threads_.end()) {
        return nullptr;
    }
    const auto& thread = it->second;
    // The thread must belong to the pid given; a valid tid under another process's pid is refused.
    if (thread->ownerPid != pid || thread->ended || thread->openFails) {
        return nullptr;
    }
    return std::make_unique<SimThreadHandle>(thread, openThreadHandles_);
}

std::vector<std::optional<std::uint32_t>> Host::SuspendThreads(std::span<platform::ThreadHandle* const> threads) {
    // Records the tids of the batch before anything is suspended, then leaves the suspending to
    // the base class. Each call adds one batch, even for an empty span, and the pointers must not
    // be null.
    std::vector<std::uint32_t>& batch = suspendBatches.emplace_back();
    batch.reserve(threads.size());
    for (const platform::ThreadHandle* thread : threads) batch.push_back(thread->Tid());
    return GameHost::SuspendThreads(threads);
}

}  // namespace sim
