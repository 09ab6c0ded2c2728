#pragma once

#include <cstdint>
#include <string>

#include "hack/shared/floor_start_bodies.h"
#include "hack/shared/object_hooks.h"
#include "hack/shared/shared_answers.h"
#include "hack/veyra_hack.h"
#include "hacks/shared/registration_bodies.h"

namespace hacks {

// Menu "Reproduce" > "Veyra" > "RivaSumoguri". Its own rules are not built yet.
class VeyraHackRivaSumoguri : public hack::VeyraHackNormalHackBase {
public:
    std::string GetHackName() const override;
    std::string GetVersion() const override { return hack::kVersion1_0_3; }
    bool CanPlayDungeon(std::uint8_t type) const override { return hack::kDungeons16.Has(type); }
    Mask ObjConvertFloorState(ObjView obj, GameAddress objAddress) override {
        return hack::MoveFloorStateOffMapOnFloor99(obj, objAddress);
    }
    int Init() override { return RegisterKaidanTrap(*this); }
    void Cds1House() override { hack::FillSection7RowsWith10(); }
};

}  // namespace hacks
