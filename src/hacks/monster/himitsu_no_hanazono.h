#pragma once

#include "game/records/identification.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Monster" > "HimitsuNoHanazono". Its own rules are not built yet.
class VeyraHackHimitsuNoHanazono
    : public hack::ProfiledHack<VeyraHackHimitsuNoHanazono, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{.name = "HimitsuNoHanazono", .version = "1.0.6"};

    void ChangeShikibetsu() override { game::IdentifyAllKinds(); }
};

}  // namespace hacks
