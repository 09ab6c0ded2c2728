// The QuarterHamabe chain's item data patches through the real selection and
// driver: each class's floor-start sites byte for byte, the worn-pair sites
// set and restored on new turns, QHFrightNight's day and night values, and a
// new turn that changes nothing writing none of them.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/data/dungeon_block_format.h"
#include "quarter_hamabe_fixture.h"
#include "support/section_rows.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using Words = std::vector<std::uint16_t>;

// Laid over a site before the step under test, so a byte still reading 0x77 shows the step left it
// alone. It has to differ from the values a marked item site may be given: the day and night
// values are 10, 20, 50 and 255, and 0x882E4 takes 50 or 100.
constexpr std::uint8_t kMarker = 0x77;

// The parentheses ask for count copies of 0x06; braces would ask for a list of two elements
// instead.
Bytes Nops(std::size_t count) { return Bytes(count, 0x06); }
// These are the bytes the compiler stored for the literal, without its NUL. The item text has
// twelve full-width characters and one plain space, so it is 25 bytes long where a full-width
// character takes two: 12 * 2 + 1.
Bytes TextBytes(const std::string& text) { return Bytes(text.begin(), text.end()); }

// A site and what each class writes there; empty: the pristine bytes stay.
struct ItemSite {
    std::uint32_t offset;
    // Indexed by the numeric value of Chain, so the entries must stay in that enum's order.
    std::array<Bytes, 3> byClass;
};

