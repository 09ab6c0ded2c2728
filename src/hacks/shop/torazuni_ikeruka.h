#pragma once

#include <cstdint>
#include <string>

#include "hacks/common/floor_start_bodies.h"
#include "hack/shared_answers.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Shop" > "TorazuniIkeruka". Its own rules are not built yet.
class VeyraHackTorazuniIkeruka : public hack::VeyraHackNormalHackBase {
public:
    std::string GetHackName() const override;
    std::string GetVersion() const override { return hack::kVersion1_0_2; }
    bool CanPlayDungeon(std::uint8_t type) const override { return hack::kDungeons15_16_18_23_27To31_33.Has(type); }
    void Cds1MonsterSetting() override { hacks::SetFloorByte15AETo3(); }
};

}  // namespace hacks
