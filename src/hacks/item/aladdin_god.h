#pragma once

#include <cstdint>
#include <string>

#include "hacks/common/floor_start_bodies.h"
#include "hack/shared_answers.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Item" > "ArajinGod" > "ArajinGod". Its own rules are not built yet.
class VeyraHackAladdinGod : public hack::VeyraHackNormalHackBase {
public:
    std::string GetHackName() const override;
    bool UseSwitch(hack::HackSwitch n) const override { return hack::kSwitches4_7_8.Has(n); }
    std::uint8_t CheckStatusFlags() const override { return hack::kStatusRepairsWithoutBit1; }
    std::string GetVersion() const override { return hack::kVersion1_0_13; }
    bool CanPlayDungeon(std::uint8_t type) const override { return hack::kDungeons16.Has(type); }
    void Cds1MonsterSetting() override { hacks::ClearFloorByte15BC(); }
};

}  // namespace hacks
