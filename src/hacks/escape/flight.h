#pragma once

#include "game/records/identification.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Escape" > "Flight". Its own rules are not built yet.
class VeyraHackFlight : public hack::ProfiledHack<VeyraHackFlight, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{.name = "Flight", .version = "1.0.11"};

    void ChangeShikibetsu() override { game::IdentifyAllKinds(); }
};

}  // namespace hacks
