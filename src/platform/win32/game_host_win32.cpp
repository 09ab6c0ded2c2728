/*
 * Lets one process find, inspect and control another through Win32: its memory, threads, windows
 * and priority. CreateSystemGameHost returns the host, whose listing calls give plain pids, tids
 * and window handles; passing those to OpenProcess or OpenThread yields an object that owns a
 * kernel handle and closes it on destruction. The host itself keeps no state between calls, so an
 * id may have gone stale by the time it is used, and a failed call answers with null, false, an
 * empty list or nullopt. Memory reads all pass through ReadMany, which merges nearby ranges to
 * save system calls. Screen capture runs under a temporary DPI context so that window coordinates
 * and pixels agree.
 */
#include "platform/game_host.h"

#include <windows.h>
#include <tlhelp32.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/win32/wide_text.h"

namespace platform {
namespace {

// Ranges of one read of many this close are read in one call, gap included.
constexpr std::uint64_t kClusterGap = 0x1000;
// Checked only when a further range wants to join, so a single range larger than this 1 MiB is
// still read in one call.
constexpr std::uint64_t kMaxClusterSpan = 0x100000;

// Going through uintptr_t zero-extends the address: in a 64-bit build 0x80000000 stays 0x80000000
// and does not become a sign-extended pointer.
LPCVOID GameAddress(std::uint32_t address) {
    return reinterpret_cast<LPCVOID>(static_cast<std::uintptr_t>(address));
}

// One pairing of the portable priority with its Win32 constant.
struct PriorityClassValue {
    PriorityClass priority;
    DWORD value;
};
// Searched in both directions, so a priority and a value may each appear in one row only; the
// first match wins.
constexpr PriorityClassValue kPriorityClasses[] = {
    {PriorityClass::kIdle, IDLE_PRIORITY_CLASS},
    {PriorityClass::kBelowNormal, BELOW_NORMAL_PRIORITY_CLASS},
    {PriorityClass::kNormal, NORMAL_PRIORITY_CLASS},
    {PriorityClass::kAboveNormal, ABOVE_NORMAL_PRIORITY_CLASS},
    {PriorityClass::kHigh, HIGH_PRIORITY_CLASS},
    {PriorityClass::kRealtime, REALTIME_PRIORITY_CLASS},
};

// The Win32 getter returns 0 on failure, which matches no row, so a failed query and an unlisted
// class both come out as nullopt.
std::optional<PriorityClass> PriorityClassOf(DWORD value) {
    for (const PriorityClassValue& entry : kPriorityClasses) {
        if (entry.value == value) return entry.priority;
    }
    return std::nullopt;
}

// The reverse lookup has no failure result: a priority without a row is treated as normal.
DWORD PriorityClassValueOf(PriorityClass priority) {
    for (const PriorityClassValue& entry : kPriorityClasses) {
        if (entry.priority == priority) return entry.value;
    }
    return NORMAL_PRIORITY_CLASS;
}

// Normal leaves the switch and shares the final return with any value outside the enumeration.
int ThreadPriorityValueOf(ThreadPriority priority) {
    switch (priority) {
        case ThreadPriority::kAboveNormal: return THREAD_PRIORITY_ABOVE_NORMAL;
        case ThreadPriority::kHighest: return THREAD_PRIORITY_HIGHEST;
        case ThreadPriority::kTimeCritical: return THREAD_PRIORITY_TIME_CRITICAL;
        case ThreadPriority::kNormal: break;
    }
    return THREAD_PRIORITY_NORMAL;
}

HWND WindowOf(WindowHandle handle) { return reinterpret_cast<HWND>(handle); }

// Runs `work` with the calling thread aware of each monitor's own scale, so
// that rectangles and pixels are the display's real ones on a scaled
// display; systems without such contexts run it as it is.
template <class Work>
auto WithPerMonitorDpi(Work work) {
    using SetContext = DPI_AWARENESS_CONTEXT(WINAPI*)(DPI_AWARENESS_CONTEXT);
    // Looked up at run time because older Windows versions do not export this function; importing
    // it directly would keep the program from loading there.
    const auto set = reinterpret_cast<SetContext>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "SetThreadDpiAwarenessContext")));
    DPI_AWARENESS_CONTEXT old = set != nullptr ? set(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2) : nullptr;
    // A system that knows per-monitor awareness but not its second version refuses the first
    // request with null and leaves the thread unchanged, so the older context is tried next.
    if (set != nullptr && old == nullptr) old = set(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE);
    auto result = work();
    // The awareness belongs to the thread and would otherwise leak into whatever the caller does
    // next. A null `old` means nothing was changed, so there is nothing to put back.
    if (old != nullptr) set(old);
    return result;
}

