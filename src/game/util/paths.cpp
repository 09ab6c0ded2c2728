/*
 * Bridges the program's Shift-JIS path texts and std::filesystem, going through UTF-8 in both
 * directions, and cuts such texts into parts. Split does the cutting for GetPathPart and works on
 * the text alone, without touching the disk.
 */
#include "game/util/paths.h"

#include <algorithm>
#include <fstream>
#include <string_view>

#include "game/util/sjis_text.h"
#include "platform/codepage.h"
#include "platform/paths.h"

namespace game {

std::filesystem::path SjisToPath(const std::string& text) {
    auto utf8 = platform::Cp932ToUtf8(text);
    // Text that does not convert is used with its bytes unchanged.
    const std::string& bytes = utf8 ? *utf8 : text;
    return std::filesystem::path(std::u8string(bytes.begin(), bytes.end()));
}

std::string PathToSjis(const std::filesystem::path& path) {
    std::u8string u8 = path.u8string();
    std::string utf8(u8.begin(), u8.end());
    auto sjis = platform::Utf8ToCp932(utf8, '?');
    return sjis ? *sjis : utf8;
}

std::string GetExeDirectory() {
    return PathToSjis(platform::ExecutablePath().parent_path());
}

namespace {

struct SplitPath {
    std::string drive, directory, name, extension;
};

// The search must go by characters, since a Shift-JIS trail byte can equal a backslash. npos is
// the largest size_t, so std::max would prefer it over a real position; hence the two tests.
std::size_t LastOf(std::string_view text, char a, char b) {
    std::size_t x = FindLastSjisChar(text, a);
    std::size_t y = FindLastSjisChar(text, b);
    if (x == std::string_view::npos) return y;
    if (y == std::string_view::npos) return x;
    return std::max(x, y);
}

// Each part is removed before the next is sought, so a dot in a folder name is not taken for an
// extension. "C:\data\a.tar.gz" gives "C:", "\data\", "a.tar" and ".gz".
SplitPath Split(std::string_view path) {
    SplitPath out;
    if (path.size() >= 2 && path[1] == ':') {
        out.drive = std::string(path.substr(0, 2));
        path.remove_prefix(2);
    }
    std::size_t slash = LastOf(path, '\\', '/');
    if (slash != std::string_view::npos) {
        out.directory = std::string(path.substr(0, slash + 1));
        path.remove_prefix(slash + 1);
    }
    std::size_t dot = FindLastSjisChar(path, '.');
    if (dot != std::string_view::npos) {
        out.extension = std::string(path.substr(dot));
        path = path.substr(0, dot);
    }
    out.name = std::string(path);
    return out;
}

}  // namespace

std::string GetPathPart(const std::string& path, std::uint32_t part) {
    SplitPath split = Split(path);
    switch (part) {
        case 0:
            return path;
        case 1: {
            std::string folder = split.drive + split.directory;
            // For "C:\a.txt" the folder is "C:\" and becomes "C:".
            if (!split.directory.empty() && (folder.back() == '\\' || folder.back() == '/')) folder.pop_back();
            return folder;
        }
        case 2:
            return split.drive;
        case 3:
            return split.name;
        case 4:
            return split.name + split.extension;
        default:
            return {};
    }
}

void CreateEmptyFile(const std::string& path) {
    // Append mode creates a missing file without truncating an existing one.
    std::ofstream file(SjisToPath(path), std::ios::app | std::ios::binary);
}

}  // namespace game
