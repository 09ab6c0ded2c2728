// The Kobamidani pair's monster, trap and monster-house tables, and the house
// rows of each floor start. Each table is built from nothing. Kobamidani30's
// monster table is its own rows and Kobamidani100's rows of the kinds it
// keeps unchanged.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "game/data/dungeon_edits.h"
#include "game/memory/game_memory.h"
#include "game/records/monster.h"
#include "game/records/monster_index_table.h"
#include "game/records/obj_record.h"
#include "game/records/obj_table.h"
#include "game/snapshot/game_snapshot.h"
#include "hack/house_pop_support.h"
#include "hack/monster_pop_control.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/reproduce/kobamidani.h"
#include "hacks/reproduce/kobamidani30.h"

namespace hacks {

namespace kobamidani_pop {
namespace {

// --- Monsters: rows {kind, level, first floor, last floor, weight}.

struct KobamidaniMonsterRow {
    // Both floors belong to the range: {76, 1, 3, 7, 5} puts level 1 of kind 76 on floors 3 to 7
    // at weight 5. Floors end at 99, so a byte holds each field.
    std::uint8_t kind = 0;
    std::uint8_t level = 0;
    std::uint8_t firstFloor = 0;
    std::uint8_t lastFloor = 0;
    std::uint8_t weight = 0;
};

// clang-format off
constexpr KobamidaniMonsterRow kKobamidaniMonsterRows[] = {
    {76, 1, 3, 7, 5}, {76, 2, 8, 14, 3}, {76, 3, 41, 45, 3}, {76, 3, 81, 89, 3},
    {77, 1, 15, 16, 20}, {77, 1, 36, 45, 5}, {77, 1, 66, 75, 5}, {77, 1, 90, 94, 5},
    {78, 2, 21, 24, 20}, {78, 3, 60, 75, 20}, {78, 3, 86, 98, 20},
    {79, 1, 21, 25, 5}, {79, 2, 21, 25, 5}, {79, 3, 51, 65, 5}, {79, 3, 90, 98, 20},
    {80, 2, 17, 20, 20}, {80, 3, 51, 65, 20}, {80, 3, 91, 98, 20},
    {81, 1, 8, 10, 20}, {81, 2, 27, 29, 5}, {81, 2, 31, 35, 5}, {81, 3, 46, 59, 5}, {81, 3, 86, 98, 5},
    {82, 1, 27, 29, 20}, {82, 1, 31, 35, 20}, {82, 2, 46, 59, 20}, {82, 3, 80, 93, 20}, {82, 3, 94, 98, 20},
    {83, 1, 8, 14, 5}, {83, 2, 17, 22, 5}, {83, 3, 31, 50, 5}, {83, 3, 81, 89, 5},
    {84, 1, 10, 13, 20}, {84, 2, 23, 25, 3}, {84, 3, 36, 45, 20}, {84, 3, 91, 98, 20},
    {85, 1, 3, 4, 20},
    {86, 1, 8, 10, 20}, {86, 1, 18, 20, 5},
    {87, 1, 12, 14, 20}, {87, 2, 21, 24, 5}, {87, 2, 60, 75, 20},
    {88, 1, 1, 2, 20}, {88, 2, 1, 2, 20}, {88, 3, 46, 59, 5},
    {89, 2, 76, 80, 10}, {89, 2, 86, 90, 10},
    {90, 2, 3, 6, 5}, {90, 4, 86, 95, 20},
    {91, 1, 8, 29, 1}, {91, 1, 31, 50, 1}, {91, 1, 51, 75, 1}, {91, 1, 76, 98, 1},
    {92, 1, 17, 29, 3}, {92, 2, 31, 45, 3}, {92, 3, 66, 75, 5}, {92, 4, 91, 98, 5},
    {93, 1, 3, 4, 20}, {93, 2, 15, 16, 20}, {93, 3, 46, 59, 5}, {93, 3, 95, 98, 20},
    {94, 1, 10, 12, 20}, {94, 1, 20, 22, 20}, {94, 1, 36, 45, 20}, {94, 1, 60, 65, 20}, {94, 1, 80, 85, 20},
    {95, 1, 11, 13, 5}, {95, 1, 31, 45, 5},
    {96, 1, 5, 7, 20}, {96, 3, 60, 65, 20},
    {98, 2, 27, 29, 20}, {98, 2, 31, 35, 20}, {98, 3, 36, 45, 20}, {98, 3, 81, 90, 20},
    {99, 1, 10, 12, 20}, {99, 2, 17, 19, 5}, {99, 3, 41, 45, 5}, {99, 3, 66, 75, 5},
    {100, 1, 8, 14, 3}, {100, 2, 17, 22, 3}, {100, 3, 27, 29, 3}, {100, 3, 31, 40, 3}, {100, 3, 60, 80, 3},
    {101, 3, 23, 25, 5}, {101, 4, 36, 45, 20}, {101, 4, 68, 80, 20},
    {102, 2, 15, 16, 20}, {102, 3, 51, 59, 5}, {102, 4, 66, 80, 5},
    {103, 1, 4, 6, 20}, {103, 3, 36, 45, 20}, {103, 3, 60, 69, 20},
    {104, 1, 1, 3, 20}, {104, 1, 17, 19, 5}, {104, 2, 36, 50, 5}, {104, 3, 71, 85, 5},
    {105, 1, 8, 10, 10}, {105, 2, 36, 45, 10}, {105, 3, 80, 90, 10},
    {106, 2, 27, 29, 20}, {106, 2, 31, 35, 20}, {106, 3, 51, 59, 20}, {106, 3, 86, 98, 20},
    {107, 1, 30, 30, 1}, {107, 2, 40, 40, 4}, {107, 2, 50, 50, 4}, {107, 2, 60, 60, 4}, {107, 2, 70, 70, 4},
    {107, 2, 80, 80, 4}, {107, 2, 90, 90, 4}, {107, 3, 99, 99, 1},
    {108, 1, 7, 9, 20}, {108, 3, 26, 29, 20}, {108, 4, 71, 79, 20},
    {109, 1, 7, 9, 20}, {109, 3, 26, 29, 20}, {109, 3, 46, 50, 20}, {109, 3, 71, 79, 10},
    {110, 1, 36, 98, 1}, {110, 2, 36, 98, 1}, {110, 3, 91, 98, 10},
    {111, 1, 9, 11, 10}, {111, 2, 27, 29, 10}, {111, 3, 51, 59, 10}, {111, 3, 81, 90, 10},
    {112, 2, 15, 16, 20}, {112, 3, 46, 59, 20}, {112, 4, 81, 90, 20},
    {113, 2, 23, 25, 20}, {113, 3, 36, 45, 20}, {113, 3, 71, 79, 20},
    {114, 2, 15, 16, 20}, {114, 3, 51, 59, 20}, {114, 3, 81, 90, 20},
    {115, 2, 17, 20, 20}, {115, 3, 46, 59, 20}, {115, 4, 76, 85, 20},
    {116, 1, 10, 29, 3}, {116, 1, 51, 70, 3}, {116, 1, 91, 98, 3},
    {117, 1, 7, 9, 10}, {117, 2, 20, 22, 10}, {117, 3, 36, 40, 10}, {117, 3, 66, 79, 10},
    {118, 2, 21, 24, 20}, {118, 3, 36, 45, 20}, {118, 3, 70, 80, 20},
    {121, 1, 5, 14, 5}, {121, 2, 17, 19, 3}, {121, 3, 20, 25, 5}, {121, 3, 61, 75, 3},
    {122, 2, 23, 25, 20}, {122, 3, 46, 59, 20}, {122, 3, 80, 98, 5},
    {123, 1, 5, 9, 7}, {123, 2, 12, 16, 7}, {123, 3, 20, 29, 5}, {123, 3, 31, 36, 5}, {123, 4, 46, 55, 5},
    {123, 4, 66, 80, 5},
    {128, 1, 11, 13, 10}, {128, 2, 31, 40, 5}, {128, 3, 60, 69, 5},
    {131, 1, 15, 16, 20}, {131, 2, 36, 45, 20}, {131, 3, 46, 59, 20},
    {139, 1, 5, 6, 20},
    {143, 1, 8, 14, 3}, {143, 2, 17, 22, 3}, {143, 3, 36, 45, 3}, {143, 4, 60, 80, 3},
    {149, 1, 60, 75, 20},
    {151, 1, 96, 98, 5},
    {153, 1, 1, 3, 20},
};

// Kobamidani30's rows but those of the kinds it takes from Kobamidani100.
constexpr KobamidaniMonsterRow kKobamidani30OwnMonsterRows[] = {
    {76, 1, 3, 7, 5}, {76, 2, 8, 14, 3},
    {77, 1, 15, 16, 20},
    {78, 2, 21, 24, 20},
    {79, 1, 21, 25, 5}, {79, 2, 21, 25, 5},
    {80, 2, 17, 20, 20},
    {81, 1, 8, 10, 20}, {81, 2, 27, 98, 5},
    {82, 1, 27, 98, 20},
    {83, 1, 8, 14, 5}, {83, 2, 17, 22, 5},
    {84, 1, 10, 13, 20}, {84, 2, 23, 25, 3},
    {87, 1, 12, 14, 20}, {87, 2, 21, 24, 5},
    {88, 1, 1, 2, 20}, {88, 2, 1, 2, 20},
    {90, 2, 3, 6, 5},
    {91, 1, 8, 98, 1},
    {92, 1, 17, 98, 3},
    {93, 1, 3, 4, 20}, {93, 2, 15, 16, 20},
    {94, 1, 10, 12, 20}, {94, 1, 20, 22, 20},
    {95, 1, 11, 13, 5},
    {96, 1, 5, 7, 20},
    {98, 2, 27, 98, 20},
    {99, 1, 10, 12, 20}, {99, 2, 17, 19, 5},
    {100, 1, 8, 14, 3}, {100, 2, 17, 22, 3}, {100, 3, 27, 98, 3},
    {101, 3, 23, 25, 5},
    {102, 2, 15, 16, 20},
    {103, 1, 4, 6, 20},
    {104, 1, 1, 3, 20}, {104, 1, 17, 19, 5},
    {105, 1, 8, 10, 10},
    {106, 2, 27, 98, 20},
    {107, 1, 30, 99, 1},
    {108, 1, 7, 9, 20}, {108, 3, 26, 98, 20},
    {109, 1, 7, 9, 20}, {109, 3, 26, 98, 20},
    {111, 1, 9, 11, 10}, {111, 2, 27, 98, 10},
    {112, 2, 15, 16, 20},
    {113, 2, 23, 25, 20},
    {114, 2, 15, 16, 20},
    {115, 2, 17, 20, 20},
    {116, 1, 10, 98, 3},
    {117, 1, 7, 9, 10}, {117, 2, 20, 22, 10},
    {118, 2, 21, 24, 20},
    {121, 1, 5, 14, 5}, {121, 2, 17, 19, 3}, {121, 3, 20, 25, 5},
    {122, 2, 23, 25, 20},
    {128, 1, 11, 13, 10},
    {131, 1, 15, 16, 20},
    {143, 1, 8, 14, 3}, {143, 2, 17, 22, 3},
};
// clang-format on
// Kinds whose rows Kobamidani30 takes from Kobamidani100 as they are.
constexpr std::uint8_t kKobamidani30KindsOfKobamidani100[] = {85, 86, 139, 153};

// Both the row count and the copying below ask this function, so they can't disagree on which rows
// are taken.
constexpr bool TakenFromKobamidani100(std::uint8_t kind) {
    for (const std::uint8_t taken : kKobamidani30KindsOfKobamidani100) {
        if (kind == taken) return true;
    }
    return false;
}
// Counted apart because the array type needs its length before it can be filled. The 63 own rows
// and five taken ones, one each for kinds 85, 139 and 153 and two for kind 86, make 68.
constexpr std::size_t Kobamidani30RowCount() {
    std::size_t count = std::size(kKobamidani30OwnMonsterRows);
    for (const KobamidaniMonsterRow& row : kKobamidaniMonsterRows) count += TakenFromKobamidani100(row.kind) ? 1 : 0;
    return count;
}
// Runs wholly at build time. Own rows come first, then the taken rows in the order of their table.
// Writing through at() makes an index past the counted length fail the build.
consteval std::array<KobamidaniMonsterRow, Kobamidani30RowCount()> Kobamidani30MonsterRows() {
    std::array<KobamidaniMonsterRow, Kobamidani30RowCount()> rows{};
    std::size_t at = 0;
    for (const KobamidaniMonsterRow& row : kKobamidani30OwnMonsterRows) rows.at(at++) = row;
    for (const KobamidaniMonsterRow& row : kKobamidaniMonsterRows) {
        if (TakenFromKobamidani100(row.kind)) rows.at(at++) = row;
    }
    return rows;
}
constexpr auto kKobamidani30MonsterRows = Kobamidani30MonsterRows();

// What the build checks: each monster is a level its kind has in the index
// table (kind 143 has only its level 1 there, its levels 2-4 are keys of
// their own); floors lie in 1-99 and weights are the table's; no two rows of
// one monster share a floor.
constexpr std::uint8_t kKindWithUnindexedLevels = 143;
constexpr std::uint8_t kLastUnindexedLevel = 4;
constexpr std::uint8_t kLastMonsterFloor = 99;
// A weight missing from this list stops the build, so a row with a new weight needs an entry here
// too.
constexpr std::uint8_t kKobamidaniWeights[] = {1, 3, 4, 5, 7, 10, 20};

// Goes from kind and level to an id, looks the id up in the index table and wants the same pair
// back. An id with no entry, or with another monster's entry, fails, which is how a level the kind
// lacks is caught: kind 143 at level 2 is refused.
constexpr bool IsIndexedMonster(std::uint8_t kind, std::uint8_t level) {
    const auto entry = game::MonsterIndexEntryOf(game::MonsterIdOfFamilyLevel(kind, level));
    return entry && entry->family == kind && entry->level == level;
}
constexpr bool IsKobamidaniWeight(std::uint8_t weight) {
    for (const std::uint8_t w : kKobamidaniWeights) {
        if (weight == w) return true;
    }
    return false;
}
// Stops at the first bad row. Each row is compared only with those after it, which still covers
// each pair once. The work grows with the square of the row count, but it falls on the build,
// since the calls stand in a static_assert.
constexpr bool MonsterRowsAreValid(std::span<const KobamidaniMonsterRow> rows) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const KobamidaniMonsterRow& row = rows[i];
        // Lets kind 143 pass at levels 2 to 4, which IsIndexedMonster refuses.
        const bool unindexed = row.kind == kKindWithUnindexedLevels && row.level <= kLastUnindexedLevel;
        if (!IsIndexedMonster(row.kind, row.level) && !unindexed) return false;
        if (row.firstFloor < 1 || row.firstFloor > row.lastFloor || row.lastFloor > kLastMonsterFloor) return false;
        if (!IsKobamidaniWeight(row.weight)) return false;
        for (std::size_t j = i + 1; j < rows.size(); ++j) {
            const KobamidaniMonsterRow& other = rows[j];
            // Two levels of one kind may share floors, as different kinds may: kind 79 has levels
            // 1 and 2 both on floors 21 to 25.
            if (other.kind != row.kind || other.level != row.level) continue;
            // Both ends count as part of a range. Rows on 8 to 29 and 31 to 50 pass, as 31 lies
            // past 29; if the second began at 29, they would share that floor and be refused.
            if (other.firstFloor <= row.lastFloor && row.firstFloor <= other.lastFloor) return false;
        }
    }
    return true;
}
// Fixed counts catch a row added or lost by mistake, so an edit that changes a table's length must
// change them too. A new Kobamidani100 row of kind 85, 86, 139 or 153 raises both numbers.
static_assert(std::size(kKobamidaniMonsterRows) == 174 && kKobamidani30MonsterRows.size() == 68);
// Kobamidani30's table is checked after joining, so an own row that shares a monster and a floor
// with a taken one is refused as well.
static_assert(MonsterRowsAreValid(kKobamidaniMonsterRows) && MonsterRowsAreValid(kKobamidani30MonsterRows));
// The ids of level 1 of the first and last kinds, and of kind 143's only level.
static_assert(game::MonsterIdOfFamilyLevel(76, 1) == 171 && game::MonsterIdOfFamilyLevel(153, 1) == 348 &&
              game::MonsterIdOfFamilyLevel(143, 1) == 338 && !IsIndexedMonster(143, 2));

// A table of the current dungeon type, mode 0, enabled, holding `rows`.
void SetKobamidaniMonsters(hack::MonsterPopControl& monsters, std::span<const KobamidaniMonsterRow> rows) {
    // Comes before the rows are added, so setting the table again replaces the rows instead of
    // adding to them.
    ResetAndEnable(monsters);
    monsters.table.reserve(rows.size());
    for (const KobamidaniMonsterRow& row : rows) {
        // The arguments come in another order than the row's fields: floors and weight first, then
        // kind and level as one Monster.
        monsters.AddOnFloorsWithPopNum(row.firstFloor, row.lastFloor, row.weight, game::Monster(row.kind, row.level),
                                       0);
    }
}

// --- Traps, each at weight 10, in order.

constexpr TrapRow KobamidaniTrap(std::uint16_t kind, std::uint16_t firstFloor, std::uint16_t lastFloor) {
    // Kinds 29 and 18 are listed twice below, for floors 4 to 29 and 31 to 98, so floor 30 has
    // neither.
    return {kind, firstFloor, lastFloor, 10};
}
// clang-format off
constexpr TrapRow kKobamidaniTrapRows[] = {
    KobamidaniTrap(29, 4, 29), KobamidaniTrap(29, 31, 98), KobamidaniTrap(18, 4, 29), KobamidaniTrap(18, 31, 98),
    KobamidaniTrap(4, 4, 100), KobamidaniTrap(5, 4, 100), KobamidaniTrap(6, 5, 100), KobamidaniTrap(7, 10, 100),
    KobamidaniTrap(8, 4, 100), KobamidaniTrap(10, 1, 100), KobamidaniTrap(11, 21, 100), KobamidaniTrap(16, 3, 100),
    KobamidaniTrap(17, 1, 100), KobamidaniTrap(19, 4, 100), KobamidaniTrap(20, 21, 100), KobamidaniTrap(21, 4, 100),
    KobamidaniTrap(23, 4, 100), KobamidaniTrap(25, 1, 100), KobamidaniTrap(26, 4, 100), KobamidaniTrap(27, 4, 100),
    KobamidaniTrap(28, 4, 100), KobamidaniTrap(30, 4, 100), KobamidaniTrap(31, 10, 100), KobamidaniTrap(32, 6, 100),
    KobamidaniTrap(33, 1, 100), KobamidaniTrap(34, 4, 100), KobamidaniTrap(35, 1, 100), KobamidaniTrap(36, 6, 100),
    KobamidaniTrap(37, 6, 100), KobamidaniTrap(39, 31, 100), KobamidaniTrap(24, 90, 100),
};
// clang-format on
static_assert(std::size(kKobamidaniTrapRows) == 31);

// --- Houses: support kinds 9-13, each monster on every floor at weight 20.

constexpr int kKobamidaniFirstSupportKind = 9;
// The two bounds tell ResetHousePopKinds which support kinds to empty. A house added outside them
// would not be emptied before its rows are added again.
constexpr int kKobamidaniLastSupportKind = 13;

// The type id of the kind at the level; a level the kind lacks does not compile.
constexpr HouseListEntry Housed(std::uint8_t kind, std::uint8_t level) {
    // Reaching a throw in a constant expression is a build error, and the lists below are
    // constexpr, so a wrong pair can't get through. Levels 2 to 4 of kind 143 can't be housed this
    // way, since the index table lacks them.
    if (!IsIndexedMonster(kind, level)) throw "house row: no such monster";
    return {static_cast<std::uint16_t>(game::MonsterIdOfFamilyLevel(kind, level))};
}

// clang-format off
constexpr HouseListEntry kGhostHouse[] = {
    Housed(84, 1), Housed(84, 2), Housed(84, 3), Housed(92, 1), Housed(92, 2), Housed(92, 3), Housed(92, 4),
    Housed(97, 1), Housed(117, 1), Housed(117, 2), Housed(117, 3), Housed(120, 1), Housed(120, 2), Housed(120, 3),
    Housed(108, 1), Housed(108, 2), Housed(108, 3), Housed(108, 4),
};
constexpr HouseListEntry kPowerHouse[] = {
    Housed(80, 2), Housed(80, 3), Housed(111, 1), Housed(111, 2), Housed(111, 3), Housed(113, 2), Housed(113, 3),
    Housed(114, 2), Housed(114, 3), Housed(118, 1), Housed(118, 2), Housed(118, 3), Housed(81, 1), Housed(81, 2),
    Housed(81, 3),
};
// One monster may belong to several houses: kind 81 at levels 1 to 3 and kind 111 at levels 2 and
// 3 also stand in kPowerHouse.
constexpr HouseListEntry kThrowerHouse[] = {
    Housed(81, 1), Housed(81, 2), Housed(81, 3), Housed(87, 1), Housed(87, 2), Housed(111, 2), Housed(111, 3),
    Housed(93, 1), Housed(93, 2), Housed(93, 3),
};
// Kind 120 has no row in either floor table, so among these tables it comes up only in houses,
// here and in kGhostHouse.
constexpr HouseListEntry kMagicHouse[] = {
    Housed(79, 2), Housed(79, 3), Housed(109, 2), Housed(109, 3), Housed(110, 2), Housed(110, 3), Housed(120, 2),
    Housed(120, 3), Housed(122, 2), Housed(122, 3), Housed(78, 1), Housed(78, 2), Housed(78, 3),
};
constexpr HouseListEntry kThiefHouse[] = {
    Housed(123, 1), Housed(123, 2), Housed(123, 3), Housed(76, 1), Housed(76, 2), Housed(76, 3), Housed(83, 1),
    Housed(83, 2), Housed(83, 3),
};
// clang-format on

constexpr HouseList kKobamidaniHouses[] = {
    {9, "ゴーストハウスだ！", kGhostHouse},
    {10, "パワーハウスだ！", kPowerHouse},
    {11, "投げ物ハウスだ！", kThrowerHouse},
    {12, "マジックハウスだ！", kMagicHouse},
    {13, "泥棒ハウスだ！", kThiefHouse},
};
// Counts stand in the order of kKobamidaniHouses, from 18 for support kind 9 to 9 for support kind
// 13. A monster added to a house needs its count raised here.
constexpr std::size_t kKobamidaniHouseCounts[] = {18, 15, 10, 13, 9};
static_assert(HouseListsHaveCounts(kKobamidaniHouses, kKobamidaniHouseCounts));
// Compares only the two ends of the list, so the houses must stay in rising order of support kind
// for the bounds to cover them all.
static_assert(kKobamidaniHouses[0].supportKind == kKobamidaniFirstSupportKind &&
              std::end(kKobamidaniHouses)[-1].supportKind == kKobamidaniLastSupportKind);

// The game's house kinds written from support kinds, in order; kinds 3-5
// keep the dungeon's own.
constexpr HouseAssignment kKobamidaniHouseWrites[] = {{1, 9}, {2, 10}, {6, 13}, {7, 11}, {8, 12}};

// Floors below this one and the floors of kDefaultHouseRowFloors give every
// house row the default row; the others their own.
constexpr std::uint16_t kFirstOwnHouseRowFloor = 30;
constexpr std::uint16_t kDefaultHouseRowFloors[] = {40, 50, 60, 70, 80, 90};

// Floor 29 gets the default rows, 30 its own, 40 the default again and 41 its own. Floor 30 is
// thus the first with its own rows, although the later tens up to 90 go back to the default.
game::RowSource HouseRowSourceOn(std::uint16_t floor) {
    if (floor < kFirstOwnHouseRowFloor) return game::RowSource::kDefault;
    for (const std::uint16_t tenth : kDefaultHouseRowFloors) {
        if (floor == tenth) return game::RowSource::kDefault;
    }
    return game::RowSource::kFloorsOwn;
}

}  // namespace
}  // namespace kobamidani_pop

