#pragma once

#include <cstdint>
#include <string>

#include "hacks/common/object_hooks.h"
#include "hack/shared_answers.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Item" > "UkenagashiDungeon". Its own rules are not built yet.
class VeyraHackUkenagashiDungeon : public hack::VeyraHackNormalHackBase {
public:
    std::string GetHackName() const override;
    bool CanPlayDungeon(std::uint8_t type) const override { return hack::kDungeons15_16_23_27To29.Has(type); }
    Mask ObjConvertTrap(ObjView obj, ObjExtView ext, GameAddress) override {
        return hacks::ShowPlainTrap(obj, ext);
    }
};

}  // namespace hacks
