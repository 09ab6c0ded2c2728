#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "SpecialAttack" > "Freezer" > "Freezer". Its own rules are not built yet.
class VeyraHackFreezer : public hack::ProfiledHack<VeyraHackFreezer, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "Freezer", .version = "1.0.13", .dungeons = {game::kDungeonUraHakuja}
    };

    void Cds1MonsterStatus() override;
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    // Marks an ice monster; its HP doubled once on current floors 50-99.
    void PrepareIceMonster_(ObjView obj) const;
};

}  // namespace hacks
