/*
 * Checks that the settings survive a save and a load, and that the account password reaches the
 * ini file only in protected form or as an empty value. Each test saves or writes the file in the
 * test folder, then looks at its raw text, at a fresh object loaded from it, or at both.
 * XDG_CONFIG_HOME is process-wide, so the fixture redirects it before a test and puts it back
 * afterwards.
 */
#include "app/settings/veyra_hack_settings.h"

#include <cstdlib>

#include "app/util/base64.h"
#include "platform/user_secret.h"
#include "settings_test_dir.h"

using namespace game;
using namespace settings;

namespace {

void SetEnvironment(const char* name, const std::string& value) {
#ifdef _WIN32
    _putenv_s(name, value.c_str());
#else
    setenv(name, value.c_str(), 1);
#endif
}

// Keeps the per-user secret key of the Linux build inside the test folder.
class VeyraHackSettingsTest : public SettingsDirTest {
protected:
    void SetUp() override {
        SettingsDirTest::SetUp();
        // Copied into a string at once, because a later change of the environment may invalidate
        // the pointer from getenv.
        const char* old = std::getenv("XDG_CONFIG_HOME");
        oldConfig_ = old != nullptr ? old : "";
        SetEnvironment("XDG_CONFIG_HOME", (dir_ / "config").string());
    }
    void TearDown() override {
        SetEnvironment("XDG_CONFIG_HOME", oldConfig_);
        SettingsDirTest::TearDown();
    }
    std::string oldConfig_;
};

TEST_F(VeyraHackSettingsTest, FreshFileDefaults) {
    VeyraHackSettings settings;
    settings.LoadIni();
    EXPECT_FALSE(settings.optionShikibetsu);
    EXPECT_EQ(settings.lastHack, -1);
    EXPECT_EQ(settings.lastHackName, "");
    EXPECT_EQ(settings.accountPassword, "");
    settings.SaveIni();
    EXPECT_EQ(KeysOf("VeyraHack"),
              (std::vector<std::string>{"OptionShikibetsu", "OptionRing", "OptionShareItem", "LastHack",
                                        "LastHackName", "SelectLastHack", "AId", "APass"}));
    EXPECT_NE(ReadIni().find("APass=\n"), std::string::npos);
}

TEST_F(VeyraHackSettingsTest, PasswordIsStoredProtected) {
    VeyraHackSettings settings;
    settings.accountId = "player";
    settings.accountPassword = "pass ワード";
    settings.SaveIni();

    IniFile ini;
    ini.Open(kSettingsFileName);
    const std::string stored = ini.GetString("VeyraHack.APass", "");
    // Without this check a dropped password would also pass the search for clear text below.
    EXPECT_FALSE(stored.empty());
    EXPECT_EQ(ReadIni().find("ワード"), std::string::npos);
    EXPECT_TRUE(Base64Decode(stored).has_value());

    VeyraHackSettings loaded;
    loaded.LoadIni();
    EXPECT_EQ(loaded.accountId, "player");
    EXPECT_EQ(loaded.accountPassword, "pass ワード");
}

TEST_F(VeyraHackSettingsTest, ClearPasswordIsTakenOnlyWhereThePlatformAllowsIt) {
    WriteIni("[VeyraHack]\nAPass=hunter2\n");
    VeyraHackSettings settings;
    settings.LoadIni();
    // The load result depends on the platform, but the save must remove the clear text either way.
    EXPECT_EQ(settings.accountPassword, platform::AcceptsLegacyClearSecrets() ? "hunter2" : "");
    settings.SaveIni();
    EXPECT_EQ(ReadIni().find("hunter2"), std::string::npos);
    VeyraHackSettings again;
    again.LoadIni();
    EXPECT_EQ(again.accountPassword, settings.accountPassword);
}

#ifndef _WIN32
TEST_F(VeyraHackSettingsTest, PasswordIsDroppedWhenItCannotBeProtected) {
    // The key folder cannot be made below a regular file.
    WriteIni("");
    // The ini file written above serves as the config folder, so saving has to leave APass empty
    // rather than fall back to clear text.
    SetEnvironment("XDG_CONFIG_HOME", IniPath().string());
    VeyraHackSettings settings;
    settings.accountPassword = "secret";
    settings.SaveIni();
    EXPECT_NE(ReadIni().find("APass=\n"), std::string::npos);
    EXPECT_EQ(ReadIni().find("secret"), std::string::npos);
}
#endif

}  // namespace
