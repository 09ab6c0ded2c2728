/*
 * Saves and loads the hack options through a real ini file in a temporary folder, then checks both
 * the bytes on disk and the values that come back. The fixture points the ini directory and
 * XDG_CONFIG_HOME at that folder, so a password is sealed with a key that belongs to the test
 * alone. Loads that must prove something use a fresh HackOptions, so that a value can only have
 * come from the file. The tests outside Windows make the key unusable and check that the stored
 * password survives a save.
 */
#include "settings/veyra_hack_settings.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "settings/safe_save.h"
#include "game/util/base64.h"
#include "platform/user_secret.h"
#include "settings_test_dir.h"

using namespace game;
using namespace settings;

namespace {

// Keeps the per-user secret key of the Linux build inside the test folder.
class VeyraHackSettingsTest : public SettingsDirTest {
protected:
    void SetUp() override {
        SettingsDirTest::SetUp();
        // XDG_CONFIG_HOME belongs to the whole process, so it has to be redirected before a test
        // first saves or loads a password.
        secretKey_ = std::make_unique<ScopedSecretKeyFolder>(dir_ / "config");
    }
    void TearDown() override {
        secretKey_.reset();
        SettingsDirTest::TearDown();
    }
    // Opens the file anew on each call, so values read before and after a save can be compared.
    std::string IniValue(const std::string& key) const {
        IniFile ini;
        ini.Open(kSettingsFileName);
        return ini.GetString("VeyraHack." + key, "");
    }

    std::unique_ptr<ScopedSecretKeyFolder> secretKey_;
    HackOptions options_;
};

TEST_F(VeyraHackSettingsTest, FreshFileDefaults) {
    VeyraHackSettings settings(options_);
    settings.LoadIni();
    EXPECT_FALSE(options_.OptionShikibetsu);
    EXPECT_EQ(settings.lastHack, -1);
    EXPECT_EQ(settings.lastHackName, "");
    EXPECT_EQ(options_.APass, "");
    settings.SaveIni();
    // The whole list is compared in file order, so an added, missing or moved key fails here.
    EXPECT_EQ(KeysOf("VeyraHack"),
              (std::vector<std::string>{"OptionShikibetsu", "OptionRing", "OptionShareItem", "LastHack",
                                        "LastHackName", "SelectLastHack", "AId", "APass"}));
    // KeysOf drops the values; this line shows that an empty password is written as an empty
    // value.
    EXPECT_NE(ReadIni().find("APass=\n"), std::string::npos);
}

TEST_F(VeyraHackSettingsTest, PasswordIsStoredProtected) {
    VeyraHackSettings settings(options_);
    options_.AId = "player";
    options_.APass = "pass ワード";
    settings.SaveIni();

    IniFile ini;
    ini.Open(kSettingsFileName);
    const std::string stored = ini.GetString("VeyraHack.APass", "");
    EXPECT_FALSE(stored.empty());
    EXPECT_EQ(ReadIni().find("ワード"), std::string::npos);
    EXPECT_TRUE(Base64Decode(stored).has_value());

    // Starts from default options, so the name and the password must both come from the file.
    HackOptions loaded;
    VeyraHackSettings(loaded).LoadIni();
    EXPECT_EQ(loaded.AId, "player");
    EXPECT_EQ(loaded.APass, "pass ワード");
}

TEST_F(VeyraHackSettingsTest, ClearPasswordIsTakenOnlyWhereThePlatformAllowsIt) {
    WriteIni("[VeyraHack]\nAPass=hunter2\n");
    VeyraHackSettings settings(options_);
    settings.LoadIni();
    EXPECT_EQ(options_.APass, platform::AcceptsLegacyClearSecrets() ? "hunter2" : "");
    settings.SaveIni();
    // Holds on either platform: the save replaces the clear text whether or not the load accepted
    // it.
    EXPECT_EQ(ReadIni().find("hunter2"), std::string::npos);
    HackOptions again;
    VeyraHackSettings(again).LoadIni();
    EXPECT_EQ(again.APass, options_.APass);
}

#ifndef _WIN32
TEST_F(VeyraHackSettingsTest, PasswordThatCannotBeProtectedLeavesTheStoredValueAndIsTold) {
    std::vector<std::string> told;
    SetSettingsFailureReporter([&](const std::string& message) { told.push_back(message); });
    // The file must exist before the scope below, which uses its path as the key folder.
    WriteIni("[VeyraHack]\nAPass=c3RvcmVk\n");
    // The key folder cannot be made below a regular file.
    ScopedSecretKeyFolder unusable(IniPath());
    VeyraHackSettings settings(options_);
    options_.APass = "secret";
    settings.SaveIni();
    EXPECT_NE(ReadIni().find("APass=c3RvcmVk\n"), std::string::npos);
    EXPECT_EQ(ReadIni().find("secret"), std::string::npos);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].find("パスワード"), std::string::npos);
}

// While the user's key is refused (others could read it), the stored password
// is neither opened nor replaced, and it opens again once the key is private.
TEST_F(VeyraHackSettingsTest, RefusedKeyKeepsTheStoredPassword) {
    options_.APass = "kept";
    VeyraHackSettings(options_).SaveIni();
    const std::string sealed = IniValue("APass");
    ASSERT_FALSE(sealed.empty());
    // The save above created this key; changing the permissions of a missing file would throw.
    const auto key = dir_ / "config" / "VeyraTools" / "secret.key";
    std::filesystem::permissions(key, std::filesystem::perms::group_read | std::filesystem::perms::others_read,
                                 std::filesystem::perm_options::add);

    std::vector<std::string> told;
    SetSettingsFailureReporter([&](const std::string& message) { told.push_back(message); });
    HackOptions refused;
    VeyraHackSettings settings(refused);
    settings.LoadIni();
    EXPECT_EQ(refused.APass, "");
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].find("chmod 600"), std::string::npos) << told[0];
    // The password in memory is empty after the refused load, and saving it must not wipe the
    // sealed one.
    settings.SaveIni();
    EXPECT_EQ(IniValue("APass"), sealed);
    refused.APass = "changed";
    settings.SaveIni();
    EXPECT_EQ(IniValue("APass"), sealed);
    EXPECT_EQ(ReadIni().find("changed"), std::string::npos);

    // Without a perm_options argument the mode is replaced, not added to, which leaves read and
    // write for the owner only.
    std::filesystem::permissions(key, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    HackOptions reopened;
    VeyraHackSettings(reopened).LoadIni();
    EXPECT_EQ(reopened.APass, "kept");
}
#endif

}  // namespace
