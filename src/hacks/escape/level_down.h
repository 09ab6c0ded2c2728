#pragma once

#include "game/records/identification.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Escape" > "LevelDown". Its own rules are not built yet.
class VeyraHackLevelDown : public hack::ProfiledHack<VeyraHackLevelDown, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "LevelDown", .version = "1.0.10", .dungeons = game::kHakujaAndUraHakuja
    };

    void ChangeShikibetsu() override { game::IdentifyAllKinds(); }
};

}  // namespace hacks
