#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Weapon/Shield" > "ChickenRace". Its own rules are not built yet.
class VeyraHackChickenRace : public hack::ProfiledHack<VeyraHackChickenRace, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "ChickenRace", .version = "1.0.5", .dungeons = game::kDungeonGroupA,
        .switches = hack::kDefaultSwitches | hack::kSealBonusOnNewTurn
    };
};

}  // namespace hacks
