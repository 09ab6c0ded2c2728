#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Floor" > "Labyrinth": every floor a maze, item and monster tables by
// dungeon type, and 黄金タウロス in the place of monster id 344 on the deepest
// floors.
class VeyraHackLabyrinth : public hack::ProfiledHack<VeyraHackLabyrinth, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "Labyrinth", .version = "1.1.9", .dungeons = game::kDungeonGroupC
    };

    int AddHaveItem() override;
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    void Cds1Item() override;
    void Cds1Map() override;
    void Cds1MonsterSetting() override;
    void Cds1MonsterStatus() override;
    void Cds3MonsterSetting() override;
    void Cds3MonsterStatus() override;
    void SetMonsterPopControlData() override;
    void SetItemPopControlData() override;

    // The item tables of dungeon types 17 to 20: their rows alone.
    void SetItemPopsDungeon17();
    void SetItemPopsDungeon18();
    void SetItemPopsDungeon19();
    void SetItemPopsDungeon20();
};

}  // namespace hacks
