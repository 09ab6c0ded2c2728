/*
 * Loads and saves the switches that choose what the time window prints. Each method opens the
 * settings file itself and addresses values by section and key, so the two meet only in the fields
 * and the key names. With no stored keys only printTime is on.
 */
#include "app/settings/veyra_time_settings.h"

#include "app/settings/ini_file.h"
#include "app/settings/setting_number.h"

namespace settings {

void VeyraTimeSettings::LoadIni() {
    IniFile ini;
    ini.Open(kSettingsFileName);
    // The stored number, or 1000 when the key is missing, passes through BoundRefreshTime before
    // it reaches the field.
    refreshTime = BoundRefreshTime(ini.GetInt(IniKey(section, "refreshTime_"), 1000));
    printTime = ini.GetBool(IniKey(section, "PrintTime"), true);
    printTime2 = ini.GetBool(IniKey(section, "PrintTime2"), false);
    printAllTurn = ini.GetBool(IniKey(section, "PrintAllTurn"), false);
    printFloorTurn = ini.GetBool(IniKey(section, "PrintFloorTurn"), false);
    printExp = ini.GetBool(IniKey(section, "PrintExp"), false);
    printKilledMonster = ini.GetBool(IniKey(section, "PrintKilledMonster"), false);
    printRandomNumber = ini.GetBool(IniKey(section, "PrintRandomNumber"), false);
    printPcTime = ini.GetBool(IniKey(section, "PrintPcTime"), false);
}

void VeyraTimeSettings::SaveIni() const {
    IniFile ini;
    ini.Open(kSettingsFileName);
    // These names must stay equal to the ones in LoadIni, or a saved switch is not found again.
    ini.PutBool(IniKey(section, "PrintTime"), printTime);
    ini.PutBool(IniKey(section, "PrintTime2"), printTime2);
    ini.PutBool(IniKey(section, "PrintAllTurn"), printAllTurn);
    ini.PutBool(IniKey(section, "PrintFloorTurn"), printFloorTurn);
    ini.PutBool(IniKey(section, "PrintExp"), printExp);
    ini.PutBool(IniKey(section, "PrintKilledMonster"), printKilledMonster);
    ini.PutBool(IniKey(section, "PrintRandomNumber"), printRandomNumber);
    ini.PutBool(IniKey(section, "PrintPcTime"), printPcTime);
    ini.Save();
}

}  // namespace settings
