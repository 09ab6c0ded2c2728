/*
 * Loads and saves the settings of the second monster window: display switches and one flag per
 * entry of alwaysShown. The flags use numbered keys built by MonsterListKey, so an entry's index
 * is its identity in the file and reordering the list would reassign stored choices.
 */
#include "app/settings/veyra_monster2_settings.h"

#include "app/settings/ini_file.h"
#include "app/settings/setting_number.h"

namespace settings {

void VeyraMonster2Settings::LoadIni() {
    IniFile ini;
    ini.Open(kSettingsFileName);
    refreshTime = BoundRefreshTime(ini.GetInt(IniKey(section, "refreshTime_"), 1000));
    for (std::size_t i = 0; i < alwaysShown.size(); ++i) {
        alwaysShown[i] = ini.GetBool(IniKey(section, MonsterListKey("Always", i)), false);
    }
    printStatus = ini.GetBool(IniKey(section, "PrintStatus"), true);
    // Falls back to the value just read for PrintStatus, so that line must stay first: a stored
    // false there with no PrintAttribute key makes both false.
    printAttribute = ini.GetBool(IniKey(section, "PrintAttribute"), printStatus);
    printFloor = ini.GetBool(IniKey(section, "PrintFloor"), false);
    autoResize = ini.GetBool(IniKey(section, "AutoResize"), true);
}

void VeyraMonster2Settings::SaveIni() const {
    IniFile ini;
    ini.Open(kSettingsFileName);
    for (std::size_t i = 0; i < alwaysShown.size(); ++i) {
        ini.PutBool(IniKey(section, MonsterListKey("Always", i)), alwaysShown[i]);
    }
    ini.PutBool(IniKey(section, "PrintStatus"), printStatus);
    ini.PutBool(IniKey(section, "PrintAttribute"), printAttribute);
    ini.PutBool(IniKey(section, "PrintFloor"), printFloor);
    ini.PutBool(IniKey(section, "AutoResize"), autoResize);
    ini.Save();
}

}  // namespace settings
