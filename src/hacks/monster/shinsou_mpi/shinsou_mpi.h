#pragma once

// The ShinsouMPI family: four hacks that grade monsters, items and floors in
// the bands 1-33, 34-66, 67-93 and 94 on. The variants differ by their
// registration lists and by the family's own slots below; every call of a
// family slot goes through the virtual, so a variant's override also wins
// inside a body it inherits.

#include <cstdint>
#include <memory>

#include "hack/veyra_hack.h"
#include "hacks/monster/shinsou_mpi/smpi_item_data_rules.h"
#include "hacks/monster/shinsou_mpi/smpi_variant.h"
#include "items/original_item.h"
#include "items/original_traps.h"

namespace hacks {

// Menu "Monster" > "MonsterPlus" > "Shinsou MPI".
class VeyraHackShinsouMPI : public hack::ProfiledHack<VeyraHackShinsouMPI, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "Shinsou MPI", .version = "1.3.60", .dungeons = {game::kDungeonUraHakuja},
        .switches = hack::kDefaultSwitches | hack::kSealBonusOnNewTurn
    };

    // The variant's custom items and traps; 0.
    int Init() override;

    // The family's statuses, sleep settings and drops.
    void Cds1MonsterStatus() override;

    // The family's own slots.
    virtual bool IsHard() const;
    virtual bool IsEasy() const;
    // The grades of the floor number, from the variant's table.
    virtual std::uint8_t GetItemFloorValue() const;
    virtual std::uint8_t GetMonsterFloorValue() const;
    virtual std::uint8_t GetMonsterFloorValue2() const;

    // The variant the family's rules take, from IsEasy and IsHard; 106F
    // names its own, which every rule reads as Hard unless it has a column.
    virtual shinsou_mpi::SmpiVariant Variant() const;

    // smpi_hero.cpp: the hero's rules by the variant's column, then the
    // equipment effects; new staffs 363 and 376 in the special place.
    Mask ObjConvertVeyra(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ApplyEquipmentEffects(ObjView obj, ObjExtView ext, GameAddress objAddress);
    Mask ObjConvertItemTagged8(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    // smpi_statuses.cpp
    virtual void Cds1MonsterStatusDrop();
    // smpi_item_pop.cpp: the variant's floor and shop tables.
    void SetItemPopControlData() override;
    // smpi_floor_patches.cpp: each variant's rows, from one table.
    void Cds1Veyra() override;
    void Cds1Trap() override;
    void Cds1Item() override;
    void Cds1Map() override;
    void Cds1MonsterSetting() override;
    void Cds1MonsterAttack() override;
    void Cds1Text() override;
    void Cds3Trap() override;
    void Cds3Item() override;
    void Cds3MonsterAttack() override;
    // smpi_items.cpp: the base's until the item rules are built.
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    // smpi_monsters.cpp
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    // smpi_item_data.cpp: 1 when the durability was written, else 0.
    virtual int SetRingData(game::ObjView item, shinsou_mpi::RingCheck check);
    virtual void SetTsuboData(game::ObjView item, shinsou_mpi::ShopBargain bargain);
    virtual void SetThrowData(game::ObjView item);
    virtual void SetStaffData(game::ObjView item, shinsou_mpi::ShopBargain bargain);
    // smpi_synthesis.cpp
    void InitTokushuGouseiTable() override;
    // smpi_houses.cpp: one body for every variant, by the variant's column.
    void SetMonsterHousePopData() override;
    void Cds1House() override;
    // The themed lists over house kinds 1-4 and 6-8, then the boss rush
    // over the featured kind (none for 0).
    void WriteHouseTables(int featuredHouseKind);
    // smpi_monster_pop.cpp, smpi_trap_pop.cpp: the variant's column.
    void SetMonsterPopControlData() override;
    void SetTrapPopControlData() override;
};

// Menu "Monster" > "MonsterPlus" > "Shinsou MPI Easy".
class VeyraHackShinsouMPIEasy : public hack::ProfiledHack<VeyraHackShinsouMPIEasy, VeyraHackShinsouMPI> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "Shinsou MPI Easy", .version = "1.2.25", .dungeons = {game::kDungeonUraHakuja},
        .switches = hack::kDefaultSwitches | hack::kSealBonusOnNewTurn
    };

    // The counter shield (kind 78): reflects damage, not for synthesis.
    class OriginalItemShieldSmpi_gurakan : public items::OriginalItem {
    public:
        void SetItemInfo() override;
    };
    // The weakening branch (kind 18), on the words of weapon kind 36.
    class OriginalItemWeaponSuijaku_smpie : public items::OriginalItem {
    public:
        void SetItemInfo() override;
    };

    bool IsEasy() const override;

    // smpi_items.cpp
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
};

// Menu "Monster" > "MonsterPlus" > "Shinsou MPI Hard".
class VeyraHackShinsouMPIHard : public hack::ProfiledHack<VeyraHackShinsouMPIHard, VeyraHackShinsouMPI> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "Shinsou MPI Hard", .version = "1.2.24", .dungeons = {game::kDungeonUraHakuja},
        .switches = hack::kDefaultSwitches | hack::kSealBonusOnNewTurn
    };

    // Trap kind 10 from floor 51: on each new turn the seal trap while the
    // hero's +400 counter has low byte 0, else a bear trap of a drawn value.
    class OriginalTrapFuuinbasami_l : public items::OriginalTrapFuuinbasami {
    public:
        void OnTick(std::uint16_t trapKind) override;
    };

    bool IsHard() const override;

    // Fake stairs that, from floor 94, act as one of ten drawn trap kinds.
    std::unique_ptr<items::OriginalTrapNiseKaidan> CreateOriginalTrapNiseKaidan();

    // smpi_items.cpp
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    // smpi_monsters.cpp: the common rules, then the deep-floor rule.
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
};

// Menu "Monster" > "MonsterPlus" > "SMPIH 106F": Hard's rules in dungeon type 23.
class VeyraHackSMPIH106F : public hack::ProfiledHack<VeyraHackSMPIH106F, VeyraHackShinsouMPIHard> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "SMPIH 106F", .version = "1.0.7", .dungeons = {game::kDungeonMeien},
        .switches = hack::kDefaultSwitches | hack::kSealBonusOnNewTurn
    };

    shinsou_mpi::SmpiVariant Variant() const override;

    // smpi_items.cpp
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    // smpi_monster_pop.cpp: Hard's table, then floors 100-9999 in six-floor blocks.
    void SetMonsterPopControlData() override;
};

}  // namespace hacks
