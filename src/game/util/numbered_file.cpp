/*
 * Finds a free name by attempting the write itself under one candidate after another, with no
 * separate existence check beforehand.
 */
#include "game/util/numbered_file.h"

#include "game/util/paths.h"
#include "platform/file_replace.h"

namespace game {

NumberedFileResult WriteNewNumberedFile(const std::filesystem::path& folder, const std::string& stem,
                                        const std::string& extension, std::string_view content) {
    NumberedFileResult result;
    for (int n = 1; n <= kNumberedFileTries; ++n) {
        std::string name = stem;
        if (n > 1) name.append(1, '_').append(std::to_string(n));
        name.append(extension);
        const std::filesystem::path path = folder / SjisToPath(name);
        const platform::NewFileResult written = platform::WriteNewFile(path, content);
        if (written.done) {
            result.done = true;
            result.path = path;
            return result;
        }
        // Only a taken name leads to the next number; any other failure ends the search with its
        // reason.
        if (!written.exists) {
            result.problem = written.problem;
            return result;
        }
    }
    // Every name was taken, so `problem` stays empty.
    return result;
}

}  // namespace game
