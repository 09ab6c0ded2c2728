#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "hack/sub_window_message_control.h"
#include "hack/veyra_hack.h"
#include "hacks/monster/monster_plus_allstar/gold_room.h"
#include "items/original_item_staff.h"
#include "items/original_traps.h"

namespace hacks {

namespace NS_VeyraHackMonsterPlusAllstar {

// The seal capacity a new weapon or shield draws from (min to max) and its
// base strength; all 0 for a kind without a profile.
struct EquipSealProfile {
    std::uint16_t maxCapacity = 0;
    std::uint16_t minCapacity = 0;
    std::uint16_t value = 0;
};
EquipSealProfile EquipSealProfileOf(std::uint16_t kind);

// Menu "Monster" > "MonsterPlus" > "MonsterPlusAllstar": deep-dungeon
// monsters rebuilt floor by floor, its own appearance tables, custom items
// and traps, and the golden rooms.
class VeyraHackMonsterPlusAllstar
    : public hack::ProfiledHack<VeyraHackMonsterPlusAllstar, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{.name = "MonsterPlusAllstar",
                                                .version = "1.0.3",
                                                .dungeons = {game::kDungeonUraHakuja},
                                                .switches = hack::kDefaultSwitches | hack::kMonsterListFromGame,
                                                .subWindow = {20, 3}};

    VeyraHackMonsterPlusAllstar();
    ~VeyraHackMonsterPlusAllstar() override;

    // The profile's name while debugNumber is 0, else that name, " debug" and the number.
    std::string GetHackName() const override;

    // The golden rooms, the 38 custom items and the two custom traps; 0.
    int Init() override;
    // Golden stairs on one trap of the floor, and the found flag once used.
    Mask ObjConvertTrap(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    // The found flag from the game; on a new floor, whether golden stairs are due.
    void OnFloorStart() override;
    void Cds1MonsterStatus() override;
    void SetMonsterPopControlData() override;
    void SetTrapPopControlData() override;
    void SetItemPopControlData() override;
    void SetMonsterHousePopData() override;
    // No items; 1.
    int AddHaveItem() override;
    // Stores the status, with the hero-tracking hook on floors 41-45 for five kinds.
    void ChangeMonsterStatusAll(const game::Monster& key, const game::MonsterStatusAll& status) override;

    // Floor start (allstar_floor_patches.cpp, allstar_turn_patches.cpp).
    void Cds1Veyra() override;
    void Cds1Higi() override;
    void Cds1Trap() override;
    void Cds1Item() override;
    void Cds1Map() override;
    void Cds1MonsterSetting() override;
    void Cds1MonsterAttack() override;
    void Cds1House() override;
    // Every tick and every new turn (allstar_turn_patches.cpp).
    void Cds2MonsterAttack() override;
    void Cds2Text() override;
    void Cds3Veyra() override;
    void Cds3Item() override;
    void Cds3MonsterSetting() override;

    // Special synthesis (allstar_synthesis.cpp).
    void InitTokushuGouseiTable() override;

    // The per-object rules (allstar_objects.cpp).
    Mask ObjConvertVeyra(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertHaveItem(ObjView obj, GameAddress objAddress) override;

    std::unique_ptr<items::OriginalItemStaffOuen> CreateOriginalItemStaffOuen();

    // The golden-room tests of this tick's floor; false before Init.
    bool IsTreasureFloor() const;
    bool IsLastTreasureFloor() const;

    std::int32_t debugNumber;
    // Its header is the golden-room status line.
    hack::VeyraHackSubWindowMessageControl infoMessages;
    // Made by Init.
    std::unique_ptr<GoldRoomControl> goldRoom;

protected:
    std::unique_ptr<items::OriginalTrapNiseKaidan> CreateOriginalTrapNiseKaidan();
};

}  // namespace NS_VeyraHackMonsterPlusAllstar

}  // namespace hacks
