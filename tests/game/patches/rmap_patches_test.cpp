/*
 * Checks one patch that writes a six-byte instruction and then a single test byte to the data
 * block. The mode selects the instruction, and the flag decides whether the test byte comes from
 * the snapshot or is restored.
 */
#include "game/patches/rmap_patches.h"

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "game/snapshot/game_snapshot.h"
#include "support/attached_game.h"

using namespace game;

namespace {

using RmapPatches = sim::AttachedGameTest;

TEST_F(RmapPatches, InstructionOfVariableB005AndTheDungeonTypeTest) {
    TheGameSnapshot().dungeonType = 23;
    struct Case {
        std::uint8_t mode;
        bool useDungeonType;
        std::vector<std::uint8_t> instruction;
    };
    // Modes 0 and 1 share one form and end in the mode itself; 7 and 255 use the other, with 255
    // stored as 0xFF. The flag leaves the instruction unchanged.
    const Case cases[] = {
        {0, false, {0x1F, 0xB0, 0x05, 0x01, 0x00, 0x00}}, {1, false, {0x1F, 0xB0, 0x05, 0x01, 0x00, 0x01}},
        {7, false, {0x1A, 0xB0, 0x05, 0x52, 0x00, 0x07}}, {0, true, {0x1F, 0xB0, 0x05, 0x01, 0x00, 0x00}},
        {1, true, {0x1F, 0xB0, 0x05, 0x01, 0x00, 0x01}},  {7, true, {0x1A, 0xB0, 0x05, 0x52, 0x00, 0x07}},
        {255, true, {0x1A, 0xB0, 0x05, 0x52, 0x00, 0xFF}},
    };
    for (const Case& c : cases) {
        game.ClearWriteLog();
        PatchRmapBFF3E(c.mode, c.useDungeonType);
        const std::vector<std::uint8_t> test = c.useDungeonType ? std::vector<std::uint8_t>{23} : Pristine(0xBFF3E, 1);
        EXPECT_EQ(BlockWrites(), (std::vector<Write>{{0xBFF43, c.instruction}, {0xBFF3E, test}}))
            << int{c.mode} << " " << c.useDungeonType;
    }
}

}  // namespace
