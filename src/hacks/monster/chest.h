#pragma once

// Chest: on every new turn each monster of families 76 to 132 takes its own
// movement on odd floor turns and the movement of two fixed monster types on
// even ones; the hero starts an adventure with the dash attack and the
// tackle only, both free of their field +4, with a sword and a synthesis
// pot.

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Monster" > "Chest".
class VeyraHackChest : public hack::ProfiledHack<VeyraHackChest, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "Chest", .version = "1.0.3", .dungeons = game::kDungeonGroupC,
        .switches = hack::kDefaultSwitches | hack::kWorkAreaBit40 | hack::kWorkArea2Bit10
    };

    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    void Cds1Higi() override;
    int AddHaveItem() override;
    void ChangeHigi() override;
};

}  // namespace hacks
