#pragma once

// What the tool needs of the operating system to find, read, write and freeze
// the game: processes, their threads and memory, and the top-level windows.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/geometry.h"

namespace platform {

using WindowHandle = std::uintptr_t;

struct ProcessEntry {
    std::uint32_t pid = 0;
    // Executable file name as the system reports it (e.g. "QMDLX.exe").
    std::string exeName;
    // Threads the process has; nothing when the system does not tell.
    std::optional<std::uint32_t> threadCount;
};

// Priority classes of a process, lowest first.
enum class PriorityClass : std::uint8_t { kIdle, kBelowNormal, kNormal, kAboveNormal, kHigh, kRealtime };
// Priorities of a thread within its process's class.
enum class ThreadPriority : std::uint8_t { kNormal, kAboveNormal, kHighest, kTimeCritical };

// A top-level window's rectangle and its client area, both in screen
// coordinates.
struct WindowGeometry {
    Rect window;
    Rect client;
};

// Pixels of a screen area: 4 bytes per pixel in the order blue, green, red,
// unused; rows from top to bottom without padding.
struct ScreenImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bgrx;
};

struct WindowEntry {
    WindowHandle handle = 0;
    std::uint32_t ownerPid = 0;
    std::string title;  // code page 932
    Rect rect;           // screen coordinates
};

// One range of a read of many: `size` bytes at `address` into `out`; `read`
// tells, after the call, whether the range was read.
struct ReadRange {
    std::uint32_t address = 0;
    void* out = nullptr;
    std::size_t size = 0;
    bool read = false;
};

// An opened process. Closed when destroyed.
class ProcessHandle {
public:
    virtual ~ProcessHandle() = default;
    virtual std::uint32_t Pid() const = 0;
    // Executable file name of the process now, as ListProcesses reports it;
    // empty when it cannot be told (for example, the process has ended).
    virtual std::string ExeName() = 0;
    // True once the process has ended, though the handle still opens it
    // (another program may keep an ended process's handle).
    virtual bool HasExited() = 0;
    // All or nothing: on failure `out` is left unchanged.
    virtual bool Read(std::uint32_t address, void* out, std::size_t size) = 0;
    virtual bool Write(std::uint32_t address, const void* data, std::size_t size) = 0;
    // Reads every range in as few calls to the system as the host can make
    // of them. Each range is all or nothing, as Read: a range that cannot be
    // read wholly (any of its bytes unmapped, or the process gone) has `read`
    // false and its `out` unchanged, and the other ranges are read all the
    // same. Ranges may overlap and come in any order. Answers the number of
    // ranges read. This one reads range by range.
    virtual std::size_t ReadMany(std::span<ReadRange> ranges) {
        std::size_t count = 0;
        for (ReadRange& range : ranges) {
            range.read = Read(range.address, range.out, range.size);
            count += range.read ? 1 : 0;
        }
        return count;
    }
    // The process's priority class; nothing when it cannot be told. Hosts
    // that leave priorities alone (Linux) never tell it and never set it.
    virtual std::optional<PriorityClass> GetPriorityClass() { return std::nullopt; }
    virtual bool SetPriorityClass(PriorityClass) { return false; }
};

// An opened thread. Suspend counts are kept per thread, as Windows does:
// a thread runs only while its count is 0. Closed when destroyed.
class ThreadHandle {
public:
    virtual ~ThreadHandle() = default;
    virtual std::uint32_t Tid() const = 0;
    // Both return the suspend count before the call, nothing on failure.
    // Suspend fails when the thread could not be stopped in time; its count
    // is then unchanged.
    virtual std::optional<std::uint32_t> Suspend() = 0;
    virtual std::optional<std::uint32_t> Resume() = 0;
};

class GameHost {
public:
    virtual ~GameHost() = default;
    // Running processes, in the system's order.
    virtual std::vector<ProcessEntry> ListProcesses() = 0;
    // Threads of one process, in the system's order.
    virtual std::vector<std::uint32_t> ListThreads(std::uint32_t pid) = 0;
    // Top-level windows, in enumeration order.
    virtual std::vector<WindowEntry> ListTopLevelWindows() = 0;
    // One top-level window as ListTopLevelWindows reports it, without listing
    // the others; nothing when the handle names no window (any more).
    virtual std::optional<WindowEntry> DescribeWindow(WindowHandle window) = 0;
    // Opens with the rights to read, write and query; null on failure.
    virtual std::unique_ptr<ProcessHandle> OpenProcess(std::uint32_t pid) = 0;
    // Null on failure, or when the thread does not belong to `pid`.
    virtual std::unique_ptr<ThreadHandle> OpenThread(std::uint32_t pid, std::uint32_t tid) = 0;

    // Suspends threads opened by this host, each once, with the counts and
    // results that Suspend on each in turn would give: the result for
    // threads[k] is at [k]. Every thread is tried, also after one has failed.
    // The whole batch waits no longer than one Suspend may: a thread that has
    // not stopped by then fails, its count unchanged. This one suspends the
    // threads one after another; a host whose stop takes a wait waits for all
    // of them at once.
    virtual std::vector<std::optional<std::uint32_t>> SuspendThreads(std::span<ThreadHandle* const> threads) {
        std::vector<std::optional<std::uint32_t>> results(threads.size());
        for (std::size_t k = 0; k < threads.size(); ++k) results[k] = threads[k]->Suspend();
        return results;
    }

    // The game window: its rectangles; nothing when the handle names no
    // window this host shows.
    virtual std::optional<WindowGeometry> GetWindowGeometry(WindowHandle) { return std::nullopt; }
    // Moves the window's top-left corner without sizing it; sizes it (the
    // whole window) without moving it. Neither activates the window nor
    // changes the owner's Z order; the move keeps the Z order and sends no
    // position-changing notice. False when nothing was done.
    virtual bool MoveWindowTo(WindowHandle, std::int32_t /*left*/, std::int32_t /*top*/) { return false; }
    virtual bool ResizeWindow(WindowHandle, std::int32_t /*width*/, std::int32_t /*height*/) { return false; }
    // What the screen shows in the window's client area, windows over it
    // included, at the display's own pixel scale; nothing when it cannot be
    // taken.
    virtual std::optional<ScreenImage> CaptureClientArea(WindowHandle) { return std::nullopt; }

    // The tool's own process and the calling thread (the GUI thread).
    virtual std::optional<PriorityClass> GetOwnPriorityClass() { return std::nullopt; }
    virtual void SetOwnPriority(PriorityClass, ThreadPriority) {}
};

// The host of the machine the program runs on.
std::unique_ptr<GameHost> CreateSystemGameHost();

}  // namespace platform
