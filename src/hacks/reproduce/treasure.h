#pragma once

// Treasure: its rules are in treasure.cpp.

#include <cstdint>

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Reproduce" > "Kovra" > "Treasure".
class VeyraHackTreasure : public hack::ProfiledHack<VeyraHackTreasure, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "Treasure", .version = "1.0.2", .dungeons = {game::kDungeonUraHakuja}
    };

    // Trap kind of the golden staircase.
    std::uint16_t goldenStairsKind = 3;
    // 0 normal, 1 the staircase was taken, 2 to 5 the following floor starts of the run.
    std::int32_t stage = 0;
    std::uint16_t lastFloorNumber = 0;
    // 0 while a golden staircase may still be placed on this floor.
    std::uint8_t stairsDone = 0;
    // Set when the stage was 5 at this floor start.
    std::uint8_t lastRunFloor = 0;

    // The last run floor, or a stage other than 0.
    bool IsTreasureFloor() const;

    int Init() override;
    void OnFloorStart() override;
    void OnTick() override;
    Mask ObjConvertVeyra(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertTrap(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertDungeonState(ObjView obj, GameAddress objAddress) override;

    // The tables and the floor's map, by the stage.
    void Cds1Trap() override;
    void Cds1Item() override;
    void Cds1Map() override;
    void Cds1MonsterSetting() override;
    void Cds1MonsterStatus() override;
    void Cds3Map() override;
    void SetMonsterPopControlData() override;
    void SetTrapPopControlData() override;
    void SetItemPopControlData() override;
};

}  // namespace hacks
