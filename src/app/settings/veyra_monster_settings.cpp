/*
 * Loads and saves the monster window's settings, with one shown flag per list entry under a
 * numbered key.
 */
#include "app/settings/veyra_monster_settings.h"

#include "app/settings/ini_file.h"
#include "app/settings/setting_number.h"

namespace settings {

// Pads to three digits: "imv" and 7 give "imv007", while 1234 stays whole. The size test keeps the
// unsigned subtraction from wrapping for longer numbers.
std::string MonsterListKey(const char* prefix, std::size_t index) {
    std::string digits = std::to_string(index);
    return prefix + std::string(digits.size() < 3 ? 3 - digits.size() : 0, '0') + digits;
}

void VeyraMonsterSettings::LoadIni() {
    IniFile ini;
    ini.Open(kSettingsFileName);
    refreshTime = BoundRefreshTime(ini.GetInt(IniKey(section, "refreshTime_"), 1000));
    printLine = ini.GetInt(IniKey(section, "PrintLine"), 1);
    // An out-of-range number returns to 1 instead of the nearest limit, so 5 gives 1, not 3.
    if (printLine < 1 || printLine > 3) printLine = 1;
    autoResize = ini.GetBool(IniKey(section, "AutoResize"), true);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        shown[i] = ini.GetBool(IniKey(section, MonsterListKey("imv", i)), true);
    }
}

void VeyraMonsterSettings::SaveIni() const {
    IniFile ini;
    ini.Open(kSettingsFileName);
    ini.PutInt(IniKey(section, "PrintLine"), printLine);
    ini.PutBool(IniKey(section, "AutoResize"), autoResize);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        ini.PutBool(IniKey(section, MonsterListKey("imv", i)), shown[i]);
    }
    ini.Save();
}

}  // namespace settings
