#pragma once

// The Readjustment pair: Readjustment and ReadjustmentHard derived from it.
// Each file holds one share of the two classes' rules:
//
// readjustment_setup.cpp: identity, custom items and traps, the floor, hero and technique rules.
// readjustment_attacks.cpp: monster attacks.
// readjustment_monsters.cpp: the monster hook's frame and families 73-99.
// readjustment_disguise.cpp: families 100-122 and the disguised monsters' names.
// readjustment_items.cpp: the item rules of each dungeon type.
// readjustment_pop.cpp: the monster and trap tables, the trap hook and the
// fake stairs' selector.

#include <cstdint>
#include <memory>

#include "game/data/dungeon_types.h"
#include "game/records/record_field.h"
#include "hacks/common/pop_data_bodies.h"
#include "hack/veyra_hack.h"
#include "items/original_traps.h"

namespace hacks {

// Menu "Reproduce" > "Other" > "Readjustment".
class VeyraHackReadjustment : public hack::ProfiledHack<VeyraHackReadjustment, hack::VeyraHackNormalHackBase> {
public:
    static constexpr game::DungeonSet kDungeons{game::kDungeonHakuja, game::kDungeonUraHakuja, game::kDungeonGinneko,
                                                game::kDungeonChouhi};
    static constexpr hack::HackProfile kProfile{
        .name = "Readjustment", .version = "3.4.94", .dungeons = kDungeons,
        .switches = hack::kDefaultSwitches | hack::kBlankScriptRanges
    };

    void SetItemPopControlData() override { hacks::SetItemPopDataType15Without399(itemPop); }
    void SetMonsterHousePopData() override { hacks::SetHousePopDataReadjustment(housePop); }

    // readjustment_setup.cpp
    // From the dungeon type at each floor start: 15 gives 1, 16 gives 0, 17
    // gives 2, 22 gives 3; other types leave it.
    std::int32_t dungeonMode = 0;