// Both rectangles come out in screen coordinates, as the calling thread's DPI awareness sees them.
// If one of the queries fails, the whole result is dropped, so a caller never sees half a
// geometry.
std::optional<WindowGeometry> GeometryOf(HWND window) {
    RECT outer{};
    RECT client{};
    // The client area's own top-left corner, which ClientToScreen turns into a screen position.
    POINT origin{0, 0};
    if (!IsWindow(window) || !GetWindowRect(window, &outer) || !GetClientRect(window, &client) ||
        !ClientToScreen(window, &origin)) {
        return std::nullopt;
    }
    WindowGeometry geometry;
    geometry.window = Rect{outer.left, outer.top, outer.right, outer.bottom};
    // GetClientRect reports left and top as 0, so right and bottom are the width and height. With
    // the origin at (108, 131) and a 640 by 480 client area, this gives 108, 131, 748, 611.
    geometry.client = Rect{origin.x, origin.y, origin.x + client.right, origin.y + client.bottom};
    return geometry;
}

// The screen pixels of `area` through a 32-bit top-down DIB section.
std::optional<ScreenImage> CaptureScreenArea(const Rect& area) {
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    // An empty or inverted area has no pixels to copy; a minimized window's client area ends up
    // here.
    if (width <= 0 || height <= 0) return std::nullopt;
    HWND desktop = GetDesktopWindow();
    // The desktop window's DC uses screen coordinates, so `area` can serve as the blit source
    // without conversion. It must go back through ReleaseDC, not DeleteDC.
    HDC screen = GetWindowDC(desktop);
    if (screen == nullptr) return std::nullopt;
    std::optional<ScreenImage> image;
    HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    // A negative height makes the bitmap top-down: the first row in memory is the top row of the
    // screen area.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    // GDI allocates the pixel memory and points `bits` at it. That memory lives only as long as
    // the bitmap, so the pixels are copied out before DeleteObject.
    HBITMAP bitmap = memory != nullptr ? CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0) : nullptr;
    if (bitmap != nullptr && bits != nullptr) {
        HGDIOBJ old = SelectObject(memory, bitmap);
        // CAPTUREBLT also takes in layered windows lying over the area, which a plain SRCCOPY may
        // leave out.
        if (BitBlt(memory, 0, 0, width, height, screen, area.left, area.top, SRCCOPY | CAPTUREBLT)) {
            // GDI may batch drawing calls; the flush makes sure the blit has finished before the
            // pixels are read directly.
            GdiFlush();
            image.emplace();
            image->width = width;
            image->height = height;
            const auto* begin = static_cast<const std::uint8_t*>(bits);
            // Four bytes a pixel keep each row aligned to 32 bits, so there is no row padding and
            // the size is a plain product: 640 by 480 gives 1,228,800 bytes.
            image->bgrx.assign(begin, begin + static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
        }
        // A bitmap cannot be deleted while it is selected into a DC, so the former one goes back
        // first.
        SelectObject(memory, old);
    }
    if (bitmap != nullptr) DeleteObject(bitmap);
    if (memory != nullptr) DeleteDC(memory);
    ReleaseDC(desktop, screen);
    return image;
}

