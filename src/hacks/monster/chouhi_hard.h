#pragma once

// ChouhiHard and its subclass ChouhiHard2, in dungeon type 22: every enemy
// family at a fixed, stronger status, converted once per monster; cheaper
// techniques, technique books in the shops, new pit weights and extra
// monsters that join the table once a floor has lasted 800 turns.
//
// chouhi.cpp: the hero cap, the item hooks, the custom staffs and the
// floor-start and new-turn hooks of both classes.
// chouhi_tables.cpp: the pop tables, the 800-turn mode switch, the house.
// chouhi_monsters.cpp: the two classes' monster hooks.

#include "hack/veyra_hack.h"
#include "hacks/common/floor_start_bodies.h"

namespace hacks {

// Menu "Monster" > "ChouhiHard" > "ChouhiHard".
class VeyraHackChouhiHard : public hack::ProfiledHack<VeyraHackChouhiHard, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "ChouhiHard", .version = "1.1.6", .dungeons = {game::kDungeonChouhi}
    };

    void Cds1Trap() override { hacks::SetTrapsField10To100(hacks::kTrapKind17); }

    // chouhi.cpp
    Mask ObjConvertVeyra(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    void Cds1Higi() override;
    void Cds1Map() override;
    void Cds1MonsterSetting() override;
    void Cds3MonsterStatus() override;

    // chouhi_tables.cpp
    void Cds3MonsterSetting() override;
    void SetMonsterPopControlData() override;
    void SetTrapPopControlData() override;
    void SetItemPopControlData() override;

    // chouhi_monsters.cpp
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;

protected:
    // chouhi_tables.cpp: the technique books' pop numbers of every table.
    void SetHigiBookPopNums();
};

}  // namespace hacks
