#pragma once

#include <string>
#include <vector>

#include "settings/window_sections.h"

namespace settings {

// Settings of the lap-time window, section "VeyraLapTime".
class VeyraLapTimeSettings {
public:
    std::string section{kSectionLapTime};
    bool printTime = true;
    int refreshTime = 1000;  // ms; read only
    std::vector<int> lapFloors{10, 20, 30, 40, 50, 60, 70, 80, 90, 100};  // ascending, 1 to 100

    void LoadIni();
    void SaveIni() const;

    // The section's keys in file order (see section_keys.h).
    template <class Keys, class Self>
    static void VisitKeys(Keys& keys, Self& self);

    // Replaces the lap floors with the numbers of a comma-separated text;
    // pieces without leading digits and floors outside 1 to 100 are dropped.
    void ParsePrintFloor(const std::string& text);
    // The lap floors joined by "," (empty for none).
    std::string PrintFloorText() const;
};

}  // namespace settings
