// Season's floor-start tables: item weights, chances and item tables, the
// map sections, count pairs and turn limits, the trap bytes and trap table.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "game/data/dungeon_block_format.h"
#include "game/data/dungeon_data.h"
#include "game/data/trap_data.h"
#include "game/patches/item_module_patches.h"
#include "game/patches/seal_effect_patches.h"
#include "game/util/random.h"
#include "hack/item_pop_control.h"
#include "hack/pop_control.h"
#include "season_fixture.h"
#include "support/section_rows.h"

namespace sim {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Words = std::vector<std::uint16_t>;

// The tests play a floor, usually in a season set by hand, run a floor-start step through Run or
// RunDrawing, and read the result back from the data block, the dungeon state or the hack's own
// pop tables. PlayBlock supplies the lists of type 16, so the rows a step loads and edits are
// known ones. Some places are filled with odd values before the step, to tell a write from a byte
// left alone. Event flags must be set after PlayIn, which returns the hack they belong to, and
// before the step that reads them.
class SeasonTablesTest : public SeasonTest {
protected:
    Season& PlayIn(std::int32_t season, std::uint16_t floor) {
        Season& hack = Play(floor);
        // Set after Play, so the step works with the case's season whatever Play left in the hack.
        hack.season = season;
        return hack;
    }
    // Offsets count from the start of the data block, the same base for reading here and for the
    // bytes the tests fill in beforehand.
    Bytes Data(std::uint32_t offset, std::uint32_t count = 1) { return Mem().Bytes(Block() + offset, count); }
    std::uint16_t DataU16BE(std::uint32_t offset) {
        // These words lie high byte first, unlike the record's words: 0x05 0x14 reads as 5 * 256 +
        // 20 = 1300.
        const Bytes bytes = Data(offset, 2);
        return static_cast<std::uint16_t>(bytes[0] << 8 | bytes[1]);
    }
    // The entries of one kind in a table, as {first floor, last floor, pop}.
    static std::vector<Words> EntriesOf(const hack::PopTable& table, std::uint16_t kind) {
        // Entries keep the table's order, and a kind listed twice gives two rows. A kind that is
        // not in the table gives an empty list, which is how the tests check that it was removed.
        std::vector<Words> entries;
        for (const hack::PopData& entry : table) {
            if (entry.id == kind) entries.push_back({entry.firstFloor, entry.LastFloor(), entry.popNumber});
        }
        return entries;
    }

private:
    // Type 16's lists hold the kinds the item edits name, beside others.
    DungeonBlockSpec PlayBlock() const override {
        DungeonBlockSpec spec = NightmareMPTablesUndrawnBlock();
        const auto list = [](std::initializer_list<std::uint16_t> kinds) {
            std::vector<PopEntrySpec> entries;
            // Each kind gets the same value 5 beside it, so the lists differ only in the kinds
            // they hold.
            for (const std::uint16_t kind : kinds) entries.push_back({5, kind});
            return entries;
        };
        // Kinds that the edits remove or replace stand beside others. A test row that expects
        // entries as loaded needs its kind in the matching list here: item list 0 is read as table
        // 0, shop list 0 as table 15 and shop list 2 as table 17.
        spec.items.lists[0] = list({12, 31, 6, 40});
        spec.items.lists[1] = list({54, 65, 70});
        spec.items.lists[5] = list({147});
        spec.items.lists[6] = list({182, 160});
        spec.items.lists[7] = list({197, 208, 192, 210});
        spec.items.lists[9] = list({358, 365});
        spec.items.lists[10] = list({388, 399, 390});
        spec.shops.lists[0] = list({182, 147, 65, 388, 54, 105, 6});
        spec.shops.lists[2] = list({65, 50, 54});
        spec.shops.lists[7] = list({400, 390});
        return spec;
    }
};

// ---- Cds1Item.

TEST_F(SeasonTablesTest, ItemStepWritesWeightsShopsChancesAndPatchesBySeason) {
    struct Case {
        std::int32_t season;
        bool autumnOfArts;
        bool newYearVisit;
        Words weights;
        Words shops;
        std::uint8_t chance;
        int scale;
    };
    // Spring is the base to read the others against. Summer lifts weight 6 to 70 and weight 9 to
    // 45; autumn lifts weight 5 to 25 and weight 7 to 70; the arts event adds 10 to weights 0, 1
    // and 10. Winter drops weight 6 to 0 and leaves only the first shop word, 210.
    const Case cases[] = {
        {Season::kSpring, false, false, {15, 15, 5, 5, 6, 10, 50, 50, 0, 30, 20, 0, 10, 0, 0},
         {210, 10, 10, 10, 5, 10, 10, 10, 10, 0, 10, 0, 0}, 0, 10},
        {Season::kSummer, false, false, {15, 15, 5, 5, 6, 10, 70, 50, 0, 45, 20, 0, 10, 0, 0},
         {210, 10, 10, 10, 5, 20, 10, 10, 10, 0, 20, 0, 0}, 0, 15},
        {Season::kAutumn, false, false, {15, 15, 5, 5, 6, 25, 50, 70, 0, 30, 20, 0, 10, 0, 0},
         {210, 10, 10, 20, 20, 10, 10, 10, 10, 0, 10, 0, 0}, 0, 10},
        {Season::kAutumn, true, false, {25, 25, 5, 5, 6, 25, 50, 70, 0, 30, 30, 0, 10, 0, 0},
         {210, 10, 10, 20, 20, 10, 10, 10, 10, 0, 10, 0, 0}, 0, 10},
        {Season::kWinter, false, true, {15, 15, 5, 5, 6, 10, 0, 50, 0, 30, 20, 0, 10, 0, 0},
         {210, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0x1E, 5},
    };
    const std::string guardText = "にぎり攻撃を防ぐことができる";
    Bytes guardBytes(guardText.begin(), guardText.end());
    // The closing zero is compared as well, so the tail of a longer text left behind the new one
    // would fail.
    guardBytes.push_back(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "season " << c.season << (c.autumnOfArts ? " arts" : ""));
        Season& hack = PlayIn(c.season, 12);
        hack.events.autumnOfArts = c.autumnOfArts;
        hack.events.newYearVisit = c.newYearVisit;
        // One byte more is filled than the thirty that the step writes. 0x33 is none of the
        // expected values, so both a gap within the thirty and a write past them show up.
        Mem().Fill(DungeonStateAt(398), 31, 0x33);
        // Without the new year visit the pristine byte is expected here, so the step has to put it
        // back over this 0x55 and may not simply skip the write.
        Mem().SetU8((Block() + 0xC9ABE).Value(), 0x55);
        Run(&hack::VeyraHack::Cds1Item);

        // The same words must stand in each row read, so one row left out by the step is enough to
        // fail.
        for (const Words& row : SectionRows(Mem(), game::kItemWeightSection, 0, 15)) EXPECT_EQ(row, c.weights);
        for (const Words& row : SectionRows(Mem(), game::kSection5, 4, 13)) EXPECT_EQ(row, c.shops);
        Bytes chances;
        for (int pair = 0; pair < 15; ++pair) {
            // The thirty bytes are fifteen pairs. Pairs 0 to 7 and pair 9 hold 5 and the season's
            // chance, the rest two zeros; in the winter case pair 0 reads 0x05 0x1E.
            const bool held = pair < 8 || pair == 9;
            chances.push_back(held ? 0x05 : 0);
            chances.push_back(held ? c.chance : 0);
        }
        EXPECT_EQ(Mem().Bytes(DungeonStateAt(398).Value(), 30), chances);
        EXPECT_EQ(Mem().U8(DungeonStateAt(428)), 0x33) << "the byte after the thirty is kept";
        for (const game::ScaledSite& site : game::ScaledSites7BE38()) {
            // Each site is a single byte, so the product stops at 255: a multiplier of 20 gives
            // 200 at scale 10, but 300 at summer's 15, which is stored as 255.
            EXPECT_EQ(Data(site.site.Value())[0], std::min(255, site.multiplier * c.scale)) << site.site.Value();
        }
        // The two bytes go together: both 1 on the new year visit, both as in the pristine block
        // otherwise.
        const Bytes seqBytes{Data(0xC9ABE)[0], Data(0xC9ADC)[0]};
        EXPECT_EQ(seqBytes, c.newYearVisit ? (Bytes{1, 1}) : (Bytes{Pristine(0xC9ABE, 1)[0], Pristine(0xC9ADC, 1)[0]}));
        EXPECT_EQ(Data(421355, static_cast<std::uint32_t>(guardBytes.size())), guardBytes);
        const game::DataOffset sealSite = game::SealQuerySites(93)[0];
        // Bytes 1 and 2 are taken from the pristine block, because the step must leave them as
        // they are and write only around them.
        EXPECT_EQ(Data(sealSite.Value(), 5), (Bytes{0x1F, Pristine(sealSite.Value() + 1, 1)[0],
                                                    Pristine(sealSite.Value() + 2, 1)[0], 0, 0}))
            << "seal 93 answers no copies";
        EXPECT_FALSE(hack.itemPop.IsEmpty()) << "the item tables are built in the step";
    }
}

TEST_F(SeasonTablesTest, AutumnOfReadingGivesAScrollOfTheFloorOrNothing) {
    // Floor 5: every scroll of table 7 is listed for it; draw 0 picks the first.
    Season& hack = PlayIn(Season::kAutumn, 5);
    hack.events.autumnOfReading = true;
    RunDrawing({0, 0}, &hack::VeyraHack::Cds1Item);
    // The flag is cleared once it has been served, so a later run of the step does not give a
    // second scroll.
    EXPECT_FALSE(hack.events.autumnOfReading);
    // Two draws were on offer and one is left, so choosing the scroll costs exactly one. A change
    // in that number would shift the draws that follow.
    EXPECT_EQ(drawsLeft, 1u);
    const hack::PopTable& scrolls = *hack.itemPop.GetTable(7);
    // Taking front() of an empty table is undefined, so the test has to stop here if nothing was
    // loaded.
    ASSERT_FALSE(scrolls.empty());
    EXPECT_TRUE(hack.addItemSystem.HasRequestOfKind(scrolls.front().id));

    // Floor 0: no row of table 7 is valid, nothing is asked for.
    Season& atZero = PlayIn(Season::kAutumn, 0);
    atZero.events.autumnOfReading = true;
    RunDrawing({0}, &hack::VeyraHack::Cds1Item);
    EXPECT_FALSE(atZero.events.autumnOfReading);
    // The one draw on offer is still there: with no valid row nothing is drawn, yet the flag is
    // cleared as on floor 5.
    EXPECT_EQ(drawsLeft, 1u);
    EXPECT_TRUE(atZero.addItemSystem.Empty()) << "no request of kind 0";
}

// ---- Item tables.

TEST_F(SeasonTablesTest, ItemTablesLoadType16AndEditThemBySeason) {
    struct Case {
        std::int32_t season;
        int popType;
        std::uint16_t kind;
        // Empty and `loaded`: as loaded from type 16.
        std::vector<Words> entries;
        // A kind that was removed and a kind left as loaded both have empty entries in the rows;
        // only this flag tells them apart.
        bool loaded = false;
    };
    const std::vector<Words> none;
    // Several kinds appear in more than one season to show both sides of an edit: 31 in table 0 is
    // gone in winter and as loaded in autumn, and 147 in table 15 is a single row of 150 in spring
    // and as loaded in autumn.
    const Case cases[] = {
        {Season::kSpring, 15, 403, none},
        {Season::kSpring, 6, 182, none},
        {Season::kWinter, 15, 182, none},
        {Season::kSpring, 10, 388, {{1, 9999, 15}}},
        {Season::kWinter, 9, 358, {{1, 9999, 2}}},
        {Season::kSpring, 7, 197, {{1, 9999, 5}}},
        {Season::kSpring, 0, 12, none},
        {Season::kSummer, 2, 103, none},
        {Season::kWinter, 10, 399, none},
        {Season::kSpring, 10, 399, {}, true},
        {Season::kWinter, 0, 31, none},
        {Season::kAutumn, 0, 31, {}, true},
        {Season::kWinter, 7, 192, none},
        {Season::kSummer, 7, 208, {}, true},
        {Season::kWinter, 1, 65, {}, true},
        {Season::kWinter, 1, 70, {}, true},
        {Season::kSpring, 1, 65, none},
        {Season::kAutumn, 17, 65, none},
        {Season::kAutumn, 15, 153, {{1, 9999, 500}}},
        {Season::kAutumn, 19, 152, {{1, 9999, 300}}},
        {Season::kSpring, 15, 147, {{1, 9999, 150}}},
        {Season::kAutumn, 15, 147, {}, true},
        {Season::kSummer, 6, 163, {{1, 9999, 5}}},
        {Season::kAutumn, 6, 163, none},
        {Season::kSummer, 15, 388, {{1, 9999, 200}}},
        {Season::kSpring, 22, 400, none},
        {Season::kAutumn, 15, 567, {{1, 9999, 2}}},
        {Season::kSpring, 21, 106, {{1, 9999, 2}}},
        {Season::kSummer, 15, 54, none},
        {Season::kSpring, 15, 54, {}, true},
        {Season::kWinter, 15, 54, none},
        {Season::kSummer, 15, 105, {{1, 9999, 1}}},
        {Season::kSpring, 15, 105, none},
        {Season::kSpring, 17, 50, none},
        {Season::kSummer, 17, 50, {}, true},
        {Season::kSummer, 15, 6, {}, true},
        {Season::kAutumn, 15, 6, none},
        {Season::kAutumn, 18, 215, {{1, 9999, 2}}},
        {Season::kSummer, 15, 215, none},
    };
    // A control of its own, filled from type 16 without the season's edits, is the reference for
    // the rows marked `loaded`. It is built once and outlives the games that the cases start.
    hack::ItemPopControl type16;
    Play(12);
    Run([&] {
        for (int popType = 0; popType < hack::ItemPopControl::kPopTypeCount; ++popType) {
            type16.LoadDefaultTable(16, popType);
        }
    });
    ASSERT_FALSE(EntriesOf(*type16.GetTable(15), 147).empty()) << "type 16's normal shop holds the kinds";
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "season " << c.season << ", table " << c.popType << ", kind " << c.kind);
        Season& hack = PlayIn(c.season, 12);
        Run(&hack::VeyraHack::SetItemPopControlData);
        const std::vector<Words> wanted = c.loaded ? EntriesOf(*type16.GetTable(c.popType), c.kind) : c.entries;
        if (c.loaded) {
            // An empty reference would match an empty result and the row would prove nothing, so
            // such a case has to fail.
            ASSERT_FALSE(wanted.empty());
        }
        EXPECT_EQ(EntriesOf(*hack.itemPop.GetTable(c.popType), c.kind), wanted);
        EXPECT_EQ(hack.itemPop.dungeonType, 16u);
        EXPECT_TRUE(hack.itemPop.enabled);
    }
}

