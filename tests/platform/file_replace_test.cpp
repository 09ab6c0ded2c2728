/*
 * Tries out three ways of putting a file on disk against a real temporary folder: replacing its
 * whole content, writing it only where nothing is, and creating it empty if missing. A test sets
 * the scene, calls the platform function, then looks at the reported result, the bytes read back
 * and often the names in the folder, so that a leftover working file shows up too. The tests on
 * exact modes and symbolic links are built only outside Windows.
 */
#include "platform/file_replace.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

class PlatformFileReplace : public ::testing::Test {
protected:
    fs::path File() const { return dir_ / "settings.ini"; }

    // Binary mode keeps \r\n and zero bytes as given. The stream closes on return, so the bytes
    // are in the file before the next call looks at it.
    static void Write(const fs::path& path, const std::string& bytes) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    static std::string Read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Names in the folder: what a failed or finished write leaves behind.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir_)) names.push_back(entry.path().filename().string());
        return names;
    }

    // Must stay above dir_: members are initialised in declaration order, and dir_ is bound to
    // what this one's Path() returns.
    support::TempDir temp_{"veyra_replace_"};
    const fs::path& dir_ = temp_.Path();
};

TEST_F(PlatformFileReplace, ReplacesOrCreatesTheFileAndLeavesNothingElse) {
    const char bytes[] = "[Main]\r\nKey=\x83\x65\x83\x58\x83\x67\r\n\0tail";
    // The explicit length drops the closing zero but keeps the one inside: 25 bytes, where
    // building from the pointer alone would stop at 20.
    const std::string content(bytes, sizeof bytes - 1);
    const auto created = platform::ReplaceFileContent(File(), content);
    EXPECT_TRUE(created.done) << created.problem;
    EXPECT_EQ(Read(File()), content);

    // From 5000 bytes down to 5: writing over the start without truncating would leave 4995 old
    // bytes behind.
    Write(File(), std::string(5000, 'o'));
    const auto replaced = platform::ReplaceFileContent(File(), "short");
    EXPECT_TRUE(replaced.done) << replaced.problem;
    EXPECT_TRUE(replaced.problem.empty());
    EXPECT_EQ(Read(File()), "short");
    EXPECT_EQ(Names(), std::vector<std::string>{"settings.ini"});
}

TEST_F(PlatformFileReplace, ReadOnlyFileIsKeptAndTheReasonGiven) {
    Write(File(), "old");
    // Only the file loses its write bits, not the folder. A POSIX rename over it would still
    // succeed, so the refusal has to come from looking at the file itself.
    fs::permissions(File(), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    const auto result = platform::ReplaceFileContent(File(), "new");
    EXPECT_FALSE(result.done);
    EXPECT_NE(result.problem.find("read-only"), std::string::npos) << result.problem;
    EXPECT_EQ(Read(File()), "old");
    EXPECT_EQ(Names(), std::vector<std::string>{"settings.ini"});
    // Windows refuses to delete a read-only file, so the owner's write bit goes back before the
    // folder is cleared up.
    fs::permissions(File(), fs::perms::owner_write, fs::perm_options::add);
}

TEST_F(PlatformFileReplace, MissingFolderFailsWithAReason) {
    const auto result = platform::ReplaceFileContent(dir_ / "absent" / "settings.ini", "new");
    EXPECT_FALSE(result.done);
    EXPECT_FALSE(result.problem.empty());
    EXPECT_TRUE(Names().empty());
}

TEST_F(PlatformFileReplace, NewFileIsWrittenOnlyWhereNothingIs) {
    const std::string content("dump\0bytes", 10);
    const auto created = platform::WriteNewFile(File(), content);
    EXPECT_TRUE(created.done) << created.problem;
    EXPECT_FALSE(created.exists);
    EXPECT_EQ(Read(File()), content);

    const auto again = platform::WriteNewFile(File(), "other");
    EXPECT_FALSE(again.done);
    // exists tells a refusal over a file already there from other failures, such as the missing
    // folder below, where it stays false.
    EXPECT_TRUE(again.exists);
    EXPECT_EQ(Read(File()), content);

    const auto missing = platform::WriteNewFile(dir_ / "absent" / "x.txt", "new");
    EXPECT_FALSE(missing.done);
    EXPECT_FALSE(missing.exists);
    EXPECT_FALSE(missing.problem.empty());
    EXPECT_EQ(Names(), std::vector<std::string>{"settings.ini"});
}

TEST_F(PlatformFileReplace, CreateIfMissingNeverTruncates) {
    EXPECT_TRUE(platform::CreateFileIfMissing(File()).done);
    EXPECT_TRUE(fs::exists(File()));
    EXPECT_EQ(fs::file_size(File()), 0u);
    Write(File(), "kept");
    EXPECT_TRUE(platform::CreateFileIfMissing(File()).done);
    EXPECT_EQ(Read(File()), "kept");
    EXPECT_FALSE(platform::CreateFileIfMissing(dir_ / "absent" / "settings.ini").done);
}

#ifndef _WIN32
TEST_F(PlatformFileReplace, NewFilesArePrivateAndAFileKeepsItsMode) {
    const auto mode = [](const fs::path& path) { return fs::symlink_status(path).permissions(); };
    ASSERT_TRUE(platform::ReplaceFileContent(File(), "a").done);
    EXPECT_EQ(mode(File()), fs::perms::owner_read | fs::perms::owner_write);

    const fs::path created = dir_ / "created.ini";
    ASSERT_TRUE(platform::CreateFileIfMissing(created).done);
    EXPECT_EQ(mode(created), fs::perms::owner_read | fs::perms::owner_write);

    // Mode 0640 differs from the 0600 a new file gets, so keeping the old mode cannot be mistaken
    // for creating afresh.
    const auto shared = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    fs::permissions(File(), shared);
    ASSERT_TRUE(platform::ReplaceFileContent(File(), "b").done);
    EXPECT_EQ(mode(File()), shared);
    EXPECT_EQ(Read(File()), "b");
}

TEST_F(PlatformFileReplace, PlantedLinksAreNeverWrittenThrough) {
    const fs::path victim = dir_ / "victim";
    Write(victim, "untouched");
    Write(File(), "old");
    // Links at every name a fixed scheme would use for the new file.
    for (const char* name : {"settings.ini.tmp", "settings.ini.new", ".settings.ini.tmp", "settings.ini~"}) {
        // Opening such a name plainly for writing would follow the link and change victim.
        fs::create_symlink(victim, dir_ / name);
    }
    ASSERT_TRUE(platform::ReplaceFileContent(File(), "new").done);
    EXPECT_EQ(Read(File()), "new");
    EXPECT_EQ(Read(victim), "untouched");

    // A link in the file's own place is replaced by the file, not followed.
    fs::remove(File());
    fs::create_symlink(victim, File());
    ASSERT_TRUE(platform::ReplaceFileContent(File(), "newer").done);
    EXPECT_FALSE(fs::is_symlink(File()));
    EXPECT_EQ(Read(File()), "newer");
    EXPECT_EQ(Read(victim), "untouched");

    // A dangling link is no way to create a file elsewhere.
    const fs::path dangling = dir_ / "dangling.ini";
    fs::create_symlink(dir_ / "elsewhere", dangling);
    // The result is left unchecked; what counts is that nothing appears at the link's target,
    // which a plain creating open would make.
    platform::CreateFileIfMissing(dangling);
    EXPECT_FALSE(fs::exists(dir_ / "elsewhere"));
}
#endif

}  // namespace
