#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Monster" > "Ooikari" > "OoikariBasic": nearly every enemy monster
// type at max HP 1 and two speed steps faster in the game's status table;
// on the floor every monster of families 73 to 132 enraged once and held
// at 1 HP.
class VeyraHackOoikariBasic : public hack::ProfiledHack<VeyraHackOoikariBasic, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "OoikariBasic", .version = "1.0.3", .dungeons = game::kDungeonGroupC
    };

    // The anger counter and the mark once per monster, then the 1-HP hold.
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    // The enemy types and every level of families 91, 94 and 95 from the
    // pristine table, and family 91's two speed operands.
    void Cds1MonsterStatus() override;
};

}  // namespace hacks
