#pragma once

// The QuarterHamabe chain: QuarterHamabe, QuarterHamabeHard derived from it
// and QHFrightNight derived from the Hard hack. Each file holds one share of
// the three classes' rules:
//
// quarter_hamabe_setup.cpp: identity, custom items and traps, the hero,
// inventory and trap hooks.
// quarter_hamabe_status.cpp: monster status and monster settings.
// quarter_hamabe_item_pop.cpp: the item tables.
// quarter_hamabe_monster_pop.cpp: the monster tables.
// quarter_hamabe_trap_pop.cpp: the trap and monster-house tables.
// quarter_hamabe_floor.cpp: the floor map, trap values, techniques, house
// assignment and the night cycle.
// quarter_hamabe_item_patches.cpp: the item data patches of the floor start
// and of new turns.
// quarter_hamabe_items.cpp: the item hook, bracelets and weapon growth.
// quarter_hamabe_monsters.cpp: the monster hook and its first-visit rules.
// quarter_hamabe_monster_turns.cpp: the monsters' new-turn rules.
// quarter_hamabe_attacks.cpp: the monsters' special attacks.
// quarter_hamabe_synthesis.cpp: the special synthesis rows and rule.

#include <cstdint>
#include <memory>

#include "game/records/hero_status.h"
#include "hacks/common/floor_start_bodies.h"
#include "hack/sub_window_message_control.h"
#include "hack/veyra_hack.h"

namespace game {
struct GameSnapshot;
}  // namespace game

namespace items {
class OriginalItemStaffOuen;
class OriginalTrapNiseKaidan;
}  // namespace items

namespace hacks {

// Menu "Reproduce" > "Kovra" > "QuarterHamabe".
class VeyraHackQuarterHamabe : public hack::ProfiledHack<VeyraHackQuarterHamabe, hack::VeyraHackNormalHackBase> {
public:
    // The whole chain's: the options tick leaves the seal bonus alone, the pass writes it on a new turn.
    static constexpr hack::SwitchSet kSwitches =
        hack::kDefaultSwitches | hack::kSkipSealBonusRefresh | hack::kSealBonusOnNewTurn;
    static constexpr hack::HackProfile kProfile{
        .name = "QuarterHamabe", .version = "1.4.15", .dungeons = {game::kDungeonUraHakuja}, .switches = kSwitches
    };

    // The floor turn remembered while both bracelet slots are filled; 0 while they are not.
    std::int32_t braceletTurn = 0;
    // The floor for which fakeStairsLeft was drawn.
    std::int32_t fakeStairsFloor = 0;
    // How many more traps may turn into fake stairs on this floor.
    std::int32_t fakeStairsLeft = 0;

