#pragma once

#include <string>

#include "settings/ini_file.h"
#include "hack/shared_answers.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Support" > "ReplaceName". Its own rules are not built yet.
class VeyraHackReplaceName : public hack::VeyraHackNormalHackBase {
public:
    std::string GetHackName() const override;
    std::string GetVersion() const override { return hack::kVersion1_0_1; }

    // The renaming file: its path, then its tree.
    settings::IniFile replaceIni;
};

}  // namespace hacks
