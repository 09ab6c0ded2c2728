/*
 * Replaces a file's content or creates a file, and hands any failure back as text. A replacement
 * is written to a temporary file beside the target and renamed over it, so whoever opens the path
 * gets the old content or the new, not a mix. The order matters: write, flush, rename, then flush
 * the folder. The creating functions rely on O_EXCL instead and leave an existing file as it is.
 */
#include "platform/file_replace.h"

#include <errno.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

namespace platform {

namespace {

constexpr mode_t kPrivateMode = 0600;

std::string Problem(const char* what, int error) {
    return std::string(what) + ": " + std::strerror(error);
}

bool WriteAll(int fd, std::string_view content) {
    while (!content.empty()) {
        const ssize_t n = ::write(fd, content.data(), content.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        // write may take only a part: of 10 bytes with 4 accepted, the last 6 go into the next
        // round.
        content.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Best effort: some file systems cannot flush a folder.
void FlushFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

FileWriteResult ReplaceFileContent(const std::filesystem::path& path, std::string_view content) {
    mode_t mode = kPrivateMode;
    struct stat old{};
    // lstat looks at a link itself, not at its target, so a symbolic link keeps the private mode
    // and the rename puts a regular file in its place.
    if (::lstat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
        // Marked read-only by its owner (the mark, not who may write, so the
        // same holds for every user).
        if ((old.st_mode & S_IWUSR) == 0) {
            return {false, Problem("the file is read-only", EACCES)};
        }
        // Drops the file type and keeps the permission and set-id bits: 0100640 becomes 0640.
        mode = old.st_mode & 07777;
    }

    // rename cannot cross file systems, so the temporary file shares the target's folder; a bare
    // "a.txt" uses ".".
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    std::string temporary = (folder / (path.filename().string() + ".XXXXXX")).string();
    // A fresh name, created with O_EXCL: nothing planted there is followed.
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) return {false, Problem("cannot create a new file in its folder", errno)};
    int error = 0;
    if (::fchmod(fd, mode) != 0 || !WriteAll(fd, content) || ::fsync(fd) != 0) error = errno != 0 ? errno : EIO;
    // close can report a late write error, but the first error is the one kept.
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && ::rename(temporary.c_str(), path.c_str()) != 0) error = errno;
    if (error != 0) {
        ::unlink(temporary.c_str());
        return {false, Problem("cannot write the file", error)};
    }
    FlushFolder(folder);
    return {true, {}};
}

FileWriteResult CreateFileIfMissing(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kPrivateMode);
    if (fd >= 0) {
        ::close(fd);
        return {true, {}};
    }
    if (errno == EEXIST) return {true, {}};
    return {false, Problem("cannot create the file", errno)};
}

NewFileResult WriteNewFile(const std::filesystem::path& path, std::string_view content) {
    NewFileResult result;
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        result.exists = errno == EEXIST;
        result.problem = Problem("cannot create the file", errno);
        return result;
    }
    int error = WriteAll(fd, content) ? 0 : (errno != 0 ? errno : EIO);
    if (::close(fd) != 0 && error == 0) error = errno;
    // O_EXCL made this file ours, so the removal cannot hit an older one.
    if (error != 0) {
        ::unlink(path.c_str());
        result.problem = Problem("cannot write the file", error);
        return result;
    }
    result.done = true;
    return result;
}

}  // namespace platform
