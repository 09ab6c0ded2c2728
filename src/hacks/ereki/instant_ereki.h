#pragma once

#include <cstdint>
#include <string>

#include "hack/shared_answers.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Ereki" > "InstantEreki". Its own rules are not built yet.
class VeyraHackInstantEreki : public hack::VeyraHackNormalHackBase {
public:
    std::string GetHackName() const override;
    bool CanPlayDungeon(std::uint8_t type) const override { return hack::kDungeons20.Has(type); }
};

}  // namespace hacks
