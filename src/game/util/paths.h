#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace game {

// The program holds paths as Shift-JIS texts; these convert to and from the
// system's own path form (never through the machine's ANSI code page).
std::filesystem::path SjisToPath(const std::string& text);
std::string PathToSjis(const std::filesystem::path& path);

// Folder of the program's own executable, without a trailing separator.
std::string GetExeDirectory();

// Parts of a path: 0 the path, 1 drive + directory (one trailing separator
// removed), 2 the drive, 3 file name without extension, 4 file name with
// extension; anything else is empty.
std::string GetPathPart(const std::string& path, std::uint32_t part);

// Creates the file empty when it does not exist; an existing file keeps its content.
void CreateEmptyFile(const std::string& path);

}  // namespace game
