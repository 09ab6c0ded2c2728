#pragma once

#include <filesystem>

namespace platform {

// Full path of the running executable.
std::filesystem::path ExecutablePath();

}  // namespace platform
