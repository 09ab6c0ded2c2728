// The Windows tool as a player sees it: the tool proper beside the Windows
// stand-in game, on a real (under Wine: virtual) display. The settings file
// opens every window and selects the hack MonsterPlus; the stand-in holds a
// hero on a dungeon floor with a weapon and a shield, for the windows to show.
// Checks that the windows appear and are painted, that the tool freezes the
// stand-in's threads during its ticks, saves a screenshot of each window, and
// ends it by closing its main window, as a player would. Then starts the
// tool as a player does (the launcher, which starts the tool proper) and
// kills the tool proper in a tick, again and again: the stand-in must run
// again each time within a second.
//
// Layout of the build folder: this program and the stand-in in tests/, the
// tool at the top. The tool runs from a fresh copy in e2e-run/ with the
// synthetic data file beside it (never the game's own data); the screenshots
// go to screenshots/, one PNG per window. Exit code 0 when every check held.

#include <windows.h>
#include <tlhelp32.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "game/data/game_data_resource.h"
#include "game/records/chara_record.h"
#include "game/records/fixed_records.h"
#include "game/records/item_record.h"
#include "game/records/obj_record.h"
#include "game/records/obj_table.h"
#include "game/util/png_writer.h"
#include "menu/hack_menu_listing.h"
#include "platform/clock.h"
#include "platform/game_host.h"
#include "platform/paths.h"
#include "settings/ini_file.h"
#include "settings/window_sections.h"
#include "support/standin/standin_layout.h"
#include "support/standin/standin_process.h"
#include "support/synthetic_resource.h"

using namespace game;

namespace {

namespace fs = std::filesystem;

constexpr std::wstring_view kMainWindowClass = L"VeyraTools";
constexpr DWORD kWindowTimeoutMs = 20000;
constexpr DWORD kPaintTimeoutMs = 5000;
constexpr DWORD kExitTimeoutMs = 10000;
// Some twenty of the tool's 100 ms ticks, of which some may be too short to
// be seen on a busy machine.
constexpr DWORD kWatchMs = 2000;
constexpr int kLeastFrozenTicks = 5;
// Long enough to see the stand-in count, and that nothing holds it.
constexpr DWORD kCheckMs = 300;
// The tool, started as a player starts it, is killed this many times in a
// tick; each time the stand-in must run again within the limit.
constexpr int kKilledTicks = 20;
constexpr double kRunAgainLimitMs = 1000;

// The hack the settings file selects: saved as the hack played last, by its
// menu entry and name, and selected again at start-up.
constexpr std::string_view kSelectedHack = "MonsterPlus";

constexpr int MenuIndexOf(std::string_view hackName) {
    for (const menu_listing::Row& row : menu_listing::kOrdinaryDay) {
        if (row.kind == menu_listing::Leaf && row.caption == hackName) return row.index;
    }
    return -1;
}
constexpr int kSelectedHackIndex = MenuIndexOf(kSelectedHack);
static_assert(kSelectedHackIndex >= 0, "the selected hack is an entry of the menu");

const std::string kLastHackLine = "LastHack=" + std::to_string(kSelectedHackIndex);
const std::string kLastHackNameLine = "LastHackName=" + std::string(kSelectedHack);
const std::string kSelectLastHackKeys = kLastHackLine + "\n" + kLastHackNameLine + "\nSelectLastHack=1\n";

// Whether a window that the settings file opens is seen by the player.
enum class Seen { kShown, kHidden };

// A window of the tool as the settings file opens it: placed apart from the
// others and from the stand-in's window, so that each screenshot holds its
// window alone, with further keys of its section ("Key=value" lines).
struct RunWindow {
    std::wstring_view className;
    std::string_view section;
    std::string_view name;  // in the run's messages
    POINT place;
    std::string_view keys;
    Seen seen;
    std::string_view screenshot;  // in screenshots/
};

const RunWindow kRunWindows[] = {
    {kMainWindowClass, settings::kSectionMain, "main window", {380, 20}, "", Seen::kShown, "main-window.png"},
    {L"VeyraHack", settings::kSectionHack, "hack window", {380, 80}, kSelectLastHackKeys, Seen::kShown,
     "hack-window.png"},
    // MonsterPlus has nothing to tell in it: it stays hidden although the
    // file asks for it.
    {L"VeyraHackSubWindow", settings::kSectionHackSub, "hack information window", {380, 560}, "", Seen::kHidden, ""},
    {L"VeyraTime", settings::kSectionTime, "time window", {380, 140},
     "PrintAllTurn=1\nPrintFloorTurn=1\nPrintKilledMonster=1\n", Seen::kShown, "time-window.png"},
    {L"VeyraWS", settings::kSectionWs, "equipment window", {380, 200}, "", Seen::kShown, "equipment-window.png"},
    {L"VeyraMonster", settings::kSectionMonster, "monster window", {380, 280}, "", Seen::kShown,
     "monster-window.png"},
    {L"VeyraLapTime", settings::kSectionLapTime, "lap-time window", {380, 340}, "PrintFloor=3,5,10\n",
     Seen::kShown, "lap-time-window.png"},
};

// The settings file of the run: every window of kRunWindows shown at its place.
std::string RunSettings() {
    std::string text;
    for (const RunWindow& window : kRunWindows) {
        text += "[" + std::string(window.section) + "]\nShow=1\nWindowLeft=" + std::to_string(window.place.x) +
                "\nWindowTop=" + std::to_string(window.place.y) + "\n" + std::string(window.keys);
    }
    return text;
}

// What the stand-in holds for the windows to show: a hero on floor 3 of
// dungeon 11 (where the synthetic data file puts monsters the monster window
// lists, and MonsterPlus does not play), the run's clock and counters, and a
// weapon and a shield with seals.
constexpr std::uint8_t kSceneDungeon = 11;
constexpr std::uint16_t kSceneFloor = 3;
constexpr std::uint32_t kScenePlayTime = (1 * 3600 + 23 * 60 + 45) * 60;  // 60 a second

struct SceneItem {
    std::uint32_t record;
    std::size_t equipSlot;  // 0 the weapon, 1 the shield
    std::uint16_t kind;
    std::string_view name;  // Shift-JIS
    std::int32_t number;
    std::array<std::uint8_t, 3> seals;  // 0: an empty slot
};
constexpr SceneItem kSceneEquipment[] = {
    {300, 0, 1, "\x83\x4A\x83\x5E\x83\x69", 3, {3, 4, 7}},    // カタナ+3 [会三竜]
    {301, 1, 44, "\x94\xE7\x82\xCC\x8F\x82", 2, {11, 0, 0}},  // 皮の盾+2 [金]
};

class Checks {
public:
    // Prints the check's line; answers whether it held.
    bool Expect(bool held, const std::string& what) {
        std::printf("%s %s\n", held ? "ok  " : "FAIL", what.c_str());
        std::fflush(stdout);
        ++(held ? passed_ : failed_);
        return held;
    }
    // The last line and the exit code.
    int Finish() const {
        std::printf("end-to-end run: %d checks passed, %d failed\n", passed_, failed_);
        return failed_ == 0 ? 0 : 1;
    }

private:
    int passed_ = 0;
    int failed_ = 0;
};

// The tool proper, started by this program; ended by force only when it
// outlives the test.
class ToolProcess {
public:
    ~ToolProcess() {
        if (process_ != nullptr) {
            if (WaitForSingleObject(process_, 0) == WAIT_TIMEOUT) TerminateProcess(process_, 99);
            CloseHandle(process_);
        }
    }

