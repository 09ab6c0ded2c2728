#pragma once

// The Kobamidani pair: Kobamidani100 and Kobamidani30 derived from it, which
// ends the run at floor 30. Each file holds one share of the two classes'
// rules:
//
// kobamidani_setup.cpp: identity, custom items and traps, the starting item.
// kobamidani_floor.cpp: the floor map, item weights and module bytes, the end floor.
// kobamidani_status.cpp: monster statuses, monster settings, the monsters' staffs.
// kobamidani_pop.cpp: the monster, trap and monster-house tables.
// kobamidani_items.cpp: item, equipment and hero rules.
// kobamidani_monsters.cpp: the monsters on the floor.

#include <cstdint>
#include <memory>

#include "hacks/common/object_hooks.h"
#include "hack/veyra_hack.h"
#include "items/original_item_staff.h"

namespace items {
class OriginalItemTsuboGaibara;
class OriginalTrapNiseKaidan;
}  // namespace items

namespace hacks {

// Menu "Reproduce" > "Kovra" > "Kobamidani100".
class VeyraHackKobamidani : public hack::ProfiledHack<VeyraHackKobamidani, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::SwitchSet kSwitches = hack::kDefaultSwitches | hack::kSealBonusOnNewTurn;
    static constexpr hack::HackProfile kProfile{
        .name = "Kobamidani100", .version = "1.2.13", .dungeons = {game::kDungeonUraHakuja}, .switches = kSwitches
    };

    // The staff that turns its target into a rice ball.
    class OriginalItemStaffBufu : public items::OriginalItemStaffStat {
    public:
        void SetItemInfo() override;
    };

    // 0 no hero bonus pending, 1 due, 2 given.
    std::uint32_t statBonusState = 0;
    // The floor turn remembered while both bracelet slots are filled; 0 while they are not.
    std::uint32_t braceletTurn = 0;

    // kobamidani_setup.cpp
    int Init() override;
    // One Bufu staff into the first free inventory entry.
    int AddHaveItem() override;
    // The Gaibara pot filled with kinds drawn from a list of 69.
    static std::unique_ptr<items::OriginalItemTsuboGaibara> CreateOriginalItemTsuboGaibara();
    // Fake stairs acting as trap kind 31, 21, 29 or 38.
    static std::unique_ptr<items::OriginalTrapNiseKaidan> CreateOriginalTrapNiseKaidan();

    // kobamidani_floor.cpp
    void Cds1Map() override;
    void Cds1Item() override;
    Mask ObjConvertFloorState(ObjView obj, GameAddress objAddress) override {
        return hacks::MoveFloorStateOffMapOnFloor99(obj, objAddress);
    }
    // Floors whose map is drawn from the variant maps.
    static bool IsMapVariantFloor(std::uint32_t floor);

    // kobamidani_status.cpp
    void Cds1MonsterStatus() override;
    void Cds1MonsterSetting() override;
    void Cds3MonsterAttack() override;

    // kobamidani_pop.cpp
    void SetMonsterPopControlData() override;
    void SetTrapPopControlData() override;
    void SetMonsterHousePopData() override;
    void Cds1House() override;

    // kobamidani_items.cpp
    Mask ObjConvertVeyra(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertHaveItem(ObjView obj, GameAddress objAddress) override;
    void Cds1Veyra() override;
    enum class ItemVisit : std::uint8_t { kNewItem, kTurnChange };
    // Seal capacity (new items only) and base strength of the ruled kinds; 1 when the buffer changed.
    static int SetWeaponShieldData(ObjView item, ItemVisit visit);

    // kobamidani_monsters.cpp
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
};

}  // namespace hacks
