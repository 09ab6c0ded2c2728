#pragma once

#include "game/records/identification.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Escape" > "TsuboYarisugoshi". Its own rules are not built yet.
class VeyraHackTsuboYarisugoshi : public hack::ProfiledHack<VeyraHackTsuboYarisugoshi, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "TsuboYarisugoshi", .version = "1.1.6", .dungeons = game::kDungeonGroupA
    };

    void ChangeShikibetsu() override { game::IdentifyAllKinds(); }
};

}  // namespace hacks
