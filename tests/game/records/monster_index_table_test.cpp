/*
 * Checks the table that ties a monster id to its family and level, in both directions. The first
 * test samples known rows and then walks the whole table to prove its order; the second asks for
 * pairs that the table does not hold.
 */
#include "game/records/monster_index_table.h"

#include <gtest/gtest.h>

#include <tuple>

using namespace game;

namespace {

TEST(MonsterIndexTable, IdsRunAlongFamiliesAndLevels) {
    struct Row {
        std::uint32_t id;
        std::uint16_t family;
        std::uint16_t level;
    };
    const Row rows[] = {
        {1, 1, 1},     {2, 3, 1},     {15, 17, 1},   {17, 19, 1},   {18, 19, 2},   {19, 19, 3},
        {154, 68, 1},  {156, 68, 3},  {166, 73, 1},  {168, 73, 3},  {169, 74, 1},  {171, 76, 1},
        {312, 127, 1}, {313, 127, 2}, {317, 129, 1}, {328, 132, 3}, {329, 133, 1}, {505, 311, 1},
    };
    for (const Row& row : rows) {
        const auto entry = MonsterIndexEntryOf(row.id);
        ASSERT_TRUE(entry.has_value()) << row.id;
        EXPECT_EQ(*entry, (MonsterIndexEntry{row.level, row.family, row.id}));
        EXPECT_EQ(MonsterIdOfFamilyLevel(row.family, row.level), row.id);
    }
    // 505 is the last id. The two extremes catch a bounds check that wraps, at 0 by id - 1 or at
    // the top by id + 1.
    for (const std::uint32_t id : {0u, 506u, 0xFFFFFFFFu}) EXPECT_FALSE(MonsterIndexEntryOf(id).has_value()) << id;

    // Sorted by family and level and by id at once; no family without monsters.
    for (std::size_t k = 1; k < kMonsterIndexTable.size(); ++k) {
        const MonsterIndexEntry& a = kMonsterIndexTable[k - 1];
        const MonsterIndexEntry& b = kMonsterIndexTable[k];
        EXPECT_LT(std::tie(a.family, a.level), std::tie(b.family, b.level)) << k;
        // Position k holds id k + 1, without gaps. The loop starts at 1, so the row for id 1 above
        // covers the first entry.
        EXPECT_EQ(b.monsterId, k + 1);
        for (const std::uint16_t none : {2, 16, 72, 136, 172}) EXPECT_NE(b.family, none);
    }
}

TEST(MonsterIndexTable, FamilyAndLevelOutsideTheTable) {
    EXPECT_EQ(MonsterIdOfFamilyLevel(19, 4), 19u);  // the family's highest level
    // Level 0 gives the highest level too, not the first: ids 17 to 19 belong to family 19.
    EXPECT_EQ(MonsterIdOfFamilyLevel(19, 0), 19u);
    EXPECT_EQ(MonsterIdOfFamilyLevel(2, 1), 0u);    // no entry of the family
    EXPECT_EQ(MonsterIdOfFamilyLevel(312, 1), 0u);
    // Family 91 has one entry, whatever levels the game holds.
    const std::uint32_t id91 = MonsterIdOfFamilyLevel(91, 1);
    EXPECT_EQ(MonsterIdOfFamilyLevel(91, 99), id91);
    EXPECT_EQ(MonsterIndexEntryOf(id91 + 1)->family, 92);
    EXPECT_EQ(MonsterIndexEntryOf(id91 - 1)->family, 90);
}

}  // namespace
