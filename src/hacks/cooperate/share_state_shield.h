#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Cooperate" > "ShareState" > "ShareState-Shield". Its own rules are not built yet.
class VeyraHackShareStateShield : public hack::ProfiledHack<VeyraHackShareStateShield, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "ShareState-Shield", .version = "1.1.3", .dungeons = {game::kDungeonUraHakuja}
    };
};

}  // namespace hacks
