#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform::linux_impl {

// Per-user directory for lock files and sockets: $XDG_RUNTIME_DIR, else
// /tmp/veyratools-<uid> (created 0700; refused unless it is a real directory
// owned by the user). Nothing when no safe directory is available.
std::optional<std::filesystem::path> UserRuntimeDirectory();

// `name` reduced to [A-Za-z0-9_-]; any other byte becomes '_'.
std::string SanitisedFileName(std::string_view name);

}  // namespace platform::linux_impl
