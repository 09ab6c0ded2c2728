#pragma once

#include "game/records/identification.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Reproduce" > "Kovra" > "ShinpiNoHokora". Its own rules are not built yet.
class VeyraHackShinpiNoHokora : public hack::ProfiledHack<VeyraHackShinpiNoHokora, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{.name = "ShinpiNoHokora", .version = "1.0.6"};

    void ChangeShikibetsu() override { game::IdentifyAllKinds(); }
};

}  // namespace hacks
