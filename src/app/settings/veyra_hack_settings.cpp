/*
 * Moves one section of the settings file to and from the object's fields, keeping the account
 * password sealed for the user and encoded as Base64 text. Loading and saving name the same keys
 * separately, so a key changed in one has to change in the other.
 */
#include "app/settings/veyra_hack_settings.h"

#include <optional>

#include "app/settings/ini_file.h"
#include "app/util/base64.h"
#include "platform/user_secret.h"

namespace settings {

void VeyraHackSettings::LoadIni() {
    IniFile ini;
    ini.Open(kSettingsFileName);
    optionShikibetsu = ini.GetBool(IniKey(section, "OptionShikibetsu"), false);
    optionRing = ini.GetBool(IniKey(section, "OptionRing"), false);
    optionShareItem = ini.GetBool(IniKey(section, "OptionShareItem"), false);
    lastHack = ini.GetInt(IniKey(section, "LastHack"), -1);
    lastHackName = ini.GetString(IniKey(section, "LastHackName"), "");
    selectLastHack = ini.GetBool(IniKey(section, "SelectLastHack"), false);
    accountId = ini.GetString(IniKey(section, "AId"), "");
    accountPassword = UnprotectPassword(ini.GetString(IniKey(section, "APass"), ""));
}

void VeyraHackSettings::SaveIni() const {
    IniFile ini;
    // Loads the present file first, so that sections and keys not set below are still there after
    // the save.
    ini.Open(kSettingsFileName);
    ini.PutBool(IniKey(section, "OptionShikibetsu"), optionShikibetsu);
    ini.PutBool(IniKey(section, "OptionRing"), optionRing);
    ini.PutBool(IniKey(section, "OptionShareItem"), optionShareItem);
    ini.PutInt(IniKey(section, "LastHack"), lastHack);
    ini.PutString(IniKey(section, "LastHackName"), lastHackName);
    ini.PutBool(IniKey(section, "SelectLastHack"), selectLastHack);
    ini.PutString(IniKey(section, "AId"), accountId);
    ini.PutString(IniKey(section, "APass"), ProtectPassword(accountPassword));
    ini.Save();
}

std::string VeyraHackSettings::ProtectPassword(const std::string& password) {
    if (password.empty()) return {};
    std::optional<std::string> sealed = platform::ProtectUserSecret(password);
    // When sealing fails an empty text is stored, and the next load then gives an empty password.
    return sealed ? game::Base64Encode(*sealed) : std::string();
}

// Decoding and unsealing both have to succeed. Otherwise the stored text itself is the password
// where AcceptsLegacyClearSecrets agrees, and the result is empty where it does not.
std::string VeyraHackSettings::UnprotectPassword(const std::string& stored) {
    if (stored.empty()) return {};
    if (std::optional<std::string> bytes = game::Base64Decode(stored)) {
        if (std::optional<std::string> password = platform::UnprotectUserSecret(*bytes)) return *password;
    }
    return platform::AcceptsLegacyClearSecrets() ? stored : std::string();
}

}  // namespace settings