    int Init() override;
    void OnFloorStart() override;
    void Cds1Trap() override;
    void Cds1Item() override;
    void Cds1Map() override;
    // Stores through ChangeMonsterStatusAll of whichever hack calls it.
    void Cds1MonsterStatus() override;
    void Cds1House() override;
    Mask ObjConvertVeyra(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    void ChangeHigi() override;
    void ChangeShikibetsu() override;

    // A technique-book kind drawn for the item; reads only its place state
    // and stamp copy.
    static int RandomHigiBookKind(game::ConstObjView item);
    static int RandomShieldKind();
    static int RandomWeaponKind();
    // Items come identified (and the monsters' staffs flagged so): dungeon
    // mode 2, or mode 3 with technique 320 learned.
    bool IsIdentifyMode() const;

protected:
    // The monsters of types 171-173 with the gitan words: R keeps what this
    // floor cached already, H replaces it.
    enum class GitanStore : std::uint8_t { kKeepCached, kReplace };
    void StoreReadjustedStatuses(GitanStore store);

public:
    // readjustment_attacks.cpp
    void Cds1MonsterAttack() override;
    // The staff kinds of both staff families by type and floor; type 17's trap byte by the hero's level.
    void Cds3MonsterAttack() override;

    // readjustment_monsters.cpp
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    // What the Hard hack changes in the monster rules: its staffs' charges
    // are never raised in dungeon mode 2, and its monsters' +442 counter is
    // turned off on a new turn.
    enum class StaffChargesInMode2 : std::uint8_t { kRaised, kPlain };
    enum class AngerOnNewTurn : std::uint8_t { kKept, kTurnedOff };
    struct MonsterPolicy {
        StaffChargesInMode2 charges;
        AngerOnNewTurn anger;
    };
    Mask ConvertReadjustedMonster(ObjView obj, ObjExtView ext, MonsterPolicy policy);

    // readjustment_disguise.cpp
    // How a disguised monster is named after the family and level it looks
    // like (+450, +452), without the mark: from the table of one of eight
    // draws (the common variants', a dummy, the lookalikes', the small
    // tank's; the other four name no one) with that table's colour; from the
    // rare variants' table, else with "?" appended; or one of the game's
    // character names.
    enum class DisguiseNaming : std::uint8_t { kDrawnTable, kRareTable, kCharacterName };
    // False when no name was given.
    static bool NameDisguisedMonster(ObjView r, DisguiseNaming naming);

    // readjustment_items.cpp
    // The rules of dungeon types 16, 15, 17 and 22, then ObjConvertItemReadjust.
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    // New items of kinds 357, 360, 361, 363, 376, 377 and 566 written back as they are.
    Mask ObjConvertItemTagged8(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    // Every item, new or not: held scrolls and books blessed, rice balls back to 155.
    virtual Mask ObjConvertItemReadjust(ObjView obj, ObjExtView ext, GameAddress objAddress);
    // Twice the kind's initial number.
    static void DoubleInitialNumber(ObjView item);
    // Hard leaves numbers to its own ObjConvertItemReadjust and keeps type 22's pots.
    enum class ItemRuleSet : std::uint8_t { kReadjustment, kHard };

protected:
    Mask ConvertItemOfDungeon(ObjView obj, ObjExtView ext, ItemRuleSet rules);

public:

    // readjustment_pop.cpp
    // The dungeon's monsters without the 大根 of levels 2 and 3, which come
    // back on chosen floors of types 15, 16 and 22.
    void SetMonsterPopControlData() override;
    // Types 22 and 17: the dungeon's traps trimmed; other types: empty.
    void SetTrapPopControlData() override;
    // Type 22: a trap whose kind the hack changed is written back, and shown
    // once technique 319 is known.
    Mask ObjConvertTrap(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
};

// Menu "Reproduce" > "Other" > "ReadjustmentHard".
class VeyraHackReadjustmentHard : public hack::ProfiledHack<VeyraHackReadjustmentHard, VeyraHackReadjustment> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "ReadjustmentHard", .version = "1.1.20", .dungeons = kDungeons,
        .switches = hack::kDefaultSwitches | hack::kBlankScriptRanges
    };

    // readjustment_setup.cpp
    // Trap kind 10 as the seal trap, or as the plain bear trap while the
    // hero's +400 counter runs; inactive in dungeon type 17.
    class OriginalTrapFuuinbasami_l : public items::OriginalTrapFuuinbasami {
    public:
        game::WriteBackMask ObjConvert(std::uint16_t trapKind, game::ObjView record, game::ObjExtView ext,
                                       game::GameAddress recordAddress) override;
        void OnTick(std::uint16_t trapKind) override;
    };
    // Fake stairs whose kind depends on the dungeon state's +440 word.
    static std::unique_ptr<items::OriginalTrapNiseKaidan> CreateOriginalTrapNiseKaidan();

    int Init() override;
    void Cds1Veyra() override;
    void Cds1Higi() override;
    void Cds1Trap() override;
    void Cds1Item() override;
    void Cds1MonsterStatus() override;
    void Cds3Item() override;
    Mask ObjConvertVeyra(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    static void SetTrapsDungeon22();
    // The hero's caps of dungeon types 15 and 16, and of 17 and 22.
    static Mask CapHeroLow(ObjView hero);
    static Mask CapHeroHigh(ObjView hero);

    // readjustment_attacks.cpp
    // Also the three attack values, by floor.
    void Cds1MonsterAttack() override;

    // readjustment_monsters.cpp
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;

    // readjustment_disguise.cpp

    // readjustment_items.cpp
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    // New staffs' charges and pots' capacities; on a new turn the caps of
    // bracelet uses, arms' values and pot sizes.
    Mask ObjConvertItemReadjust(ObjView obj, ObjExtView ext, GameAddress objAddress) override;

    // readjustment_pop.cpp
    // Its own table in types 15, 16, 17 and 22; other types: empty.
    void SetTrapPopControlData() override;
    // The fake stairs' display flag: true on 5 draws in 100 while the
    // dungeon state's +440 word is 1, on 95 otherwise.
    static bool FakeStairsShownAsStairs();
};

}  // namespace hacks
