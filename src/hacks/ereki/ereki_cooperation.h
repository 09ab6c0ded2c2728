#pragma once

#include <cstdint>
#include <string>

#include "game/records/identification.h"
#include "hack/shared_answers.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Ereki" > "ErekiCooperation". Its own rules are not built yet.
class VeyraHackErekiCooperation : public hack::VeyraHackNormalHackBase {
public:
    std::string GetHackName() const override;
    bool UseSwitch(hack::HackSwitch n) const override { return hack::kSwitches5_7_8_11.Has(n); }
    std::string GetVersion() const override { return hack::kVersion1_0_14; }
    bool CanPlayDungeon(std::uint8_t type) const override { return hack::kDungeons20.Has(type); }

    // The hero dies at the next hero hook; cleared on every new turn.
    bool deathPending = false;
    // The order for the Ereki companions, from the memo of a pot.
    std::string instructionText;
    void ChangeShikibetsu() override { game::IdentifyAllKinds(); }
};

}  // namespace hacks
