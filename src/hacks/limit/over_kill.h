#pragma once

#include <cstdint>
#include <string>

#include "game/records/identification.h"
#include "hacks/common/floor_start_bodies.h"
#include "hack/shared_answers.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Limit" > "OverKill" > "OverKill". Its own rules are not built yet.
class VeyraHackOverKill : public hack::VeyraHackNormalHackBase {
public:
    std::string GetHackName() const override;
    bool CanPlayDungeon(std::uint8_t type) const override { return hack::kDungeons15To20_22_23_27To31_33.Has(type); }
    void ChangeHigi() override { hacks::SetAllHigiAtStart(); }
    void ChangeShikibetsu() override { game::IdentifyAllKinds(); }
};

}  // namespace hacks
