#pragma once

#include <cstdint>
#include <string>

#include "hacks/common/object_hooks.h"
#include "hack/shared_answers.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Easy" > "Easy2". Its own rules are not built yet.
class VeyraHackEasy2 : public hack::VeyraHackNormalHackBase {
public:
    std::string GetHackName() const override;
    std::string GetVersion() const override { return hack::kVersion1_0_3; }
    bool CanPlayDungeon(std::uint8_t type) const override { return hack::kDungeons15To20_22_23_27To31_33.Has(type); }
    Mask ObjConvertVeyra(ObjView obj, ObjExtView, GameAddress) override {
        return hacks::RaiseHeroToLevel5OnFloor1(obj);
    }
};

}  // namespace hacks
