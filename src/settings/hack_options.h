#pragma once

#include <string>

namespace settings {

// The switches and the web-service account of the section "VeyraHack" as the
// hacks use them. They live in the hack context (hack/core), which is made of
// them; the hack window's settings (VeyraHackSettings) fill and save them.
struct HackOptions {
    bool OptionShikibetsu = false;  // item names count as identified
    bool OptionRing = false;        // bracelets do not break
    // Network play of the hacks; while false, the hacks' common network
    // information reports no network features.
    bool OptionShareItem = false;
    std::string AId;    // web-service account id
    std::string APass;  // its password; stored protected for the current user
};

}  // namespace settings
