#pragma once

#include "hacks/common/floor_start_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Item" > "Hakushi". Its own rules are not built yet.
class VeyraHackHakushi : public hack::ProfiledHack<VeyraHackHakushi, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "Hakushi", .version = "1.0.1", .dungeons = game::kDungeonGroupB
    };

    void Cds1MonsterStatus() override { hacks::ClearDropTypes181To183And286To288(monsterStatus); }
};

}  // namespace hacks
