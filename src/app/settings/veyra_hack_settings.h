#pragma once

#include <string>

#include "app/settings/window_sections.h"

namespace settings {

// Settings of the hack window, section "VeyraHack": the hack switches, the
// hack played last and the web-service account.
class VeyraHackSettings {
public:
    std::string section{kSectionHack};
    bool optionShikibetsu = false;  // item names count as identified
    bool optionRing = false;        // bracelets do not break
    bool optionShareItem = false;   // network play of the hacks
    int lastHack = -1;              // menu index, -1 for none
    std::string lastHackName;
    bool selectLastHack = false;
    std::string accountId;
    std::string accountPassword;  // stored protected for the current user

    void LoadIni();
    void SaveIni() const;

    // The password as stored: protected and Base64, or empty.
    static std::string ProtectPassword(const std::string& password);
    // The password of a stored value; a value not in protected form is taken
    // as a clear password only where the platform accepts that.
    static std::string UnprotectPassword(const std::string& stored);
};

}  // namespace settings
