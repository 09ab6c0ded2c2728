#pragma once

#include <cstdint>

#include "hacks/common/floor_start_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Item" > "ArajinGod" > "ArajinGod": a race against the play-time clock.
class VeyraHackAladdinGod : public hack::ProfiledHack<VeyraHackAladdinGod, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "ArajinGod", .version = "1.0.13", .dungeons = {game::kDungeonUraHakuja},
        .switches = hack::kDefaultSwitches | hack::kWorkAreaBit10, .statusRepairs = hack::kStatusRepairsWithoutBit1
    };

    void Cds1MonsterSetting() override { hacks::ClearFloorByte15BC(); }

    // ---- aladdin_god.cpp: the fields, the floor timing, rewards and penalties, the object hooks.
    // The floor number seen at the last floor start.
    std::uint32_t lastFloor = 0;
    // 1 on a floor of the special map and house rows.
    std::uint8_t specialFloor = 0;
    // The play-time counter when the current floor started.
    std::uint32_t floorStartTime = 0;
    // 0 to 2: the next gift of a quick floor.
    std::int32_t giftCycle = 0;
    // Slow floors in a row.
    std::int32_t slowStreak = 0;
    // Quick floors still to pass before the next reward.
    std::int32_t penaltyFloors = 0;
    // 1 when the floor just left was slow.
    std::uint8_t lastFloorSlow = 0;
    // The gitan change waiting for the hero's pass; 0 = none.
    std::int32_t pendingGitan = 0;

    int Init() override;
    void OnFloorStart() override;
    Mask ObjConvertVeyra(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertTrap(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertHaveItem(ObjView obj, GameAddress objAddress) override;

    // ---- aladdin_god_tables.cpp: the floor-start and new-turn tables and patches.
    void Cds1Trap() override;
    void Cds1Item() override;
    void Cds1Map() override;
    void Cds1Equip() override;
    void Cds1MonsterStatus() override;
    void Cds1House() override;
    void Cds3MonsterStatus() override;
    void Cds3MonsterAttack() override;
    void SetMonsterPopControlData() override;
    void SetTrapPopControlData() override;
    void SetItemPopControlData() override;
    void SetMonsterHousePopData() override;
};

}  // namespace hacks
