#pragma once

#include "game/records/identification.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Shop" > "Barter". Its own rules are not built yet.
class VeyraHackBarter : public hack::ProfiledHack<VeyraHackBarter, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "Barter", .version = "1.0.5", .dungeons = game::kDungeonGroupAWithKarakuriAndIttidannketu
    };

    void ChangeShikibetsu() override { game::IdentifyAllKinds(); }
};

}  // namespace hacks