// Owns the process handle it is given and closes it once, which is why copying is deleted. The
// handle needs the rights that Win32GameHost::OpenProcess asks for.
class Win32ProcessHandle final : public ProcessHandle {
public:
    Win32ProcessHandle(HANDLE process, std::uint32_t pid) : process_(process), pid_(pid) {}
    ~Win32ProcessHandle() override { CloseHandle(process_); }
    Win32ProcessHandle(const Win32ProcessHandle&) = delete;
    Win32ProcessHandle& operator=(const Win32ProcessHandle&) = delete;

    std::uint32_t Pid() const override { return pid_; }

    std::string ExeName() override {
        // Room for 1040 characters; a longer path makes the query fail and the name come back
        // empty.
        wchar_t path[MAX_PATH * 4];
        // Goes in as the buffer's capacity in characters and comes back as the path's length
        // without the terminator.
        DWORD length = static_cast<DWORD>(std::size(path));
        if (!QueryFullProcessImageNameW(process_, 0, path, &length)) {
            return {};
        }
        std::wstring_view full(path, length);
        // Keeps what follows the last separator, so "C:\\dir\\game.exe" becomes "game.exe"; a path
        // without one is used whole.
        std::size_t slash = full.find_last_of(L"\\/");
        return win32::FromWide(slash == std::wstring_view::npos ? full : full.substr(slash + 1),
                               win32::kShiftJisCodePage);
    }

    // A batch of one range, so a single read has the same all-or-nothing result as a batched one.
    bool Read(std::uint32_t address, void* out, std::size_t size) override {
        ReadRange range{address, out, size};
        return ReadMany(std::span(&range, 1)) == 1;
    }

    // One ReadProcessMemory per cluster of ranges, in address order: a range
    // joins the cluster when it starts at most kClusterGap bytes after the
    // cluster's end and the cluster stays within kMaxClusterSpan. A cluster
    // that cannot be read wholly (a gap may be unmapped) is read range by
    // range. Reads go into a buffer of the calling thread kept from call to
    // call, so a range read in part leaves its `out` as it was.
    std::size_t ReadMany(std::span<ReadRange> ranges) override {
        // Separate buffers for each thread let several threads read through one handle without a
        // lock. The scratch buffer grows to the largest read so far and is not shrunk.
        thread_local std::vector<char> scratch;
        thread_local std::vector<std::size_t> order;
        // Indices are sorted instead of the ranges themselves, so the caller finds every result at
        // the position where it put the request.
        order.resize(ranges.size());
        for (std::size_t k = 0; k < ranges.size(); ++k) order[k] = k;
        std::sort(order.begin(), order.end(),
                  [&](std::size_t a, std::size_t b) { return ranges[a].address < ranges[b].address; });
        // Fills the front of the scratch buffer and succeeds only if every requested byte arrived;
        // each call overwrites what the last one left there.
        const auto readInto = [&](std::uint64_t start, std::uint64_t size) {
            if (scratch.size() < size) scratch.resize(size);
            SIZE_T done = 0;
            return ReadProcessMemory(process_, GameAddress(static_cast<std::uint32_t>(start)), scratch.data(),
                                     static_cast<SIZE_T>(size), &done) &&
                   done == size;
        };
        std::size_t count = 0;
        for (std::size_t first = 0; first < order.size();) {
            // Ends are computed in 64 bits so that a range near the top of the 32-bit space does
            // not wrap: 0xFFFFFFF0 plus 0x20 gives 0x100000010, not 0x10.
            const std::uint64_t start = ranges[order[first]].address;
            std::uint64_t end = start + ranges[order[first]].size;
            std::size_t last = first + 1;
            for (; last < order.size(); ++last) {
                const ReadRange& range = ranges[order[last]];
                // A later range may lie inside an earlier one, so the end never moves back: after
                // 0x1000 to 0x1100, a 4-byte range at 0x1010 leaves the end at 0x1100.
                const std::uint64_t rangeEnd = std::max<std::uint64_t>(end, std::uint64_t{range.address} + range.size);
                // With a cluster ending at 0x1100, a range at 0x2100 still joins and one at 0x2101
                // starts the next cluster. Sorted order makes it right to stop at the first range
                // that does not fit.
                if (range.address > end + kClusterGap || rangeEnd - start > kMaxClusterSpan) break;
                end = rangeEnd;
            }
            // An end equal to the start means that all ranges here are empty, so there is nothing
            // to read.
            const bool whole = end == start || readInto(start, end - start);
            for (std::size_t k = first; k < last; ++k) {
                ReadRange& range = ranges[order[k]];
                // An empty range counts as read and its `out` is not touched, even when the rest
                // of the cluster fails.
                if (range.size == 0) {
                    range.read = true;
                } else if (whole) {
                    // The scratch buffer holds the cluster from `start` on, so the range sits at
                    // its distance from there.
                    std::memcpy(range.out, scratch.data() + (range.address - start), range.size);
                    range.read = true;
                } else {
                    // This read replaces the scratch contents with the range alone, so the copy
                    // comes from the buffer's front and must happen before the next read.
                    range.read = readInto(range.address, range.size);
                    if (range.read) std::memcpy(range.out, scratch.data(), range.size);
                }
                count += range.read ? 1 : 0;
            }
            first = last;
        }
        return count;
    }

