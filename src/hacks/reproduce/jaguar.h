#pragma once

#include "hacks/common/floor_start_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Reproduce" > "Kovra" > "Jaguar". Its own rules are not built yet.
class VeyraHackJaguar : public hack::ProfiledHack<VeyraHackJaguar, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{.name = "Jaguar", .version = "1.0.3", .dungeons = game::kDungeonGroupA};

    void Cds1Veyra() override { hacks::SetGameSeqC72D4To500(); }
    void Cds1MonsterStatus() override { hacks::CopyType200RoutinesTo298To300(monsterStatus); }
};

}  // namespace hacks
