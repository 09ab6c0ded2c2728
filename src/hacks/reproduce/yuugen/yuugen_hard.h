#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Reproduce" > "Veyra" > "YuugenHard": fewer of the dungeon's monsters
// and items, five themed monster houses.
class VeyraHackYuugenHard : public hack::ProfiledHack<VeyraHackYuugenHard, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "YuugenHard", .version = "1.1.3", .dungeons = {game::kDungeonYuugen}};

    void Cds1Item() override;
    void Cds1House() override;
    void SetMonsterPopControlData() override;
    void SetItemPopControlData() override;
    void SetMonsterHousePopData() override;
};

}  // namespace hacks
