#pragma once

#include <cstdint>
#include <string>

#include "game/records/identification.h"
#include "hack/shared_answers.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Limit" > "OverKill" > "OverKillHard". Its own rules are not built yet.
class VeyraHackOverKillHard : public hack::VeyraHackNormalHackBase {
public:
    std::string GetHackName() const override;
    std::string GetVersion() const override { return hack::kVersion1_0_16; }
    bool CanPlayDungeon(std::uint8_t type) const override { return hack::kDungeons15To20_22_23_27To31_33.Has(type); }
    void ChangeShikibetsu() override { game::IdentifyAllKinds(); }
};

}  // namespace hacks
