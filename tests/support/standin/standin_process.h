#pragma once

// Starts a stand-in game for a test and ends it again.

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/child_process.h"
#include "platform/game_host.h"
#include "support/own_child_host.h"
#include "support/standin/standin_layout.h"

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
    // The host given to Start, showing this stand-in alone: hand this one to
    // the code under test.
    platform::GameHost& Host() { return *ownHost_; }
    // Open handle on the stand-in (for the test's own reads and writes).
    platform::ProcessHandle& Process() { return *process_; }

    using Counters = std::array<std::uint32_t, kWorkerThreads>;
    Counters ReadCounters();
    // Liveness of the workers, waited for with a deadline of a few seconds,
    // so that a loaded machine only makes them slower: true once every worker
    // has counted on; true once no worker has counted for a while.
    bool WaitUntilAllWorkersCount();
    bool WaitUntilWorkersStill();

    // Asks it to quit and waits; its exit code, or nothing when not running.
    std::optional<int> QuitAndWait();

private:
    std::filesystem::path copy_;
    std::string name_;
    std::unique_ptr<platform::ChildProcess> child_;
    std::unique_ptr<platform::ProcessHandle> process_;
    std::unique_ptr<support::OwnChildHost> ownHost_;
    std::uint32_t pid_ = 0;
};

}  // namespace standin
