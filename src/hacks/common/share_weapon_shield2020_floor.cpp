/*
 * Prepares a floor at its start and keeps it current while it is played. The Cds1 hooks patch
 * scripts, camp values, traps, map counts, the monster sequence and the house rows. The Cds2 hooks
 * renew the bracelet patch, the seals and the monster table mode, and the Cds3 hook derives an
 * operand from the hero's max HP. Each hook forwards to one function in floor2020. These functions
 * keep no state between calls: floor, turns and hero values are read from the game snapshot each
 * time.
 */
#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

#include "game/data/dungeon_data.h"
#include "game/data/dungeon_edits.h"
#include "game/data/higi.h"
#include "game/patches/bracelet_patches.h"
#include "game/patches/chr_patches.h"
#include "game/patches/chr_switch_patches.h"
#include "game/patches/main_module_patches.h"
#include "game/records/hero_status.h"
#include "game/records/monster.h"
#include "game/script/camp_routines.h"
#include "game/snapshot/game_snapshot.h"
#include "hack/monster_pop_control.h"
#include "hack/seal_effects.h"
#include "hacks/common/floor_bands.h"
#include "hacks/common/floor_start_bodies.h"
#include "hacks/common/object_hooks.h"
#include "hacks/common/share_weapon_shield2020.h"

// The 2020 group's floor start, tick and new-turn hooks. Floors are floor
// numbers (the dungeon state's +336); values by floor are bands tested in
// order.

