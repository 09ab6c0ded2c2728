#pragma once

#include <string>

#include "settings/window_sections.h"

namespace settings {

// Settings of the equipment window, section "VeyraWS".
class VeyraWSSettings {
public:
    std::string section{kSectionWs};
    int printMode = 2;     // the text takes 1, 2 or 3 lines
    int printBracket = 2;  // 0 none, 1 around each seal, 2 around the seal list
    bool printWeapon = true;
    bool printShield = true;
    bool printRing = false;
    bool printThrow = false;
    bool printEreki = false;
    bool printHigi = false;
    bool printPower = false;
    bool printBlank = false;
    bool useReplace = false;
    bool autoResize = true;
    int refreshTime = 1000;  // ms; read only
    std::string noWeaponText{"なし"};
    std::string noShieldText{"なし"};
    std::string noRing1Text{"なし"};
    std::string noRing2Text{"なし"};

    void LoadIni();
    void SaveIni() const;

    // The section's keys in file order (see section_keys.h).
    template <class Keys, class Self>
    static void VisitKeys(Keys& keys, Self& self);
};

}  // namespace settings
