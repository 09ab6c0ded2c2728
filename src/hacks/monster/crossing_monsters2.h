#pragma once

#include <cstdint>

#include "hacks/monster/crossing_monsters.h"

namespace hacks {

// Menu "Monster" > "CrossingMonsters2": CrossingMonsters without custom
// items or item rules, with its own map rules and tables, sleepless bosses
// and house rows on floors 91 to 99 too.
class VeyraHackCrossingMonsters2 : public hack::ProfiledHack<VeyraHackCrossingMonsters2, VeyraHackCrossingMonsters> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "CrossingMonsters2", .version = "1.0.2", .dungeons = {game::kDungeonUraHakuja},
        .switches = crossing::kSwitches
    };

    int Init() override { return 0; }
    Mask ObjConvertItem(ObjView, ObjExtView, GameAddress) override { return 0; }
    void Cds1Item() override {}
    void SetItemPopControlData() override {}
    void Cds1House() override { Cds1House_(crossing::HouseFloors::kWithDeepFloors); }

    // crossing_monsters.cpp
    void Cds1Map() override;
    void Cds1MonsterStatus() override;

    // crossing_tables.cpp
    void SetMonsterPopControlData() override;
    void SetTrapPopControlData() override;

protected:
    // crossing_monsters.cpp: a map variant id drawn for floors 40-41, 44-45,
    // 80-81, 84-86 and 87-88; 0 on the others.
    static std::uint16_t MapVariantIdOfFloor_(std::uint16_t floor);
};

}  // namespace hacks
