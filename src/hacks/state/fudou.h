#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "State" > "Fudou": every monster is marked, all traps are revealed, some families hold status counters
// on, and deep floors bring new names and statistics.
class VeyraHackFudou : public hack::ProfiledHack<VeyraHackFudou, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{.name = "Fudou", .version = "1.1.4", .dungeons = game::kDungeonGroupC};

    // Bit 0x08 of +96.
    Mask ObjConvertTrap(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    // At a turn change: the family counters and names, and bit 0x20 of +343.
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;

    void Cds1Veyra() override;
    void Cds1Map() override;
    void Cds1MonsterStatus() override;
    void Cds1MonsterAttack() override;

    void SetMonsterPopControlData() override;
    void SetItemPopControlData() override;
};

}  // namespace hacks
