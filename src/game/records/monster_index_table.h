#pragma once

// The monster index table: the program's monster type ids (1-505) against
// the game's monster families (the species word, 1-311) and levels. Built at
// compile time from the families' level counts: families in ascending order,
// one entry per level, the id of an entry its position + 1.

#include <array>
#include <cstdint>
#include <optional>

namespace game {

struct MonsterIndexEntry {
    std::uint16_t level = 0;
    std::uint16_t family = 0;
    std::uint32_t monsterId = 0;

    friend constexpr bool operator==(const MonsterIndexEntry&, const MonsterIndexEntry&) = default;
};

inline constexpr std::uint16_t kLastMonsterFamily = 311;
inline constexpr std::size_t kMonsterIndexCount = 505;

namespace monster_index_detail {

// Families of more than one level, as ranges.
struct LevelCountRange {
    std::uint16_t first;
    std::uint16_t last;
    std::uint16_t levels;
};
inline constexpr LevelCountRange kLevelCounts[] = {
    // Four levels.
    {33, 33, 4}, {35, 35, 4}, {44, 45, 4}, {51, 51, 4}, {55, 55, 4}, {58, 58, 4}, {66, 66, 4}, {90, 90, 4},
    {92, 92, 4}, {101, 102, 4}, {108, 108, 4}, {112, 112, 4}, {115, 115, 4}, {123, 123, 4},
    // Three levels.
    {19, 19, 3}, {21, 27, 3}, {31, 31, 3}, {36, 36, 3}, {39, 39, 3}, {41, 43, 3}, {46, 50, 3}, {52, 54, 3},
    {56, 57, 3}, {60, 65, 3}, {67, 71, 3}, {73, 73, 3}, {76, 76, 3}, {78, 84, 3}, {88, 88, 3}, {93, 93, 3},
    {96, 96, 3}, {98, 100, 3}, {103, 107, 3}, {109, 111, 3}, {113, 114, 3}, {117, 122, 3}, {124, 125, 3},
    {128, 132, 3},
    // Two levels.
    {30, 30, 2}, {32, 32, 2}, {87, 87, 2}, {89, 89, 2}, {127, 127, 2},
};
// Families the game has no monster of.
inline constexpr std::uint16_t kNoFamily[] = {2, 16, 72, 136, 172};

constexpr std::uint16_t LevelCountOf(std::uint16_t family) {
    for (const std::uint16_t none : kNoFamily) {
        if (none == family) return 0;
    }
    for (const LevelCountRange& range : kLevelCounts) {
        if (family >= range.first && family <= range.last) return range.levels;
    }
    return 1;
}

constexpr std::array<MonsterIndexEntry, kMonsterIndexCount> BuildTable() {
    std::array<MonsterIndexEntry, kMonsterIndexCount> table{};
    std::size_t count = 0;
    for (std::uint16_t family = 1; family <= kLastMonsterFamily; ++family) {
        for (std::uint16_t level = 1; level <= LevelCountOf(family); ++level) {
            // Past the table: not a constant expression, so the build fails.
            table.at(count) = {level, family, static_cast<std::uint32_t>(count + 1)};
            ++count;
        }
    }
    if (count != kMonsterIndexCount) throw "monster index table: wrong number of entries";
    return table;
}

}  // namespace monster_index_detail

inline constexpr std::array<MonsterIndexEntry, kMonsterIndexCount> kMonsterIndexTable =
    monster_index_detail::BuildTable();

// The whole table, sorted by family and level and by id at once.
constexpr const std::array<MonsterIndexEntry, kMonsterIndexCount>& MonsterIndexTable() { return kMonsterIndexTable; }

// The entry of a monster type id; nothing for an id outside 1-505.
constexpr std::optional<MonsterIndexEntry> MonsterIndexEntryOf(std::uint32_t monsterId) {
    if (monsterId == 0 || monsterId > kMonsterIndexCount) return std::nullopt;
    return kMonsterIndexTable[monsterId - 1];
}

namespace monster_index_detail {

// The id before each family's first entry, and one past the last family.
constexpr std::array<std::uint16_t, kLastMonsterFamily + 2> BuildIdsBefore() {
    std::array<std::uint16_t, kLastMonsterFamily + 2> before{};
    for (std::uint16_t family = 1; family <= kLastMonsterFamily; ++family) {
        before[family + 1] = static_cast<std::uint16_t>(before[family] + LevelCountOf(family));
    }
    return before;
}
inline constexpr std::array<std::uint16_t, kLastMonsterFamily + 2> kIdsBefore = BuildIdsBefore();

}  // namespace monster_index_detail

// The id of the family at the level; at a level the family does not have,
// the id of its highest level; 0 for a family without entries.
constexpr std::uint32_t MonsterIdOfFamilyLevel(std::uint16_t family, std::uint16_t level) {
    if (family == 0 || family > kLastMonsterFamily) return 0;
    const std::uint32_t before = monster_index_detail::kIdsBefore[family];
    const std::uint32_t levels = monster_index_detail::kIdsBefore[family + 1] - before;
    if (levels == 0) return 0;
    return before + (level >= 1 && level <= levels ? level : levels);
}

// The index holds the family at the level (not the id of another level).
constexpr bool IsIndexedFamilyLevel(std::uint16_t family, std::uint16_t level) {
    if (family == 0 || family > kLastMonsterFamily || level == 0) return false;
    return level <= monster_index_detail::kIdsBefore[family + 1] - monster_index_detail::kIdsBefore[family];
}

// The table's telling rows.
static_assert(MonsterIndexTable().size() == 505);
static_assert(kMonsterIndexTable.back() == MonsterIndexEntry{1, 311, 505});
static_assert(MonsterIndexEntryOf(1) == MonsterIndexEntry{1, 1, 1});
static_assert(MonsterIndexEntryOf(2) == MonsterIndexEntry{1, 3, 2});
static_assert(MonsterIndexEntryOf(15) == MonsterIndexEntry{1, 17, 15});
static_assert(MonsterIndexEntryOf(19) == MonsterIndexEntry{3, 19, 19});
static_assert(MonsterIndexEntryOf(156) == MonsterIndexEntry{3, 68, 156});
static_assert(MonsterIndexEntryOf(166) == MonsterIndexEntry{1, 73, 166});
static_assert(MonsterIndexEntryOf(169) == MonsterIndexEntry{1, 74, 169});
static_assert(MonsterIndexEntryOf(171) == MonsterIndexEntry{1, 76, 171});
static_assert(MonsterIndexEntryOf(313) == MonsterIndexEntry{2, 127, 313});
static_assert(MonsterIndexEntryOf(328) == MonsterIndexEntry{3, 132, 328});
static_assert(MonsterIndexEntryOf(329) == MonsterIndexEntry{1, 133, 329});
static_assert(MonsterIdOfFamilyLevel(93, 2) == 215 && MonsterIdOfFamilyLevel(93, 0) == 216 &&
              MonsterIdOfFamilyLevel(93, 9) == 216 && MonsterIdOfFamilyLevel(2, 1) == 0 &&
              MonsterIdOfFamilyLevel(311, 1) == 505 && MonsterIdOfFamilyLevel(312, 1) == 0);
static_assert(IsIndexedFamilyLevel(93, 3) && !IsIndexedFamilyLevel(93, 4) && !IsIndexedFamilyLevel(93, 0) &&
              !IsIndexedFamilyLevel(2, 1) && !IsIndexedFamilyLevel(312, 1));
// Every entry found again by its family and level.
static_assert([] {
    for (const MonsterIndexEntry& entry : kMonsterIndexTable) {
        if (MonsterIdOfFamilyLevel(entry.family, entry.level) != entry.monsterId) return false;
    }
    return true;
}());

}  // namespace game
