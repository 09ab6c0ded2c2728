/*
 * Loads and saves the lap-time window's settings, turning the floor list into comma-separated text
 * and back. The list goes through a local string, since the key visitors handle only bool, int and
 * text.
 */
#include "settings/veyra_lap_time_settings.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "settings/section_keys.h"
#include "settings/setting_number.h"

namespace settings {

template <class Keys, class Self>
void VeyraLapTimeSettings::VisitKeys(Keys& keys, Self& self) {
    keys.Int("refreshTime_", self.refreshTime, 1000, BoundRefreshTime, KeyUse::kReadOnly);
    keys.Bool("PrintTime", self.printTime, true);
    std::string floors = self.PrintFloorText();
    keys.String("PrintFloor", floors, "10,20,30,40,50,60,70,80,90,100");
    // A save passes a const object, on which ParsePrintFloor could not be called, so this must be
    // dropped at compile time.
    if constexpr (Keys::kReads) self.ParsePrintFloor(floors);
}

void VeyraLapTimeSettings::LoadIni() { LoadSection(*this); }

void VeyraLapTimeSettings::SaveIni() const { SaveSection(*this); }

void VeyraLapTimeSettings::ParsePrintFloor(const std::string& text) {
    lapFloors.clear();
    std::string_view rest = text;
    while (true) {
        std::size_t comma = rest.find(',');
        // Without a comma the count is npos, which takes the whole last piece.
        std::optional<int> floor = ParseLeadingInt(rest.substr(0, comma));
        if (floor && *floor >= 1 && *floor <= 100) lapFloors.push_back(*floor);
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    // unique removes only neighbours, so sorting comes first: "30,5F,,30,200" gives 30, 5, 30 and
    // ends as 5, 30.
    std::sort(lapFloors.begin(), lapFloors.end());
    lapFloors.erase(std::unique(lapFloors.begin(), lapFloors.end()), lapFloors.end());
}

std::string VeyraLapTimeSettings::PrintFloorText() const {
    std::string text;
    for (int floor : lapFloors) {
        if (!text.empty()) text += ',';
        text += std::to_string(floor);
    }
    return text;
}

}  // namespace settings
