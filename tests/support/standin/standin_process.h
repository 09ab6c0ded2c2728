#pragma once

// Starts a stand-in game for a test and ends it again.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/child_process.h"
#include "platform/game_host.h"

namespace standin {

class StandInProcess {
public:
    StandInProcess() = default;
    StandInProcess(const StandInProcess&) = delete;
    StandInProcess& operator=(const StandInProcess&) = delete;
    ~StandInProcess();

    // Starts a copy under a name of its own (so it is told apart from any
    // other stand-in running), finds it in the host's process list and waits
    // until it is ready. An empty text on success, else what went wrong.
    std::string Start(platform::GameHost& host);

    std::uint32_t Pid() const { return pid_; }
    const std::string& ExeName() const { return name_; }
    // Open handle on the stand-in (for the test's own reads and writes).
    platform::ProcessHandle& Process() { return *process_; }

    // Asks it to quit and waits; its exit code, or nothing when not running.
    std::optional<int> QuitAndWait();

private:
    std::filesystem::path copy_;
    std::string name_;
    std::unique_ptr<platform::ChildProcess> child_;
    std::unique_ptr<platform::ProcessHandle> process_;
    std::uint32_t pid_ = 0;
};

}  // namespace standin
