/*
 * Pins how a path is cut into numbered parts, also when Shift-JIS trail bytes look like
 * separators, and checks the executable's directory and the creation of empty files on the real
 * file system.
 */
#include "game/util/paths.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "support/temp_dir.h"

using namespace game;

TEST(Paths, GetPathPart) {
    const std::string path = "C:\\dir\\name.ext";
    EXPECT_EQ(GetPathPart(path, 0), path);
    EXPECT_EQ(GetPathPart(path, 1), "C:\\dir");
    EXPECT_EQ(GetPathPart(path, 2), "C:");
    EXPECT_EQ(GetPathPart(path, 3), "name");
    EXPECT_EQ(GetPathPart(path, 4), "name.ext");
    EXPECT_EQ(GetPathPart(path, 5), "");
    EXPECT_EQ(GetPathPart("/usr/lib/x.tar.gz", 1), "/usr/lib");
    // Only the last extension is dropped, so "x.tar.gz" leaves "x.tar".
    EXPECT_EQ(GetPathPart("/usr/lib/x.tar.gz", 3), "x.tar");
}

TEST(Paths, GetPathPartIgnoresTrailBytesThatLookLikeSeparators) {
    // "ソフト" holds the byte 0x5C inside its first character.
    const std::string path = "C:\\ソフト\\表.txt";
    EXPECT_EQ(GetPathPart(path, 1), "C:\\ソフト");
    EXPECT_EQ(GetPathPart(path, 4), "表.txt");
    EXPECT_EQ(GetPathPart("C:\\ソ", 4), "ソ");
}

TEST(Paths, ExeDirectoryHoldsTheTestProgram) {
    auto dir = SjisToPath(GetExeDirectory());
    EXPECT_TRUE(std::filesystem::is_directory(dir));
    // The directory comes without a trailing slash, so a caller has to add one before a file name.
    EXPECT_NE(GetExeDirectory().back(), '/');
}

TEST(Paths, CreateEmptyFileKeepsExistingContent) {
    const support::TempDir dir("veyra_paths_");
    const auto file = dir.Path() / "a.txt";
    CreateEmptyFile(PathToSjis(file));
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(std::filesystem::file_size(file), 0u);
    { std::ofstream(file) << "keep"; }
    // The stream above is a temporary, so "keep" is on disk before this call; opening the file
    // with truncation would bring its size back to 0.
    CreateEmptyFile(PathToSjis(file));
    EXPECT_EQ(std::filesystem::file_size(file), 4u);
}