namespace hacks {

// Named apart: the library's sources share one unit.
namespace floor2020 {
namespace {

using game::FloorRange;

// Spans the whole 16-bit range, so a row with it matches on any floor. Placed last for its pair,
// it is the default of that pair.
constexpr FloorRange kAnyFloor{0, 0xFFFF};

std::uint16_t FloorNumber() { return game::TheGameSnapshot().floorIndex; }

// --- Floor start ---------------------------------------------------------------

constexpr std::uint8_t kChr309ADOperation = 5;
constexpr std::uint8_t kChr309ADCommand = 2;
constexpr int kChr2B16EValue = 4;
constexpr std::uint8_t kRaisedCampValue = 255;
constexpr std::uint8_t kMain130AFFirst = 0;
constexpr std::uint8_t kMain130AFSecond = 50;
constexpr std::uint8_t kMain130AFThird = 101;

// Floors 1 to 69 get 25, and floor 70 already gets the 120 below. SetMap narrows the result to a
// byte, so both values must stay within 255.
constexpr FloorBand kMainFF79[] = {{{1, 69}, 25}};
constexpr std::uint16_t kMainFF79Elsewhere = 120;

// A count pair of the floor: the first row of a pair that holds the floor
// counts; a pair without one keeps the pristine bytes.
struct CountPairRow {
    FloorRange floors;
    std::uint8_t pair;
    std::uint8_t first;
    std::uint8_t second;
};
// Order matters within a pair. Floor 60 gives pair 3 the values 5 and 7 and never reaches the last
// row, while floor 85 matches neither band and takes 30 and 20. Pair 0 has no row at all, so its
// bytes are written back as they were read.
constexpr CountPairRow kCountPairRows[] = {
    {kAnyFloor, 1, 6, 0},
    {{1, 8}, 2, 3, 2},    {{9, 49}, 2, 5, 7},   {{50, 69}, 2, 15, 7}, {{70, 79}, 2, 40, 20}, {{80, 99}, 2, 80, 5},
    {{1, 49}, 3, 0, 0},   {{50, 79}, 3, 5, 7},  {kAnyFloor, 3, 30, 20},
};
// Two bytes make a pair. The pair numbers in the rows above must stay below this count, since they
// index the arrays in SetMap unchecked.
constexpr std::size_t kCountPairs = game::kFloorRecordCountPairsSize / 2;
constexpr std::uint16_t kStateWord428 = 2000;

// Section rows: a base row, then each cell whose band holds the floor.
using SectionRow = std::array<std::uint16_t, 17>;
struct RowCell {
    FloorRange floors;
    std::uint8_t index;
    std::uint16_t value;
};
constexpr SectionRow kSection4Base =
    game::KeptRowWith<17>({{0, 12}, {8, 31}, {9, 0}, {10, 0}, {11, 0}, {12, 1}, {14, 11}});
// The cells are tested independently, and several can apply at once. Floor 1 sets cells 0 and 12
// to 31, floor 75 changes only cell 8, and floor 85 sets cell 0 to 3, cell 8 to 0 and cells 14 and
// 15 to 5.
constexpr RowCell kSection4Cells[] = {
    {{1, 1}, 0, 31},  {{79, 99}, 0, 3},  {{70, 99}, 8, 0},
    {{1, 1}, 12, 31}, {{79, 99}, 14, 5}, {{79, 99}, 15, 5},
};
constexpr SectionRow kSection3Row{200, 1, 2, 2, 5, 5, 0, 0, 0, 0, 2, 2, 2, 2, 0, 1, 0};

struct TurnThresholds {
    int first;
    int second;
    int third;
};
// On floors 70 to 99 the third value is the smallest of the three, while elsewhere the values
// ascend. They are passed by position, so they must not be sorted.
constexpr FloorBandOf<TurnThresholds> kTurnThresholds[] = {{{70, 99}, {1501, 1502, 1500}}};
constexpr TurnThresholds kTurnThresholdsElsewhere{1000, 1300, 1500};

// GAMESEQ routine 1: the game's own up to floor 79, then passes with ネムリー first.
constexpr FloorRange kOwnGameSeqFloors{1, 79};
constexpr std::uint8_t kGameSeqPasses = 80;
constexpr int kGameSeqFirstMonster = 350;
constexpr std::uint8_t kGameSeqMode = 2;

constexpr FloorRange kDefaultHouseRowFloors{1, 49};

// --- Every tick ----------------------------------------------------------------

constexpr int kSeeThroughBracelet = 89;
constexpr int kBraceletAnswer = 1;
constexpr int kBraceletRestore = -1;
constexpr std::uint16_t kBraceletFloor = 1;

// Values of the dungeon state's +348 that go back to 0xFFFF.
constexpr std::array<std::uint16_t, 4> kClearedFloorWords{382, 850, 411, 893};

// A seal acts once the weapon and shield carry it `count` times.
struct SealNeed {
    std::uint8_t id;
    int count;
};
constexpr SealNeed kSealNeeds[] = {{27, 2}, {25, 2}, {29, 2}, {28, 2}, {64, 2}, {53, 2}, {77, 2}, {72, 5}};

// On the deep floors the monster table writes one variant set by turns.
constexpr FloorRange kVariantFloors{80, 99};
// The bands hold turn counts, not floors. On floor 85, turn 299 gives the second variant and turn
// 300 the third. Turns below 10 or above 1500 match no band and fall back to variant 0.
constexpr FloorBandOf<hack::MonsterPopMode> kVariantByTurns[] = {
    {{10, 299}, static_cast<hack::MonsterPopMode>(hack::kMonsterPopVariant0 + 1)},
    {{300, 599}, static_cast<hack::MonsterPopMode>(hack::kMonsterPopVariant0 + 2)},
    {{600, 1500}, hack::kMonsterPopVariant3},
};

// --- Every new turn -----------------------------------------------------------

constexpr std::uint32_t kHpScale = 65536;
constexpr std::int8_t kMain14183Value = 3;

void PatchScripts() {
    game::PatchMainE6A0(true);
    game::PatchChr2C4AD(true);
    game::PatchChr309AD(kChr309ADOperation, kChr309ADCommand);
    game::PatchChr2B16E(kChr2B16EValue);
}

void RaiseCampValues() {
    game::SetCampVarF10A(kRaisedCampValue);
    game::SetCampVarF10D(kRaisedCampValue);
}

void SetTraps() {
    SetTrapsField10To100(kTrapKindsOfField10);
    game::PatchMain130AF(kMain130AFFirst, kMain130AFSecond, kMain130AFThird);
}

void SetMap() {
    const std::uint16_t floor = FloorNumber();
    game::PatchMainFF79(static_cast<std::uint8_t>(ValueOnFloor(kMainFF79, floor, kMainFF79Elsewhere)));

    // Only a floor with a pristine record of its own has pairs to start from.
    if (std::optional<std::array<std::uint8_t, game::kFloorRecordCountPairsSize>> pairs =
            game::FloorCountPairs::ReadOwn()) {
        // Marks the pairs that already have their values, so the first matching row wins and the
        // row for any floor cannot overwrite it.
        std::array<bool, kCountPairs> done{};
        for (const CountPairRow& row : kCountPairRows) {
            if (done[row.pair] || !row.floors.Holds(floor)) continue;
            done[row.pair] = true;
            (*pairs)[2 * row.pair] = row.first;
            (*pairs)[2 * row.pair + 1] = row.second;
        }
        // Inside the condition, because the pairs that no row touched come from the record just
        // read.
        game::FloorCountPairs::Write(*pairs);
    }
    game::WriteDungeonStateWord428(kStateWord428);

    // Starts from a fresh copy of the base row, so the cells set for an earlier floor do not carry
    // over.
    SectionRow section4 = kSection4Base;
    for (const RowCell& cell : kSection4Cells) {
        if (cell.floors.Holds(floor)) section4[cell.index] = cell.value;
    }
    game::FillSection4Rows(section4);
    game::FillSection3Rows(kSection3Row);

    const TurnThresholds turns = ValueOnFloor(kTurnThresholds, floor, kTurnThresholdsElsewhere);
    game::SetFloorTurnThresholds(turns.first, turns.second, turns.third);
}

void SetMonsterSettings() {
    ClearFloorByte15BC();
    game::PatchGameSeqC9A2A(true);
    if (kOwnGameSeqFloors.Holds(FloorNumber())) {
        // Called with no passes and an empty list instead of being skipped, so that a routine
        // written on a deeper floor does not stay in force here.
        game::WriteGameSeqRoutine1(0, {}, kGameSeqMode, {});
        return;
    }
    // The single monster number is split into kind and level, which the pass list takes as two
    // entries.
    const game::Monster first(kGameSeqFirstMonster);
    game::WriteGameSeqRoutine1(kGameSeqPasses, {first.kind, first.level}, kGameSeqMode, {});
}

void SetHouseRows() {
    game::SetSection7Rows(kDefaultHouseRowFloors.Holds(FloorNumber()) ? game::RowSource::kDefault
                                                                      : game::RowSource::kFloorsOwn);
}

void TickFloorPatches() {
    // Called on each tick with one value or the other, so the first tick after leaving floor 1
    // already takes the answer back.
    game::PatchBraceletSites(kSeeThroughBracelet, FloorNumber() == kBraceletFloor ? kBraceletAnswer : kBraceletRestore);
    // Other words are left alone. As 0xFFFF is not in the list, the reset is no longer called once
    // the snapshot shows the cleared word.
    if (std::ranges::find(kClearedFloorWords, game::TheGameSnapshot().dungeonStateWord348) !=
        kClearedFloorWords.end()) {
        ResetNedayashi();
    }
}

void UpdateSeals() {
    // Each seal is passed on at each call, whether or not the hero carries it; the needed count
    // goes along for the callee to test.
    for (const SealNeed& seal : kSealNeeds) hack::UpdateSealEffect(seal.id, seal.count);
}

void ChooseMonsterMode(hack::MonsterPopControl& monsterPop) {
    const game::GameSnapshot& s = game::TheGameSnapshot();
    // The turn count matters only on floors 80 to 99. Other floors use variant 0 however long the
    // hero stays.
    const hack::MonsterPopMode mode = kVariantFloors.Holds(s.floorIndex)
                                          ? ValueOnFloor(kVariantByTurns, s.floorTurns, hack::kMonsterPopVariant0)
                                          : hack::kMonsterPopVariant0;
    monsterPop.SwitchMode(mode);
}

void PatchHeroHp() {
    // Max HP 0 has no quotient; max HP 1 saturates to FF FF.
    const std::uint16_t maxHp = game::TheGameSnapshot().hero.maxHp;
    // The division rounds down: max HP 100 gives 655, and even 65535 still gives 1. Max HP 1 gives
    // 65536, one more than 16 bits hold, so the quotient is passed as an int. With max HP 0 the
    // operand keeps its last value, while the patch below is still written.
    if (maxHp != 0) game::PatchChr2BF5A(static_cast<int>(kHpScale / maxHp));
    game::PatchMain14183(kMain14183Value);
}

}  // namespace
}  // namespace floor2020

void VeyraHackShareWeaponShield2020::Cds1Veyra() { floor2020::PatchScripts(); }
void VeyraHackShareWeaponShield2020::Cds1Higi() { floor2020::RaiseCampValues(); }
void VeyraHackShareWeaponShield2020::Cds1Trap() { floor2020::SetTraps(); }
void VeyraHackShareWeaponShield2020::Cds1Map() { floor2020::SetMap(); }
void VeyraHackShareWeaponShield2020::Cds1MonsterSetting() { floor2020::SetMonsterSettings(); }
void VeyraHackShareWeaponShield2020::Cds1House() { floor2020::SetHouseRows(); }
void VeyraHackShareWeaponShield2020::Cds2Veyra() { floor2020::TickFloorPatches(); }
void VeyraHackShareWeaponShield2020::Cds2Item() { floor2020::UpdateSeals(); }
void VeyraHackShareWeaponShield2020::Cds2MonsterSetting() { floor2020::ChooseMonsterMode(monsterPop); }
void VeyraHackShareWeaponShield2020::Cds3Veyra() { floor2020::PatchHeroHp(); }

}  // namespace hacks