    // With the argument "main" the tool proper, without one the launcher.
    bool Start(const fs::path& exe, std::wstring_view argument = L"main") {
        std::wstring commandLine = L"\"" + exe.wstring() + L"\"";
        if (!argument.empty()) commandLine += L" " + std::wstring(argument);
        const std::wstring folder = exe.parent_path().wstring();
        STARTUPINFOW startup{};
        startup.cb = sizeof(startup);
        PROCESS_INFORMATION info{};
        if (!CreateProcessW(exe.wstring().c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                            folder.c_str(), &startup, &info)) {
            return false;
        }
        CloseHandle(info.hThread);
        process_ = info.hProcess;
        pid_ = info.dwProcessId;
        return true;
    }

    DWORD Pid() const { return pid_; }

    // The exit code; nothing when it still runs after `timeoutMs`.
    std::optional<DWORD> WaitForExit(DWORD timeoutMs) {
        if (WaitForSingleObject(process_, timeoutMs) != WAIT_OBJECT_0) return std::nullopt;
        DWORD code = 0;
        GetExitCodeProcess(process_, &code);
        return code;
    }

private:
    HANDLE process_ = nullptr;
    DWORD pid_ = 0;
};

struct ToolWindow {
    HWND handle = nullptr;
    std::wstring className;
    RECT rect{};
};

BOOL CALLBACK CollectWindow(HWND window, LPARAM parameter) {
    auto& found = *reinterpret_cast<std::pair<DWORD, std::vector<ToolWindow>>*>(parameter);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner != found.first || !IsWindowVisible(window)) return TRUE;
    wchar_t className[64] = {};
    GetClassNameW(window, className, static_cast<int>(std::size(className)));
    ToolWindow entry{window, className, {}};
    GetWindowRect(window, &entry.rect);
    found.second.push_back(entry);
    return TRUE;
}

std::vector<ToolWindow> VisibleWindowsOf(DWORD pid) {
    std::pair<DWORD, std::vector<ToolWindow>> found{pid, {}};
    EnumWindows(CollectWindow, reinterpret_cast<LPARAM>(&found));
    return found.second;
}

std::optional<ToolWindow> VisibleWindowOf(DWORD pid, std::wstring_view className) {
    for (const ToolWindow& window : VisibleWindowsOf(pid)) {
        if (window.className == className) return window;
    }
    return std::nullopt;
}

