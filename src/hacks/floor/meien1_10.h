#pragma once

#include <cstdint>
#include <string>

#include "hack/shared_answers.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Floor" > "Meien1/10". Its own rules are not built yet.
class VeyraHackMeien1_10 : public hack::VeyraHackNormalHackBase {
public:
    std::string GetHackName() const override;
    std::string GetVersion() const override { return hack::kVersion1_0_15; }
    bool CanPlayDungeon(std::uint8_t type) const override { return hack::kDungeons23.Has(type); }
};

}  // namespace hacks
