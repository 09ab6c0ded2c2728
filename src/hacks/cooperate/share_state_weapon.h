#pragma once

#include "hacks/cooperate/share_state.h"

namespace hacks {

// Menu "Cooperate" > "ShareState" > "ShareState-Weapon". Its own rules are not built yet.
class VeyraHackShareStateWeapon : public hack::ProfiledHack<VeyraHackShareStateWeapon, VeyraHackShareState> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "ShareState-Weapon", .version = "1.1.3", .dungeons = {game::kDungeonUraHakuja},
        .alwaysNetworked = kShareStateNetwork, .shareStateIds = kShareStateIds
    };
};

}  // namespace hacks