std::optional<ToolWindow> WaitForWindow(DWORD pid, std::wstring_view className) {
    const std::uint64_t deadline = platform::MonotonicMs() + kWindowTimeoutMs;
    while (platform::MonotonicMs() < deadline) {
        if (std::optional<ToolWindow> window = VisibleWindowOf(pid, className)) return window;
        platform::SleepMs(50);
    }
    return std::nullopt;
}

// The window's client area on the screen, as far as it is on the screen.
RECT ClientOnScreen(HWND window) {
    RECT rect{};
    GetClientRect(window, &rect);
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&rect), 2);
    const RECT screen{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    IntersectRect(&rect, &rect, &screen);
    return rect;
}

// The classes of the tool's other visible windows that cover part of `rect`.
std::wstring Overlapping(DWORD pid, HWND self, const RECT& rect) {
    std::wstring classes;
    for (const ToolWindow& other : VisibleWindowsOf(pid)) {
        RECT common;
        if (other.handle == self || !IntersectRect(&common, &rect, &other.rect)) continue;
        classes += (classes.empty() ? L"" : L", ") + other.className;
    }
    return classes;
}

// Pixels of a rectangle of the screen, as GDI's 32-bit bitmaps hold them.
struct Capture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bgrx;

    std::uint32_t At(std::size_t index) const {
        const std::uint8_t* p = &bgrx[index * 4];
        return p[0] | (p[1] << 8) | (p[2] << 16);
    }
};

Capture CaptureScreen(const RECT& rect) {
    Capture capture;
    capture.width = rect.right - rect.left;
    capture.height = rect.bottom - rect.top;
    if (capture.width <= 0 || capture.height <= 0) return {};
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = capture.width;
    info.bmiHeader.biHeight = -capture.height;  // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap != nullptr) {
        HGDIOBJ old = SelectObject(memory, bitmap);
        if (BitBlt(memory, 0, 0, capture.width, capture.height, screen, rect.left, rect.top,
                   SRCCOPY | CAPTUREBLT)) {
            GdiFlush();
            const auto* bytes = static_cast<const std::uint8_t*>(bits);
            capture.bgrx.assign(bytes, bytes + static_cast<std::size_t>(capture.width) * capture.height * 4);
        }
        SelectObject(memory, old);
        DeleteObject(bitmap);
    }
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    if (capture.bgrx.empty()) return {};
    return capture;
}

// Painted: more than one colour, and not nearly all of one (the background).
struct ColourCount {
    std::size_t colours = 0;
    std::size_t pixels = 0;
    std::size_t background = 0;  // pixels of the commonest colour
};

ColourCount CountColours(const Capture& capture) {
    std::map<std::uint32_t, std::size_t> counts;
    const std::size_t pixels = capture.bgrx.size() / 4;
    for (std::size_t i = 0; i < pixels; ++i) ++counts[capture.At(i)];
    ColourCount result{counts.size(), pixels, 0};
    for (const auto& [colour, count] : counts) result.background = std::max(result.background, count);
    return result;
}

bool LooksPainted(const ColourCount& count) {
    return count.colours > 1 && count.background * 100 < count.pixels * 98;
}

// The window's client area once its paint has reached the screen, or as it
// is when that takes too long.
Capture WaitForPaint(HWND window) {
    Capture capture;
    const std::uint64_t deadline = platform::MonotonicMs() + kPaintTimeoutMs;
    while (true) {
        capture = CaptureScreen(ClientOnScreen(window));
        if (LooksPainted(CountColours(capture)) || platform::MonotonicMs() >= deadline) return capture;
        platform::SleepMs(100);
    }
}

using Counters = std::array<std::uint32_t, standin::kWorkerThreads>;

double NowMs() {
    static const double ticksPerMs = [] {
        LARGE_INTEGER frequency;
        QueryPerformanceFrequency(&frequency);
        return static_cast<double>(frequency.QuadPart) / 1000.0;
    }();
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return static_cast<double>(now.QuadPart) / ticksPerMs;
}

Counters ReadCounters(platform::ProcessHandle& game) {
    Counters counters{};
    game.Read(standin::kCounterBase, counters.data(), sizeof counters);
    return counters;
}

// One worker thread of the stand-in and the counter it drives.
struct Worker {
    HANDLE thread = nullptr;
    std::size_t counter = 0;
};

// The stand-in's worker threads, opened to read their suspend counts, which
// asking does not change.
class Workers {
public:
    Workers() = default;
    ~Workers() {
        for (const Worker& worker : workers_) CloseHandle(worker.thread);
    }
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;

