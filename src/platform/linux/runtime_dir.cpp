/*
 * Picks the per-user folder for runtime files and turns free names into file names for it.
 */
#include "platform/linux/runtime_dir.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace platform::linux_impl {

std::optional<std::filesystem::path> UserRuntimeDirectory() {
    // An empty or relative value is passed over, and the folder in /tmp is used.
    if (const char* xdg = std::getenv("XDG_RUNTIME_DIR"); xdg != nullptr && *xdg == '/') {
        return std::filesystem::path(xdg);
    }
    const uid_t uid = ::getuid();
    const std::string dir = "/tmp/veyratools-" + std::to_string(uid);
    if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) {
        return std::nullopt;
    }
    struct stat st {};
    // lstat does not follow links, so a symbolic link fails S_ISDIR even when it leads to a
    // folder.
    if (::lstat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != uid) {
        return std::nullopt;
    }
    return std::filesystem::path(dir);
}

std::string SanitisedFileName(std::string_view name) {
    // "a.b" and "a b" both become "a_b", so distinct names can share one file.
    std::string out(name);
    for (char& c : out) {
        const bool keep = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                          c == '_' || c == '-';
        if (!keep) {
            c = '_';
        }
    }
    return out;
}

}  // namespace platform::linux_impl
