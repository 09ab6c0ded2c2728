#pragma once

#include "game/records/identification.h"
#include "hacks/common/floor_start_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Limit" > "OverKill" > "OverKillEasy". Its own rules are not built yet.
class VeyraHackOverKillEasy : public hack::ProfiledHack<VeyraHackOverKillEasy, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{.name = "OverKillEasy", .dungeons = game::kDungeonGroupC};

    void ChangeHigi() override { hacks::SetAllHigiAtStart(); }
    void ChangeShikibetsu() override { game::IdentifyAllKinds(); }
};

}  // namespace hacks
