#pragma once

#include "hacks/common/floor_start_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Monster" > "Fish". Its own rules are not built yet.
class VeyraHackFish : public hack::ProfiledHack<VeyraHackFish, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "Fish", .version = "1.0.7", .dungeons = game::kDungeonGroupB,
        .switches = hack::kDefaultSwitches | hack::kSealBonusOnNewTurn
    };

    void Cds1Item() override { hacks::ClearItemWeight12(); }
};

}  // namespace hacks
