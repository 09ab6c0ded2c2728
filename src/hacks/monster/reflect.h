#pragma once

// Reflect: every monster of families 73 to 132 draws one of three abilities
// (magic reflection, physical reflection, or 3338 as the routine it runs
// when damaged) as it comes onto the floor and again after it changes; the
// families that hold them by nature lose them at every floor start. Shields
// lose seals 56, 53 and 65 on every new turn; shields 51 and 53 come more
// often, shield 72 and the reflector (kind 77) join the tables.

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Monster" > "Reflect".
class VeyraHackReflect : public hack::ProfiledHack<VeyraHackReflect, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "Reflect", .version = "1.0.2", .dungeons = game::kDungeonGroupB,
        .switches = hack::kDefaultSwitches | hack::kSealBonusOnNewTurn
    };

    // The reflector as kind 77 on every floor; 0.
    int Init() override;
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    void Cds1MonsterStatus() override;
    void SetItemPopControlData() override;
};

}  // namespace hacks
