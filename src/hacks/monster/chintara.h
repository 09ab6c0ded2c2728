#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Monster" > "Chintara". Its own rules are not built yet.
class VeyraHackChintara : public hack::ProfiledHack<VeyraHackChintara, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "Chintara", .version = "1.0.7", .dungeons = {game::kDungeonUraHakuja},
        .switches = hack::kDefaultSwitches | hack::kSealBonusOnNewTurn
    };

    void Cds1House() override { housePop.WriteHouses(); }
};

}  // namespace hacks