Bytes Concat(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Built on the first call and then shared by reference. In the row of 0x877C, for example, the
// classes at index 0 and 1 leave the game's byte and the class at index 2 writes 5.
const std::vector<ItemSite>& FloorStartSites() {
    static const std::vector<ItemSite> sites{
        {0x7928D, {{{2}, {2}, {2}}}},
        {0x2B508, {{{20}, {20}, {20}}}},
        {0x77DF7, {{{}, {255}, {255}}}},
        {0x78247, {{{}, {60}, {50}}}},
        {0x5D34, {{{}, {32}, {32}}}},
        {0x5F2A, {{{}, Nops(6), Nops(6)}}},
        {0x5A0B, {{{}, {29}, {29}}}},
        {0x59C9, {{{}, {18}, {18}}}},
        {0x667C7, {{{}, TextBytes("浮いてる敵に効く　　　　 "), TextBytes("浮いてる敵に効く　　　　 ")}}},
        {0x1E14C,
         {{{},
           {0x1A, 0x80, 0x01, 0x33, 0x00, 0x56, 0x66, 0x10, 0x01, 0x00, 0x78},
           {0x1A, 0x80, 0x01, 0x33, 0x00, 0x56, 0x66, 0x10, 0x01, 0x00, 0x78}}}},
        {0x1E15F, {{{}, Concat({0x12, 0x00, 0x74}, Nops(17)), Concat({0x12, 0x00, 0x74}, Nops(17))}}},
        {0x877C, {{{}, {}, {5}}}},
        {0x8823, {{{}, {}, {5}}}},
        {0x2C31D, {{{}, {}, {5}}}},
        {0x7229, {{{}, {}, {0x1F, 0xB0, 0x06, 0x00, 0x01, 0x06, 0x06, 0x06, 0x06, 0x06}}}},
        {0x83C8F, {{{}, {}, {3}}}},
        {0x83C9E, {{{}, {}, {6}}}},
        {0x882CA, {{{}, {}, {0x55}}}},
        {0x882E0, {{{}, {}, {0x56}}}},
        {0x6020, {{{}, {}, {5}}}},
        {0x6026, {{{}, {}, {2}}}},
        {0x603E, {{{}, {}, {6}}}},
        {0x6044, {{{}, {}, {1}}}},
        {0x630A, {{{}, {}, {4}}}},
        {0xCD120, {{{}, {}, {2}}}},
        {0xCD12A, {{{}, {}, {2}}}},
        {0x5FA9, {{{}, {}, Nops(13)}}},
        {0x5FBC, {{{}, {}, {0xF6, 0x06}}}},
        {0x5FCF, {{{}, {}, {0x69, 0x07}}}},
        {0xA8D9, {{{}, {}, Nops(5)}}},
        {0x39467, {{{}, {}, {0x33, 0x00, 0x56, 0x2F, 0x10, 0x01, 0x00, 0x43, 0x06}}}},
        {0xCD1EF, {{{}, {}, {2}}}},
        {0xB7209, {{{}, {}, {100}}}},
    };
    return sites;
}

// Sites that keep the bytes around the written ones: the first sites of the
// shared patches and the neighbours of the byte runs.
constexpr std::uint32_t kKeptSites[] = {0x7927E, 0x77DE0, 0x77DF3, 0x78230, 0x78243, 0x5FC3, 0x5FC8};

// QHFrightNight's five item values: day, night.
struct DayNightItemValue {
    std::uint32_t offset;
    std::uint8_t day;
    std::uint8_t night;
};
// The day values are also what the synthetic game holds, so a day write can be told from no write
// only after the byte has been marked.
constexpr DayNightItemValue kItemValues[] = {
    {0x87627, 20, 50}, {0x86A87, 10, 255}, {0x77C2F, 20, 50}, {0x7B60D, 10, 20}, {0x882A8, 10, 20},
};

// With weapon 17 and bracelet 101 worn, 0x6129 becomes 4 and 0x612F becomes 1, while 0x613A and
// 0x613E go back to the pristine byte. Without the pair the four hold their pristine bytes.
constexpr std::uint32_t kSite613A = 0x613A;
constexpr std::uint32_t kSite613E = 0x613E;
constexpr std::uint32_t kSite6129 = 0x6129;
constexpr std::uint32_t kSite612F = 0x612F;
constexpr std::uint32_t kCampB0764 = 0xB0764;
constexpr std::uint32_t kCampB0764Size = 11;
constexpr std::uint32_t kSite882E4 = 0x882E4;

class QuarterHamabeItemPatches : public sim::QuarterHamabeTest {
protected:
    static std::size_t IndexOf(Chain hack) { return static_cast<std::size_t>(hack); }

    Bytes BlockBytes(std::uint32_t offset, std::size_t count) {
        return Mem().Bytes(Block() + offset, static_cast<std::uint32_t>(count));
    }
    void Mark(std::uint32_t offset, std::size_t count = 1) { Mem().SetBytes(Block() + offset, Bytes(count, kMarker)); }
    // Adds the block's base because the writes a new turn returns are matched by address, whereas
    // the sites here are offsets into the block.
    bool Touches(const std::vector<Write>& writes, std::uint32_t offset, std::uint32_t count = 1) {
        return sim::WritesTouch(writes, Block() + offset, count);
    }
    // CAMP 0xB0764 answering 1 into its own result variable.
    static Bytes CampB0764Answered() {
        // Builds 1 + 2 + 2 + 6 = 11 bytes, the size of the site. The two bytes at offset 1 are
        // taken from the pristine block, so the result still goes to the variable the game named
        // there.
        return Concat(Concat({0x1F}, Pristine(kCampB0764 + 1, 2)), Concat({0x00, 0x01}, Nops(6)));
    }
    // Joins the section's rows end to end, so that entry k can be compared with a repeating
    // pattern of weights.
    Words ItemWeights() {
        Words all;
        for (const Words& row : sim::SectionRows(Mem(), game::kItemWeightSection, 0, 15)) {
            all.insert(all.end(), row.begin(), row.end());
        }
        return all;
    }
};

TEST_F(QuarterHamabeItemPatches, SyntheticGameHoldsThePristineSites) {
    // Each written site differs from its pristine bytes, so a write that is
    // lost shows, but for the three the game holds already.
    const std::vector<std::uint32_t> asTheGameHolds{0x882CA, 0x882E0, 0x6044};
    for (const ItemSite& site : FloorStartSites()) {
        const bool held = std::ranges::find(asTheGameHolds, site.offset) != asTheGameHolds.end();
        for (const Bytes& bytes : site.byClass) {
            if (bytes.empty()) continue;
            const Bytes pristine = Pristine(site.offset, static_cast<std::uint32_t>(bytes.size()));
            // Checks both directions: a listed site must equal its pristine bytes and an unlisted
            // one must differ. If the synthetic game's data changes, the list above has to change
            // with it.
            EXPECT_EQ(pristine == bytes, held) << std::hex << site.offset;
        }
    }
    for (const DayNightItemValue& value : kItemValues) EXPECT_EQ(Pristine(value.offset, 1), Bytes{value.day}) << std::hex << value.offset;
    // The worn pair writes 4 here, so a pristine 8 makes both setting and restoring visible.
    EXPECT_EQ(Pristine(kSite6129, 1), Bytes{8});
    EXPECT_EQ(Pristine(kCampB0764, 1), Bytes{0x1A});
    EXPECT_EQ(Pristine(kCampB0764 + 3, 8), (Bytes{0x33, 0x00, 0x56, 0x65, 0x10, 0x01, 0x00, 0x5F}));
}

TEST_F(QuarterHamabeItemPatches, FloorStartSitesOfEachClass) {
    for (const Chain hack : kChain) {
        SCOPED_TRACE(ChainName(hack));
        Play(hack, 40);
        StartFloor(41);
        for (const ItemSite& site : FloorStartSites()) {
            const Bytes& written = site.byClass[IndexOf(hack)];
            // A class that writes nothing has no length to go by, so one byte of the site is
            // compared with the pristine block.
            const std::size_t size = written.empty() ? 1 : written.size();
            EXPECT_EQ(BlockBytes(site.offset, size),
                      written.empty() ? Pristine(site.offset, static_cast<std::uint32_t>(size)) : written)
                << std::hex << site.offset;
        }
        for (const std::uint32_t offset : kKeptSites) {
            EXPECT_EQ(BlockBytes(offset, 1), Pristine(offset, 1)) << std::hex << offset;
        }
    }
}

// The text goes over the description as one write of its 25 bytes, no NUL.
TEST_F(QuarterHamabeItemPatches, ItemTextIsOneWriteOfItsOwnLength) {
    for (const Chain hack : {Chain::kHard, Chain::kFrightNight}) {
        SCOPED_TRACE(ChainName(hack));
        Play(hack, 40);
        // Runs this one patch method by itself, so the writes collected next are not mixed with
        // those of a whole floor start.
        Run(&hack::VeyraHack::Cds1Item);
        const std::vector<Write> writes = BlockWrites();
        std::vector<Write> text;
        for (const Write& write : writes) {
            // Keeps writes that overlap the 25 text bytes or the single byte on either side. The
            // text ends at 0x667DF, so a NUL written after it would land on 0x667E0 and be caught.
            if (write.first < 0x667C7 + 26 && 0x667C7 - 1 < write.first + write.second.size()) text.push_back(write);
        }
        EXPECT_EQ(text, (std::vector<Write>{{0x667C7, TextBytes("浮いてる敵に効く　　　　 ")}}));
    }
}

TEST_F(QuarterHamabeItemPatches, ItemWeightsByClassAndDungeonType) {
    const Words weights{15, 15, 7, 5, 6, 20, 50, 50, 0, 30, 20, 0, 18, 0, 0};
    struct Case {
        Chain hack;
        std::uint8_t type;
        bool written;
    };
    const Case cases[] = {
        {Chain::kQuarterHamabe, 16, true}, {Chain::kHard, 16, true}, {Chain::kHard, 15, false},
        {Chain::kHard, 22, false},         {Chain::kFrightNight, 16, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ChainName(c.hack) + " type " + std::to_string(c.type));
        Play(c.hack, 40, c.type);
        // Read after the class is selected and before the floor starts, so a difference comes from
        // the floor start.
        const Words before = ItemWeights();
        StartFloor(41);
        const Words after = ItemWeights();
        if (!c.written) {
            EXPECT_EQ(after, before);
            continue;
        }
        ASSERT_EQ(after.size() % weights.size(), 0U);
        for (std::size_t k = 0; k < after.size(); ++k) EXPECT_EQ(after[k], weights[k % weights.size()]) << k;
        // Also fails if both reads came back empty, which the remainder check and the loop would
        // let through.
        EXPECT_NE(after, before);
    }
}

TEST_F(QuarterHamabeItemPatches, FrightNightSite882E4ByFloor) {
    struct Case {
        std::uint16_t floor;
        std::uint8_t value;
    };
    for (const Case c : {Case{75, 50}, Case{76, 100}, Case{99, 100}, Case{10, 50}}) {
        SCOPED_TRACE(c.floor);
        Play(Chain::kFrightNight, 40);
        // The mark makes the expected 50 prove a write even if the site held 50 beforehand. Floors
        // 75 and 76 stand on either side of the step to 100.
        Mark(kSite882E4);
        StartFloor(c.floor);
        EXPECT_EQ(BlockBytes(kSite882E4, 1), Bytes{c.value});
    }
}

// Weapon 17 with bracelet 101 sets MAIN 0x6129 (0x613A and 0x613E restored);
// weapon 10 with bracelet 104 answers CAMP 0xB0764 (Hard and QHFrightNight).
// Taking one off restores the sites on the next new turn.
TEST_F(QuarterHamabeItemPatches, WornPairsSetAndRestoreTheirSites) {
    for (const Chain hack : kChain) {
        SCOPED_TRACE(ChainName(hack));
        Play(hack, 40);
        StartFloor(41);
        // The marks stand for leftover values: wearing the pair has to put these two sites back,
        // not merely leave them alone.
        Mark(kSite613A);
        Mark(kSite613E);
        sim::WearKinds(game, {17, 101});
        NewTurn(11);
        EXPECT_EQ(BlockBytes(kSite613A, 1), Pristine(kSite613A, 1));
        EXPECT_EQ(BlockBytes(kSite613E, 1), Pristine(kSite613E, 1));
        EXPECT_EQ(BlockBytes(kSite6129, 1), Bytes{4});
        EXPECT_EQ(BlockBytes(kSite612F, 1), Bytes{1});
        EXPECT_EQ(BlockBytes(kCampB0764, kCampB0764Size), Pristine(kCampB0764, kCampB0764Size));

        // 0x612F is marked over the 1 that the worn pair left, and 0x6129 still holds 4, so the
        // restore has to bring back both kinds of leftover.
        Mark(kSite613A);
        Mark(kSite612F);
        sim::WearKinds(game, {17});
        NewTurn(12);
        for (const std::uint32_t site : {kSite613A, kSite613E, kSite6129, kSite612F}) {
            EXPECT_EQ(BlockBytes(site, 1), Pristine(site, 1)) << std::hex << site;
        }

        sim::WearKinds(game, {10, 104});
        NewTurn(13);
        const bool answers = hack != Chain::kQuarterHamabe;
        EXPECT_EQ(BlockBytes(kCampB0764, kCampB0764Size),
                  answers ? CampB0764Answered() : Pristine(kCampB0764, kCampB0764Size));
        EXPECT_EQ(BlockBytes(kSite6129, 1), Pristine(kSite6129, 1));

        // Bracelet 101 belongs to the other pair, so weapon 10 with it must undo the answer of the
        // turn before.
        sim::WearKinds(game, {10, 101});
        NewTurn(14);
        EXPECT_EQ(BlockBytes(kCampB0764, kCampB0764Size), Pristine(kCampB0764, kCampB0764Size));
    }
}

TEST_F(QuarterHamabeItemPatches, FrightNightDayAndNightValues) {
    enum class Expect { kDay, kNight, kKept };
    struct Case {
        std::uint8_t type;
        std::uint16_t floor;
        std::uint32_t totalTurns;
        Expect expect;
    };
    // The type 16 cases fit a cycle of 1000 turns with night from 501: 1999 leaves 999 and is
    // night, 1000 leaves 0 and is day. For type 27 the change comes between 250 and 251.
    const Case cases[] = {
        {16, 75, 501, Expect::kNight},  {16, 99, 1999, Expect::kNight}, {16, 75, 500, Expect::kDay},
        {16, 95, 1000, Expect::kDay},   {16, 74, 501, Expect::kKept},   {16, 11, 999, Expect::kKept},
        {16, 10, 600, Expect::kDay},    {27, 75, 251, Expect::kNight},  {27, 75, 250, Expect::kDay},
        {27, 50, 300, Expect::kKept},   {15, 80, 300, Expect::kDay},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type) + " floor " + std::to_string(c.floor) + " turns " +
                     std::to_string(c.totalTurns));
        Play(Chain::kFrightNight, c.floor, c.type);
        for (const DayNightItemValue& value : kItemValues) Mark(value.offset);
        StartFloor(c.floor);
        for (const DayNightItemValue& value : kItemValues) EXPECT_EQ(BlockBytes(value.offset, 1), Bytes{value.day});
        // The floor start has just written the day values, so they are marked again; otherwise a
        // kept value and a day value would read the same.
        for (const DayNightItemValue& value : kItemValues) Mark(value.offset);
        SetTotalTurns(c.totalTurns);
        const std::vector<Write> writes = NewTurn(11);
        for (const DayNightItemValue& value : kItemValues) {
            const std::uint8_t expected =
                c.expect == Expect::kNight ? value.night : c.expect == Expect::kDay ? value.day : kMarker;
            EXPECT_EQ(BlockBytes(value.offset, 1), Bytes{expected}) << std::hex << value.offset;
            if (c.expect == Expect::kKept) {
                // The mark alone would not show a write that put 0x77 back, so the list of writes
                // is checked as well.
                EXPECT_FALSE(Touches(writes, value.offset)) << std::hex << value.offset;
            }
        }
    }
}

