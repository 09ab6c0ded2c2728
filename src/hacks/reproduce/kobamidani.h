#pragma once

#include "hacks/common/object_hooks.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Reproduce" > "Kovra" > "Kobamidani100". Its own rules are not built yet.
class VeyraHackKobamidani : public hack::ProfiledHack<VeyraHackKobamidani, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "Kobamidani100", .dungeons = {game::kDungeonUraHakuja},
        .switches = hack::kDefaultSwitches | hack::kSealBonusOnNewTurn
    };

    Mask ObjConvertFloorState(ObjView obj, GameAddress objAddress) override {
        return hacks::MoveFloorStateOffMapOnFloor99(obj, objAddress);
    }
};

}  // namespace hacks
