#pragma once

#include <cstdint>
#include <string>

#include "hack/shared_answers.h"
#include "hack/veyra_hack.h"
#include "hacks/common/registration_bodies.h"

namespace hacks {

// Menu "Reproduce" > "Kovra" > "GentenKaikiHard". Its own rules are not built yet.
class VeyraHackGentenKaikiHard : public hack::VeyraHackNormalHackBase {
public:
    std::string GetHackName() const override;
    std::string GetVersion() const override { return hack::kVersion1_0_6; }
    bool CanPlayDungeon(std::uint8_t type) const override { return hack::kDungeons15_16.Has(type); }
    int Init() override { return RegisterItemPlusStaffs(*this); }
};

}  // namespace hacks
