#pragma once

// Tanren: the hero starts with the trained wooden sword and shield, whose
// base strength and seal capacity grow with the monsters killed; fifty other
// weapon and shield kinds lose their +N, blessing or curse and base
// strength; several weapons and shields of the item tables become blessing
// scrolls, monster traps and summon switches come four times as often.

#include "hacks/common/floor_start_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Monster" > "Tanren".
class VeyraHackTanren : public hack::ProfiledHack<VeyraHackTanren, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{.name = "Tanren", .version = "1.0.5", .dungeons = game::kDungeonGroupB};

    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    void Cds1Map() override;
    void Cds1MonsterStatus() override { hacks::ClearDropTypes286To288(monsterStatus); }
    void SetTrapPopControlData() override;
    void SetItemPopControlData() override;
    int AddHaveItem() override;
};

}  // namespace hacks