    // True only when all bytes were written. An empty write succeeds without a system call,
    // whatever the address.
    bool Write(std::uint32_t address, const void* data, std::size_t size) override {
        if (size == 0) {
            return true;
        }
        SIZE_T done = 0;
        return WriteProcessMemory(process_, const_cast<LPVOID>(GameAddress(address)), data, size,
                                  &done) &&
               done == size;
    }

    // A failed query counts as not exited, so true means that an exit code was really obtained.
    bool HasExited() override {
        DWORD code = 0;
        return GetExitCodeProcess(process_, &code) && code != STILL_ACTIVE;
    }

    std::optional<PriorityClass> GetPriorityClass() override { return PriorityClassOf(::GetPriorityClass(process_)); }

    // The reading handle has no right to set it: a handle for that alone.
    bool SetPriorityClass(PriorityClass priority) override {
        // `process_` stays open meanwhile, which keeps Windows from giving the pid to another
        // process, so this second handle reaches the same one.
        HANDLE process = ::OpenProcess(PROCESS_SET_INFORMATION, FALSE, pid_);
        if (process == nullptr) return false;
        const bool done = ::SetPriorityClass(process, PriorityClassValueOf(priority)) != FALSE;
        CloseHandle(process);
        return done;
    }

private:
    HANDLE process_;
    std::uint32_t pid_;
};

// SuspendThread and ResumeThread return the count from before the call, or -1 cast to DWORD on
// failure. Suspending a running thread gives 0, and the matching resume gives 1.
std::optional<std::uint32_t> SuspendCount(DWORD previous) {
    if (previous == static_cast<DWORD>(-1)) {
        return std::nullopt;
    }
    return previous;
}

// Owns the thread handle. Closing it does not undo a suspension, so a caller must balance its
// Suspend calls with Resume before letting the object go.
class Win32ThreadHandle final : public ThreadHandle {
public:
    Win32ThreadHandle(HANDLE thread, std::uint32_t tid) : thread_(thread), tid_(tid) {}
    ~Win32ThreadHandle() override { CloseHandle(thread_); }
    Win32ThreadHandle(const Win32ThreadHandle&) = delete;
    Win32ThreadHandle& operator=(const Win32ThreadHandle&) = delete;

    std::uint32_t Tid() const override { return tid_; }
    std::optional<std::uint32_t> Suspend() override { return SuspendCount(SuspendThread(thread_)); }
    std::optional<std::uint32_t> Resume() override { return SuspendCount(ResumeThread(thread_)); }

private:
    HANDLE thread_;
    std::uint32_t tid_;
};

