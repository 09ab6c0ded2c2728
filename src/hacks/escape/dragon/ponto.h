#pragma once

#include <cstdint>
#include <string>

#include "hacks/common/floor_start_bodies.h"
#include "hack/shared_answers.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Escape" > "Dragon" > "Ponto". Its own rules are not built yet.
class VeyraHackPonto : public hack::VeyraHackNormalHackBase {
public:
    std::string GetHackName() const override;
    std::string GetVersion() const override { return hack::kVersion1_0_8; }
    bool CanPlayDungeon(std::uint8_t type) const override { return hack::kDungeons16.Has(type); }
    void Cds1Higi() override { hacks::TurnOnMainAF04(); }
    void Cds1MonsterSetting() override { hacks::ClearFloorByte15BC(); }
};

}  // namespace hacks
