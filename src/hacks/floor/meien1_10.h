#pragma once

#include <cstdint>

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Floor" > "Meien1/10": the 9,999-floor dungeon a tenth as long, with
// its own monsters and strengths from floor 100 and rewards every hundredth
// floor.
//   meien1_10.cpp           the jump, items, rewards, traps, synthesis, tables
//   meien1_10_monsters.cpp  the monster strengths
class VeyraHackMeien1_10 : public hack::ProfiledHack<VeyraHackMeien1_10, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "Meien1/10", .version = "1.0.15", .dungeons = {game::kDungeonMeien}
    };

    // ---- meien1_10.cpp
    // The signal traps seen shown on this floor.
    std::uint8_t signalTrap16Seen = 0;
    std::uint8_t signalTrap36Seen = 0;
    std::uint8_t signalTrap34Seen = 0;

    int Init() override;
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertTrap(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertDungeonState(ObjView obj, GameAddress objAddress) override;
    void Cds1Trap() override;
    void Cds1Map() override;
    void Cds1MonsterStatus() override;
    void Cds3MonsterAttack() override;
    void SetMonsterPopControlData() override;
    void SetTrapPopControlData() override;
    void InitTokushuGouseiTable() override;

    // ---- meien1_10_monsters.cpp
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
};

}  // namespace hacks
