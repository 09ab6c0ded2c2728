// Windows stand-in for the game: the memory layout of standin_layout.h, a few
// threads that keep counting, and a top-level window titled like the game.

#include <windows.h>
#include <tlhelp32.h>

#include <cstdint>

#include "standin_layout.h"

namespace {

volatile LONG* Word(std::uint32_t address) {
    return reinterpret_cast<volatile LONG*>(static_cast<std::uintptr_t>(address));
}

// The game holds its root pointer in its own image. The stand-in does the
// same: it is linked at a fixed base (see tests/CMakeLists.txt) and this
// zero-filled array runs from there past the highest fixed address. Memory
// allocated at those addresses at run time would not do: under Wine a 64-bit
// process has its heap and mapped files there before main starts.
constexpr std::uintptr_t kImageBase = 0x400000;
constexpr std::uintptr_t kAreaEnd = standin::kRootAddress + standin::kRootRegionSize;
unsigned char fixedArea[kAreaEnd - kImageBase];

bool InFixedArea(std::uint32_t address, std::uint32_t size) {
    const auto begin = reinterpret_cast<std::uintptr_t>(fixedArea);
    return address >= begin && address + size <= begin + sizeof(fixedArea);
}

// Leaves only the two regions of the layout reachable in the fixed area, as
// they would be in a game whose memory around them is not mapped. Only pages
// wholly inside the array are touched. (Wine reads another process's memory
// without regard to page protection, so there the gaps still read as zeros.)
void CloseGaps() {
    constexpr std::uintptr_t kPage = 0x1000;
    const auto begin = (reinterpret_cast<std::uintptr_t>(fixedArea) + kPage - 1) & ~(kPage - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(fixedArea) + sizeof(fixedArea)) & ~(kPage - 1);
    const std::uintptr_t gaps[3][2] = {
        {begin, standin::kControlRegion},
        {standin::kControlRegion + standin::kControlRegionSize, standin::kRootAddress},
        {kAreaEnd, end},
    };
    for (const auto& gap : gaps) {
        if (gap[0] < gap[1]) {
            DWORD old = 0;
            VirtualProtect(reinterpret_cast<void*>(gap[0]), gap[1] - gap[0], PAGE_NOACCESS, &old);
        }
    }
}

// Allocates a region at its fixed address, for an image that was not loaded
// at its base.
bool Allocate(std::uint32_t address, std::uint32_t size) {
    void* wanted = reinterpret_cast<void*>(static_cast<std::uintptr_t>(address));
    return VirtualAlloc(wanted, size, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE) == wanted;
}

DWORD WINAPI CountForever(LPVOID parameter) {
    const auto index = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(parameter));
    volatile LONG* counter = Word(standin::kCounterBase + 4 * index);
    for (;;) {
        InterlockedIncrement(counter);
        Sleep(1);
    }
}

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CLOSE) {
        InterlockedExchange(Word(standin::kQuitAddress), 1);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

HWND OpenWindow(HINSTANCE instance) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = L"QmdlxStandIn";
    if (RegisterClassW(&windowClass) == 0) {
        return nullptr;
    }
    HWND window = CreateWindowExW(0, windowClass.lpszClassName, L"迷宮探訪記 stand-in",
                                  WS_OVERLAPPEDWINDOW, 40, 30, 320, 240, nullptr, nullptr,
                                  instance, nullptr);
    if (window != nullptr) {
        ShowWindow(window, SW_SHOWNOACTIVATE);
    }
    return window;
}

// The process that started this one, opened to wait on; null when it cannot
// be found or has ended already.
HANDLE OpenStarter() {
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE) return nullptr;
    const DWORD self = GetCurrentProcessId();
    DWORD starter = 0;
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof(entry);
    for (BOOL more = Process32FirstW(snapshot, &entry); more && starter == 0; more = Process32NextW(snapshot, &entry)) {
        if (entry.th32ProcessID == self) starter = entry.th32ParentProcessID;
    }
    CloseHandle(snapshot);
    if (starter == 0 || starter == self) return nullptr;
    HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, starter);
    if (process != nullptr && WaitForSingleObject(process, 0) != WAIT_TIMEOUT) {
        CloseHandle(process);
        return nullptr;
    }
    return process;
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    using namespace standin;
    if (InFixedArea(kControlRegion, kControlRegionSize) &&
        InFixedArea(kRootAddress, kRootRegionSize)) {
        CloseGaps();
    } else if (!Allocate(kControlRegion, kControlRegionSize) ||
               !Allocate(kRootAddress, kRootRegionSize)) {
        return 2;
    }
    *Word(kRootPointerAddress) = static_cast<LONG>(kRootAddress);
    auto* hero = reinterpret_cast<std::uint8_t*>(
        static_cast<std::uintptr_t>(kRootAddress + kObjTableOffset));
    hero[0] = 2;    // a character
    hero[340] = 1;  // the hero

    for (int i = 0; i < kWorkerThreads; ++i) {
        HANDLE thread = CreateThread(nullptr, 0, CountForever,
                                     reinterpret_cast<LPVOID>(static_cast<std::uintptr_t>(i)), 0,
                                     nullptr);
        if (thread == nullptr) {
            return 3;
        }
        CloseHandle(thread);
    }
    if (OpenWindow(instance) == nullptr) {
        return 4;
    }
    *Word(kWorkerCountAddress) = kWorkerThreads;
    InterlockedExchange(Word(kReadyAddress), static_cast<LONG>(kReadyValue));

    // Runs as long as the test that started it, however long its rounds of
    // tool starts take; the fixed lifetime only where no starter is seen.
    HANDLE starter = OpenStarter();
    const ULONGLONG start = GetTickCount64();
    bool starterEnded = false;
    while (*Word(kQuitAddress) == 0 && !starterEnded && (starter != nullptr || GetTickCount64() - start < kLifetimeMs)) {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        const DWORD waited = MsgWaitForMultipleObjects(starter != nullptr ? 1 : 0, &starter, FALSE, 10, QS_ALLINPUT);
        starterEnded = starter != nullptr && waited == WAIT_OBJECT_0;
    }
    if (starter != nullptr) CloseHandle(starter);
    return 0;
}
