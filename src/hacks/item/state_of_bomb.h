#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Item" > "StateOfBomb": mines everywhere and several other traps
// gone; the hero starts with two technique books and two storage pots;
// grasses and chosen bracelets and pots become technique books, and rare
// priced treasures lie in the shops at the floor start.
class VeyraHackStateOfBomb : public hack::ProfiledHack<VeyraHackStateOfBomb, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "StateOfBomb", .version = "1.0.5", .dungeons = game::kDungeonGroupA
    };

    int AddHaveItem() override;
    void SetTrapPopControlData() override;
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertTrap(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
};

}  // namespace hacks
