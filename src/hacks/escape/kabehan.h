#pragma once

#include <cstdint>
#include <string>

#include "game/records/identification.h"
#include "hacks/common/object_hooks.h"
#include "hack/shared_answers.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Escape" > "Kabehan". Its own rules are not built yet.
class VeyraHackKabehan : public hack::VeyraHackNormalHackBase {
public:
    std::string GetHackName() const override;
    std::string GetVersion() const override { return hack::kVersion1_0_2; }
    bool CanPlayDungeon(std::uint8_t type) const override { return hack::kDungeons15_16_23_27To29.Has(type); }
    Mask ObjConvertVeyra(ObjView obj, ObjExtView, GameAddress) override {
        return hacks::RaiseHeroToLevel5OnFloor1(obj);
    }
    void ChangeShikibetsu() override { game::IdentifyAllKinds(); }
};

}  // namespace hacks
