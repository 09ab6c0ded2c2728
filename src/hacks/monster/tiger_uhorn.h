#pragma once

// TigerUhorn: a dungeon of monsters that throw things. Family 111 takes the
// monster table over floors 1 to 100, each of its monsters gets a behaviour
// variant by the floor's last digit; the hero carries one of the family's
// routines; houses of throwers and of frogs alternate by floor; the arrows
// leave the tables and the arrow shop sells traps; the trap master's
// bracelet reveals the floor's traps.
//
// tiger_uhorn.cpp: the custom items and the per-object hooks.
// tiger_uhorn_tables.cpp: the floor-start rows, statuses, pop tables,
// houses, special synthesis and the starting shield.

#include <cstdint>
#include <memory>

#include "hack/veyra_hack.h"
#include "items/original_item_tsubo.h"

namespace hacks {

// Menu "Monster" > "TigerUhorn".
class VeyraHackTigerUhorn : public hack::ProfiledHack<VeyraHackTigerUhorn, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "TigerUhorn", .version = "1.0.6", .dungeons = {game::kDungeonUraHakuja},
        .switches = hack::kDefaultSwitches | hack::kSealBonusOnNewTurn
    };

    // The floor on which the trap master's bracelet was last seen equipped;
    // 0 (no floor) until then.
    std::uint16_t trapRevealFloor = 0;

    // A treasure pot that turns its contents into technique books.
    static std::unique_ptr<items::OriginalItemTsuboTakara> CreateOriginalItemTsuboTakara();

    // tiger_uhorn.cpp
    int Init() override;
    Mask ObjConvertVeyra(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertTrap(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;

    // tiger_uhorn_tables.cpp
    void Cds1Item() override;
    void Cds1Map() override;
    void Cds1MonsterSetting() override;
    void Cds1MonsterStatus() override;
    void Cds1House() override;
    void SetMonsterPopControlData() override;
    void SetTrapPopControlData() override;
    void SetItemPopControlData() override;
    void SetMonsterHousePopData() override;
    void InitTokushuGouseiTable() override;
    int AddHaveItem() override;
};

}  // namespace hacks
