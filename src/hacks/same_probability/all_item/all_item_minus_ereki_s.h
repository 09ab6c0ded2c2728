#pragma once

#include "hacks/common/floor_start_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "SameProbability" > "AllItemMinusEreki" > "AllItemMinusEreki (ErekiShop)". Its own rules are not built
// yet.
class VeyraHackAllItemMinusEreki_s
    : public hack::ProfiledHack<VeyraHackAllItemMinusEreki_s, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "AllItemMinusEreki (ErekiShop)", .version = "1.0.8", .dungeons = game::kDungeonGroupA
    };

    void Cds3MonsterAttack() override { hacks::RandomizeChrStaffKinds(); }
};

}  // namespace hacks
