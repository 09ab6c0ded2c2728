/*
 * Loads and saves what the equipment window prints: a text for each of four empty slots, a set of
 * switches and two numeric modes. Loading resolves the texts through a common fallback and brings
 * the modes into range. Saving writes the resolved values, so the fields are the only link between
 * the two methods.
 */
#include "app/settings/veyra_ws_settings.h"

#include "app/settings/ini_file.h"
#include "app/settings/setting_number.h"

namespace settings {

void VeyraWSSettings::LoadIni() {
    IniFile ini;
    ini.Open(kSettingsFileName);
    // Common fallback for the four texts below, so it must be read before them. With DefaultString
    // set to "-" and only DefaultStringWeapon present, the shield and both rings show "-".
    const std::string defaultText = ini.GetString(IniKey(section, "DefaultString"), "なし");
    noWeaponText = ini.GetString(IniKey(section, "DefaultStringWeapon"), defaultText);
    noShieldText = ini.GetString(IniKey(section, "DefaultStringShield"), defaultText);
    noRing1Text = ini.GetString(IniKey(section, "DefaultStringRing1"), defaultText);
    noRing2Text = ini.GetString(IniKey(section, "DefaultStringRing2"), defaultText);
    refreshTime = BoundRefreshTime(ini.GetInt(IniKey(section, "RefreshTime"), 1000));
    printWeapon = ini.GetBool(IniKey(section, "PrintWeapon"), true);
    printShield = ini.GetBool(IniKey(section, "PrintShield"), true);
    printRing = ini.GetBool(IniKey(section, "PrintRing"), false);
    printThrow = ini.GetBool(IniKey(section, "PrintThrow"), false);
    printEreki = ini.GetBool(IniKey(section, "PrintEreki"), false);
    printHigi = ini.GetBool(IniKey(section, "PrintHigi"), false);
    printPower = ini.GetBool(IniKey(section, "PrintPower"), false);
    printBlank = ini.GetBool(IniKey(section, "PrintBlank"), false);
    useReplace = ini.GetBool(IniKey(section, "UseReplace"), false);
    autoResize = ini.GetBool(IniKey(section, "AutoResize"), true);
    printMode = ini.GetInt(IniKey(section, "PrintMode"), 2);
    // Valid modes are 1 to 3; anything else gives 2, the same as a missing key.
    if (printMode < 1 || printMode > 3) printMode = 2;
    printBracket = ini.GetInt(IniKey(section, "PrintBracket"), 2);
    // A missing key gives 2, but a stored number outside 0 to 2 gives 0, so the two cases end
    // differently.
    if (printBracket < 0 || printBracket > 2) printBracket = 0;
}

void VeyraWSSettings::SaveIni() const {
    IniFile ini;
    ini.Open(kSettingsFileName);
    // Writes the four resolved texts and not DefaultString, so a fallback taken at load becomes
    // the slot's own stored text.
    ini.PutString(IniKey(section, "DefaultStringWeapon"), noWeaponText);
    ini.PutString(IniKey(section, "DefaultStringShield"), noShieldText);
    ini.PutString(IniKey(section, "DefaultStringRing1"), noRing1Text);
    ini.PutString(IniKey(section, "DefaultStringRing2"), noRing2Text);
    ini.PutBool(IniKey(section, "PrintWeapon"), printWeapon);
    ini.PutBool(IniKey(section, "PrintShield"), printShield);
    ini.PutBool(IniKey(section, "PrintRing"), printRing);
    ini.PutBool(IniKey(section, "PrintThrow"), printThrow);
    ini.PutBool(IniKey(section, "PrintEreki"), printEreki);
    ini.PutBool(IniKey(section, "PrintHigi"), printHigi);
    ini.PutBool(IniKey(section, "PrintPower"), printPower);
    ini.PutBool(IniKey(section, "PrintBlank"), printBlank);
    ini.PutBool(IniKey(section, "UseReplace"), useReplace);
    ini.PutBool(IniKey(section, "AutoResize"), autoResize);
    ini.PutInt(IniKey(section, "PrintMode"), printMode);
    ini.PutInt(IniKey(section, "PrintBracket"), printBracket);
    ini.Save();
}

}  // namespace settings
