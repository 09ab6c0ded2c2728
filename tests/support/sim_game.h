#pragma once

// In-memory stand-in for the operating system as the tool sees it: scripted
// processes with sparse memory, threads with suspend counts, top-level windows.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/game_host.h"
#include "support/sim_memory.h"

namespace sim {

struct Process {
    std::uint32_t pid = 0;
    std::string exeName;
    Memory memory;
    // Thread ids in the order the system lists them.
    std::vector<std::uint32_t> threadIds;
    // OpenProcess fails for this process while set.
    bool openFails = false;
    // Set when the process has ended: it is no longer listed, and its open
    // handles fail every read and write.
    bool ended = false;
    // With `ended`: the process still opens and tells its name, as an ended
    // process does on Windows while another program keeps a handle to it.
    bool opensAfterEnd = false;

    // Successful writes through process handles, in order, while logWrites
    // holds (a benchmark turns it off: the log is the simulation's own cost).
    std::vector<WriteRecord> writeLog;
    bool logWrites = true;
    // Calls through process handles, failed ones included; a read of many
    // ranges is one call, failed when any of its ranges failed.
    int readCalls = 0;
    int writeCalls = 0;
    int failedReads = 0;
    int failedWrites = 0;
    // Bytes of the successful reads and writes through process handles.
    std::uint64_t bytesRead = 0;
    std::uint64_t bytesWritten = 0;

    // What a call through a process handle costs a real process (a system
    // call and the copy), counted, not waited: `spentNs` grows by it at each
    // call, failed ones included, so a benchmark can add it to its time.
    struct CallCost {
        std::uint32_t perCallNs = 0;
        std::uint32_t perKiBNs = 0;
    };
    CallCost callCost;
    std::uint64_t spentNs = 0;
    void Spend(std::uint64_t bytes) { spentNs += callCost.perCallNs + bytes * callCost.perKiBNs / 1024; }

    // The calls and bytes so far, to take differences of (per tick, per pass).
    struct Counts {
        int reads = 0;
        int writes = 0;
        std::uint64_t bytesRead = 0;
        std::uint64_t bytesWritten = 0;
        std::uint64_t spentNs = 0;
        Counts operator-(const Counts& earlier) const {
            return {reads - earlier.reads, writes - earlier.writes, bytesRead - earlier.bytesRead,
                    bytesWritten - earlier.bytesWritten, spentNs - earlier.spentNs};
        }
    };
    Counts CountsNow() const { return {readCalls, writeCalls, bytesRead, bytesWritten, spentNs}; }

    // Priority class as its handles tell and set it; nothing: cannot be told.
    std::optional<platform::PriorityClass> priority = platform::PriorityClass::kNormal;
    int prioritySets = 0;

    void ClearWriteLog() { writeLog.clear(); }
};

struct Thread {
    std::uint32_t tid = 0;
    std::uint32_t ownerPid = 0;
    // Windows semantics: the thread runs only while this is 0.
    std::uint32_t suspendCount = 0;
    // OpenThread fails while set.
    bool openFails = false;
    // Suspend fails while set, as for a thread that cannot be stopped in
    // time: the count stays as it is.
    bool suspendFails = false;
    // Called after each successful suspend (the count already raised).
    std::function<void()> onSuspended;
    // An ended thread is no longer listed, cannot be opened, and its open
    // handles fail.
    bool ended = false;
    int suspendCalls = 0;
    int resumeCalls = 0;
};

// A move or a resize of a window through the host.
struct WindowChange {
    enum class Kind { kMove, kResize };
    platform::WindowHandle handle = 0;
    Kind kind = Kind::kMove;
    // The new top-left corner, or the new size.
    std::int32_t x = 0;
    std::int32_t y = 0;
    bool operator==(const WindowChange&) const = default;
};

class Host : public platform::GameHost {
public:
    // Processes are listed in the order they are added.
    Process& AddProcess(std::uint32_t pid, std::string exeName);
    Thread& AddThread(std::uint32_t pid, std::uint32_t tid);
    // The process ends: unlisted, and its open handles fail from now on.
    void EndProcess(std::uint32_t pid);
    void EndThread(std::uint32_t tid);

    // Throw std::out_of_range for an unknown id.
    Process& GetProcess(std::uint32_t pid);
    Thread& GetThread(std::uint32_t tid);
    std::uint32_t SuspendCount(std::uint32_t tid) { return GetThread(tid).suspendCount; }

    // Top-level windows in enumeration order; tests may edit the list freely.
    std::vector<platform::WindowEntry>& Windows() { return windows_; }
    void AddWindow(platform::WindowEntry window) { windows_.push_back(std::move(window)); }

    // Calls of the interface, failed ones included.
    int processListCalls = 0;
    int threadListCalls = 0;
    int windowListCalls = 0;
    int windowDescribeCalls = 0;
    int processOpens = 0;
    int threadOpens = 0;
    // The thread ids of each SuspendThreads call, in order.
    std::vector<std::vector<std::uint32_t>> suspendBatches;
    // Handles currently open (not yet destroyed).
    int OpenProcessHandles() const { return *openProcessHandles_; }
    int OpenThreadHandles() const { return *openThreadHandles_; }

    std::vector<platform::ProcessEntry> ListProcesses() override;
    std::vector<std::uint32_t> ListThreads(std::uint32_t pid) override;
    std::vector<platform::WindowEntry> ListTopLevelWindows() override;
    std::optional<platform::WindowEntry> DescribeWindow(platform::WindowHandle window) override;
    std::unique_ptr<platform::ProcessHandle> OpenProcess(std::uint32_t pid) override;
    std::unique_ptr<platform::ThreadHandle> OpenThread(std::uint32_t pid, std::uint32_t tid) override;
    // Logs the batch, then suspends as the interface's own does.
    std::vector<std::optional<std::uint32_t>> SuspendThreads(std::span<platform::ThreadHandle* const> threads) override;

    // Windows of the list: the client area is the rectangle less this frame
    // on each side (left, top, right, bottom).
    platform::Rect windowFrame{8, 31, 8, 8};
    std::vector<WindowChange> windowChanges;
    // What the screen shows in a window's client area, as the test supplies it.
    std::map<platform::WindowHandle, platform::ScreenImage> screenImages;
    // The tool's own process and GUI thread.
    std::optional<platform::PriorityClass> ownPriority = platform::PriorityClass::kNormal;
    platform::ThreadPriority ownThreadPriority = platform::ThreadPriority::kNormal;
    int ownPrioritySets = 0;

    std::optional<platform::WindowGeometry> GetWindowGeometry(platform::WindowHandle window) override;
    bool MoveWindowTo(platform::WindowHandle window, std::int32_t left, std::int32_t top) override;
    bool ResizeWindow(platform::WindowHandle window, std::int32_t width, std::int32_t height) override;
    std::optional<platform::ScreenImage> CaptureClientArea(platform::WindowHandle window) override;
    std::optional<platform::PriorityClass> GetOwnPriorityClass() override { return ownPriority; }
    void SetOwnPriority(platform::PriorityClass process, platform::ThreadPriority thread) override;

private:
    platform::WindowEntry* FindWindow(platform::WindowHandle window);

    std::vector<std::shared_ptr<Process>> processes_;
    std::map<std::uint32_t, std::shared_ptr<Thread>> threads_;
    std::vector<platform::WindowEntry> windows_;
    // Shared with the handles, which may outlive the host.
    std::shared_ptr<int> openProcessHandles_ = std::make_shared<int>(0);
    std::shared_ptr<int> openThreadHandles_ = std::make_shared<int>(0);
};

}  // namespace sim
