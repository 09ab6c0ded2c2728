#pragma once

#include "game/records/identification.h"
#include "hacks/common/floor_start_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "State" > "Yokukiki". Its own rules are not built yet.
class VeyraHackYokukiki : public hack::ProfiledHack<VeyraHackYokukiki, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{.name = "Yokukiki", .version = "1.0.3"};

    void Cds1MonsterStatus() override { hacks::ClearDropTypes181To183And259To264And286To288(monsterStatus); }
    void ChangeShikibetsu() override { game::IdentifyAllKinds(); }
};

}  // namespace hacks
