/*
 * Checks the basic reads and writes on the attached game by planting values in the simulated
 * process. Access goes through the handle in the attach record, and relative addresses are added
 * to its data block address, so the tests take away one or the other to see the refusal.
 */
#include "app/memory/game_memory.h"

#include <array>
#include <cstdint>

#include <gtest/gtest.h>

#include "app/memory/attached_game_fixture.h"

using namespace game;

namespace {

using GameMemory = AttachedGameFixture;

TEST_F(GameMemory, ReadGameValueGivesTheLowBytesOfTheSize) {
    const std::uint32_t address = game_.WorkArea() + 0x100;
    game_.Mem().SetU32(address, 0x89ABCDEF);
    struct Case {
        int size;
        std::uint32_t expected;
    };
    // The value is little-endian, so size 2 keeps 0xCDEF. Sizes other than 1, 2 and 4 give 0.
    for (const Case c : {Case{1, 0xEF}, Case{2, 0xCDEF}, Case{4, 0x89ABCDEF}, Case{3, 0}, Case{0, 0}, Case{8, 0}}) {
        EXPECT_EQ(ReadGameValue(address, c.size, false), c.expected) << c.size;
    }
}

TEST_F(GameMemory, ReadGameValueRelativeNeedsTheBlockAddress) {
    game_.Mem().SetU32(Block() + 0x4000, 0x01020304);
    EXPECT_EQ(ReadGameValue(0x4000, 4, true), 0x01020304u);

    // A block address of 0 means unknown: the offset must not be read as an absolute address.
    TheGameProcessState().dataBlockAddress = 0;
    EXPECT_EQ(ReadGameValue(0x4000, 4, true), 0u);
}

// Four bytes are fetched whatever the size, so even one byte fails this close to the end.
TEST_F(GameMemory, NothingReadGivesZero) {
    // The last three bytes of the block: the 4-byte read fails as a whole.
    EXPECT_EQ(ReadGameValue(sim::kMasterBlockSize - 3, 1, true), 0u);
    Detach();
    EXPECT_EQ(ReadGameValue(0x780, 4, true), 0u);
}

TEST_F(GameMemory, ReadAndWriteGoThroughTheHandle) {
    const std::uint32_t address = game_.WorkArea();
    const std::array<std::uint8_t, 3> data{7, 8, 9};
    EXPECT_TRUE(WriteGameMemory(address, data.data(), 3));
    std::array<std::uint8_t, 3> out{};
    ReadGameMemory(address, out.data(), 3);
    EXPECT_EQ(out, data);

    // A failed read leaves the buffer alone; a failed write says so.
    out.fill(0xAA);
    ReadGameMemory(0x10, out.data(), 3);
    EXPECT_EQ(out, (std::array<std::uint8_t, 3>{0xAA, 0xAA, 0xAA}));
    EXPECT_FALSE(WriteGameMemory(0x10, data.data(), 3));

    Detach();
    EXPECT_FALSE(WriteGameMemory(address, data.data(), 3));
    ReadGameMemory(address, out.data(), 3);
    EXPECT_EQ(out, (std::array<std::uint8_t, 3>{0xAA, 0xAA, 0xAA}));
    // Of the three writes tried, only the first reached the game.
    ASSERT_EQ(Writes().size(), 1u);
}

}  // namespace