TEST_F(SeasonTablesTest, WintersNormalShopHoldsTheFortunePotAlone) {
    Season& hack = PlayIn(Season::kWinter, 30);
    Run(&hack::VeyraHack::SetItemPopControlData);
    const hack::PopTable& shop = *hack.itemPop.GetTable(15);
    // The loaded shop list has seven kinds and 403 is not among them, so all seven must be gone
    // and the new entry added. The size is asserted first because shop[0] needs an element.
    ASSERT_EQ(shop.size(), 1u);
    EXPECT_EQ(shop[0], (hack::PopData{.firstFloor = 1, .floorCount = 9999, .popNumber = 222, .id = 403}));
}

// ---- Cds1Map.

TEST_F(SeasonTablesTest, MapStepWritesSectionsCountPairsTurnsAndTheDeepByte) {
    struct Case {
        std::int32_t season;
        std::uint16_t floor;
        bool flowerViewing;
        bool festival;
        bool newYearVisit;
        Words section4;
        // Empty: the single row {200, 0, ...}.
        Words section3;
        Words pairs123;
        Words turns;
    };
    // Seventeen zeros, the width of a section 3 row. The first word is set to 200 where a case
    // calls for the single row.
    const Words single(17, 0);
    // Shared by the cases of spring, summer and autumn; the two winter cases expect 1501, 1502 and
    // 1500 instead.
    const Words kWarm{1000, 1300, 1500};
    // The three rows with an event flag are the ones that leave section 3 empty and so expect the
    // single row. The first word of section 4 is 31 for the festival and the new year visit, but 0
    // for flower viewing. The spring floors 3 and 50 differ in section 3 and the count pairs while
    // section 4 stays the same.
    const Case cases[] = {
        {Season::kSpring, 3, false, false, false, {8, 3, 1, 4, 4, 1, 2, 2, 6, 4, 2, 16, 6, 0, 2, 2, 0},
         {200, 0, 4, 4, 10, 10, 10, 10, 3, 3, 0, 0, 0, 0, 10, 4, 4}, {5, 0, 8, 4, 3, 1}, kWarm},
        {Season::kSpring, 50, false, false, false, {8, 3, 1, 4, 4, 1, 2, 2, 6, 4, 2, 16, 6, 0, 2, 2, 0},
         {200, 4, 4, 4, 10, 10, 10, 10, 3, 3, 3, 3, 3, 4, 10, 4, 4}, {4, 3, 10, 10, 0, 1}, kWarm},
        {Season::kSummer, 30, false, false, false, {6, 3, 1, 4, 10, 1, 2, 6, 6, 4, 2, 16, 3, 0, 16, 4, 0},
         {200, 4, 4, 4, 10, 10, 10, 10, 3, 3, 3, 3, 3, 4, 10, 4, 4}, {4, 3, 10, 10, 0, 1}, kWarm},
        {Season::kSummer, 90, false, false, false, {0, 3, 1, 4, 10, 1, 2, 6, 6, 4, 2, 16, 0, 0, 16, 4, 0},
         {200, 0, 0, 0, 10, 10, 10, 10, 3, 0, 0, 0, 0, 0, 10, 4, 4}, {4, 3, 22, 3, 25, 10}, kWarm},
        {Season::kAutumn, 60, false, true, false, {31, 3, 1, 4, 4, 1, 2, 2, 6, 4, 2, 16, 3, 0, 2, 2, 0}, {},
         {5, 0, 15, 7, 0, 1}, kWarm},
        {Season::kWinter, 10, false, false, false, {0, 3, 0, 4, 0, 1, 2, 0, 6, 4, 2, 16, 0, 0, 0, 0, 0},
         {200, 0, 0, 0, 10, 10, 10, 10, 3, 3, 0, 0, 0, 0, 10, 4, 4}, {2, 1, 10, 4, 0, 1}, {1501, 1502, 1500}},
        {Season::kWinter, 85, false, false, true, {31, 3, 0, 4, 0, 1, 2, 0, 6, 4, 2, 16, 0, 0, 0, 0, 0}, {},
         {2, 1, 22, 3, 25, 10}, {1501, 1502, 1500}},
        {Season::kSpring, 80, true, false, false, {0, 3, 1, 4, 4, 1, 2, 2, 6, 4, 2, 16, 0, 0, 2, 2, 0}, {},
         {4, 3, 40, 5, 25, 10}, kWarm},
        {Season::kSpring, 99, false, false, false, {0, 3, 1, 4, 4, 1, 2, 2, 6, 4, 2, 16, 0, 0, 2, 2, 0},
         {200, 0, 0, 0, 10, 10, 10, 10, 3, 0, 0, 0, 0, 0, 10, 4, 4}, {4, 3, 30, 5, 25, 10}, kWarm},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "season " << c.season << ", floor " << c.floor);
        Season& hack = PlayIn(c.season, c.floor);
        hack.events.flowerViewing = c.flowerViewing;
        hack.events.festival = c.festival;
        hack.events.newYearVisit = c.newYearVisit;
        // Eight different values that no case expects, so a count word the step failed to write
        // can be told at once by its number.
        SetCountWords({101, 102, 103, 104, 105, 106, 107, 108});
        // Off the deep floors the pristine byte is expected, so the step must restore it there and
        // not only write the 9.
        Mem().SetU8((Block() + 564807).Value(), 0x55);
        Run(&hack::VeyraHack::Cds1Map);

        for (const Words& row : SectionRows(Mem(), game::kSection4, 2, 17)) EXPECT_EQ(row, c.section4);
        Words section3 = c.section3.empty() ? single : c.section3;
        if (c.section3.empty()) section3[0] = 200;
        for (const Words& row : SectionRows(Mem(), game::kSection3, 3, 17)) EXPECT_EQ(row, section3);
        // The synthetic record's pairs are {3, 2}, {4, 3}, {1, 2}, {floor % 5, 1}: pair 0 stays.
        Words pairs{3, 2};
        // The first pair comes from the floor's record and the season replaces the other three, so
        // eight words are expected in all, none of them left from 101 to 108.
        pairs.insert(pairs.end(), c.pairs123.begin(), c.pairs123.end());
        EXPECT_EQ(CountWords(), pairs);
        // The three turn limits are stored high byte first and lie 14 bytes apart.
        EXPECT_EQ((Words{DataU16BE(0xC6E5F), DataU16BE(0xC6E6D), DataU16BE(0xC6E7B)}), c.turns);
        // Both ends belong to the range, and the cases include floors 80 and 99 themselves.
        const bool deep = c.floor >= 80 && c.floor <= 99;
        EXPECT_EQ(Data(564807), deep ? Bytes{9} : Pristine(564807, 1));
    }
}

