/*
 * Loads and saves the lap time window's settings, among them the list of floors. The file holds
 * the floors as comma-separated text, which ParsePrintFloor turns into lapFloors and JoinLapFloors
 * turns back.
 */
#include "app/settings/veyra_lap_time_settings.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "app/settings/ini_file.h"
#include "app/settings/setting_number.h"

namespace settings {

void VeyraLapTimeSettings::LoadIni() {
    IniFile ini;
    ini.Open(kSettingsFileName);
    refreshTime = BoundRefreshTime(ini.GetInt(IniKey(section, "refreshTime_"), 1000));
    printTime = ini.GetBool(IniKey(section, "PrintTime"), true);
    ParsePrintFloor(ini.GetString(IniKey(section, "PrintFloor"), "10,20,30,40,50,60,70,80,90,100"));
}

void VeyraLapTimeSettings::SaveIni() const {
    IniFile ini;
    ini.Open(kSettingsFileName);
    ini.PutBool(IniKey(section, "PrintTime"), printTime);
    ini.PutString(IniKey(section, "PrintFloor"), JoinLapFloors());
    ini.Save();
}

// Replaces the list. The text "30,10,30,200" gives 10 and 30: 200 is out of range and the second
// 30 is dropped.
void VeyraLapTimeSettings::ParsePrintFloor(const std::string& text) {
    lapFloors.clear();
    std::string_view rest = text;
    while (true) {
        std::size_t comma = rest.find(',');
        std::optional<int> floor = ParseLeadingInt(rest.substr(0, comma));
        if (floor && *floor >= 1 && *floor <= 100) lapFloors.push_back(*floor);
        // Without a comma the piece was the whole rest, so the last floor is taken before the loop
        // ends.
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    // std::unique removes only neighbouring duplicates, so sorting must come first.
    std::sort(lapFloors.begin(), lapFloors.end());
    lapFloors.erase(std::unique(lapFloors.begin(), lapFloors.end()), lapFloors.end());
}

std::string VeyraLapTimeSettings::JoinLapFloors() const {
    std::string text;
    for (int floor : lapFloors) {
        if (!text.empty()) text += ',';
        text += std::to_string(floor);
    }
    return text;
}

}  // namespace settings
