#pragma once

#include "game/records/identification.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Escape" > "Jobutsu". Its own rules are not built yet.
class VeyraHackJobutsu : public hack::ProfiledHack<VeyraHackJobutsu, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "Jobutsu", .version = "1.0.4", .dungeons = game::kDungeonGroupA
    };

    void ChangeShikibetsu() override { game::IdentifyAllKinds(); }
};

}  // namespace hacks
