#pragma once

#include "settings/ini_file.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Support" > "ReplaceName". Its own rules are not built yet.
class VeyraHackReplaceName : public hack::ProfiledHack<VeyraHackReplaceName, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{.name = "ReplaceName", .version = "1.0.1"};

    // The renaming file: its path, then its tree.
    settings::IniFile replaceIni;
};

}  // namespace hacks