TEST_F(SeasonTablesTest, AFloorWithoutItsOwnRecordKeepsTheCountPairs) {
    // Type 16's records end at floor 100.
    Play(120);
    const Words before{101, 102, 103, 104, 105, 106, 107, 108};
    // On floors with a record even pair 0 is written over, so finding all eight values unchanged
    // shows that the step left the pairs alone altogether.
    SetCountWords(before);
    Run(&hack::VeyraHack::Cds1Map);
    EXPECT_EQ(CountWords(), before);
}

// ---- Cds1Trap.

TEST_F(SeasonTablesTest, TrapStepWritesTrapBytesByFloorAndSeason) {
    struct Case {
        std::int32_t season;
        std::uint16_t floor;
        // 576099, 582446, 579273, 572747.
        Bytes bytes;
    };
    // In summer the bytes go by floor: 50 to 79 and 80 to 99 have their own sets, and floor 100
    // falls back to that of floor 10. The second byte is the seasonal one: winter on floor 60 and
    // spring on floor 85 keep it at 30, where summer has 50 and 60.
    const Case cases[] = {
        {Season::kSummer, 10, {9, 30, 7, 10}},  {Season::kSummer, 50, {50, 50, 20, 20}},
        {Season::kSummer, 79, {50, 50, 20, 20}}, {Season::kSummer, 80, {77, 60, 30, 20}},
        {Season::kSummer, 99, {77, 60, 30, 20}}, {Season::kSummer, 100, {9, 30, 7, 10}},
        {Season::kWinter, 60, {50, 30, 20, 20}}, {Season::kSpring, 85, {77, 30, 30, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "season " << c.season << ", floor " << c.floor);
        PlayIn(c.season, c.floor);
        Run(&hack::VeyraHack::Cds1Trap);
        EXPECT_EQ((Bytes{Data(576099)[0], Data(582446)[0], Data(579273)[0], Data(572747)[0]}), c.bytes);
        // These three bytes and the trap field below do not depend on season or floor, so the same
        // values are checked in each case.
        EXPECT_EQ(Data(579250), Bytes{0x25});
        EXPECT_EQ(Data(579269), Bytes{0xA7});
        EXPECT_EQ(Data(579272), Bytes{0x00});
        int field = 0;
        Run([&] { field = game::TrapDataValueAt(17, game::DataOffset{10}, 2); });
        EXPECT_EQ(field, 100);
    }
}

TEST_F(SeasonTablesTest, TrapTableBySeasonWithAndWithoutPollen) {
    struct Case {
        std::int32_t season;
        bool pollen;
        std::uint16_t kind;
        std::vector<Words> entries;
    };
    // Kind 32 has four rows, and only the current season's has a weight: the first in spring, the
    // second in summer, the last in winter. Pollen lifts spring's from 10 to 20. Other kinds split
    // by floor, such as 20 with weight 1 up to floor 20 and 2 from floor 21.
    const Case cases[] = {
        {Season::kSpring, true, 32, {{1, 99, 20}, {1, 99, 0}, {1, 99, 0}, {1, 99, 0}}},
        {Season::kSpring, false, 32, {{1, 99, 10}, {1, 99, 0}, {1, 99, 0}, {1, 99, 0}}},
        {Season::kSummer, true, 32, {{1, 99, 0}, {1, 99, 15}, {1, 99, 0}, {1, 99, 0}}},
        {Season::kWinter, false, 32, {{1, 99, 0}, {1, 99, 0}, {1, 99, 0}, {1, 99, 10}}},
        {Season::kWinter, false, 21, {{1, 99, 0}, {1, 99, 10}}},
        {Season::kSpring, false, 36, {{6, 49, 10}, {1, 99, 0}}},
        {Season::kSummer, false, 5, {{0, 79, 15}}},
        {Season::kAutumn, false, 16, {{1, 99, 10}}},
        {Season::kAutumn, false, 11, {{0, 49, 10}}},
        {Season::kSpring, false, 39, {{11, 100, 0}}},
        {Season::kSpring, false, 38, {{50, 100, 10}}},
        {Season::kWinter, false, 20, {{0, 20, 1}, {21, 100, 2}}},
        {Season::kWinter, false, 28, {{0, 49, 10}, {50, 79, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "season " << c.season << (c.pollen ? " pollen" : "") << ", kind " << c.kind);
        Season& hack = PlayIn(c.season, 12);
        hack.events.pollen = c.pollen;
        Run(&hack::VeyraHack::SetTrapPopControlData);
        // The number of rows is the same in all seasons, because a row out of season stays in the
        // table with weight 0 and is not taken out.
        EXPECT_EQ(hack.trapPop.table.size(), 36u);
        EXPECT_EQ(EntriesOf(hack.trapPop.table, c.kind), c.entries);
        EXPECT_EQ(hack.trapPop.dungeonType, 16u);
        EXPECT_TRUE(hack.trapPop.enabled);
    }
}

}  // namespace
}  // namespace sim
