/*
 * Holds the synthetic resource to fixed offsets and sizes, and to the functions that generate its
 * contents. The first test looks at the directory table alone, the second at the bytes of a
 * freshly built master block, the third at the dungeon blocks in the shared copy. The first and
 * third walk their tables with a running expected offset, so a gap or an overlap between
 * neighbours fails.
 */
#include "support/synthetic_resource.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "game/util/bytes.h"
#include "game/data/dungeon_block_table.h"
#include "support/module_directory.h"

using namespace game;

namespace {

std::uint32_t U32At(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return ReadU32At(bytes.data(), static_cast<int>(at));
}

// The length is capped at 16 because a name that fills its field has no terminating zero.
std::string NameAt(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    const char* name = reinterpret_cast<const char*>(&bytes[at]);
    return std::string(name, strnlen(name, 16));
}

TEST(SyntheticResource, DirectoryTableIsConsistent) {
    // Used slots run end to end from the directory's end to the block's end.
    std::uint32_t expected = 800;
    // The start, 800, is 100 directory slots of 8 bytes. The expected offset advances from the
    // entry's own offset, so one wrong entry does not make all later ones fail.
    for (std::size_t slot = 0; slot < 97; ++slot) {
        const sim::ModuleSlot& module = sim::kModuleDirectory[slot];
        EXPECT_EQ(module.offset, expected) << slot;
        expected = module.offset + module.size;
        // Slots 10 to 70, 95 and 96 carry the id -1.
        const bool ownId = slot <= 9 || (slot >= 71 && slot <= 94);
        EXPECT_EQ(module.id, ownId ? static_cast<std::int32_t>(slot) : -1) << slot;
        if (slot >= sim::kFirstMapStubSlot && slot <= sim::kLastMapStubSlot) {
            EXPECT_EQ(module.size, 32u) << slot;
        }
    }
    // The empty slot 96 marks the end of the master block, where the first dungeon block starts:
    // 949696 is 0xE7DC0.
    EXPECT_EQ(sim::kModuleDirectory[96].offset, 949696u);
    EXPECT_EQ(sim::kModuleDirectory[96].size, 0u);
    for (std::size_t slot = 97; slot < 100; ++slot) {
        EXPECT_EQ(sim::kModuleDirectory[slot].offset, 0xFFFFFFFFu);
        EXPECT_EQ(sim::kModuleDirectory[slot].id, -1);
    }
}

TEST(SyntheticResource, CarriesTheDirectoryAndModuleNames) {
    const std::vector<std::uint8_t> bytes = sim::BuildSyntheticResource();
    ASSERT_EQ(bytes.size(), 1245072u);

    for (std::size_t slot = 0; slot < 100; ++slot) {
        // An id of -1 is stored as 0xFFFFFFFF, hence the cast before comparing.
        EXPECT_EQ(U32At(bytes, 8 * slot), static_cast<std::uint32_t>(sim::kModuleDirectory[slot].id)) << slot;
        EXPECT_EQ(U32At(bytes, 8 * slot + 4), sim::kModuleDirectory[slot].offset) << slot;
    }
    EXPECT_EQ(U32At(bytes, 8 * 95 + 4), 0xE7DA0u);
    EXPECT_EQ(U32At(bytes, 8 * 96 + 4), 0xE7DC0u);

    const struct {
        std::uint32_t offset;
        const char* name;
    } names[] = {{0x320, "SZUTEST"}, {0x780, "MAIN"},    {0x8E4A0, "TESTMAP"}, {0x8EC00, "FMAP48_2"},
                 {0x8EC20, "BOTTOM"}, {0x8EC40, "SHOP"}, {0xA9960, "CAMP"},    {0xE7CE0, "INTRUDE"}};
    for (const auto& entry : names) {
        EXPECT_EQ(NameAt(bytes, entry.offset), entry.name);
        EXPECT_EQ(bytes[entry.offset + 15], 0);  // zero padded
    }
    // A stub: name, then 16 bytes 0xFF; slot 95: 32 zero bytes.
    for (std::size_t k = 16; k < 32; ++k) {
        EXPECT_EQ(bytes[0x8EC20 + k], 0xFF);
    }
    for (std::size_t k = 0; k < 32; ++k) {
        EXPECT_EQ(bytes[0xE7DA0 + k], 0);
    }
    // Module contents come from the offset pattern.
    EXPECT_EQ(bytes[0x780 + 16], sim::SyntheticModuleByte(0x780 + 16));
    // The last byte before slot 95, which shows that the filler runs right up to the next module.
    EXPECT_EQ(bytes[0xE7D9F], sim::SyntheticModuleByte(0xE7D9F));
}

TEST(SyntheticResource, DungeonBlocksFollowTheMasterBlockEndToEnd) {
    const std::vector<std::uint8_t>& bytes = sim::SyntheticResource();
    std::uint32_t expected = 949696;
    for (const DungeonBlockEntry& entry : kDungeonBlockTable) {
        EXPECT_EQ(entry.offset, expected) << int{entry.type};
        expected = entry.offset + entry.size;
        // Well formed: built from the type's description, marked 200 like the real blocks.
        sim::DungeonBlockLayout layout;
        const std::vector<std::uint8_t> block = sim::BuildDungeonBlock(sim::SyntheticDungeonSpec(entry.type), &layout);
        // Comparing the whole block also catches a later build step that writes into a dungeon
        // block.
        EXPECT_TRUE(std::equal(block.begin(), block.end(), bytes.begin() + entry.offset)) << int{entry.type};
        EXPECT_EQ(block.size(), entry.size);
        EXPECT_EQ(ReadU16At(block.data(), 0), 200);
        // Strictly less: the check of the block's last byte below needs at least one byte of
        // filler.
        EXPECT_LT(layout.contentEnd, entry.size) << int{entry.type};
        EXPECT_EQ(bytes[entry.offset + entry.size - 1],
                  sim::SyntheticDungeonByte(entry.type, entry.size - 1));
    }
    EXPECT_EQ(expected, 1245072u);  // type 34 ends the resource
    EXPECT_EQ(kDungeonBlockTable.back().type, 34);
}

}  // namespace