    // Holds each of the stand-in's threads for a moment, again while that is
    // not yet plain, and sees which counter stands still whenever it is held
    // (one late step allowed, where a suspension took hold late; a running
    // worker counts some twenty); a thread that drives none (the main thread)
    // is left out. Runs before the tool starts: the threads are the
    // stand-in's, started by this program.
    void Find(platform::GameHost& host, std::uint32_t pid, platform::ProcessHandle& game) {
        constexpr DWORD kAccess = THREAD_QUERY_LIMITED_INFORMATION | THREAD_SUSPEND_RESUME | THREAD_GET_CONTEXT;
        constexpr int kRounds = 5;
        struct Candidate {
            HANDLE thread;
            std::vector<bool> still;  // by counter: (nearly) still every time the thread was held
        };
        std::vector<Candidate> candidates;
        for (const std::uint32_t tid : host.ListThreads(pid)) {
            if (HANDLE thread = OpenThread(kAccess, FALSE, tid)) {
                candidates.push_back(Candidate{thread, std::vector<bool>(standin::kWorkerThreads, true)});
            }
        }
        const auto stillCount = [](const Candidate& c) { return std::count(c.still.begin(), c.still.end(), true); };
        for (int round = 0; round < kRounds; ++round) {
            bool plain = true;
            for (Candidate& candidate : candidates) {
                if (stillCount(candidate) <= 1) continue;
                plain = false;
                SuspendThread(candidate.thread);
                // Answers once the thread has really stopped.
                CONTEXT context{};
                context.ContextFlags = CONTEXT_CONTROL;
                GetThreadContext(candidate.thread, &context);
                const Counters before = ReadCounters(game);
                platform::SleepMs(25);
                const Counters after = ReadCounters(game);
                ResumeThread(candidate.thread);
                for (std::size_t i = 0; i < before.size(); ++i) {
                    candidate.still[i] = candidate.still[i] && after[i] - before[i] <= 1;
                }
            }
            if (plain) break;
        }
        for (const Candidate& candidate : candidates) {
            const auto counter = std::find(candidate.still.begin(), candidate.still.end(), true);
            if (stillCount(candidate) == 1) {
                workers_.push_back(Worker{candidate.thread, static_cast<std::size_t>(counter - candidate.still.begin())});
            } else {
                CloseHandle(candidate.thread);
            }
        }
    }

    // One worker for each counter.
    bool Complete() const {
        std::vector<bool> found(standin::kWorkerThreads, false);
        for (const Worker& worker : workers_) found[worker.counter] = true;
        return workers_.size() == found.size() && std::find(found.begin(), found.end(), false) == found.end();
    }

    const std::vector<Worker>& All() const { return workers_; }

    // True while something holds the thread suspended.
    bool Held(const Worker& worker) const {
        ULONG count = 0;
        return query_ != nullptr && query_(worker.thread, kThreadSuspendCount, &count, sizeof count, nullptr) == 0 &&
               count > 0;
    }
    bool AnyHeld() const {
        return std::any_of(workers_.begin(), workers_.end(), [&](const Worker& worker) { return Held(worker); });
    }

private:
    using QueryThread = LONG(WINAPI*)(HANDLE, int, PVOID, ULONG, PULONG);
    static constexpr int kThreadSuspendCount = 35;

    std::vector<Worker> workers_;
    QueryThread query_ = reinterpret_cast<QueryThread>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "NtQueryInformationThread")));
};

// What the stand-in's workers did while watched.
struct FreezeWatch {
    int frozenTicks = 0;          // spells in which workers were held
    std::size_t workersHeld = 0;  // workers seen held at least once
    int heldRereads = 0;          // reads of a held worker's counter after its first in a spell
    int movedWhileHeld = 0;       // of those, reads that found it moved
    bool counted = false;         // every counter went on between spells
};

// Looks at the workers for `durationMs`. In a spell in which workers are
// held, the counters are read over and over; a read counts for the workers
// found held both before and after it, and each of those must show the same
// count throughout the spell. A spell that never ends ends the watch.
FreezeWatch WatchFreezes(platform::ProcessHandle& game, const Workers& workers, DWORD durationMs) {
    const std::vector<Worker>& all = workers.All();
    const auto heldNow = [&] {
        std::vector<bool> held(all.size());
        for (std::size_t w = 0; w < all.size(); ++w) held[w] = workers.Held(all[w]);
        return held;
    };
    const auto none = [](const std::vector<bool>& held) { return std::find(held.begin(), held.end(), true) == held.end(); };

    FreezeWatch watch;
    const Counters first = ReadCounters(game);
    std::vector<bool> seen(all.size(), false);
    const double start = NowMs();
    while (NowMs() - start < durationMs) {
        std::vector<bool> before = heldNow();
        if (none(before)) continue;
        std::vector<std::optional<std::uint32_t>> heldAt(all.size());
        while (NowMs() - start < durationMs) {
            const Counters counters = ReadCounters(game);
            const std::vector<bool> after = heldNow();
            for (std::size_t w = 0; w < all.size(); ++w) {
                if (!before[w] || !after[w]) continue;
                const std::uint32_t count = counters[all[w].counter];
                if (heldAt[w]) {
                    ++watch.heldRereads;
                    watch.movedWhileHeld += *heldAt[w] != count ? 1 : 0;
                }
                heldAt[w] = count;
                seen[w] = true;
            }
            if (none(after)) break;
            before = after;
        }
        const bool read = std::any_of(heldAt.begin(), heldAt.end(), [](const auto& at) { return at.has_value(); });
        watch.frozenTicks += read ? 1 : 0;
    }
    const Counters last = ReadCounters(game);
    watch.workersHeld = static_cast<std::size_t>(std::count(seen.begin(), seen.end(), true));
    watch.counted = true;
    for (std::size_t i = 0; i < last.size(); ++i) watch.counted = watch.counted && last[i] != first[i];
    return watch;
}