// Closes a Toolhelp snapshot when it goes out of scope.
class Snapshot {
public:
    // The 0 is a process id that these snapshot kinds ignore: the snapshot covers the whole
    // system.
    explicit Snapshot(DWORD what) : handle_(CreateToolhelp32Snapshot(what, 0)) {}
    ~Snapshot() {
        if (Valid()) {
            CloseHandle(handle_);
        }
    }
    Snapshot(const Snapshot&) = delete;
    Snapshot& operator=(const Snapshot&) = delete;

    // A failed snapshot is INVALID_HANDLE_VALUE, not null, so a null test would miss it.
    bool Valid() const { return handle_ != INVALID_HANDLE_VALUE; }
    HANDLE Get() const { return handle_; }

private:
    HANDLE handle_;
};

// Each part is queried separately, and one that fails leaves its default. A window that vanishes
// midway therefore still gives an entry, with owner pid 0 if the owner could not be read.
WindowEntry EntryOf(HWND window) {
    WindowEntry entry;
    entry.handle = reinterpret_cast<WindowHandle>(window);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    entry.ownerPid = owner;
    wchar_t title[512] = {};
    // Titles longer than 511 characters are cut to fit. A zero length means no title or a failure,
    // and both leave the title as it was.
    const int length = GetWindowTextW(window, title, static_cast<int>(std::size(title)));
    if (length > 0) {
        entry.title = win32::FromWide(std::wstring_view(title, static_cast<std::size_t>(length)),
                                      win32::kShiftJisCodePage);
    }
    RECT rect{};
    if (GetWindowRect(window, &rect)) {
        entry.rect = Rect{rect.left, rect.top, rect.right, rect.bottom};
    }
    return entry;
}

// EnumWindows hands back the address of the caller's vector as `context`; returning TRUE keeps the
// enumeration going.
BOOL CALLBACK CollectWindow(HWND window, LPARAM context) {
    reinterpret_cast<std::vector<WindowEntry>*>(context)->push_back(EntryOf(window));
    return TRUE;
}

class Win32GameHost final : public GameHost {
public:
    std::vector<ProcessEntry> ListProcesses() override {
        std::vector<ProcessEntry> processes;
        Snapshot snapshot(TH32CS_SNAPPROCESS);
        if (!snapshot.Valid()) {
            return processes;
        }
        PROCESSENTRY32W entry{};
        // Toolhelp checks this size, and the first call fails if it is not set.
        entry.dwSize = sizeof(entry);
        for (BOOL more = Process32FirstW(snapshot.Get(), &entry); more;
             more = Process32NextW(snapshot.Get(), &entry)) {
            processes.push_back({entry.th32ProcessID, win32::FromWide(entry.szExeFile, win32::kShiftJisCodePage),
                                 entry.cntThreads});
        }
        return processes;
    }

    std::vector<std::uint32_t> ListThreads(std::uint32_t pid) override {
        std::vector<std::uint32_t> threads;
        Snapshot snapshot(TH32CS_SNAPTHREAD);
        if (!snapshot.Valid()) {
            return threads;
        }
        THREADENTRY32 entry{};
        entry.dwSize = sizeof(entry);
        for (BOOL more = Thread32First(snapshot.Get(), &entry); more;
             more = Thread32Next(snapshot.Get(), &entry)) {
            // The snapshot holds the threads of all processes, so the owner is compared here.
            if (entry.th32OwnerProcessID == pid) {
                threads.push_back(entry.th32ThreadID);
            }
        }
        return threads;
    }

    std::vector<WindowEntry> ListTopLevelWindows() override {
        std::vector<WindowEntry> windows;
        // The callback runs inside this call, so passing the address of a local vector is enough.
        EnumWindows(CollectWindow, reinterpret_cast<LPARAM>(&windows));
        return windows;
    }

