#pragma once

// A game host that shows one process only. Whatever else runs on the machine
// is neither listed nor opened, so the tool never reads, writes or freezes it.
// Tests use it for the processes they start; the tool proper uses it when the
// environment names the one process it may take for the game.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/game_host.h"

namespace platform {

class SingleProcessHost final : public GameHost {
public:
    SingleProcessHost(GameHost& host, std::uint32_t pid) : host_(host), pid_(pid) {}
    // Owns the host it shows the one process of.
    SingleProcessHost(std::unique_ptr<GameHost> host, std::uint32_t pid)
        : owned_(std::move(host)), host_(*owned_), pid_(pid) {}

    std::vector<ProcessEntry> ListProcesses() override;
    std::vector<std::uint32_t> ListThreads(std::uint32_t pid) override;
    std::vector<WindowEntry> ListTopLevelWindows() override;
    std::optional<WindowEntry> DescribeWindow(WindowHandle window) override;
    std::unique_ptr<ProcessHandle> OpenProcess(std::uint32_t pid) override;
    std::unique_ptr<ThreadHandle> OpenThread(std::uint32_t pid, std::uint32_t tid) override;
    // The threads are the wrapped host's, opened through OpenThread above.
    std::vector<std::optional<std::uint32_t>> SuspendThreads(std::span<ThreadHandle* const> threads) override;
    // Only the windows of the one process.
    std::optional<WindowGeometry> GetWindowGeometry(WindowHandle window) override;
    bool MoveWindowTo(WindowHandle window, std::int32_t left, std::int32_t top) override;
    bool ResizeWindow(WindowHandle window, std::int32_t width, std::int32_t height) override;
    std::optional<ScreenImage> CaptureClientArea(WindowHandle window) override;
    std::optional<PriorityClass> GetOwnPriorityClass() override { return host_.GetOwnPriorityClass(); }
    void SetOwnPriority(PriorityClass process, ThreadPriority thread) override { host_.SetOwnPriority(process, thread); }

private:
    bool IsOwnWindow(WindowHandle window);

    std::unique_ptr<GameHost> owned_;
    GameHost& host_;
    std::uint32_t pid_;
};

// The environment variable that limits the tool to one process id (0: none at
// all). Tests that run the tool itself set it, so the tool never meets a
// player's game or another test's stand-in.
inline constexpr char kGamePidVariable[] = "VEYRA_GAME_PID";

// The system's host, limited to the process that kGamePidVariable names when
// it is set (a value that is not a process id shows no process).
std::unique_ptr<GameHost> CreateToolGameHost();

}  // namespace platform
