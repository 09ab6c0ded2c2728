/*
 * Checks that ApplySealPatches rewrites the sites of a seal and puts them back, and that
 * SetSealTableWord hits the right word of the price table. A patched site gets 0x1F in byte 0,
 * keeps bytes 1 and 2, and then holds 0x00, the value and 0x06 up to its end. A value of -1
 * restores the site and 256 is refused. The sweep over the ids takes its sites from the same list
 * functions that the patch uses, so literal offsets and bytes in the other tests check those
 * lists.
 */
#include "game/patches/seal_effect_patches.h"

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "support/attached_game.h"

using namespace game;

namespace {

using SealEffectPatches = sim::AttachedGameTest;
using Bytes = std::vector<std::uint8_t>;

// Pairs a function that lists a seal's sites with the byte size of those sites, so that one loop
// can build the expectations for all three lists.
struct SiteList {
    Data::Array<DataOffset> (*sites)(std::uint8_t);
    std::uint32_t size;
};
// In the order ApplySealPatches writes them.
constexpr SiteList kSiteLists[] = {
    {SealQuerySites, kSealQuerySiteSize},
    {SealCallSites, kSealCallSiteSize},
    {GoldSealSites, kSealQuerySiteSize},
};

TEST_F(SealEffectPatches, EverySiteOfEverySealPatchedAndRestored) {
    int elevenByteSites = 0;
    int nineByteSites = 0;
    // The counter is an int because a uint8_t would wrap before it passed 255. The totals below
    // add up to 181 sites, so many ids have none; for them the calls must still return 0 and write
    // nothing.
    for (int id = 0; id <= 255; ++id) {
        const auto seal = static_cast<std::uint8_t>(id);
        std::vector<Write> patched;
        std::vector<Write> restored;
        for (const SiteList& list : kSiteLists) {
            for (const DataOffset site : list.sites(seal)) {
                (list.size == kSealQuerySiteSize ? elevenByteSites : nineByteSites) += 1;
                const Bytes pristine = Pristine(site.Value(), list.size);
                // A pristine site starts with 0x1A and ends with the seal's own id, so a wrong
                // offset or a site listed under another seal shows here.
                EXPECT_EQ(pristine.front(), 0x1A) << id << " at " << site.Value();
                EXPECT_EQ(pristine.back(), seal) << id << " at " << site.Value();
                // For value 200 an 11-byte site gets 00 C8 and six 06 bytes, a 9-byte site 00 C8
                // and four.
                Bytes tail(list.size - 3, 0x06);
                tail[0] = 0x00;
                tail[1] = 200;
                patched.push_back({site.Value(), {0x1F}});
                patched.push_back({site.Value() + 3, tail});
                // Restoring is one write of the whole site, while patching takes two because it
                // skips bytes 1 and 2.
                restored.push_back({site.Value(), pristine});
            }
        }
        game.ClearWriteLog();
        EXPECT_EQ(ApplySealPatches(seal, 200), 0);
        EXPECT_EQ(BlockWrites(), patched) << id;
        game.ClearWriteLog();
        EXPECT_EQ(ApplySealPatches(seal, -1), 0);
        EXPECT_EQ(BlockWrites(), restored) << id;
        game.ClearWriteLog();
        EXPECT_EQ(ApplySealPatches(seal, 256), -1);
        EXPECT_TRUE(BlockWrites().empty()) << id;
    }
    // Gold sites are counted here as well, since they share the size of the query sites.
    EXPECT_EQ(elevenByteSites, 151);
    EXPECT_EQ(nineByteSites, 30);
}

TEST_F(SealEffectPatches, SitesInTheGame) {
    const auto bytesAt = [&](std::uint32_t offset, std::uint32_t size) { return Mem().Bytes(Block() + offset, size); };
    const Bytes seal1{0x1A, 0x80, 0x01, 0x33, 0x00, 0x56, 0x2D, 0x10, 0x01, 0x00, 0x01};
    const Bytes seal5{0x1A, 0x80, 0x01, 0x35, 0xEF, 0xB0, 0x01, 0x00, 0x05};
    EXPECT_EQ(bytesAt(0x6477, 11), seal1);
    EXPECT_EQ(bytesAt(0x82164, 9), seal5);

    ApplySealPatches(1, 1);
    EXPECT_EQ(bytesAt(0x6477, 11), (Bytes{0x1F, 0x80, 0x01, 0x00, 0x01, 6, 6, 6, 6, 6, 6}));
    ApplySealPatches(5, 0);
    EXPECT_EQ(bytesAt(0x82164, 9), (Bytes{0x1F, 0x80, 0x01, 0x00, 0x00, 6, 6, 6, 6}));
    // Seal 5 has sites of both sizes, and the one call has to reach both.
    EXPECT_EQ(bytesAt(0x5A17, 11), (Bytes{0x1F, 0x80, 0x01, 0x00, 0x00, 6, 6, 6, 6, 6, 6}));
    // Patches a site that is already patched. The restore that follows must still give the
    // original bytes, not those of the patch before.
    ApplySealPatches(5, 255);
    EXPECT_EQ(bytesAt(0x82164, 9), (Bytes{0x1F, 0x80, 0x01, 0x00, 0xFF, 6, 6, 6, 6}));
    ApplySealPatches(5, -1);
    EXPECT_EQ(bytesAt(0x82164, 9), seal5);
    EXPECT_EQ(bytesAt(0x5A17, 11), Pristine(0x5A17, 11));
}

TEST_F(SealEffectPatches, GoldSitesAreTheLastOfTheirSeal) {
    for (const auto& [id, site] : {std::pair{11, 0x7D440}, {12, 0x7D453}, {62, 0x7D4AD}, {63, 0x7D4C0}}) {
        const Data::Array<DataOffset> gold = GoldSealSites(static_cast<std::uint8_t>(id));
        ASSERT_EQ(gold.size(), 1u) << id;
        EXPECT_EQ(gold[0].Value(), static_cast<std::uint32_t>(site)) << id;
        // A site in both lists would be patched twice by one call.
        for (const DataOffset query : SealQuerySites(static_cast<std::uint8_t>(id))) EXPECT_NE(query, gold[0]);
    }
    EXPECT_TRUE(GoldSealSites(13).empty());
    EXPECT_EQ(SealQuerySites(12).size(), 9u);
}

TEST_F(SealEffectPatches, SealPriceWords) {
    struct Case {
        int id;
        SealPriceField field;
        std::uint16_t value;
        std::vector<Write> expected;
    };
    // An entry takes four bytes per id, the buy word first and the sell word 2 bytes on. Id 95
    // gives 95 * 4 = 380, plus 2 for the sell word; 8000 is 0x1F40 and is stored as 40 1F. Ids 0
    // and 96 lie just outside the table and write nothing.
    const Case cases[] = {
        {96, SealPriceField::kBuy, 1, {}},
        {0, SealPriceField::kBuy, 1, {}},
        {95, SealPriceField::kSell, 7, {{0x670CC + 380 + 2, {0x07, 0x00}}}},
        {26, SealPriceField::kBuy, 8000, {{0x670CC + 104, {0x40, 0x1F}}}},
        {1, SealPriceField::kSell, 900, {{0x670CC + 6, {0x84, 0x03}}}},
    };
    for (const Case& c : cases) {
        game.ClearWriteLog();
        SetSealTableWord(c.id, c.field, c.value);
        EXPECT_EQ(BlockWrites(), c.expected) << c.id;
    }
    CloseHandle();
    game.ClearWriteLog();
    SetSealTableWord(1, SealPriceField::kBuy, 5);
    EXPECT_TRUE(BlockWrites().empty());
}

}  // namespace
