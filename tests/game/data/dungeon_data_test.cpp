#include "game/data/dungeon_data.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/data/dungeon_block_table.h"
#include "game/data/game_data_resource.h"
#include "support/synthetic_resource.h"

using namespace game;

namespace {

void PutU16(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint16_t value) {
    bytes[at] = static_cast<std::uint8_t>(value);
    bytes[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

// A block with the given floor numbers in its floor records.
std::vector<std::uint8_t> BlockWithFloors(const std::vector<std::uint16_t>& floors, std::size_t size) {
    std::vector<std::uint8_t> block(size, 0xEE);
    block[kDungeonFloorCountOffset] = static_cast<std::uint8_t>(floors.size());
    for (std::size_t k = 0; k < floors.size(); ++k) {
        const std::size_t at = kDungeonFloorTableOffset + kDungeonFloorRecordSize * k + kFloorRecordFloorNumberOffset;
        if (at + 2 <= size) PutU16(block, at, floors[k]);
    }
    return block;
}

TEST(DungeonData, ParsesTypeRecordCountAndLastFloor) {
    const auto block = BlockWithFloors({0, 1, 2, 3, 5, 4, 0}, 2672);
    const DungeonData data(2, block);
    EXPECT_EQ(data.dungeonType, 2);
    EXPECT_EQ(data.floorRecordCount, 7);
    EXPECT_EQ(data.lastFloor, 5);

    // Records that would reach past the block are not read.
    const auto cut = BlockWithFloors({1, 2, 30}, kDungeonFloorTableOffset + 2 * kDungeonFloorRecordSize);
    const DungeonData partial(4, cut);
    EXPECT_EQ(partial.floorRecordCount, 3);
    EXPECT_EQ(partial.lastFloor, 2);

    const DungeonData empty(9, {});
    EXPECT_EQ(empty.dungeonType, 0);
    EXPECT_EQ(empty.lastFloor, 0);
    EXPECT_EQ(empty.floorRecordCount, 0);
}

using DungeonDataCacheTest = ::testing::Test;

TEST_F(DungeonDataCacheTest, DungeonDataOfParsesThePristineBlockOnceForEachResource) {
    std::vector<std::uint8_t> bytes = sim::SyntheticResource();
    const DungeonBlockEntry& entry = *FindDungeonBlockEntry(3);
    const auto block = BlockWithFloors({0, 1, 2, 0, 3, 4, 0}, entry.size);
    std::copy(block.begin(), block.end(), bytes.begin() + entry.offset);
    auto first = GameDataResource::View(bytes);
    ASSERT_TRUE(first.Ok());
    SetGameDataResource(&*first.resource);

    const DungeonData& three = DungeonDataOf(3);
    EXPECT_EQ(three.dungeonType, 3);
    EXPECT_EQ(three.floorRecordCount, 7);
    EXPECT_EQ(three.lastFloor, 4);
    EXPECT_EQ(&DungeonDataOf(3), &three);
    for (int type : {0, 1, 6, 21, 35, 255, -1, 1000}) {
        EXPECT_EQ(DungeonDataOf(type).dungeonType, 0) << type;
    }

    auto second = GameDataResource::View(sim::SyntheticResource());
    SetGameDataResource(&*second.resource);
    EXPECT_NE(DungeonDataOf(3).floorRecordCount, 7);
    SetGameDataResource(nullptr);
    EXPECT_EQ(DungeonDataOf(3).dungeonType, 0);
}

TEST(DungeonData, SectionTableResolvesEachHeaderFieldToItsSection) {
    std::vector<std::uint8_t> header(kDungeonHeaderSize, 0);
    for (std::size_t position = 2; position <= 28; position += 2) {
        PutU16(header, position, static_cast<std::uint16_t>(0x100 * position));
    }
    DungeonSections sections{};
    const GameAddress block{0x04000000};
    ReadDungeonSectionTable(sections, header, block);
    // Section s comes from the header field at this position.
    const std::size_t positionOf[15] = {0, 2, 4, 14, 16, 18, 20, 22, 24, 26, 12, 6, 8, 10, 28};
    EXPECT_EQ(sections[0], block);
    for (std::size_t s = 1; s < 15; ++s) {
        EXPECT_EQ(sections[s], block + static_cast<std::uint32_t>(positionOf[s] + 0x100 * positionOf[s])) << s;
    }
}

}  // namespace
