#pragma once

// Naraku. Each file holds one share of its rules:
//
// naraku_setup.cpp: custom items, the floor rules, the hero and item rules.
// naraku_monsters.cpp: monster settings, statuses and attacks, synthesis.
// naraku_monster_rules.cpp: the monster hook.
// naraku_arms.cpp: the custom arms, arm values, staff charges, trap sight.
// naraku_pop.cpp: the monster, trap and item tables and the houses.

#include <cstdint>

#include "game/records/hero_status.h"
#include "hack/veyra_hack.h"
#include "items/original_item.h"

namespace hacks {

// Menu "Reproduce" > "Kovra" > "Naraku".
class VeyraHackNaraku : public hack::ProfiledHack<VeyraHackNaraku, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "Naraku", .version = "1.0.14", .dungeons = {game::kDungeonUraHakuja},
        .switches = hack::kDefaultSwitches | hack::kSealBonusOnNewTurn, .statusRepairs = hack::kStatusRepairsWithoutBit1
    };

    // naraku_setup.cpp
    // Each 1 while the hack holds the hero flag bit it set: +102 bit 0x10,
    // +101 bit 0x02, +101 bit 0x01.
    std::int32_t heroFlag10Owned = 0;
    std::int32_t heroFlag02Owned = 0;
    std::int32_t heroFlag01Owned = 0;
    // The work effect words 6 and 18 saved while their pairs are worn.
    std::int32_t savedEffectWord6 = game::kNothingSaved;
    std::int32_t savedEffectWord18 = game::kNothingSaved;
    // Weapon 13 and shield 54 are both worn.
    std::uint8_t trapSight = 0;

    int Init() override;
    void Cds1Veyra() override;
    void Cds1Higi() override;
    void Cds1Item() override;
    void Cds1Map() override;
    void Cds1House() override;
    Mask ObjConvertVeyra(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;

    // naraku_monsters.cpp
    void Cds1MonsterSetting() override;
    void Cds1MonsterStatus() override;
    void Cds1MonsterAttack() override;
    void Cds3MonsterAttack() override;
    void InitTokushuGouseiTable() override;

    // naraku_monster_rules.cpp
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;

    // naraku_arms.cpp
    // The hack's own arms: kind 29 on the strengths of kind 1, shield 60 on
    // the defence of kind 50, the others on their own kind's.
    class OriginalItemWeaponKonbou_naraku : public items::OriginalItem {
    public:
        void SetItemInfo() override;
    };
    class OriginalItemWeaponMinoono_naraku : public items::OriginalItem {
    public:
        void SetItemInfo() override;
    };
    class OriginalItemWeaponNyoibou_naraku : public items::OriginalItem {
    public:
        void SetItemInfo() override;
    };
    class OriginalItemWeaponKiduti_naraku : public items::OriginalItem {
    public:
        void SetItemInfo() override;
    };
    class OriginalItemShieldHuuma_naraku : public items::OriginalItem {
    public:
        void SetItemInfo() override;
    };
    class OriginalItemShieldHoko_naraku : public items::OriginalItem {
    public:
        void SetItemInfo() override;
    };
    enum class ArmVisit : std::uint8_t { kNewItem, kNewTurn };
    // Seal capacity (new items only) and base strength of the ruled kinds.
    // True when the buffer is to be written back: always for a new item, on
    // a new turn only when the base strength changed.
    static bool SetArmBaseValues(ObjView item, ArmVisit visit);
    // The charges of a staff kind that has a draw.
    static void SetStaffCharges(ObjView item);
    // While trapSight is set, plain traps not yet shown are shown.
    Mask ObjConvertTrap(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    // New staffs 363 and 376 tagged 8 get their charges.
    Mask ObjConvertItemTagged8(ObjView obj, ObjExtView ext, GameAddress objAddress) override;

    // naraku_pop.cpp
    void SetMonsterPopControlData() override;
    void SetTrapPopControlData() override;
    void SetItemPopControlData() override;
    void SetMonsterHousePopData() override;
};

}  // namespace hacks
