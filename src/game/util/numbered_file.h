#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace game {

// Names tried for one stem: the stem, then "_2" up to this.
inline constexpr int kNumberedFileTries = 99;

struct NumberedFileResult {
    bool done = false;
    // The file written.
    std::filesystem::path path;
    // Why it was not written (platform::WriteNewFile's problem); empty when
    // done, or when every name was taken.
    std::string problem;
};

// Writes `content` whole to a new file in `folder` named stem + extension
// (Shift-JIS texts), or, while a name exists, stem + "_2" + extension,
// "_3" ... An existing file is never opened; a failed write leaves no file.
NumberedFileResult WriteNewNumberedFile(const std::filesystem::path& folder, const std::string& stem,
                                        const std::string& extension, std::string_view content);

}  // namespace game
