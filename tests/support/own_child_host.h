#pragma once

// A game host that shows one process only: a process the test started itself.
// Whatever else runs on the machine (a player's game, a stand-in of another
// test run) is neither listed nor opened, so a test never reads, writes or
// freezes it.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/game_host.h"

namespace support {

class OwnChildHost final : public platform::GameHost {
public:
    OwnChildHost(platform::GameHost& host, std::uint32_t pid) : host_(host), pid_(pid) {}

    std::vector<platform::ProcessEntry> ListProcesses() override {
        auto processes = host_.ListProcesses();
        std::erase_if(processes, [this](const platform::ProcessEntry& entry) { return entry.pid != pid_; });
        return processes;
    }

    std::vector<std::uint32_t> ListThreads(std::uint32_t pid) override {
        return pid == pid_ ? host_.ListThreads(pid) : std::vector<std::uint32_t>{};
    }

    std::vector<platform::WindowEntry> ListTopLevelWindows() override {
        auto windows = host_.ListTopLevelWindows();
        std::erase_if(windows, [this](const platform::WindowEntry& window) { return window.ownerPid != pid_; });
        return windows;
    }

    std::unique_ptr<platform::ProcessHandle> OpenProcess(std::uint32_t pid) override {
        return pid == pid_ ? host_.OpenProcess(pid) : nullptr;
    }

    std::unique_ptr<platform::ThreadHandle> OpenThread(std::uint32_t pid, std::uint32_t tid) override {
        return pid == pid_ ? host_.OpenThread(pid, tid) : nullptr;
    }

    // The threads are the wrapped host's, opened through OpenThread above.
    std::vector<std::optional<std::uint32_t>> SuspendThreads(std::span<platform::ThreadHandle* const> threads) override {
        return host_.SuspendThreads(threads);
    }

private:
    platform::GameHost& host_;
    std::uint32_t pid_;
};

}  // namespace support
