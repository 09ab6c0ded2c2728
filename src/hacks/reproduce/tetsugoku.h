#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Reproduce" > "Other" > "Tetsugoku". Its own rules are not built yet.
class VeyraHackTetsugoku : public hack::ProfiledHack<VeyraHackTetsugoku, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "Tetsugoku", .version = "1.0.2", .dungeons = {game::kDungeonUraHakuja},
        .switches = hack::kDefaultSwitches | hack::kSealBonusOnNewTurn
    };
};

}  // namespace hacks
