#pragma once

#include "hacks/common/floor_start_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Mimicry" > "Ndoba". Its own rules are not built yet.
class VeyraHackNdoba : public hack::ProfiledHack<VeyraHackNdoba, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "Ndoba", .version = "1.0.8", .dungeons = {game::kDungeonUraHakuja},
        .switches = hack::kDefaultSwitches | hack::kSealBonusOnNewTurn
    };

    void Cds1MonsterSetting() override { hacks::ClearFloorByte15BC(); }
};

}  // namespace hacks