    // quarter_hamabe_setup.cpp
    int Init() override;
    Mask ObjConvertVeyra(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertTrap(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    // The set bonuses, carried by the pass's new-turn write of the seal bonus.
    void AddEquipSetBonus(hack::EquipStrength& strength) const override;
    // Fake stairs acting as one of 28 game trap kinds.
    static std::unique_ptr<items::OriginalTrapNiseKaidan> CreateOriginalTrapNiseKaidan();

    // quarter_hamabe_status.cpp
    void Cds1MonsterStatus() override;
    void Cds3MonsterSetting() override;

    // quarter_hamabe_item_pop.cpp
    void SetItemPopControlData() override;

    // quarter_hamabe_monster_pop.cpp
    void SetMonsterPopControlData() override;

    // quarter_hamabe_trap_pop.cpp
    void SetTrapPopControlData() override;
    void SetMonsterHousePopData() override;

    // quarter_hamabe_floor.cpp
    void Cds1Map() override;
    void Cds1House() override;

    // quarter_hamabe_item_patches.cpp
    void Cds1Item() override;
    void Cds3Item() override;

    // quarter_hamabe_items.cpp
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    // A bracelet worn down to 20 or less gets 60; kWholeRecord when it did.
    static Mask RefillBraceletDurability(ObjView item);
    // Weapons and shields grow by their +N after the class's table.
    static Mask ApplyWeaponGrowth(ObjView item);

    // quarter_hamabe_monsters.cpp
    // Each unmarked monster renamed once by its type id and floor, then the
    // new-turn rules.
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;

    // quarter_hamabe_monster_turns.cpp
    // The new-turn rules of the monster's id; the monster hook calls them on a new turn.
    Mask MonsterNewTurnRules(ObjView obj, ObjExtView ext, GameAddress objAddress);

    // quarter_hamabe_attacks.cpp
    void Cds1MonsterAttack() override;
    void Cds3MonsterAttack() override;

    // quarter_hamabe_synthesis.cpp
    void InitTokushuGouseiTable() override;
    // Appends the rule shared by the chain: a shield, then grass 159.
    void InitTokushuGouseiTableCommon();
};

// Menu "Reproduce" > "Kovra" > "QuarterHamabeHard".
class VeyraHackQuarterHamabeHard : public hack::ProfiledHack<VeyraHackQuarterHamabeHard, VeyraHackQuarterHamabe> {
public:
    static constexpr hack::HackProfile kProfile{.name = "QuarterHamabeHard",
                                                .version = "1.2.16",
                                                .dungeons = {game::kDungeonHakuja, game::kDungeonUraHakuja,
                                                             game::kDungeonChouhi},
                                                .switches = kSwitches};

    // The game's work effect word 12, saved while weapon 19 and shield 57 are worn together.
    std::int32_t savedEffectWord = game::kNothingSaved;
    void Cds1Trap() override { hacks::SetTrapsField10To100(hacks::kTrapKind17); }

    // quarter_hamabe_setup.cpp
    int Init() override;
    Mask ObjConvertVeyra(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertTrap(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    // Fake stairs acting as one of 12 game trap kinds.
    static std::unique_ptr<items::OriginalTrapNiseKaidan> CreateOriginalTrapNiseKaidan();

    // quarter_hamabe_status.cpp
    void Cds1MonsterStatus() override;
    void Cds1MonsterSetting() override;

    // quarter_hamabe_item_pop.cpp
    void SetItemPopControlData() override;

    // quarter_hamabe_monster_pop.cpp
    void SetMonsterPopControlData() override;
    // The rows every dungeon type's table starts with, then each type's own.
    void SetMonsterPopControlDataCommon();
    void SetMonsterPopControlDataType15();
    void SetMonsterPopControlDataType16();
    void SetMonsterPopControlDataType22();

    // quarter_hamabe_trap_pop.cpp
    void SetTrapPopControlData() override;
    void SetMonsterHousePopData() override;
    // Each appends its dungeon type's whole trap list.
    void SetTrapPopControlDataType15();
    void SetTrapPopControlDataType16();
    void SetTrapPopControlDataType22();

    // quarter_hamabe_floor.cpp
    void Cds1Veyra() override;
    void Cds1Higi() override;
    void Cds1Map() override;
    void Cds1House() override;

    // quarter_hamabe_item_patches.cpp
    void Cds1Item() override;
    void Cds3Item() override;

    // quarter_hamabe_items.cpp
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    static Mask ApplyWeaponGrowth(ObjView item);

    // quarter_hamabe_monsters.cpp
    // Each unmarked monster renamed once by its type id and floor, then the
    // new-turn rules.
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;

    // quarter_hamabe_monster_turns.cpp
    // The new-turn rules of the monster's id; the monster hook calls them on a new turn.
    Mask MonsterNewTurnRules(ObjView obj, ObjExtView ext, GameAddress objAddress);

    // quarter_hamabe_attacks.cpp
    void Cds1MonsterAttack() override;
    void Cds3MonsterAttack() override;

    // quarter_hamabe_synthesis.cpp
    void InitTokushuGouseiTable() override;
};

// Menu "Reproduce" > "Kovra" > "QHFrightNight".
class VeyraHackQHFrightNight : public hack::ProfiledHack<VeyraHackQHFrightNight, VeyraHackQuarterHamabeHard> {
public:
    static constexpr hack::HackProfile kProfile{.name = "QHFrightNight",
                                                .version = "1.0.12",
                                                .dungeons = {game::kDungeonHakuja, game::kDungeonUraHakuja,
                                                             game::kDungeonGachinkoManpokei},
                                                .switches = kSwitches,
                                                .subWindow = {30, 10}};

    // The lines of the hack information window.
    hack::VeyraHackSubWindowMessageControl messageControl;

    // quarter_hamabe_setup.cpp
    // The turn of the adventure's current cycle of 1000 turns.
    static std::uint32_t NightCycleTurn(const game::GameSnapshot& s);
    // The cycle turn from which it is night: 251 in dungeon type 27, else 501.
    static std::uint32_t NightStartTurn(std::uint8_t dungeonType);
    // Night by the turn alone, and night where its rules apply: floor numbers 11-99.
    static bool IsNightTurn(const game::GameSnapshot& s);
    static bool IsNight(const game::GameSnapshot& s);
    // The night cycle's phase: 0 day, 1 dusk warned, 2 night, 3 shortly before dawn.
    std::int32_t nightPhase = 0;
    // Set when the night ends; the hero hook cuts the status counters once.
    std::uint8_t dawnPending = 0;
    int Init() override;
    Mask ObjConvertVeyra(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    void AddEquipSetBonus(hack::EquipStrength& strength) const override;
    // The support staff, its operands chosen by the floor and a draw every tick.
    static std::unique_ptr<items::OriginalItemStaffOuen> CreateOriginalItemStaffOuen();

    // quarter_hamabe_status.cpp
    void Cds1MonsterStatus() override;
    void Cds1MonsterSetting() override;
    void Cds3MonsterSetting() override;
    void Cds3MonsterStatus() override;

    // quarter_hamabe_item_pop.cpp
    void SetItemPopControlData() override;

    // quarter_hamabe_monster_pop.cpp
    void SetMonsterPopControlData() override;
    // The rows both dungeon types' tables start with, then each type's own
    // (type 15's also serves type 27).
    void SetMonsterPopControlDataCommon();
    void SetMonsterPopControlDataType15();
    void SetMonsterPopControlDataType16();

    // quarter_hamabe_trap_pop.cpp
    void SetTrapPopControlData() override;
    void SetMonsterHousePopData() override;
    // Each appends its dungeon type's whole trap list; type 27 takes type 16's.
    void SetTrapPopControlDataType15();
    void SetTrapPopControlDataType16();

    // quarter_hamabe_floor.cpp
    // The Hard hack's game-sequence and technique values do not apply.
    void Cds1Veyra() override {}
    void Cds1Higi() override {}
    void Cds1Trap() override;
    void Cds1Map() override;
    // The night cycle, its messages and dawnPending; the trap value of the night.
    void OnNewTurn() override;
    void Cds3Trap() override;

    // quarter_hamabe_item_patches.cpp
    void Cds1Item() override;
    void Cds3Item() override;
    // The five item values of the day.
    void SetDayItemValues();

    // quarter_hamabe_items.cpp
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    static Mask ApplyWeaponGrowth(ObjView item);

    // quarter_hamabe_monsters.cpp
    // Each unmarked monster renamed once by its type id and floor, then the
    // new-turn rules.
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;

    // quarter_hamabe_monster_turns.cpp
    // The new-turn rules of the monster's id and those of every monster; the
    // monster hook calls them on a new turn.
    Mask MonsterNewTurnRules(ObjView obj, ObjExtView ext, GameAddress objAddress);
    // The monsters 282 on the floor, counted once for a new turn's pass: at
    // its first monster 282, kept while the pass meets the later ones.
    struct TurnCount {
        std::uint16_t floor = 0;
        std::uint16_t floorTurns = 0;
        std::uint32_t totalTurns = 0;
        // The index of the record that asked last.
        std::uint32_t lastRecord = 0;
        int count = 0;
        bool counted = false;
    };
    TurnCount shineBirdCount;

    // quarter_hamabe_attacks.cpp
    void Cds1MonsterAttack() override;
    void Cds3MonsterAttack() override;
    // The blinding operand 30 and the three 0x079E operands the game's.
    void SetDayAttackValues();

    // quarter_hamabe_synthesis.cpp
    void InitTokushuGouseiTable() override;
};

}  // namespace hacks
