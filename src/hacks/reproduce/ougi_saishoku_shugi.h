#pragma once

#include "hacks/common/floor_start_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Reproduce" > "Kovra" > "OugiSaishokuShugi". Its own rules are not built yet.
class VeyraHackOugiSaishokuShugi
    : public hack::ProfiledHack<VeyraHackOugiSaishokuShugi, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "OugiSaishokuShugi", .version = "1.0.5", .dungeons = game::kDungeonGroupA,
        .switches = hack::kDefaultSwitches | hack::kSealBonusOnNewTurn
    };

    void Cds1MonsterStatus() override { hacks::ClearDropTypes181To183And259To264And286To288(monsterStatus); }
};

}  // namespace hacks
