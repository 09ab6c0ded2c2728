#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Synthesis" > "SecurityPerikan": the shops' guards are Perikans and
// mines are alarm switches; weapons and shields lose their seal slots and
// keep each seal once; floor items turn into 風魔石 and scrolls into 秘技書,
// which the Perikan's own synthesis combines.
//   security_perikan.cpp        items, monsters, floor start, pop tables, synthesis
//   security_perikan_drops.cpp  the drop table of types 171 to 328
class VeyraHackSecurityPerikan : public hack::ProfiledHack<VeyraHackSecurityPerikan, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "SecurityPerikan", .version = "1.0.9", .dungeons = game::kDungeonGroupA
    };

    // ---- security_perikan.cpp
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    void Cds1MonsterSetting() override;
    void SetMonsterPopControlData() override;
    void SetTrapPopControlData() override;
    void InitTokushuGouseiTable() override;

    // ---- security_perikan_drops.cpp
    void Cds1MonsterStatus() override;
};

}  // namespace hacks
