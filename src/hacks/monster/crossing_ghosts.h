#pragma once

#include "hacks/monster/crossing_monsters.h"

namespace hacks {

// Menu "Monster" > "CrossingGhosts": CrossingMonsters in dungeon type 29,
// with its own map rules, monster bytes and tables, no monster rule and no
// house rows.
class VeyraHackCrossingGhosts : public hack::ProfiledHack<VeyraHackCrossingGhosts, VeyraHackCrossingMonsters> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "CrossingGhosts", .version = "1.0.2", .dungeons = {game::kDungeonMumyouJigoku},
        .switches = crossing::kSwitches
    };

    Mask ObjConvertMonster(ObjView, ObjExtView, GameAddress) override { return 0; }
    void Cds1House() override {}

    // crossing_monsters.cpp
    void Cds1Map() override;
    void Cds1MonsterSetting() override;

    // crossing_tables.cpp
    void SetMonsterPopControlData() override;
    void SetTrapPopControlData() override;
    void SetItemPopControlData() override;
};

}  // namespace hacks
