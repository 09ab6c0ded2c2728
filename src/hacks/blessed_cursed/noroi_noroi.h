#pragma once

#include <cstdint>
#include <string>

#include "hacks/common/floor_start_bodies.h"
#include "hack/shared_answers.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Blessed/Cursed" > "NoroiNoroi". Its own rules are not built yet.
class VeyraHackNoroiNoroi : public hack::VeyraHackNormalHackBase {
public:
    std::string GetHackName() const override;
    std::string GetVersion() const override { return hack::kVersion1_0_4; }
    bool CanPlayDungeon(std::uint8_t type) const override { return hack::kDungeons15_16_23_27To29.Has(type); }
    int AddHaveItem() override { return hacks::AddIdentifiedItem(202); }
};

}  // namespace hacks
