#pragma once

#include "hacks/cooperate/share_state.h"

namespace hacks {

// Menu "Cooperate" > "ShareState" > "ShareState-Shield". Its own rules are not built yet.
class VeyraHackShareStateShield : public hack::ProfiledHack<VeyraHackShareStateShield, VeyraHackShareState> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "ShareState-Shield", .version = "1.1.3", .dungeons = {game::kDungeonUraHakuja},
        .alwaysNetworked = kShareStateNetwork, .shareStateIds = kShareStateIds
    };
};

}  // namespace hacks
