/*
 * Builds the monster and trap tables and three floor bytes for two hacks, Enki and Ginneko. Enki
 * loads another dungeon's default rows, stretches each over twice the floors and then adjusts one
 * monster; its floor bytes come from tables indexed by pairs of floors. Ginneko takes its
 * dungeon's rows unchanged and computes its bytes directly from the floor number. Both read that
 * number from the game snapshot, so the bytes fit the floor the snapshot holds at the time of the
 * call.
 */
#include "hacks/reproduce/monster_table_enki.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "game/data/dungeon_edits.h"
#include "game/records/monster.h"
#include "game/snapshot/game_snapshot.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/reproduce/monster_table_ginneko.h"

namespace hacks {

namespace monster_table_enki {
namespace {

// Settings by pair of floor numbers: index ceil(floor number / 2) - 1,
// floor number 0 reads index 0, floor numbers past 100 the last.
constexpr std::size_t kEnkiFloorPairs = 50;
constexpr std::size_t EnkiFloorPairOf(std::uint16_t floorNumber) {
    // Without this, 0 would give 0 - 1 in unsigned arithmetic, a huge value that the cap would
    // turn into the last pair. Floor 7 gives 8 / 2 - 1 = 3; floor 101 gives 50, capped to 49.
    if (floorNumber == 0) return 0;
    return std::min<std::size_t>((floorNumber + 1u) / 2u - 1u, kEnkiFloorPairs - 1);
}

// Byte +446: 2, 3, then 2i + 4 up to pair 47, then 99.
constexpr std::array<std::uint8_t, kEnkiFloorPairs> kEnkiByte446 = [] {
    std::array<std::uint8_t, kEnkiFloorPairs> values{};
    values[0] = 2;
    values[1] = 3;
    // Runs from 8 at pair 2 to 98 at pair 47 (floors 95 and 96), which fits the byte.
    for (std::size_t i = 2; i <= 47; ++i) values[i] = static_cast<std::uint8_t>(2 * i + 4);
    values[48] = 99;
    values[49] = 99;
    return values;
}();

// Byte +450 on the pairs listed, 0 on the others.
struct EnkiByte450Row {
    std::size_t pair;
    std::uint8_t value;
};
// Pair p covers floors 2p + 1 and 2p + 2, so these rows are floors 33-42 and 81-86.
constexpr EnkiByte450Row kEnkiByte450Rows[] = {
    {16, 5}, {17, 7}, {18, 9}, {19, 11}, {20, 13}, {40, 40}, {41, 50}, {42, 60},
};
constexpr std::uint8_t EnkiByte450Of(std::size_t pair) {
    for (const EnkiByte450Row& row : kEnkiByte450Rows) {
        if (row.pair == pair) return row.value;
    }
    return 0;
}

constexpr std::uint8_t kEnkiByte448 = 1;

// ンドゥバ (type 209) leaves the carried table and comes back on two bands.
constexpr game::Monster kEnkiNdouba{91, 1};
// These are final floor numbers: the rows are added after the doubling.
constexpr MonsterPopRow kEnkiNdoubaRows[] = {
    {.typeId = 209, .firstFloor = 1, .lastFloor = 8, .weight = 1},
    {.typeId = 209, .firstFloor = 29, .lastFloor = 42, .weight = 5},
};

// Ginneko's byte +450 is the floor number less this, 0 below it.
constexpr std::uint16_t kGinnekoByte450Start = 11;

std::uint16_t TablesFloorNumber() { return game::TheGameSnapshot().floorIndex; }

}  // namespace
}  // namespace monster_table_enki

namespace mte = monster_table_enki;

// Neighbouring bands stay adjacent: floors 1-2 and 3-4 become 1-4 and 5-8. Entries must start at
// floor 1 or later, as a first floor of 0 would wrap to 65535.
Data::Array<hack::PopData> DoubleFloorsOf(const hack::PopData& entry) {
    hack::PopData doubled = entry;
    doubled.firstFloor = static_cast<std::uint16_t>(2 * entry.firstFloor - 1);
    doubled.floorCount = static_cast<std::uint16_t>(2 * entry.floorCount);
    return {doubled};
}

void VeyraHackMonsterTableEnki::Cds1MonsterSetting() {
    const std::size_t pair = mte::EnkiFloorPairOf(mte::TablesFloorNumber());
    game::SetFloorByte15BE(mte::kEnkiByte446[pair]);
    game::SetFloorByte15C0(mte::kEnkiByte448);
    game::SetFloorByte15C2(mte::EnkiByte450Of(pair));
}

// The order matters. Appending before the doubling would move floors 29-42 to 57-84, and appending
// before the removal would expose the new rows to it.
void VeyraHackMonsterTableEnki::SetMonsterPopControlData() {
    ResetAndEnable(monsterPop);
    monsterPop.LoadDefault(game::kDungeonSaruki);
    monsterPop.ReplaceEveryEntry(DoubleFloorsOf);
    monsterPop.Remove(mte::kEnkiNdouba);
    AppendMonsterRows(monsterPop, mte::kEnkiNdoubaRows);
}

void VeyraHackMonsterTableEnki::SetTrapPopControlData() {
    ResetAndEnable(trapPop);
    trapPop.LoadDefault(game::kDungeonSaruki);
    trapPop.ReplaceEveryEntry(DoubleFloorsOf);
}

void VeyraHackMonsterTableGinneko::Cds1MonsterSetting() {
    const std::uint16_t floorNumber = mte::TablesFloorNumber();
    game::SetFloorByte15C0(floorNumber);
    // The comparison comes before the subtraction so that low floors give 0 and not a negative
    // number: floor 5 gives 0, floor 30 gives 19.
    game::SetFloorByte15C2(floorNumber >= mte::kGinnekoByte450Start ? floorNumber - mte::kGinnekoByte450Start : 0);
}

void VeyraHackMonsterTableGinneko::SetMonsterPopControlData() {
    ResetAndEnable(monsterPop);
    monsterPop.LoadDefault(game::kDungeonGinneko);
}

}  // namespace hacks
