#pragma once

#include "game/records/identification.h"
#include "hacks/common/floor_start_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Escape" > "Onigokko". Its own rules are not built yet.
class VeyraHackOnigokko : public hack::ProfiledHack<VeyraHackOnigokko, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "Onigokko", .version = "1.0.6", .dungeons = game::kDungeonGroupA,
        .switches = hack::kDefaultSwitches | hack::kWorkAreaBit40
    };

    void ChangeHigi() override { hacks::ClearAllHigiAtStart(); }
    void ChangeShikibetsu() override { game::IdentifyAllKinds(); }
};

}  // namespace hacks
