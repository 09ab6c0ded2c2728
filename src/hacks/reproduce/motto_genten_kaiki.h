#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Reproduce" > "Other" > "MottoGentenKaiki". Its own rules are not built yet.
class VeyraHackMottoGentenKaiki : public hack::ProfiledHack<VeyraHackMottoGentenKaiki, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "MottoGentenKaiki", .version = "1.1.7", .dungeons = {game::kDungeonUraHakuja}
    };

    // motto_genten_kaiki.cpp

    // motto_genten_kaiki_monsters.cpp
    // Species fixes and the cached statuses on unmarked monsters; species 76
    // and 83 on each new turn; counter +402 held at 0xFFFF.
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    // The 30 kinds' statuses and names.
    void Cds1MonsterStatus() override;
    // Kind 174 instead of 142 in a monster action and its texts, staff kinds,
    // the dance texts.
    void Cds1MonsterAttack() override;
    // Each monster on its floors and on their mirror around floor 50.
    void SetMonsterPopControlData() override;
};

}  // namespace hacks
