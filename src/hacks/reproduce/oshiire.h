#pragma once

#include <cstdint>
#include <string>

#include "game/records/identification.h"
#include "hacks/common/floor_start_bodies.h"
#include "hacks/common/object_hooks.h"
#include "hack/shared_answers.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Reproduce" > "Veyra" > "Oshiire". Its own rules are not built yet.
class VeyraHackOshiire : public hack::VeyraHackNormalHackBase {
public:
    std::string GetHackName() const override;
    std::string GetVersion() const override { return hack::kVersion1_0_3; }
    bool CanPlayDungeon(std::uint8_t type) const override { return hack::kDungeons15_16_23_27To29.Has(type); }
    Mask ObjConvertItem(ObjView obj, ObjExtView, GameAddress) override { return hacks::IdentifyNewItem(obj); }
    void Cds1House() override { hacks::FillSection7RowsWith10(); }
    void ChangeShikibetsu() override { game::IdentifyAllKinds(); }
};

}  // namespace hacks
