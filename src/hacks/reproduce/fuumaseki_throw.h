#pragma once

#include "game/records/identification.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Reproduce" > "Veyra" > "FuumasekiThrow". Its own rules are not built yet.
class VeyraHackFuumasekiThrow : public hack::ProfiledHack<VeyraHackFuumasekiThrow, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "FuumasekiThrow", .version = "1.0.8", .dungeons = {game::kDungeonUraHakuja}
    };

    void ChangeShikibetsu() override { game::IdentifyAllKinds(); }
};

}  // namespace hacks