// Until the tool's first tick holds a worker: it attaches once it has read
// its data and selected its hack, which takes a while on a busy machine. A
// freeze lasts well under a millisecond, so the workers are looked at
// without a pause.
// Answers the wait in ms, or nothing when no tick came.
std::optional<std::uint64_t> WaitForFirstFreeze(const Workers& workers) {
    const std::uint64_t start = platform::MonotonicMs();
    for (std::uint64_t now = start; now < start + kWindowTimeoutMs; now = platform::MonotonicMs()) {
        if (workers.AnyHeld()) return now - start;
    }
    return std::nullopt;
}

std::string Describe(const FreezeWatch& watch) {
    return std::to_string(watch.frozenTicks) + " frozen ticks, " + std::to_string(watch.workersHeld) +
           " workers seen held, " + std::to_string(watch.movedWhileHeld) + " of " +
           std::to_string(watch.heldRereads) + " rereads while held moved, counters " +
           (watch.counted ? "advanced" : "stood still") + " in between";
}

// The process that `parent` started, once it runs.
std::optional<DWORD> ChildOf(DWORD parent) {
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE) return std::nullopt;
    std::optional<DWORD> child;
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof(entry);
    for (BOOL more = Process32FirstW(snapshot, &entry); more && !child; more = Process32NextW(snapshot, &entry)) {
        if (entry.th32ParentProcessID == parent && entry.th32ProcessID != parent) child = entry.th32ProcessID;
    }
    CloseHandle(snapshot);
    return child;
}

// A thread held, really stopped, while this lives.
class HeldThread {
public:
    explicit HeldThread(DWORD tid) : thread_(OpenThread(THREAD_SUSPEND_RESUME | THREAD_GET_CONTEXT, FALSE, tid)) {
        if (thread_ == nullptr) return;
        if (SuspendThread(thread_) == static_cast<DWORD>(-1)) {
            CloseHandle(thread_);
            thread_ = nullptr;
            return;
        }
        // Answers once the thread has really stopped.
        CONTEXT context{};
        context.ContextFlags = CONTEXT_CONTROL;
        GetThreadContext(thread_, &context);
    }
    ~HeldThread() {
        if (thread_ == nullptr) return;
        ResumeThread(thread_);
        CloseHandle(thread_);
    }
    HeldThread(const HeldThread&) = delete;
    HeldThread& operator=(const HeldThread&) = delete;

    bool Held() const { return thread_ != nullptr; }

private:
    HANDLE thread_;
};

// One start of the tool as a player starts it (the launcher, which starts
// the tool proper), whose tool proper is killed in a tick: held while the
// stand-in's workers are held (its GUI thread, which runs the ticks, held),
// then ended.
struct KilledTick {
    bool killedInTick = false;
    std::string failure;  // why it was not
    double runningAgainMs = 0;  // from the kill until no worker is held
    bool launcherEnded = false;
};

std::string Utf8(const std::wstring& text);

