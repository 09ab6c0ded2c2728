#pragma once

// TsuboNoDoukutsu: its rules are in tsubo_no_doukutsu.cpp.

#include "game/records/identification.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Reproduce" > "Kovra" > "TsuboNoDoukutsu".
class VeyraHackTsuboNoDoukutsu : public hack::ProfiledHack<VeyraHackTsuboNoDoukutsu, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "TsuboNoDoukutsu", .version = "1.0.9", .dungeons = {game::kDungeonUraHakuja}
    };

    void ChangeShikibetsu() override { game::IdentifyAllKinds(); }

    int Init() override;
    int AddHaveItem() override;
    // Level 1 and at most 15 HP; the held-level byte on new turns.
    Mask ObjConvertVeyra(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    // New items: blessings, bracelet values, the hammer on floor 6; box looks and texts.
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    // Names, Ereki boxes, waking monsters and the chicken's rage.
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    // Floor 98 leads to floor 99 on a new turn.
    Mask ObjConvertDungeonState(ObjView obj, GameAddress objAddress) override;
    void Cds1Veyra() override;
    void Cds1Trap() override;
    void Cds1Item() override;
    void Cds1Map() override;
    void Cds1Equip() override;
    void Cds1MonsterSetting() override;
    // The cave and box monsters' statuses, Ereki level 1 for types 15-165.
    void Cds1MonsterStatus() override;
    void Cds3Veyra() override;
    void SetMonsterPopControlData() override;
    void SetTrapPopControlData() override;
    // Item table 2 and the shop; tables 0 and 1 written empty.
    void SetItemPopControlData() override;
};

}  // namespace hacks
