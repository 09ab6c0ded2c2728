#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Item" > "UtilityModel": ten custom bracelets, a staff and three pots
// on kinds the game leaves unused; new shop bracelets, 回復の杖 and
// やりすごしの壺 are redrawn into them. ガマラのムチ grows with the hero's gitan
// and 背水の剣 takes its strength from its curse.
class VeyraHackUtilityModel : public hack::ProfiledHack<VeyraHackUtilityModel, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "UtilityModel", .version = "1.0.4", .dungeons = game::kDungeonGroupA,
        .switches = hack::kDefaultSwitches | hack::kSealBonusOnNewTurn
    };

    // utility_model.cpp
    int Init() override;
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
};

}  // namespace hacks