void VeyraHackKobamidani::SetMonsterPopControlData() {
    kobamidani_pop::SetKobamidaniMonsters(monsterPop, kobamidani_pop::kKobamidaniMonsterRows);
}

// Differs from the Kobamidani version only in the table handed over; emptying and filling are
// shared in SetKobamidaniMonsters.
void VeyraHackKobamidani30::SetMonsterPopControlData() {
    kobamidani_pop::SetKobamidaniMonsters(monsterPop, kobamidani_pop::kKobamidani30MonsterRows);
}

void VeyraHackKobamidani::SetTrapPopControlData() {
    // Must stay ahead of AppendTrapRows, or a second call would list each trap twice.
    ResetAndEnable(trapPop);
    AppendTrapRows(trapPop, kobamidani_pop::kKobamidaniTrapRows);
}

// Emptied first: a change of dungeon type does not add the rows twice.
void VeyraHackKobamidani::SetMonsterHousePopData() {
    using namespace kobamidani_pop;
    ResetHousePopKinds(housePop, kKobamidaniFirstSupportKind, kKobamidaniLastSupportKind);
    // Fills the support kinds that Cds1House later refers to by number, so the lists have to be in
    // place before the houses are written.
    AddHouseLists(housePop, kKobamidaniHouses);
}

// The houses are written only while the dungeon state's word +20 is set
// (read from the tick's view of the object table).
void VeyraHackKobamidani::Cds1House() {
    using namespace kobamidani_pop;
    // Set before the dungeon state is looked at, so the row source follows the floor even when no
    // houses are written.
    game::SetSection7Rows(HouseRowSourceOn(game::TheGameSnapshot().floorIndex));
    const game::GameAddress state = game::ObjRecordAddress(game::ObjTable::kDungeonStateRecord);
    std::uint32_t word20 = 0;
    // A failed read counts as not set. The read is tried first, so its result is known to be good
    // before word20 is tested.
    if (!game::ReadGameValue(state + game::ObjRecord::kTextBase, word20) || word20 == 0) return;
    // The house kinds do not run in step with the support kinds: game kind 6 takes support kind
    // 13, while 7 and 8 take 11 and 12.
    WriteHouses(housePop, kKobamidaniHouseWrites);
}

}  // namespace hacks