KilledTick KillToolInTick(const fs::path& exe, platform::ProcessHandle& game, const Workers& workers) {
    KilledTick result;
    ToolProcess launcher;
    if (!launcher.Start(exe, L"")) {
        result.failure = "the launcher did not start";
        return result;
    }
    const std::uint64_t deadline = platform::MonotonicMs() + kWindowTimeoutMs;
    std::optional<DWORD> toolPid;
    while (!(toolPid = ChildOf(launcher.Pid())) && platform::MonotonicMs() < deadline) platform::SleepMs(10);
    HANDLE tool = toolPid ? OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION,
                                        FALSE, *toolPid)
                          : nullptr;
    if (tool == nullptr) {
        result.failure = "no tool proper seen";
        return result;
    }
    double killedAt = 0;
    DWORD guiThread = 0;
    while (!result.killedInTick && platform::MonotonicMs() < deadline && WaitForSingleObject(tool, 0) == WAIT_TIMEOUT) {
        if (guiThread == 0) {
            const std::optional<ToolWindow> main = VisibleWindowOf(*toolPid, kMainWindowClass);
            if (main) guiThread = GetWindowThreadProcessId(main->handle, nullptr);
            continue;
        }
        if (!workers.AnyHeld()) continue;
        const HeldThread held(guiThread);
        // The tick may have ended before the tool was held.
        if (!held.Held() || !workers.AnyHeld()) continue;
        killedAt = NowMs();
        result.killedInTick = TerminateProcess(tool, 99) != 0;
    }
    if (!result.killedInTick) {
        DWORD code = 0;
        result.failure = WaitForSingleObject(tool, 0) == WAIT_OBJECT_0 && GetExitCodeProcess(tool, &code)
                             ? "the tool proper ended by itself with exit code " + std::to_string(code)
                             : "no tick seen in time; its windows:";
        for (const ToolWindow& window : VisibleWindowsOf(*toolPid)) result.failure += " " + Utf8(window.className);
        TerminateProcess(tool, 99);
    }
    WaitForSingleObject(tool, kExitTimeoutMs);
    CloseHandle(tool);
    if (result.killedInTick) {
        // Running again: no worker held, and every counter moved on.
        const Counters atKill = ReadCounters(game);
        const auto running = [&] {
            const Counters now = ReadCounters(game);
            for (const Worker& worker : workers.All()) {
                if (workers.Held(worker) || now[worker.counter] == atKill[worker.counter]) return false;
            }
            return true;
        };
        while (!running() && NowMs() - killedAt < 2 * kRunAgainLimitMs) platform::SleepMs(1);
        result.runningAgainMs = NowMs() - killedAt;
        if (!running()) {
            result.failure = "the stand-in did not run again; held:";
            for (const Worker& worker : workers.All()) result.failure += workers.Held(worker) ? " yes" : " no";
        }
    }
    result.launcherEnded = launcher.WaitForExit(kExitTimeoutMs).has_value();
    return result;
}

// The windows' font "ＭＳ ゴシック" (in UTF-16), made as the tool's windows make
// it: the family the system picks, and whether that draws Japanese text.
struct WindowFont {
    std::wstring face;
    bool japanese = false;
};

WindowFont ResolveWindowFont() {
    constexpr wchar_t kFace[] = L"\uFF2D\uFF33 \u30B4\u30B7\u30C3\u30AF";
    constexpr wchar_t kJapanese[] = L"\u8B92\u30B4\u3042";  // a kanji, katakana, hiragana
    WindowFont result;
    HDC dc = CreateCompatibleDC(nullptr);
    HFONT font = CreateFontW(14, 0, 0, 0, 0, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                             CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY, FIXED_PITCH | FF_MODERN, kFace);
    if (dc != nullptr && font != nullptr) {
        HGDIOBJ old = SelectObject(dc, font);
        // The family of the font file itself; the face name would be the alias asked for.
        std::vector<std::uint8_t> metrics(GetOutlineTextMetricsW(dc, 0, nullptr));
        if (!metrics.empty()) {
            auto* outline = reinterpret_cast<OUTLINETEXTMETRICW*>(metrics.data());
            GetOutlineTextMetricsW(dc, static_cast<UINT>(metrics.size()), outline);
            result.face = reinterpret_cast<const wchar_t*>(metrics.data() +
                                                            reinterpret_cast<std::uintptr_t>(outline->otmpFamilyName));
        }
        WORD glyphs[std::size(kJapanese) - 1] = {};
        result.japanese = GetGlyphIndicesW(dc, kJapanese, static_cast<int>(std::size(glyphs)), glyphs,
                                           GGI_MARK_NONEXISTING_GLYPHS) == std::size(glyphs) &&
                          std::find(std::begin(glyphs), std::end(glyphs), 0xFFFF) == std::end(glyphs);
        SelectObject(dc, old);
    }
    if (font != nullptr) DeleteObject(font);
    if (dc != nullptr) DeleteDC(dc);
    return result;
}

std::string Utf8(const std::wstring& text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                         nullptr, nullptr);
    std::string out(static_cast<std::size_t>(std::max(size, 0)), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), size, nullptr, nullptr);
    return out;
}

bool WriteFile(const fs::path& path, const void* bytes, std::size_t size) {
    std::ofstream file(path, std::ios::binary);
    file.write(static_cast<const char*>(bytes), static_cast<std::streamsize>(size));
    file.close();
    return !file.fail();
}

std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

// The tool, the synthetic data file and the run's settings file in a fresh folder.
bool PrepareRunFolder(const fs::path& tool, const fs::path& folder) {
    std::error_code error;
    fs::remove_all(folder, error);
    fs::create_directories(folder, error);
    if (error) return false;
    fs::copy_file(tool, folder / tool.filename(), error);
    if (error) return false;
    const std::vector<std::uint8_t>& data = sim::SyntheticResource();
    const std::string ini = RunSettings();
    return WriteFile(folder / GameDataResource::kFileName, data.data(), data.size()) &&
           WriteFile(folder / settings::kSettingsFileName, ini.data(), ini.size());
}

// Whether the text holds the line (a CR at its end aside).
bool HasLine(const std::string& text, const std::string& line) {
    for (std::size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) {
        const std::size_t end = at + line.size();
        const bool starts = at == 0 || text[at - 1] == '\n';
        const bool ends = end == text.size() || text[end] == '\r' || text[end] == '\n';
        if (starts && ends) return true;
    }
    return false;
}

