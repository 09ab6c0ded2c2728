#pragma once

// ChaoticMP+: its own tables, statuses and patches in dungeon type 16, and
// random events drawn on fixed floors, shown in the hack information window
// and applied by the other hooks.

#include <array>
#include <cstdint>
#include <string>

#include "hack/sub_window_message_control.h"
#include "hack/veyra_hack.h"

namespace hacks {

namespace chaotic_mp {
// Which call asks for an item's data: its first conversion or a new turn.
enum class ItemVisit { kNewTurn, kNewItem };
// Whether a pot's price was raised tenfold in the shop.
enum class PotPrice { kUsual, kRaised };
}  // namespace chaotic_mp

// Menu "Monster" > "ChaoticMP+".
class VeyraHackChaoticMP : public hack::ProfiledHack<VeyraHackChaoticMP, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "ChaoticMP+", .version = "1.0.9", .dungeons = {game::kDungeonUraHakuja},
        .switches = hack::kDefaultSwitches | hack::kSealBonusOnNewTurn, .subWindow = {30, 13},
        .tsuboMerge = game::TsuboMergeMode::kEmptyIfFits
    };

    static constexpr std::size_t kEventSlots = 3;

    // The lines of the hack information window.
    hack::VeyraHackSubWindowMessageControl eventMessages;
    // The codes drawn at the last event floor, 0 for an empty slot, and how
    // often each slot's event has been applied since it was drawn.
    std::array<std::int32_t, kEventSlots> eventIds{};
    std::array<std::int32_t, kEventSlots> eventUseCounts{};
    // The floor number of the last draw.
    std::int32_t eventFloor = 0;
    // The every-tenth-floor reward ran on this floor.
    std::uint8_t tenthFloorDone = 0;
    // Raised by the hero's rules, spent by the every-tenth-floor reward.
    std::int32_t bonusCounter = 0;

    // chaotic_mp.cpp: the custom items and trap; 0.
    int Init() override;
    // The floor's events, drawn once per floor number.
    void OnFloorStart() override;
    void SelectFloorEvents();
    // The first slot holding `eventId` with `useCount` uses: its count is
    // raised and the answer is true; false when no slot matches.
    bool ConsumeEvent(std::int32_t eventId, std::int32_t useCount);
    // Whether a slot holds `eventId`, whatever its use count.
    bool HoldsEvent(std::int32_t eventId) const;
    // The text of the code in `slot`; empty for no code.
    std::string GetEventText(std::size_t slot) const;
    // The text of an event code; codes 2 and 4 read as 1 and 3.
    static std::string_view EventText(std::int32_t code);

    // chaotic_mp_synthesis.cpp
    void InitTokushuGouseiTable() override;

    // chaotic_mp_patches.cpp: floor-start and new-turn patches.
    void Cds1Veyra() override;
    void Cds1Higi() override;
    void Cds1Trap() override;
    void Cds1Item() override;
    void Cds1Map() override;
    void Cds1MonsterSetting() override;
    void Cds1MonsterAttack() override;
    void Cds1House() override;
    void Cds3Item() override;
    void Cds3MonsterSetting() override;
    void Cds3MonsterAttack() override;

    // chaotic_mp_statuses.cpp
    void Cds1MonsterStatus() override;
    void Cds3MonsterStatus() override;

    // chaotic_mp_monster_pop.cpp, chaotic_mp_trap_item_pop.cpp,
    // chaotic_mp_houses.cpp
    void SetMonsterPopControlData() override;
    void SetTrapPopControlData() override;
    void SetItemPopControlData() override;
    void SetMonsterHousePopData() override;

    // chaotic_mp_monster_rules.cpp: the first visit by family, level and
    // floor, then the every-call rules.
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    // The status through the floor scaling; false when the monster is
    // already marked or dead.
    bool SetMonsterStatus_(ObjView obj, std::uint16_t maxHp, int attack, int defence, int speed, int experience);
    bool SetMonsterStatusWithAttack2_(ObjView obj, std::uint16_t maxHp, int attack, int attack2, int defence,
                                      int speed, int experience);

    // chaotic_mp_item_rules.cpp
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertItemTagged8(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask SetWeaponShieldData_(ObjView obj, GameAddress objAddress, chaotic_mp::ItemVisit visit);
    Mask SetRingData_(ObjView obj, chaotic_mp::ItemVisit visit);
    Mask SetStaffData_(ObjView obj);
    void SetTsuboData_(ObjView obj, chaotic_mp::PotPrice price);

    // chaotic_mp_inventory.cpp: the inventory events once per floor, the
    // blessings lost on 94 and the every-tenth-floor bonus.
    Mask ObjConvertHaveItem(ObjView obj, GameAddress objAddress) override;
    void GrantItem_(const std::string& tag, int kind, int flags, int value);
    void LowerEquipNumbers_();
    void RaiseEquipNumbers_();
    void CurseItems_();
    void BlessItems_();
    void RaiseTsuboCapacity_();
    void RemoveBlessingsAt94_();
    void GiveTenthFloorBonus_();

    // chaotic_mp_hero.cpp
    Mask ObjConvertVeyra(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
};

}  // namespace hacks
