/*
 * Seals and opens short secrets with a key file kept under XDG_CONFIG_HOME, which the fixture
 * points into a temporary folder so that the user's real key is never touched. The first
 * successful seal creates the key and its folder; later calls read them again. The tests therefore
 * seal something first, and then change the sealed bytes, the configured folder or the file
 * permissions to see what is refused.
 */
#include "platform/user_secret.h"

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace {

// Points the per-user key at a fresh folder for each test.
class PlatformUserSecretTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* old = std::getenv("XDG_CONFIG_HOME");
        hadOld_ = old != nullptr;
        // Copied before UseConfig overwrites the variable, since setenv may invalidate the pointer
        // from getenv.
        if (hadOld_) old_ = old;
        UseConfig(dir_ / "config");
    }
    void TearDown() override {
        if (hadOld_) {
            setenv("XDG_CONFIG_HOME", old_.c_str(), 1);
        } else {
            unsetenv("XDG_CONFIG_HOME");
        }
    }
    void UseConfig(const std::filesystem::path& config) { setenv("XDG_CONFIG_HOME", config.c_str(), 1); }
    std::filesystem::path KeyPath() const { return dir_ / "config" / "VeyraTools" / "secret.key"; }
    static std::string ReadFile(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    support::TempDir temp_{"veyra_secret_"};
    // Refers into temp_, so it must stay declared after it: members are initialised in the order
    // of declaration.
    const std::filesystem::path& dir_ = temp_.Path();
    bool hadOld_ = false;
    std::string old_;
};

TEST_F(PlatformUserSecretTest, RoundTripWithAPrivateKeyFile) {
    auto sealed = platform::ProtectUserSecret("pass word");
    ASSERT_TRUE(sealed.has_value());
    EXPECT_EQ(sealed->find("pass word"), std::string::npos);
    EXPECT_EQ(platform::UnprotectUserSecret(*sealed), "pass word");
    EXPECT_NE(platform::ProtectUserSecret("pass word"), sealed);  // a fresh nonce each time

    // An empty secret is a value of its own: it seals and opens as "", not as a failure.
    auto empty = platform::ProtectUserSecret("");
    ASSERT_TRUE(empty.has_value());
    EXPECT_EQ(platform::UnprotectUserSecret(*empty), "");

    struct stat key{};
    ASSERT_EQ(stat(KeyPath().c_str(), &key), 0);
    // Only the owner may read or write the key, and only the owner may enter its folder (0700
    // below).
    EXPECT_EQ(key.st_mode & 0777, 0600u);
    EXPECT_EQ(key.st_size, 32);
    struct stat folder{};
    ASSERT_EQ(stat(KeyPath().parent_path().c_str(), &folder), 0);
    EXPECT_EQ(folder.st_mode & 0777, 0700u);
}

TEST_F(PlatformUserSecretTest, RejectsTamperedForeignAndShortBytes) {
    auto sealed = platform::ProtectUserSecret("secret");
    ASSERT_TRUE(sealed.has_value());
    std::string tampered = *sealed;
    // Flipping a single bit in the last byte must be enough for the whole text to be refused.
    tampered.back() ^= 1;
    EXPECT_FALSE(platform::UnprotectUserSecret(tampered).has_value());
    EXPECT_FALSE(platform::UnprotectUserSecret(sealed->substr(0, 10)).has_value());
    EXPECT_FALSE(platform::UnprotectUserSecret("").has_value());

    // Another user's key (another folder) does not open it, and reading does not create a key.
    UseConfig(dir_ / "other");
    EXPECT_FALSE(platform::UnprotectUserSecret(*sealed).has_value());
    EXPECT_FALSE(std::filesystem::exists(dir_ / "other"));
}

TEST_F(PlatformUserSecretTest, ClearValuesAreNotAccepted) {
    EXPECT_FALSE(platform::AcceptsLegacyClearSecrets());
}

// As ssh refuses a loose private key: a key file or folder that other users
// could read or change is refused (nothing sealed or opened, no new key made
// over it) and the reason is told; made private again, it serves again.
TEST_F(PlatformUserSecretTest, LooseKeyOrFolderIsRefusedWithAReasonAndKept) {
    namespace fs = std::filesystem;
    const auto sealed = platform::ProtectUserSecret("secret");
    ASSERT_TRUE(sealed.has_value());
    EXPECT_EQ(platform::UserSecretProblem(), "");
    // Kept to show later that the refusals left the key as it was.
    const std::string keyBytes = ReadFile(KeyPath());
    const fs::path folder = KeyPath().parent_path();
    const fs::path copy = dir_ / "key-copy";
    // The copy lies outside the key's folder and serves the link case, both as the link's target
    // and as the source for restoring. copy_file carries the permissions over, so a restored key
    // is private again.
    fs::copy_file(KeyPath(), copy);

    // Each case breaks one thing and mends it again, so the next starts from a good key. `reason`
    // is a part of the message that must appear: for a wrong mode the chmod command that mends it,
    // for a link the words "is a link".
    const struct {
        const char* name;
        std::function<void()> loosen;
        std::function<void()> restore;
        const char* reason;
    } cases[] = {
        {"key readable by others", [&] { ::chmod(KeyPath().c_str(), 0644); }, [&] { ::chmod(KeyPath().c_str(), 0600); },
         "chmod 600"},
        {"key writable by the group", [&] { ::chmod(KeyPath().c_str(), 0620); },
         [&] { ::chmod(KeyPath().c_str(), 0600); }, "chmod 600"},
        {"folder readable by others", [&] { ::chmod(folder.c_str(), 0755); }, [&] { ::chmod(folder.c_str(), 0700); },
         "chmod 700"},
        {"key is a link",
         [&] {
             // The link leads to a private file with the right bytes, so the link itself is the
             // only thing to refuse.
             fs::remove(KeyPath());
             fs::create_symlink(copy, KeyPath());
         },
         [&] {
             fs::remove(KeyPath());
             fs::copy_file(copy, KeyPath());
         },
         "is a link"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.loosen();
        EXPECT_FALSE(platform::UnprotectUserSecret(*sealed).has_value());
        // Sealing is refused as well as opening; otherwise new secrets would rest on a key that
        // others may know.
        EXPECT_FALSE(platform::ProtectUserSecret("other").has_value());
        const std::string problem = platform::UserSecretProblem();
        EXPECT_NE(problem.find(c.reason), std::string::npos) << problem;
        // For the link case this reads through the link, so it also shows that the target was not
        // written over.
        EXPECT_EQ(ReadFile(KeyPath()), keyBytes);  // no new key made over it
        c.restore();
        EXPECT_EQ(ReadFile(KeyPath()), keyBytes);
        // The text sealed before the loop still opens, which proves that the same key is in use.
        EXPECT_EQ(platform::UnprotectUserSecret(*sealed), "secret");
        EXPECT_EQ(platform::UserSecretProblem(), "");
    }
}

}  // namespace
