#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Shop" > "MoneyNoTora". Its own rules are not built yet.
class VeyraHackMoneyNoTora : public hack::ProfiledHack<VeyraHackMoneyNoTora, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "MoneyNoTora", .version = "1.0.5", .dungeons = {game::kDungeonUraHakuja},
        .switches = hack::kDefaultSwitches | hack::kSkipSealBonusRefresh | hack::kSealBonusOnNewTurn
    };

    void Cds1House() override { housePop.WriteHouses(); }
};

}  // namespace hacks
