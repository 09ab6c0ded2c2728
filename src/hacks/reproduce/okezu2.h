#pragma once

#include <cstdint>
#include <memory>

#include "hack/veyra_hack.h"
#include "items/original_traps.h"

namespace hacks {

// Menu "Reproduce" > "Kovra" > "Okezu2".
class VeyraHackOkezu2 : public hack::ProfiledHack<VeyraHackOkezu2, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "Okezu2", .version = "1.0.8", .dungeons = {game::kDungeonUraHakuja}
    };

    // Registers the fake stairs as trap kind 24.
    int Init() override;
    // Fake stairs acting as a trap kind drawn from 27.
    static std::unique_ptr<items::OriginalTrapNiseKaidan> CreateOriginalTrapNiseKaidan();
    // Pickaxes of a new kind lose their durability by chance; carried items
    // are remembered at floor start and turn into gitan piles once moved.
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    // The status cache on monsters whose name is not marked.
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    // Types 301-305, 247 and 248; type 305's name and values by floor number.
    void Cds1MonsterStatus() override;
    // Computes specialFloor once per floor number.
    void OnFloorStart() override;
    void Cds1Trap() override { SetTrapPopControlData(); }
    void Cds1Map() override;
    void Cds1MonsterAttack() override;
    void Cds1MonsterSetting() override;
    // Monster type 305 is drawn only from the 1,000th floor turn on.
    void Cds3MonsterSetting() override;
    void SetMonsterPopControlData() override;
    void SetTrapPopControlData() override;
    void SetItemPopControlData() override;
    // The ten themed house lists, refilled.
    void SetMonsterHousePopData() override;
    // Refills the house lists and writes them by odd or even floor number.
    void Cds1House() override;
    // A bracelet when the inventory has room; 1 in any case.
    int AddHaveItem() override;

    // 1 while the current floor number is one of the special floors.
    std::uint8_t specialFloor = 0;
    // The floor number for which specialFloor was last computed.
    std::uint32_t lastFloorNumber = 0;
};

}  // namespace hacks
