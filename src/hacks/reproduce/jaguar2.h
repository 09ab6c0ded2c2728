#pragma once

#include "hacks/common/floor_start_bodies.h"
#include "hacks/common/object_hooks.h"
#include "hacks/reproduce/jaguar.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Reproduce" > "Kovra" > "Jaguar2".
class VeyraHackJaguar2 : public hack::ProfiledHack<VeyraHackJaguar2, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "Jaguar2", .version = "1.0.4", .dungeons = {game::kDungeonUraHakuja}
    };

    Mask ObjConvertVeyra(ObjView obj, ObjExtView, GameAddress) override { return ApplyJaguarHeroLimits(obj); }
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress) override {
        return hacks::ApplyStatusOnceToMonster(monsterStatus, obj, ext);
    }
    void Cds1Veyra() override { hacks::SetGameSeqC72D4To500(); }

    // jaguar2_floor.cpp
    // Trap field 10 of kind 17, and TRAP bytes scaled by the floor number's tens.
    void Cds1Trap() override;
    // Special-attack strengths, some by floor number.
    void Cds1MonsterAttack() override;
    // Only grass at the first turns of every 10th floor.
    void Cds3Item() override;

    // jaguar2.cpp
    // Registers the custom pot and the rice-ball trap.
    int Init() override;
    // Types 298-300, 199, 208, 247 and 248; some by floor number.
    void Cds1MonsterStatus() override;
    void SetMonsterPopControlData() override;
    void SetTrapPopControlData() override;
    void SetItemPopControlData() override;
    // The seven themed house lists, refilled.
    void SetMonsterHousePopData() override;
    // House kinds 1-4 and 6-8 from the themed lists; kind 5 stays the game's.
    void Cds1House() override;
    // A bracelet when the inventory has room; 1 in any case.
    int AddHaveItem() override;
};

}  // namespace hacks
