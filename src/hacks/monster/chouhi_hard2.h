#pragma once

#include <map>

#include "hacks/monster/chouhi_hard.h"

namespace hacks {

// Menu "Monster" > "ChouhiHard" > "ChouhiHard2": ChouhiHard with its own
// status table and friendly characters as monsters, weapons that teach a
// technique while worn, reworked weapons, five custom staffs, and new
// drops and sleep bytes; no hero cap.
class VeyraHackChouhiHard2 : public hack::ProfiledHack<VeyraHackChouhiHard2, VeyraHackChouhiHard> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "ChouhiHard2", .version = "1.1.8", .dungeons = {game::kDungeonChouhi}
    };

    // The technique each weapon kind teaches while it is worn.
    std::map<int, int> weaponTechniques{{1, 296}, {2, 291}, {29, 328}, {25, 319}, {28, 306}};

    Mask ObjConvertVeyra(ObjView, ObjExtView, GameAddress) override { return 0; }
    void Cds3MonsterStatus() override {}

    // chouhi.cpp
    int Init() override;
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    void Cds1Map() override;
    void Cds1MonsterSetting() override;
    void Cds1MonsterStatus() override;
    void Cds1MonsterAttack() override;
    void Cds1House() override;
    void Cds3MonsterAttack() override;

    // chouhi_tables.cpp
    void SetMonsterPopControlData() override;
    void SetItemPopControlData() override;
    void SetMonsterHousePopData() override;

    // chouhi_monsters.cpp
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    // `value` times `factor` (at most 32767) while the current floor lies in
    // 25 to 50; otherwise `value`.
    static int ScaleOnFloors25To50(int value, int factor);
};

}  // namespace hacks
