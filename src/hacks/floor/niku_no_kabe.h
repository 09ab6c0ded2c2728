#pragma once

#include "hacks/common/floor_start_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Floor" > "NikuNoKabe". Its own rules are not built yet.
class VeyraHackNikuNoKabe : public hack::ProfiledHack<VeyraHackNikuNoKabe, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "NikuNoKabe", .version = "1.0.5", .dungeons = {game::kDungeonUraHakuja},
        .switches = hack::kDefaultSwitches | hack::kWorkAreaBit40 | hack::kSealBonusOnNewTurn
    };

    int AddHaveItem() override { return hacks::AddIdentifiedItem(22); }
};

}  // namespace hacks
