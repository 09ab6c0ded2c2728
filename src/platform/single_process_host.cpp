/*
 * Wraps another game host and lets through only what belongs to one process id. Lists are fetched
 * whole from the wrapped host and then filtered; calls that name a process compare its id first;
 * calls that act on a window look up its owner through DescribeWindow before they are forwarded.
 * CreateToolGameHost decides from the environment whether the wrapper is used at all.
 */
#include "platform/single_process_host.h"

#include <charconv>
#include <cstdlib>
#include <string_view>

namespace platform {

std::vector<ProcessEntry> SingleProcessHost::ListProcesses() {
    auto processes = host_.ListProcesses();
    std::erase_if(processes, [this](const ProcessEntry& entry) { return entry.pid != pid_; });
    return processes;
}

std::vector<std::uint32_t> SingleProcessHost::ListThreads(std::uint32_t pid) {
    return pid == pid_ ? host_.ListThreads(pid) : std::vector<std::uint32_t>{};
}

std::vector<WindowEntry> SingleProcessHost::ListTopLevelWindows() {
    auto windows = host_.ListTopLevelWindows();
    std::erase_if(windows, [this](const WindowEntry& window) { return window.ownerPid != pid_; });
    return windows;
}

std::optional<WindowEntry> SingleProcessHost::DescribeWindow(WindowHandle window) {
    // The owner is known only once the wrapped host has described the window, so the check follows
    // the call. A foreign window gives the same empty result as one the host does not describe.
    std::optional<WindowEntry> entry = host_.DescribeWindow(window);
    if (entry && entry->ownerPid != pid_) return std::nullopt;
    return entry;
}

std::unique_ptr<ProcessHandle> SingleProcessHost::OpenProcess(std::uint32_t pid) {
    return pid == pid_ ? host_.OpenProcess(pid) : nullptr;
}

std::unique_ptr<ThreadHandle> SingleProcessHost::OpenThread(std::uint32_t pid, std::uint32_t tid) {
    return pid == pid_ ? host_.OpenThread(pid, tid) : nullptr;
}

std::vector<std::optional<std::uint32_t>> SingleProcessHost::SuspendThreads(std::span<ThreadHandle* const> threads) {
    return host_.SuspendThreads(threads);
}

bool SingleProcessHost::IsOwnWindow(WindowHandle window) {
    return DescribeWindow(window).has_value();
}

std::optional<WindowGeometry> SingleProcessHost::GetWindowGeometry(WindowHandle window) {
    return IsOwnWindow(window) ? host_.GetWindowGeometry(window) : std::nullopt;
}

bool SingleProcessHost::MoveWindowTo(WindowHandle window, std::int32_t left, std::int32_t top) {
    return IsOwnWindow(window) && host_.MoveWindowTo(window, left, top);
}

bool SingleProcessHost::ResizeWindow(WindowHandle window, std::int32_t width, std::int32_t height) {
    return IsOwnWindow(window) && host_.ResizeWindow(window, width, height);
}

std::optional<ScreenImage> SingleProcessHost::CaptureClientArea(WindowHandle window) {
    return IsOwnWindow(window) ? host_.CaptureClientArea(window) : std::nullopt;
}

std::unique_ptr<GameHost> CreateToolGameHost() {
    const char* value = std::getenv(kGamePidVariable);
    if (value == nullptr) return CreateSystemGameHost();
    const std::string_view text(value);
    std::uint32_t pid = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), pid);
    // The whole value must be a decimal number that fits 32 bits: "412" gives 412, while "412x"
    // stops at the x and gives 0, as does "4294967296", which overflows.
    if (error != std::errc{} || end != text.data() + text.size()) pid = 0;
    return std::make_unique<SingleProcessHost>(CreateSystemGameHost(), pid);
}

}  // namespace platform
