#pragma once

#include <cstdint>
#include <string>

#include "game/records/identification.h"
#include "hacks/common/object_hooks.h"
#include "hack/shared_answers.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Limit" > "GodMode" > "PerfectGodMode". Its own rules are not built yet.
class VeyraHackPerfectGodMode : public hack::VeyraHackNormalHackBase {
public:
    std::string GetHackName() const override;
    std::string GetVersion() const override { return hack::kVersion1_1_4; }
    bool CanPlayDungeon(std::uint8_t type) const override { return hack::kDungeons15To20_22_23_27To31_33.Has(type); }
    Mask ObjConvertItem(ObjView obj, ObjExtView, GameAddress) override { return hacks::IdentifyNewItem(obj); }
    Mask ObjConvertTrap(ObjView obj, ObjExtView ext, GameAddress) override {
        return hacks::ShowPlainTrap(obj, ext);
    }
    void ChangeShikibetsu() override { game::IdentifyAllKinds(); }
};

}  // namespace hacks