    // Only a top-level window: a child window's owner and title are not the game's window's.
    std::optional<WindowEntry> DescribeWindow(WindowHandle window) override {
        // GA_PARENT gives the real parent, which for a top-level window is the desktop. GetParent
        // could return the owner instead and would reject owned top-level windows.
        if (!IsWindow(WindowOf(window)) || GetAncestor(WindowOf(window), GA_PARENT) != GetDesktopWindow()) {
            return std::nullopt;
        }
        return EntryOf(WindowOf(window));
    }

    std::unique_ptr<ProcessHandle> OpenProcess(std::uint32_t pid) override {
        // Writing needs both VM_WRITE and VM_OPERATION; the limited query right serves the name,
        // the exit code and the priority class. If one right is refused, the whole open fails.
        HANDLE process = ::OpenProcess(PROCESS_VM_READ | PROCESS_VM_WRITE | PROCESS_VM_OPERATION |
                                           PROCESS_QUERY_LIMITED_INFORMATION,
                                       FALSE, pid);
        if (process == nullptr) {
            return nullptr;
        }
        return std::make_unique<Win32ProcessHandle>(process, pid);
    }

    std::unique_ptr<ThreadHandle> OpenThread(std::uint32_t pid, std::uint32_t tid) override {
        HANDLE thread =
            ::OpenThread(THREAD_SUSPEND_RESUME | THREAD_QUERY_LIMITED_INFORMATION, FALSE, tid);
        if (thread == nullptr) {
            return nullptr;
        }
        // A thread id can be reused after the listing, so the owner is compared once the thread is
        // open: from then on the handle keeps the id from changing hands.
        if (GetProcessIdOfThread(thread) != pid) {
            CloseHandle(thread);
            return nullptr;
        }
        return std::make_unique<Win32ThreadHandle>(thread, tid);
    }

    std::optional<WindowGeometry> GetWindowGeometry(WindowHandle window) override {
        return GeometryOf(WindowOf(window));
    }

    // Moves the outer window rectangle, not the client area. SWP_NOSIZE makes the two zeros after
    // the position meaningless, and SWP_NOSENDCHANGING keeps the window from being asked first, so
    // it cannot adjust the position.
    bool MoveWindowTo(WindowHandle window, std::int32_t left, std::int32_t top) override {
        return IsWindow(WindowOf(window)) &&
               SetWindowPos(WindowOf(window), nullptr, left, top, 0, 0,
                            SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER | SWP_NOSENDCHANGING);
    }

    // The size is that of the whole window, borders included. SWP_NOZORDER is absent, so HWND_TOP
    // takes effect and the window rises to the top without being activated.
    bool ResizeWindow(WindowHandle window, std::int32_t width, std::int32_t height) override {
        return IsWindow(WindowOf(window)) &&
               SetWindowPos(WindowOf(window), HWND_TOP, 0, 0, width, height,
                            SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
    }

    std::optional<ScreenImage> CaptureClientArea(WindowHandle window) override {
        // Geometry and capture share one DPI context; measured under another, the rectangle could
        // name different pixels than the blit copies.
        return WithPerMonitorDpi([&]() -> std::optional<ScreenImage> {
            const std::optional<WindowGeometry> geometry = GeometryOf(WindowOf(window));
            if (!geometry) return std::nullopt;
            return CaptureScreenArea(geometry->client);
        });
    }

    std::optional<PriorityClass> GetOwnPriorityClass() override {
        // GetCurrentProcess returns a pseudo-handle, which needs no closing.
        return PriorityClassOf(::GetPriorityClass(GetCurrentProcess()));
    }

    void SetOwnPriority(PriorityClass process, ThreadPriority thread) override {
        ::SetPriorityClass(GetCurrentProcess(), PriorityClassValueOf(process));
        // Affects the calling thread alone, so this must be called on the thread that is to be
        // raised. Neither result is reported.
        SetThreadPriority(GetCurrentThread(), ThreadPriorityValueOf(thread));
    }
};

}  // namespace

std::unique_ptr<GameHost> CreateSystemGameHost() { return std::make_unique<Win32GameHost>(); }

}  // namespace platform
