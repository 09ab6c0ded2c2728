#pragma once

#include <string>

#include "settings/window_sections.h"

namespace settings {

// Settings of the history window, section "VeyraHistory". The fields carry
// the names of their keys.
class VeyraHistorySettings {
public:
    std::string section{kSectionHistory};
    bool ipei = true;  // equipped items
    bool iphi = true;  // held items
    bool ipfi = true;  // items placed at floor start
    bool ipai = true;  // items that appeared later
    bool ipci = true;  // changed items
    bool ipsi = true;  // shop items
    bool ipfm = true;  // monsters placed at floor start
    bool ipam = true;  // monsters that appeared later
    bool ipft = true;  // traps placed at floor start
    bool ipat = true;  // traps that appeared later
    int ipah = 2;      // technique part: 0 off, 1 every dungeon, 2 technique dungeons
    bool ipmp = false;  // terrain part
    bool iptd = true;   // time data
    bool ipud = true;   // turn data
    bool ipia = true;   // item totals
    bool ipma = true;   // monster totals
    bool ipta = true;   // trap totals
    bool ipic = true;
    bool ipmc = true;
    bool iptc = true;
    int iphc = 2;       // floors where techniques were learned: as ipah
    bool iptm = false;  // totals separated by tabs
    bool ipra = false;  // list also what did not appear
    int ipri = 0;       // item count setting: 0, 1 or 10
    int iprm = 0;       // monster count setting
    int iprt = 0;       // trap count setting
    bool iws8nn1 = false;  // read only
    bool iasd = true;      // data taken automatically

    void LoadIni();
    void SaveIni() const;

    // The section's keys in file order (see section_keys.h).
    template <class Keys, class Self>
    static void VisitKeys(Keys& keys, Self& self);
};

}  // namespace settings
