#pragma once

#include "game/records/identification.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Limit" > "OverKill" > "OverKillHard". Its own rules are not built yet.
class VeyraHackOverKillHard : public hack::ProfiledHack<VeyraHackOverKillHard, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "OverKillHard", .version = "1.0.16", .dungeons = game::kDungeonGroupC
    };

    void ChangeShikibetsu() override { game::IdentifyAllKinds(); }
};

}  // namespace hacks
