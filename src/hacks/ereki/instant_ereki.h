#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Ereki" > "InstantEreki": every enemy drops its own box, the floors
// offer bracelets, rice balls, boxes and circuits, released tanks turn back
// into their box's monster and companions heal on a level-up.
class VeyraHackInstantEreki : public hack::ProfiledHack<VeyraHackInstantEreki, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "InstantEreki", .version = "0.1.6", .dungeons = {game::kDungeonKotsushin}
    };

    // ---- instant_ereki.cpp
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    void Cds1Item() override;
    void Cds1Equip() override;
    void Cds1MonsterStatus() override;
    void SetMonsterPopControlData() override;
    void SetItemPopControlData() override;
};

}  // namespace hacks
