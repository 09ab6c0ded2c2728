#pragma once

#include "hacks/common/floor_start_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Reproduce" > "Other" > "OomedamaFC". Its own rules are not built yet.
class VeyraHackOomedamaFC : public hack::ProfiledHack<VeyraHackOomedamaFC, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "OomedamaFC", .version = "1.0.20", .dungeons = {game::kDungeonUraHakuja},
        .switches = hack::kDefaultSwitches | hack::kSealBonusOnNewTurn, .tsuboMerge = game::TsuboMergeMode::kEmptyPots
    };

    void Cds1Trap() override { hacks::SetTrapsField10To100(hacks::kTrapKind17); }
    void Cds1House() override { housePop.WriteHouses(); }
};

}  // namespace hacks