// Puts the scene into the stand-in's object table and work area, through
// the game's own record fields.
bool PutScene(platform::ProcessHandle& standIn) {
    const GameAddress table(standin::kRootAddress + GameRoot::kObjTableOffset);
    std::vector<std::uint8_t> bytes(ObjTableLayout::kSize);
    if (!standIn.Read(table.Value(), bytes.data(), bytes.size())) return false;
    const auto record = [&bytes](std::uint32_t index) { return ObjView(bytes.data() + index * ObjTable::kRecordSize); };

    const ObjView dungeon = record(ObjTable::kDungeonStateRecord);
    dungeon.Set(ObjRecord::kTypeWord, ObjType::kDungeonState);
    dungeon.Set(DungeonStateRecord::kDungeonType, kSceneDungeon);
    dungeon.Set(DungeonStateRecord::kCurrentFloor, kSceneFloor);
    dungeon.Set(DungeonStateRecord::kFloorIndex, kSceneFloor);

    const RecordView<ObjTableLayout, std::uint8_t> work(bytes.data());
    work.Set(GameWorkArea::kPlayTime, kScenePlayTime);
    work.Set(GameWorkArea::kTotalTurns, 345);
    work.Set(GameWorkArea::kFloorTurns, 67);
    work.Set(GameWorkArea::kKilledCount, 12);

    const ObjView inventory = record(ObjTable::kHeroInventoryRecord);
    for (const SceneItem& row : kSceneEquipment) {
        const ObjView item = record(row.record);
        const GameAddress address = ObjRecordAddress(table, row.record);
        item.Set(ObjRecord::kTypeWord, ObjType::kItem);
        item.Set(ItemRecord::kKind, row.kind);
        item.Set(ItemRecord::kNumber, row.number);
        std::copy(row.name.begin(), row.name.end(), item[ItemRecord::kOwnNameText].begin());
        item.Set(ItemRecord::kNameTextAddress, (address + ItemRecord::kOwnNameText.Offset()).Value());
        std::copy(row.seals.begin(), row.seals.end(), item[ItemRecord::kSealIds].begin());
        item.Set(ItemRecord::kSealCount, std::ranges::count_if(row.seals, [](std::uint8_t id) { return id != 0; }));
        item.Set(ItemRecord::kSealCapacity, static_cast<std::int64_t>(row.seals.size()));
        inventory.Set(HeroInventoryRecord::kEquipment[row.equipSlot], address.Value());
    }
    return standIn.Write(table.Value(), bytes.data(), bytes.size());
}

// Shoots each window of kRunWindows that the player sees into `folder` and
// checks that it is painted and clear of the others; checks that the others
// stay hidden.
void ShootWindows(Checks& checks, DWORD pid, const fs::path& folder) {
    for (const RunWindow& run : kRunWindows) {
        const std::string name(run.name);
        const std::optional<ToolWindow> window = VisibleWindowOf(pid, run.className);
        if (run.seen == Seen::kHidden) {
            checks.Expect(!window, name + " stays hidden");
            continue;
        }
        if (!checks.Expect(window.has_value(), name + " shown")) continue;
        const Capture capture = WaitForPaint(window->handle);
        const ColourCount colours = CountColours(capture);
        const std::wstring covering = Overlapping(pid, window->handle, ClientOnScreen(window->handle));
        checks.Expect(LooksPainted(colours) && covering.empty(),
                      name + " painted: " + std::to_string(colours.colours) + " colours, " +
                          std::to_string(colours.pixels - colours.background) + " of " +
                          std::to_string(colours.pixels) + " pixels off the background" +
                          (covering.empty() ? "" : ", but covered in part by " + Utf8(covering)));
        const fs::path file = folder / run.screenshot;
        const bool saved = !capture.bgrx.empty() &&
                           WritePngFile(file, PixelImage{capture.bgrx, capture.width, capture.height,
                                                         PixelFormat::kBgrx});
        checks.Expect(saved, name + " (" + std::to_string(capture.width) + "x" + std::to_string(capture.height) +
                                 ") saved as " + file.string());
    }
}

}  // namespace

