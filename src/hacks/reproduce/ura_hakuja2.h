#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Reproduce" > "Veyra" > "UraHakuja2". Its own rules are not built yet.
class VeyraHackUraHakuja2 : public hack::ProfiledHack<VeyraHackUraHakuja2, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "UraHakuja2", .version = "1.0.3", .dungeons = {game::kDungeonUraHakuja},
        .switches = hack::kDefaultSwitches | hack::kMonsterListFromGame
    };
};

}  // namespace hacks
