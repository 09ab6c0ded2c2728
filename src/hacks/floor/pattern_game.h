#pragma once

#include <cstdint>
#include <string>

#include "game/records/identification.h"
#include "hacks/common/floor_start_bodies.h"
#include "hacks/common/object_hooks.h"
#include "hack/shared_answers.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Floor" > "PatternGame". Its own rules are not built yet.
class VeyraHackPatternGame : public hack::VeyraHackNormalHackBase {
public:
    std::string GetHackName() const override;
    std::string GetVersion() const override { return hack::kVersion1_0_7; }
    bool CanPlayDungeon(std::uint8_t type) const override { return hack::kDungeons16.Has(type); }
    Mask ObjConvertTrap(ObjView obj, ObjExtView ext, GameAddress) override {
        return hacks::ShowPlainTrap(obj, ext);
    }
    void Cds1House() override { hacks::FillSection7RowsWith10(); }
    void ChangeHigi() override { hacks::ClearAllHigiAtStart(); }
    void ChangeShikibetsu() override { game::IdentifyAllKinds(); }
};

}  // namespace hacks