// Both pairs worn at night on floor 95: the second new turn finds every site
// as the first left it and writes none of them.
TEST_F(QuarterHamabeItemPatches, NewTurnThatChangesNothingWritesNothing) {
    for (const Chain hack : kChain) {
        SCOPED_TRACE(ChainName(hack));
        Play(hack, 94);
        StartFloor(95);
        // Past floor 75 in a night stretch, as 1700 leaves 700 of 1000, so QHFrightNight's first
        // new turn has night values to write.
        SetTotalTurns(1700);
        sim::WearKinds(game, {10, 104, 17, 101});
        NewTurn(11);
        const std::vector<Write> again = NewTurn(12);
        // One range from 0x6129 through 0x613E, 22 bytes, which takes in 0x612F and 0x613A too.
        EXPECT_FALSE(Touches(again, kSite6129, kSite613E - kSite6129 + 1));
        EXPECT_FALSE(Touches(again, kCampB0764, kCampB0764Size));
        for (const DayNightItemValue& value : kItemValues) EXPECT_FALSE(Touches(again, value.offset)) << std::hex << value.offset;
        for (const ItemSite& site : FloorStartSites()) {
            EXPECT_FALSE(Touches(again, site.offset)) << std::hex << site.offset;
        }
    }
}

}  // namespace
