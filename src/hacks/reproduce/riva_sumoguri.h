#pragma once

#include <cstdint>
#include <string>

#include "hacks/common/floor_start_bodies.h"
#include "hacks/common/object_hooks.h"
#include "hack/shared_answers.h"
#include "hack/veyra_hack.h"
#include "hacks/common/registration_bodies.h"

namespace hacks {

// Menu "Reproduce" > "Veyra" > "RivaSumoguri". Its own rules are not built yet.
class VeyraHackRivaSumoguri : public hack::VeyraHackNormalHackBase {
public:
    std::string GetHackName() const override;
    std::string GetVersion() const override { return hack::kVersion1_0_3; }
    bool CanPlayDungeon(std::uint8_t type) const override { return hack::kDungeons16.Has(type); }
    Mask ObjConvertFloorState(ObjView obj, GameAddress objAddress) override {
        return hacks::MoveFloorStateOffMapOnFloor99(obj, objAddress);
    }
    int Init() override { return RegisterKaidanTrap(*this); }
    void Cds1House() override { hacks::FillSection7RowsWith10(); }
};

}  // namespace hacks
