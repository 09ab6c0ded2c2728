#pragma once

#include <cstdint>
#include <string>

#include "hacks/common/floor_start_bodies.h"
#include "hack/shared_answers.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Battle" > "DailyDungeon". Its own rules are not built yet.
class VeyraHackDailyDungeon : public hack::VeyraHack {
public:
    std::string GetHackName() const override;
    std::string GetVersion() const override { return hack::kVersion1_0_2; }
    bool CanPlayDungeon(std::uint8_t type) const override { return hack::kDungeons15_16_23_27To29.Has(type); }
    void Cds1House() override { hacks::SetSection7RowsOnFloors1To20(); }
};

}  // namespace hacks
