#pragma once

#include <cstdint>

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Item" > "Rainy": it always rains in the dungeon. Once a floor the
// rain reaches the inventory; a floor start may turn it into a downpour,
// which changes the map rows and makes every monster house a rain-dance house.
class VeyraHackRainy : public hack::ProfiledHack<VeyraHackRainy, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "Rainy", .version = "1.0.5", .dungeons = {game::kDungeonUraHakuja}
    };

    int Init() override;
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertFloorState(ObjView obj, GameAddress objAddress) override;
    void OnFloorStart() override;
    void Cds1Trap() override;
    void Cds1Map() override;
    void Cds1MonsterStatus() override;
    void Cds1House() override;
    void SetMonsterPopControlData() override;
    void SetTrapPopControlData() override;
    void SetItemPopControlData() override;
    void SetMonsterHousePopData() override;
    void InitTokushuGouseiTable() override;
    int AddHaveItem() override;

    // It pours on the current floor.
    bool pouring = false;
    // The floor number the downpour was last rolled for.
    int lastFloorNumber = 0;
};

}  // namespace hacks
