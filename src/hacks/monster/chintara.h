#pragma once

// Chintara: most monsters wear the look of チンタラ and several families
// borrow other monsters' routines; bracelets lying on the floor turn into
// gitan; a bracelet synthesised into a weapon or shield adds one seal, and
// five seals of one id turn the item into one of the hack's own weapons or
// its shield. Monsters are tinted by level; the monster, item and house
// tables are edited.
//
// chintara.cpp: the custom items, the hooks and the monster statuses.
// chintara_tables.cpp: the pop tables, the houses and special synthesis.

#include "hack/veyra_hack.h"
#include "items/original_item.h"

namespace hacks {

// Menu "Monster" > "Chintara".
class VeyraHackChintara : public hack::ProfiledHack<VeyraHackChintara, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "Chintara", .version = "1.0.7", .dungeons = {game::kDungeonUraHakuja},
        .switches = hack::kDefaultSwitches | hack::kSealBonusOnNewTurn
    };

    // The buster (kind 15), on the strengths of kind 15.
    class OriginalItemWeaponChintara : public items::OriginalItem {
    public:
        void SetItemInfo() override;
    };
    // The spear (kind 38), on the strengths of the spear kind 22.
    class OriginalItemWeaponChintara2 : public items::OriginalItem {
    public:
        void SetItemInfo() override;
    };
    // The shield (kind 60), on the defence of kind 60.
    class OriginalItemShieldChintara : public items::OriginalItem {
    public:
        void SetItemInfo() override;
    };

    // chintara.cpp
    int Init() override;
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    void Cds1Item() override;
    void Cds1MonsterStatus() override;
    void Cds1House() override { housePop.WriteHouses(); }

    // chintara_tables.cpp
    void SetMonsterPopControlData() override;
    void SetItemPopControlData() override;
    void SetMonsterHousePopData() override;
    void InitTokushuGouseiTable() override;
};

}  // namespace hacks
