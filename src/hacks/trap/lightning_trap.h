#pragma once

// A hero at level 1 with 1 HP, floors of scrolls, a slow generator monster
// in every GAMESEQ loop, monsters by family and a pickaxe that shows its
// durability.

#include "game/data/dungeon_types.h"
#include "hack/veyra_hack.h"
#include "hacks/common/floor_start_bodies.h"

namespace hacks {

// Menu "Trap" > "LightningTrap".
class VeyraHackLightningTrap : public hack::ProfiledHack<VeyraHackLightningTrap, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "LightningTrap", .version = "1.1.10", .dungeons = {game::kDungeonYuugen}};

    int Init() override;
    int AddHaveItem() override;
    void Cds1Veyra() override;
    void Cds1Item() override;
    void Cds1Map() override { hacks::SetSection4RowsFirstWordTo8(); }
    void Cds1MonsterSetting() override;
    void Cds1MonsterStatus() override;
    void Cds1MonsterAttack() override { hacks::WriteChrRoutine3495With370(); }
    void ChangeShikibetsu() override;
    Mask ObjConvertVeyra(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
};

}  // namespace hacks
