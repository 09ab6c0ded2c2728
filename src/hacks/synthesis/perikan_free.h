#pragma once

#include <cstdint>
#include <string>

#include "hack/shared/floor_start_bodies.h"
#include "hack/shared/shared_answers.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Synthesis" > "PerikanFree". Its own rules are not built yet.
class VeyraHackPerikanFree : public hack::VeyraHackNormalHackBase {
public:
    std::string GetHackName() const override;
    std::string GetVersion() const override { return hack::kVersion1_0_4; }
    bool CanPlayDungeon(std::uint8_t type) const override { return hack::kDungeons16.Has(type); }
    int AddHaveItem() override { return hack::AddIdentifiedItem(2); }
};

}  // namespace hacks
