#pragma once

#include "game/records/identification.h"
#include "hacks/common/floor_start_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Limit" > "OverKill" > "OverKill". Its own rules are not built yet.
class VeyraHackOverKill : public hack::ProfiledHack<VeyraHackOverKill, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{.name = "OverKill", .dungeons = game::kDungeonGroupC};

    void ChangeHigi() override { hacks::SetAllHigiAtStart(); }
    void ChangeShikibetsu() override { game::IdentifyAllKinds(); }
};

}  // namespace hacks
