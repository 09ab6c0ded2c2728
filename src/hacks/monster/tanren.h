#pragma once

#include "hacks/common/floor_start_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Monster" > "Tanren". Its own rules are not built yet.
class VeyraHackTanren : public hack::ProfiledHack<VeyraHackTanren, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{.name = "Tanren", .version = "1.0.5", .dungeons = game::kDungeonGroupB};

    void Cds1MonsterStatus() override { hacks::ClearDropTypes286To288(monsterStatus); }
};

}  // namespace hacks