int main() {
    Checks checks;
    const fs::path buildDir = platform::ExecutablePath().parent_path().parent_path();
    const fs::path runDir = buildDir / "e2e-run";
    const fs::path screenshots = buildDir / "screenshots";

    if (!checks.Expect(PrepareRunFolder(buildDir / "VeyraTools.exe", runDir),
                       "the tool, a synthetic VeyraData.dat and a VeyraTools.ini that opens the windows and selects " +
                           std::string(kSelectedHack) + " in " + runDir.string())) {
        return checks.Finish();
    }
    std::error_code error;
    fs::remove_all(screenshots, error);
    fs::create_directories(screenshots, error);
    const WindowFont font = ResolveWindowFont();
    checks.Expect(font.japanese, "the windows' font draws Japanese text (family " + Utf8(font.face) + ")");

    auto host = platform::CreateSystemGameHost();
    standin::StandInProcess standIn;
    const std::string standInError = standIn.Start(*host);
    if (!checks.Expect(standInError.empty(), "stand-in game running " + standInError)) return checks.Finish();
    checks.Expect(PutScene(standIn.Process()),
                  "stand-in holds a hero on floor " + std::to_string(kSceneFloor) + " of dungeon " +
                      std::to_string(kSceneDungeon) + " with a weapon and a shield");
    Workers workers;
    workers.Find(*host, standIn.Pid(), standIn.Process());
    const FreezeWatch alone = WatchFreezes(standIn.Process(), workers, kCheckMs);
    checks.Expect(workers.Complete() && alone.frozenTicks == 0 && alone.counted,
                  "stand-in's " + std::to_string(workers.All().size()) +
                      " workers found, running unfrozen before the tool starts: " + Describe(alone));

    ToolProcess tool;
    if (!checks.Expect(tool.Start(runDir / "VeyraTools.exe"), "tool proper started")) return checks.Finish();
    const std::optional<ToolWindow> main = WaitForWindow(tool.Pid(), kMainWindowClass);
    if (!checks.Expect(main.has_value(), "main window shown")) return checks.Finish();

    const std::optional<std::uint64_t> firstTick = WaitForFirstFreeze(workers);
    checks.Expect(firstTick.has_value(),
                  "the tool's first tick holds the stand-in" +
                      (firstTick ? ", " + std::to_string(*firstTick) + " ms after its main window showed" : ""));
    const FreezeWatch attached = WatchFreezes(standIn.Process(), workers, kWatchMs);
    // A freeze lasts well under a millisecond: a counter may not be read twice
    // within one, so rereads are not required, only that none moved.
    checks.Expect(attached.frozenTicks >= kLeastFrozenTicks && attached.workersHeld == workers.All().size() &&
                      attached.movedWhileHeld == 0 && attached.counted,
                  "the tool attaches and freezes the stand-in during its ticks: " + Describe(attached));
    // By now every window has had its ticks and timers to show the scene.
    ShootWindows(checks, tool.Pid(), screenshots);

    PostMessageW(main->handle, WM_CLOSE, 0, 0);
    const std::optional<DWORD> exitCode = tool.WaitForExit(kExitTimeoutMs);
    checks.Expect(exitCode == DWORD{0},
                  "closing the main window ends the tool with exit code 0: " +
                      (exitCode ? "it ended with " + std::to_string(*exitCode) : std::string("it still runs")));
    const std::string ini = ReadFile(runDir / settings::kSettingsFileName);
    // "TopMost" is a key the run's file lacks.
    checks.Expect(HasLine(ini, "[" + std::string(settings::kSectionMain) + "]") &&
                      ini.find("TopMost=") != std::string::npos,
                  "the tool saved its settings on the way out");
    checks.Expect(HasLine(ini, kLastHackLine) && HasLine(ini, kLastHackNameLine),
                  "the saved settings keep " + std::string(kSelectedHack) + " as the hack played last");
    const FreezeWatch after = WatchFreezes(standIn.Process(), workers, kCheckMs);
    checks.Expect(after.frozenTicks == 0 && after.counted,
                  "stand-in runs on after the tool ended, no thread left frozen: " + Describe(after));
    // The tool as a player starts it, killed in a tick over and over.
    int killedInTick = 0;
    int launchersEnded = 0;
    double slowestMs = 0;
    std::string failure;
    for (int round = 0; round < kKilledTicks && failure.empty(); ++round) {
        const KilledTick killed = KillToolInTick(runDir / "VeyraTools.exe", standIn.Process(), workers);
        if (!killed.killedInTick || !killed.failure.empty()) {
            failure = std::string(" (then ") + (killed.killedInTick ? "killed, but " : "") + killed.failure +
                      (standIn.Process().HasExited() ? "; the stand-in had ended" : "") + ")";
            break;
        }
        ++killedInTick;
        launchersEnded += killed.launcherEnded ? 1 : 0;
        slowestMs = std::max(slowestMs, killed.runningAgainMs);
        if (killed.runningAgainMs >= kRunAgainLimitMs) break;
    }
    const FreezeWatch afterKills = WatchFreezes(standIn.Process(), workers, kCheckMs);
    checks.Expect(killedInTick == kKilledTicks && slowestMs < kRunAgainLimitMs && launchersEnded == kKilledTicks &&
                      afterKills.frozenTicks == 0 && afterKills.counted,
                  "the tool killed in a tick " + std::to_string(killedInTick) + " of " +
                      std::to_string(kKilledTicks) + " times" + failure + ", the launcher ending with it " +
                      std::to_string(launchersEnded) + " times: the stand-in ran again within " +
                      std::to_string(static_cast<int>(slowestMs)) + " ms at the slowest, then " +
                      Describe(afterKills));
    checks.Expect(standIn.QuitAndWait() == 0, "stand-in ended");
    return checks.Finish();
}
