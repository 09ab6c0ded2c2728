#pragma once

// MonsterHouse: floors laid out for monster houses (the second count pair,
// three words of every section-4 row, every section-7 row), the anger trap
// in place of the alarm switch and the tripping stone, four items out of
// the tables, and a weapon and the confusion scroll to start with.

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Monster" > "MonsterHouse".
class VeyraHackMonsterHouse : public hack::ProfiledHack<VeyraHackMonsterHouse, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "MonsterHouse", .version = "1.0.2", .dungeons = game::kDungeonGroupC
    };

    void Cds1Map() override;
    void Cds1House() override;
    void SetTrapPopControlData() override;
    void SetItemPopControlData() override;
    int AddHaveItem() override;
};

}  // namespace hacks
