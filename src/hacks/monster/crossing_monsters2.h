#pragma once

#include <cstdint>
#include <string>

#include "hack/shared_answers.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Monster" > "CrossingMonsters2". Its own rules are not built yet.
class VeyraHackCrossingMonsters2 : public hack::VeyraHackNormalHackBase {
public:
    std::string GetHackName() const override;
    std::string GetVersion() const override { return hack::kVersion1_0_2; }
    bool CanPlayDungeon(std::uint8_t type) const override { return hack::kDungeons16.Has(type); }
};

}  // namespace hacks
