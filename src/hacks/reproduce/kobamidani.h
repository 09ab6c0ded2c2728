#pragma once

#include <cstdint>
#include <string>

#include "hacks/common/object_hooks.h"
#include "hack/shared_answers.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Reproduce" > "Kovra" > "Kobamidani100". Its own rules are not built yet.
class VeyraHackKobamidani : public hack::VeyraHackNormalHackBase {
public:
    std::string GetHackName() const override;
    bool UseSwitch(hack::HackSwitch n) const override { return hack::kSwitches7_8_11.Has(n); }
    bool CanPlayDungeon(std::uint8_t type) const override { return hack::kDungeons16.Has(type); }
    Mask ObjConvertFloorState(ObjView obj, GameAddress objAddress) override {
        return hacks::MoveFloorStateOffMapOnFloor99(obj, objAddress);
    }
};

}  // namespace hacks
