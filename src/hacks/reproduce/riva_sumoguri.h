#pragma once

#include "hacks/common/floor_start_bodies.h"
#include "hacks/common/object_hooks.h"
#include "hack/veyra_hack.h"
#include "hacks/common/registration_bodies.h"

namespace hacks {

// Menu "Reproduce" > "Veyra" > "RivaSumoguri". Its own rules are not built yet.
class VeyraHackRivaSumoguri : public hack::ProfiledHack<VeyraHackRivaSumoguri, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "RivaSumoguri", .version = "1.0.3", .dungeons = {game::kDungeonUraHakuja}
    };

    Mask ObjConvertFloorState(ObjView obj, GameAddress objAddress) override {
        return hacks::MoveFloorStateOffMapOnFloor99(obj, objAddress);
    }
    int Init() override { return RegisterKaidanTrap(*this); }
    void Cds1House() override { hacks::FillSection7RowsWith10(); }
};

}  // namespace hacks
