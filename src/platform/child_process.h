#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class ChildProcess {
public:
    virtual ~ChildProcess() = default;
    // Blocks until the child has ended; returns its exit code.
    virtual int Wait() = 0;
};

// Starts `executable` (a full path, never searched) with `args`, in a new
// process group. Null when it cannot be started.
std::unique_ptr<ChildProcess> StartChildProcess(const std::filesystem::path& executable,
                                                const std::vector<std::string>& args);

}  // namespace platform

namespace platform {

// From now on, an interrupt or termination request to this process (Ctrl-C
// in a terminal) is passed on to the children it started, which run in
// process groups of their own; this process then ends with them. Nothing to do
// where such requests do not reach a windowed program.
void ForwardInterruptsToChildren();

}  // namespace platform
