#pragma once

#include <string>

#include "settings/window_sections.h"

namespace settings {

// Settings of the time window, section "VeyraTime".
class VeyraTimeSettings {
public:
    std::string section{kSectionTime};
    bool printTime = true;  // hours, minutes and seconds
    bool printTime2 = false;  // hours and minutes
    bool printAllTurn = false;
    bool printFloorTurn = false;
    bool printExp = false;
    bool printKilledMonster = false;
    bool printRandomNumber = false;
    bool printPcTime = false;
    int refreshTime = 1000;  // ms; read only

    void LoadIni();
    void SaveIni() const;

    // The section's keys in file order (see section_keys.h).
    template <class Keys, class Self>
    static void VisitKeys(Keys& keys, Self& self);
};

}  // namespace settings
