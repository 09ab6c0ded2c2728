#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

struct FileWriteResult {
    bool done = false;
    // Why it was not done, for the user (the step that failed and the
    // system's reason, code page 932, without the path); empty when done.
    std::string problem;
};

// Gives the file at `path` the new content `content` so that a reader sees
// the old content or the new, never a part: the content goes to a new file of
// a unique name in the same folder, created exclusively and never through a
// link, which is flushed to the disk and then replaces the file; the folder is
// flushed after that (where the system allows it). A link at `path` is
// replaced, not written through. The file keeps its permissions; a new file is
// readable by the user alone (0600 on Linux; on Windows it takes the folder's
// permissions, as the old file did). A read-only file is not replaced. On
// failure the file is as it was and no new file is left behind.
FileWriteResult ReplaceFileContent(const std::filesystem::path& path, std::string_view content);

// Creates the file empty, readable by the user alone, when nothing is at
// `path`; an existing file keeps its content, and a link is not followed.
FileWriteResult CreateFileIfMissing(const std::filesystem::path& path);

// Writes `content` to a file created new at `path` (readable by all, as a
// user's own file is); what is already there, a link included, is never
// opened: `exists` is then set. A failed write removes the new file again.
struct NewFileResult : FileWriteResult {
    bool exists = false;
};
NewFileResult WriteNewFile(const std::filesystem::path& path, std::string_view content);

}  // namespace platform
