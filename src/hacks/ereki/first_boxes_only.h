#pragma once

#include "hacks/common/floor_start_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Ereki" > "FirstBoxesOnly". Its own rules are not built yet.
class VeyraHackFirstBoxesOnly : public hack::ProfiledHack<VeyraHackFirstBoxesOnly, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "FirstBoxesOnly", .version = "1.0.4", .dungeons = {game::kDungeonKotsushin}
    };

    void Cds1Text() override { hacks::BlankScriptAt90FE6(); }
};

}  // namespace hacks
