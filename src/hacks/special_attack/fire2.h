#pragma once

#include "game/records/identification.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "SpecialAttack" > "Fire" > "Fire2". Its own rules are not built yet.
class VeyraHackFire2 : public hack::ProfiledHack<VeyraHackFire2, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{.name = "Fire2", .version = "1.1.6", .dungeons = game::kDungeonGroupB};

    void ChangeShikibetsu() override { game::IdentifyAllKinds(); }
};

}  // namespace hacks
