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
