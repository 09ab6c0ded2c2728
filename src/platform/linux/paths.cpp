/*
 * Reads the /proc/self/exe link for the running program's path; empty on failure.
 */
#include "platform/paths.h"

#include <system_error>

namespace platform {

std::filesystem::path ExecutablePath() {
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/exe", error);
}

}  // namespace platform
