/*
 * Walks the dungeon block table through FindDungeonBlockEntry and checks that its entries stand in
 * ascending type order and lie end to end without gaps, then that types whose blocks have the same
 * size are still told apart by their offsets.
 */
#include "game/data/dungeon_block_table.h"

#include <gtest/gtest.h>

using namespace game;

namespace {

TEST(GameDataDungeonBlockTable, CoversTypes2To34ExceptTwoEndToEnd) {
    std::uint32_t expectedOffset = 949696;
    std::size_t index = 0;
    for (int type = 0; type <= 40; ++type) {
        const DungeonBlockEntry* entry = FindDungeonBlockEntry(static_cast<std::uint8_t>(type));
        const bool hasBlock = type >= 2 && type <= 34 && type != 6 && type != 21;
        ASSERT_EQ(entry != nullptr, hasBlock) << type;
        if (!hasBlock) {
            continue;
        }
        EXPECT_EQ(entry, &kDungeonBlockTable[index++]) << type;  // ascending type order
        EXPECT_EQ(entry->offset, expectedOffset) << type;
        // The next block must start where this one ends, so a wrong size shows up at the type
        // after it.
        expectedOffset = entry->offset + entry->size;
    }
    EXPECT_EQ(index, kDungeonBlockTable.size());
    EXPECT_EQ(expectedOffset, 1245072u);
}

TEST(GameDataDungeonBlockTable, TypesOfEqualSizeKeepTheirOwnBlocks) {
    for (auto [a, b] : {std::pair{9, 22}, {16, 30}, {25, 32}, {27, 28}}) {
        const DungeonBlockEntry* first = FindDungeonBlockEntry(static_cast<std::uint8_t>(a));
        const DungeonBlockEntry* second = FindDungeonBlockEntry(static_cast<std::uint8_t>(b));
        EXPECT_EQ(first->size, second->size) << a << "/" << b;
        EXPECT_NE(first->offset, second->offset) << a << "/" << b;
    }
}

}  // namespace
