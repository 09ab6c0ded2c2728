#pragma once

#include <cstdint>
#include <string>

#include "hacks/common/floor_start_bodies.h"
#include "hack/shared_answers.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Cooperate" > "ShareItem4" > "ShareItem4-Weapon". Its own rules are not built yet.
class VeyraHackShareItem4Weapon : public hack::VeyraHackNormalHackBase {
public:
    std::string GetHackName() const override;
    std::string GetVersion() const override { return hack::kVersion1_0_1; }
    bool CanPlayDungeon(std::uint8_t type) const override { return hack::kDungeons16.Has(type); }
    int Network_GetSendItemMode() const override { return hack::kSendItemMode1; }
    void Cds1House() override { hacks::SetSection7RowsOnFloors1To20(); }
};

}  // namespace hacks
