#pragma once

#include "hacks/common/floor_start_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Skill" > "VeyraLoid". Its own rules are not built yet.
class VeyraHackVeyraLoid : public hack::ProfiledHack<VeyraHackVeyraLoid, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "VeyraLoid", .version = "1.0.9", .dungeons = {game::kDungeonUraHakuja},
        .switches = hack::kDefaultSwitches | hack::kWorkAreaBit40
    };

    void Cds1MonsterStatus() override { hacks::SetInfernoDropsAndSleep(monsterStatus); }

    // veyra_loid_monsters.cpp: the monster table and turn rules, the floor-start and new-turn patches.
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    void Cds1Trap() override;
    void Cds1Item() override;
    void Cds1Map() override;
    void Cds1Equip() override;
    void Cds1MonsterAttack() override;
    void Cds1House() override;
    void Cds3MonsterAttack() override;
};

}  // namespace hacks
