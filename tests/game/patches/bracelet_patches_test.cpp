/*
 * Checks the patches that replace the game's tests for a bracelet kind, either with a fixed answer
 * or with a test for another kind. The site lists drive the first test: for each kind it builds
 * the writes expected from the pristine bytes, then patches, restores and tries a refused value,
 * comparing the log each time. The later tests read the patched bytes back from memory and follow
 * the kind bytes as they are redirected and returned. Write order counts throughout, since the
 * logs are compared as ordered lists.
 */
#include "game/patches/bracelet_patches.h"

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "support/attached_game.h"

using namespace game;

namespace {

using BraceletPatches = sim::AttachedGameTest;
using Bytes = std::vector<std::uint8_t>;

// One shape of kind test: where its sites are, how many bytes it takes, which of them holds the
// kind, and the command byte expected at index 3.
struct TestForm {
    Data::Array<DataOffset> (*sites)(int);
    std::uint32_t size;
    std::uint32_t kindAt;
    std::uint8_t command;
};
// In the order the members write them.
constexpr TestForm kForms[] = {
    {BraceletSiteList, kBraceletFunctionTestSize, kBraceletFunctionKindAt, 0x33},
    {BraceletCallSiteList, kBraceletCallTestSize, kBraceletCallKindAt, 0x35},
    {BraceletSiteListMain, kBraceletTwoArgumentTestSize, kBraceletTwoArgumentKindAt, 0x33},
};

TEST_F(BraceletPatches, EveryTestOfEveryKindAnsweredAndRestored) {
    std::uint32_t counts[std::size(kForms)] = {};
    for (int kind = 0; kind <= 255; ++kind) {
        std::vector<Write> answered;
        std::vector<Write> restored;
        for (std::size_t f = 0; f < std::size(kForms); ++f) {
            const TestForm& form = kForms[f];
            for (const DataOffset site : form.sites(kind)) {
                ++counts[f];
                const Bytes pristine = Pristine(site.Value(), form.size);
                EXPECT_EQ(pristine[0], 0x1A) << kind << " at " << site.Value();
                EXPECT_EQ(pristine[3], form.command) << kind << " at " << site.Value();
                EXPECT_EQ(pristine[form.kindAt], kind) << kind << " at " << site.Value();
                // The answer goes out as two writes, byte 0 and then everything from byte 3, so
                // bytes 1 and 2 are never rewritten. For an 11-byte test the tail is 8 bytes: 00,
                // 200 and six 06 fillers.
                Bytes tail(form.size - 3, 0x06);
                tail[0] = 0x00;
                tail[1] = 200;
                answered.push_back({site.Value(), {0x1F}});
                answered.push_back({site.Value() + 3, tail});
                restored.push_back({site.Value(), pristine});
            }
        }
        game.ClearWriteLog();
        EXPECT_EQ(PatchBraceletSites(kind, 200), 0);
        EXPECT_EQ(BlockWrites(), answered) << kind;
        game.ClearWriteLog();
        EXPECT_EQ(PatchBraceletSites(kind, -1), 0);
        EXPECT_EQ(BlockWrites(), restored) << kind;
        game.ClearWriteLog();
        // The answer has to fit one byte, so 256 is refused with -1 before anything is written,
        // while -1 as the argument asks for the pristine bytes.
        EXPECT_EQ(PatchBraceletSites(kind, 256), -1);
        EXPECT_TRUE(BlockWrites().empty()) << kind;
    }
    EXPECT_EQ(counts[0], 51u);
    EXPECT_EQ(counts[1], 27u);
    EXPECT_EQ(counts[2], 2u);
}

TEST_F(BraceletPatches, AnsweredTestsKeepTheirResultVariable) {
    const auto bytesAt = [&](std::uint32_t offset, std::uint32_t size) { return Mem().Bytes(Block() + offset, size); };
    for (const DataOffset site : BraceletCallSiteList(89)) {
        const Bytes pristine = Pristine(site.Value(), kBraceletCallTestSize);
        // Each pass patches all sites of kind 89 again, which changes nothing after the first;
        // only the site being checked differs.
        PatchBraceletSites(89, 1);
        EXPECT_EQ(bytesAt(site.Value(), 9), (Bytes{0x1F, pristine[1], pristine[2], 0x00, 0x01, 6, 6, 6, 6}));
    }
    PatchBraceletSites(81, 0);
    for (const DataOffset site : BraceletSiteList(81)) {
        const Bytes pristine = Pristine(site.Value(), kBraceletFunctionTestSize);
        EXPECT_EQ(bytesAt(site.Value(), 11), (Bytes{0x1F, pristine[1], pristine[2], 0x00, 0x00, 6, 6, 6, 6, 6, 6}));
    }
    PatchBraceletSites(108, 255);
    EXPECT_EQ(bytesAt(0xA45A, 13), (Bytes{0x1F, 0x80, 0x01, 0x00, 0xFF, 6, 6, 6, 6, 6, 6, 6, 6}));

    game.ClearWriteLog();
    EXPECT_EQ(PatchBraceletSites(81, 256), -1);
    EXPECT_TRUE(BlockWrites().empty());
    EXPECT_EQ(PatchBraceletSites(81, -1), 0);
    for (const DataOffset site : BraceletSiteList(81)) {
        EXPECT_EQ(bytesAt(site.Value(), 11), Pristine(site.Value(), 11));
    }
    game.ClearWriteLog();
    // Kind 109 has no sites, which still counts as success: 0 is returned and nothing is written.
    EXPECT_EQ(PatchBraceletSites(109, 0), 0);
    EXPECT_TRUE(BlockWrites().empty());
}

TEST_F(BraceletPatches, RedirectMovesOnlyTheKindBytesThatDiffer) {
    struct Case {
        int kind;
        int newKind;
        std::vector<std::uint32_t> kindBytes;
    };
    // Only the low byte of the new kind is written: 0x178 is stored as 0x78, the same byte as 120.
    // An empty list means that the redirect must leave that kind's sites alone.
    const Case cases[] = {
        {96, 120, {0x8777, 0x881E, 0x2C318, 0xA658C, 0xCF85A}},
        {108, 120, {0xA464, 0xA5A4}},
        {116, 0x178, {0xCD289, 0xCD88A, 0xCD961, 0xCDAFF, 0xCDB69}},
        {79, 100, {}},
        {128, 100, {}},
        {80, 100, {}},
    };
    for (const Case& c : cases) {
        std::vector<Write> moved;
        for (const std::uint32_t at : c.kindBytes) moved.push_back({at, {static_cast<std::uint8_t>(c.newKind)}});
        std::vector<Write> back;
        for (const std::uint32_t at : c.kindBytes) back.push_back({at, {static_cast<std::uint8_t>(c.kind)}});

        game.ClearWriteLog();
        EXPECT_EQ(PatchBraceletSitesAlt(c.kind, c.newKind), 0);
        EXPECT_EQ(BlockWrites(), moved) << c.kind;
        game.ClearWriteLog();
        EXPECT_EQ(PatchBraceletSitesAlt(c.kind, c.newKind), 0);
        EXPECT_TRUE(BlockWrites().empty()) << c.kind;
        // A later call with the kind itself moves the bytes back.
        EXPECT_EQ(PatchBraceletSitesAlt(c.kind, c.kind), 0);
        EXPECT_EQ(BlockWrites(), back) << c.kind;
    }
    // With the handle closed the redirect must do nothing, although kind 96 has five bytes to
    // move.
    CloseHandle();
    game.ClearWriteLog();
    PatchBraceletSitesAlt(96, 120);
    EXPECT_TRUE(BlockWrites().empty());
}

}  // namespace
