#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Item" > "BeHappy!!": changed items sometimes turn into しあわせ草 or
// 超不幸の種, two custom staffs, misfortune staffs for the staff wavers, no
// experience from monsters, ケンゴウ always at its third level, fixed shield
// strengths, and weapons or shields of five seals 70 and 87 turned into a
// しあわせ草の杖.
class VeyraHackBeHappy : public hack::ProfiledHack<VeyraHackBeHappy, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "BeHappy!!", .version = "1.0.4", .dungeons = game::kDungeonGroupB
    };

    int Init() override;
    int AddHaveItem() override;
    void Cds1MonsterStatus() override;
    void Cds3MonsterAttack() override;
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    void SetItemPopControlData() override;
};

}  // namespace hacks
