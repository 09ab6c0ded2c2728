// Naraku's custom items, floor rules, hero and item rules, the hack selected
// as the menu selects it and run through the real driver and per-object pass
// against the simulated game.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/data/dungeon_block_format.h"
#include "game/data/dungeon_data.h"
#include "game/records/chara_record.h"
#include "game/records/fixed_records.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "game/records/monster_index_table.h"
#include "game/records/obj_record.h"
#include "game/records/obj_table.h"
#include "game/records/seals.h"
#include "game/snapshot/game_snapshot.h"
#include "hack/original_item_base.h"
#include "naraku_fixture.h"
#include "support/house_lists.h"
#include "support/section_rows.h"

namespace {

using game::CharaRecord;
using game::GameAddress;
using game::ItemRecord;
using game::ObjTable;
using Bytes = std::vector<std::uint8_t>;
using Words = std::vector<std::uint16_t>;

// Written over the dungeon state's words before a floor start, so a word that still reads 0x7777
// afterwards was not touched by the rules.
constexpr std::uint16_t kMarker = 0x7777;
// The value the tests expect in a status or effect word that the hack holds on, as opposed to one
// that counts down or is left at the game's number.
constexpr std::uint16_t kOn = 0xFFFF;
constexpr std::uint16_t kStrength = CharaRecord::kStrength.Offset();
constexpr std::uint16_t kMaxStrength = CharaRecord::kMaxStrength.Offset();
constexpr std::uint16_t kByte101 = CharaRecord::kFlagByte101.Offset();
constexpr std::uint16_t kByte102 = CharaRecord::kFlagByte102.Offset();

// Adds address and setup helpers to the Naraku fixture. The helpers work out their addresses again
// at each call instead of keeping them, so they can be used after a later Play or floor change.
class NarakuSetup : public sim::NarakuTest {
protected:
    GameAddress State() { return game.Record(ObjTable::kDungeonStateRecord); }
    // Word k lies at +350 + 2 * k, so indexes 2, 3, 6 and 7 are the offsets +354, +356, +362 and
    // +364 that the map cases list.
    Words StateWords350() {
        Words words;
        for (std::uint32_t k = 0; k < 8; ++k) words.push_back(Mem().U16(State() + 350 + 2 * k));
        return words;
    }
    void MarkStateWords() {
        for (std::uint32_t k = 0; k < 8; ++k) Mem().SetU16(State() + 350 + 2 * k, kMarker);
    }
    // This address comes from the global snapshot, not from the simulated game's record table as
    // State() does.
    GameAddress Section9() { return game::TheGameSnapshot().dungeonSections[game::kMapVariantSection]; }
    // Sixteen bytes are four entries of four bytes; the third byte of an entry is the one that
    // differs by floor in MapRowsByFloor.
    Bytes Section9Entries() { return Mem().Bytes(Section9() + 26, 16); }
    // Floor start of the map rules alone on `floor`, with `draws`.
    void RunMap(std::uint16_t floor, const std::vector<int>& draws) {
        // The floor is entered and ticked before Cds1Map runs by itself, so drawsLeft afterwards
        // counts the draws that this one function did not take.
        Dungeon().Enter(floor);
        Tick();
        RunDrawing(draws, &hack::VeyraHack::Cds1Map);
    }

    // A pot of `kind` at record `index` holding the item at kRecord.
    void PlacePotHoldingTheItem(std::uint16_t kind, std::uint32_t index) {
        // The pot's first slot gets the address of the item at kRecord, so that item has to be
        // placed by the test and `index` must be another record, or the pot would take the item's
        // place and hold itself.
        PlaceKnownItem(kind, 3, index).Set(ItemRecord::kPotCount, 1).Set(ItemRecord::kPotContents[0], Item().Value());
    }
    // The hero: strength, maximum strength, and the worn kinds.
    void SetHeroStrength(std::uint16_t strength, std::uint16_t maximum) {
        // Both words are written as given, without a clamp, so that a case can start with a
        // strength above its maximum, such as 28 of 20.
        SetHeroU16(kStrength, strength);
        SetHeroU16(kMaxStrength, maximum);
    }
};

// ---- Custom items.

TEST_F(NarakuSetup, InitRegistersTheCustomItemsInOrder) {
    const Naraku& hack = Play();
    std::vector<std::uint16_t> kinds;
    for (const hack::OriginalItemEntry& entry : hack.OriginalItems()) {
        kinds.push_back(entry.itemKind);
        EXPECT_EQ(entry.firstFloor, 1);
        EXPECT_EQ(entry.lastFloor, hack::kToLastFloor);
    }
    // Comparing vectors checks the order of registration as well as the kinds, so a newly
    // registered item has to be listed here at its own position.
    EXPECT_EQ(kinds, (std::vector<std::uint16_t>{42, 1,  18, 38, 36, 27, 22, 15,  2,   29,  11,  26,  39,  45,  47, 50,
                                                 77, 78, 76, 60, 61, 111, 113, 124, 227, 382, 383, 385, 403, 405, 406}));
}

// ---- Floor start: the dungeon state's words, sections 3, 4 and 9.

TEST_F(NarakuSetup, MapRowsByFloor) {
    // The 17 words of a section 3 row when no floor rule thins it out; the two variants below are
    // copies with some words set to zero.
    const Words base3{200, 4, 4, 4, 10, 10, 10, 10, 3, 0, 3, 3, 3, 4, 10, 4, 4};
    const auto zeroed = [&](std::initializer_list<std::size_t> words) {
        Words row = base3;
        for (const std::size_t w : words) row[w] = 0;
        return row;
    };
    // Expected on the cases up to floor 30; floor 31 is the first to have words 2 and 16 back.
    const Words shallow3 = zeroed({2, 16});
    // Expected on floors 50 and 52, two of the floors where no layout is drawn.
    const Words sparse3 = zeroed({1, 7, 8, 10, 11, 12});
    struct Case {
        std::uint16_t floor;
        std::array<std::uint16_t, 4> words;  // +354, +356, +362, +364
        std::array<std::uint16_t, 3> section4;  // word 5, words 7/14/15, word 12
        Words section3;
        bool drawn;
        std::uint8_t section9;  // 0: 30, 32, 33, 34
    };
    // The floors sit on both sides of the changes. From 2 to 3 the words at +362 and +364 go from
    // 0 to 5 and 6, from 30 to 31 section 3 changes from the shallow to the base row, and from 49
    // to 50 it becomes sparse and the layout draw stops. Moving a boundary in the hack means
    // moving its pair of cases here.
    const Case cases[] = {
        {2, {7, 1, 0, 0}, {1, 2, 3}, shallow3, true, 0},   {3, {7, 1, 5, 6}, {1, 2, 3}, shallow3, true, 0},
        {4, {5, 3, 5, 6}, {1, 2, 3}, shallow3, true, 0},   {9, {4, 4, 5, 6}, {1, 2, 3}, shallow3, true, 0},
        {10, {4, 4, 6, 7}, {1, 2, 3}, shallow3, true, 0},  {30, {4, 4, 8, 8}, {1, 2, 3}, shallow3, true, 0},
        {31, {4, 3, 8, 8}, {1, 2, 3}, base3, true, 0},     {40, {4, 3, 8, 8}, {1, 25, 3}, base3, true, 0},
        {49, {4, 3, 8, 8}, {1, 25, 3}, base3, true, 0},    {50, {4, 3, 8, 8}, {1, 2, 3}, sparse3, false, 0},
        {52, {4, 3, 10, 12}, {1, 2, 4}, sparse3, false, 0}, {53, {4, 3, 10, 12}, {1, 2, 4}, base3, true, 0},
        {60, {4, 3, 10, 12}, {1, 15, 4}, base3, false, 29}, {67, {4, 3, 10, 12}, {1, 15, 4}, base3, false, 29},
        {68, {4, 3, 10, 12}, {1, 2, 4}, base3, true, 0},   {94, {4, 3, 10, 12}, {0, 2, 4}, base3, true, 0},
        {99, {4, 3, 10, 12}, {0, 2, 4}, base3, true, 0},   {100, {4, 3, 10, 12}, {1, 2, 4}, base3, true, 0},
    };
    Play();
    for (const Case& c : cases) {
        SCOPED_TRACE("floor " + std::to_string(c.floor));
        Dungeon().Enter(c.floor);
        // The markers go in after the floor is entered and before its floor start runs, so that
        // what replaces them comes from the start and not from the change of floor.
        MarkStateWords();
        // Read before the floor start, because words without a rule are compared with what the row
        // held at this point.
        const auto section4 = sim::SectionRows(Mem(), game::kSection4, 2, 17);
        // A layout draw of 100 draws no layout.
        StartFloor(c.floor, {100});
        // The words at +350, +352, +358 and +360 must still hold the marker; the other four must
        // hold the floor's values.
        EXPECT_EQ(StateWords350(),
                  (Words{kMarker, kMarker, c.words[0], c.words[1], kMarker, kMarker, c.words[2], c.words[3]}));
        const auto rows4 = sim::SectionRows(Mem(), game::kSection4, 2, 17);
        ASSERT_EQ(rows4.size(), section4.size());
        for (std::size_t i = 0; i < rows4.size(); ++i) {
            // Starting from the earlier row and replacing five words makes the comparison fail
            // both for a wrong value and for a write to one of the other twelve words.
            Words expected = section4[i];
            expected[5] = c.section4[0];
            expected[7] = expected[14] = expected[15] = c.section4[1];
            expected[12] = c.section4[2];
            EXPECT_EQ(rows4[i], expected) << "section 4 row " << i;
        }
        for (const Words& row : sim::SectionRows(Mem(), game::kSection3, 3, 17)) EXPECT_EQ(row, c.section3);
        // A zero in the case stands for four differing entry bytes, while 29 on floors 60 and 67
        // is expected in all four entries.
        const Bytes n = c.section9 != 0 ? Bytes{c.section9, c.section9, c.section9, c.section9} : Bytes{30, 32, 33, 34};
        EXPECT_EQ(Section9Entries(), (Bytes{0x0A, 0, n[0], 0x0B, 0x0A, 0, n[1], 0x0B, 0x0A, 0, n[2], 0x0B, 0x0A, 0,
                                            n[3], 0x0B}));
        // The layout draw is taken only outside floors 50-52 and 60-67.
        RunMap(c.floor, {100});
        // One draw is offered: 0 left means that the function asked for a layout, 1 left means
        // that it skipped the draw altogether, which the written rows alone could not tell apart.
        EXPECT_EQ(drawsLeft, c.drawn ? 0u : 1u);
    }
}

// The first draw picks the layout: 0 to 2 give 10, 3 to 5 give 11, 6 to 8 give 12, and 9 and 10
// give 13. The first three then need a second draw below 128, so {0, 127} gives 10 but {0, 128}
// gives none with two draws taken. Layout 13 takes no second draw. A first draw of 285 gives
// nothing, while 286 acts like 0.
TEST_F(NarakuSetup, LayoutsByDraws) {
    struct Case {
        std::vector<int> draws;
        std::uint16_t layout;  // 0: none
        std::size_t taken;
    };
    const Case cases[] = {
        {{0, 127}, 10, 2}, {{2, 0}, 10, 2},  {{0, 128}, 0, 2}, {{3, 5}, 11, 2},   {{5, 255}, 0, 2},
        {{6, 0}, 12, 2},   {{8, 127}, 12, 2}, {{9, 0}, 13, 1},  {{10, 200}, 13, 1}, {{11, 0}, 0, 1},
        {{285, 0}, 0, 1},  {{286, 0}, 10, 2},
    };
    Play();
    // Both floors draw layouts, but their rows without a layout differ: floor 20 has the shallow
    // section 3 row and a 3 in section 4, floor 70 the base row and a 4.
    for (const std::uint16_t floor : {20, 70}) {
        for (const Case& c : cases) {
            SCOPED_TRACE("floor " + std::to_string(floor) + " draw " + std::to_string(c.draws[0]));
            RunMap(floor, c.draws);
            EXPECT_EQ(drawsLeft, c.draws.size() - c.taken);
            Words section3(17, 0);
            if (c.layout != 0) {
                // A drawn layout leaves a single word of the row above zero, at the index that is
                // the layout's number. The next case without a layout must show the full row
                // again, as {0, 128} does right after {2, 0}.
                section3[c.layout] = 100;
            } else {
                section3 = {200, 4, 4, 4, 10, 10, 10, 10, 3, 0, 3, 3, 3, 4, 10, 4, 4};
                if (floor <= 30) section3[2] = section3[16] = 0;
            }
            for (const Words& row : sim::SectionRows(Mem(), game::kSection3, 3, 17)) EXPECT_EQ(row, section3);
            for (const Words& row : sim::SectionRows(Mem(), game::kSection4, 2, 17)) {
                // Word 12 of section 4 is cleared together with a drawn layout; without one it has
                // the floor's usual value.
                EXPECT_EQ(row[12], c.layout != 0 ? 0 : floor <= 50 ? 3 : 4);
            }
        }
    }
}

TEST_F(NarakuSetup, HouseRowsLastWordByFloor) {
    // The two lists hold edges of the zero stretches and the floors next to them: 6 and 8 are zero
    // with 7 between them at one, and 19 and 27 are zero with 18 and 28 at one.
    const std::uint16_t zeroFloors[] = {1, 6, 8, 9, 19, 27, 62, 66, 84, 86, 94, 96};
    const std::uint16_t oneFloors[] = {7, 10, 18, 28, 61, 67, 83, 87, 93, 97};
    Play();
    for (const bool zero : {true, false}) {
        // The arrays have different lengths, hence different types, so both are turned into spans
        // to give the conditional expression a common type.
        for (const std::uint16_t floor : zero ? std::span<const std::uint16_t>(zeroFloors)
                                              : std::span<const std::uint16_t>(oneFloors)) {
            SCOPED_TRACE(floor);
            Dungeon().Enter(floor);
            Tick();
            const auto before = sim::SectionRows(Mem(), game::kSection7, 6, 9);
            Run(&hack::VeyraHack::Cds1House);
            const auto rows = sim::SectionRows(Mem(), game::kSection7, 6, 9);
            ASSERT_EQ(rows.size(), before.size());
            for (std::size_t i = 0; i < rows.size(); ++i) {
                // Word 0 must survive from the row read before the run; the other words are fixed
                // except the last. The cast is needed because an int that is not a constant may
                // not be narrowed inside a braced list.
                EXPECT_EQ(rows[i], (Words{before[i][0], 1, 1, 1, 1, 0, 1, 1, static_cast<std::uint16_t>(zero ? 0 : 1)}));
            }
        }
    }
}

// Each house kind takes its support table; kind 4 table 15 up to floor 59, table 16 deeper.
TEST_F(NarakuSetup, HousesFromTheirSupportTables) {
    constexpr std::size_t kHouseRows = 10;
    sim::DungeonBlockSpec spec = sim::DeepDungeonSpec(16);
    // The filler is family 73, which none of the test's tables holds (they run from 79 to 86), so
    // a list that was not rewritten cannot pass for a written one.
    for (auto& list : spec.houseLists) list.assign(kHouseRows, {10, 73, 1});
    Naraku& hack = SelectIn<Naraku>(spec, 5);
    // Table t holds the monster of family 70 + t, level 1.
    const auto monsterOf = [](int table) {
        return static_cast<std::uint16_t>(game::MonsterIdOfFamilyLevel(static_cast<std::uint16_t>(70 + table), 1));
    };
    const auto rowsOf = [&](int table) {
        return sim::HouseRowsOf(std::vector<sim::HouseMonster>{{monsterOf(table)}}, kHouseRows);
    };
    // The tables are filled by hand with one monster each, and Cds1House is run alone below, so a
    // list's family tells which table it came from. Table 12 holds family 82, for example, which
    // must turn up in house 7.
    for (int table = 9; table <= 16; ++table) hack.housePop.Add(table, game::Monster(static_cast<int>(monsterOf(table))));
    // Pairs of house kind and table. The order does not run in step: house 6 takes table 14, while
    // 7 and 8 take 12 and 13. House 4 is checked apart since its table depends on the floor.
    const std::pair<int, int> written[] = {{1, 9}, {2, 10}, {3, 11}, {6, 14}, {7, 12}, {8, 13}};
    for (const std::uint16_t floor : {59, 60}) {
        SCOPED_TRACE(floor);
        Dungeon().Enter(floor);
        Tick();
        // House 5 has no table, so its rows are saved before the run and must come out unchanged.
        const Bytes ownRows5 = sim::HouseListRows(Mem(), 5);
        Run(&hack::VeyraHack::Cds1House);
        for (const auto& [house, table] : written) {
            EXPECT_EQ(sim::HouseListRows(Mem(), house), rowsOf(table)) << "house " << house;
        }
        EXPECT_EQ(sim::HouseListRows(Mem(), 4), rowsOf(floor <= 59 ? 15 : 16));
        EXPECT_EQ(sim::HouseListRows(Mem(), 5), ownRows5);
    }
}

// ---- The hero.

TEST_F(NarakuSetup, StrengthCapAndPairBonus) {
    struct Case {
        std::uint16_t strength, maximum;
        std::vector<std::uint16_t> worn;
        std::uint16_t wantedStrength, wantedMaximum;
    };
    // The maximum is cut to 30 and strength is then held to it, so 35/40 ends as 30/30. A worn
    // pair sets strength to the maximum plus 3, whatever it was before: 10/20 gives 23 and 10/30
    // gives 33. The order of the two kinds does not matter, a 23 does not grow further, and a
    // mixed pair such as {3, 46} gives nothing.
    const Case cases[] = {
        {25, 40, {}, 25, 30},       {35, 40, {}, 30, 30},         {28, 20, {}, 20, 20},
        {10, 20, {3, 48}, 23, 20},  {10, 30, {5, 45}, 33, 30},    {10, 20, {2, 46}, 23, 20},
        {10, 20, {6, 50}, 23, 20},  {10, 20, {40, 75}, 23, 20},   {10, 20, {3}, 10, 20},
        {10, 20, {48, 3}, 23, 20},  {23, 20, {3, 48}, 23, 20},    {10, 20, {3, 46}, 10, 20},
    };
    Play();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.strength) + "/" + std::to_string(c.maximum) + " worn " +
                     std::to_string(c.worn.size()));
        sim::WearKinds(game, c.worn);
        SetHeroStrength(c.strength, c.maximum);
        DriverTick();
        EXPECT_EQ(HeroU16(kStrength), c.wantedStrength);
        EXPECT_EQ(HeroU16(kMaxStrength), c.wantedMaximum);
    }
}

TEST_F(NarakuSetup, StatusCounters) {
    struct Case {
        std::uint16_t floor;
        std::uint16_t c400, c424, c434, l440;
        std::uint16_t w400, w424, w434, w440;
        bool bit20;
    };
    // Word 440 at 0xFFFF marks a counter at 424 that has already been lengthened. With 440 at 0, a
    // 5 becomes 10 up to floor 50 and 20 from floor 51; with 440 at 0xFFFF the 5 stays, so it is
    // not raised again on each tick. Another value such as 3 leaves both words alone, and once 424
    // is 0 the mark is cleared. Word 400 goes to 0xFFFF from floor 51, but not when it is 0.
    const Case cases[] = {
        {5, 0, 0, 5, 0, 0, 0, kOn, 0, true},        {5, 0, 0, kOn, 0, 0, 0, kOn, 0, false},
        {5, 0, 5, 0, 0, 0, 10, 0, kOn, false},      {50, 0, 5, 0, 0, 0, 10, 0, kOn, false},
        {51, 0, 5, 0, 0, 0, 20, 0, kOn, false},     {5, 0, 5, 0, kOn, 0, 5, 0, kOn, false},
        {5, 0, 5, 0, 3, 0, 5, 0, 3, false},         {5, 0, 0, 0, kOn, 0, 0, 0, 0, false},
        {50, 7, 0, 0, 0, 7, 0, 0, 0, false},        {51, 7, 0, 0, 0, kOn, 0, 0, 0, false},
        {51, kOn, 0, 0, 0, kOn, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("floor " + std::to_string(c.floor) + " 400 " + std::to_string(c.c400) + " 424 " +
                     std::to_string(c.c424) + " 434 " + std::to_string(c.c434) + " 440 " + std::to_string(c.l440));
        Play(c.floor);
        // Cleared first so that bit 0x20 afterwards shows what this tick did: it is set when 434
        // goes from 5 to 0xFFFF and stays clear when 434 was already there.
        SetHeroU8(kByte102, 0);
        SetHeroU16(400, c.c400);
        SetHeroU16(424, c.c424);
        SetHeroU16(434, c.c434);
        SetHeroU16(440, c.l440);
        DriverTick();
        EXPECT_EQ(HeroU16(400), c.w400);
        EXPECT_EQ(HeroU16(424), c.w424);
        EXPECT_EQ(HeroU16(434), c.w434);
        EXPECT_EQ(HeroU16(440), c.w440);
        EXPECT_EQ((HeroU8(kByte102) & 0x20) != 0, c.bit20);
    }
}

// A flag bit of a worn pair is cleared only when the hack set it.
TEST_F(NarakuSetup, PairBitsClearedOnlyWhenTheHackSetThem) {
    struct Case {
        std::vector<std::uint16_t> pair;
        std::uint16_t byte;
        std::uint8_t bit;
    };
    const Case cases[] = {
        {{5, 45}, kByte102, 0x10}, {{40, 75}, kByte102, 0x10}, {{19, 57}, kByte101, 0x02}, {{39, 47}, kByte101, 0x01},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pair[0]);
        Play();
        SetHeroU8(kByte101, 0);
        SetHeroU8(kByte102, 0);
        sim::WearKinds(game, c.pair);
        DriverTick();
        EXPECT_EQ(HeroU8(c.byte), c.bit);
        // Taking off one of the two kinds is enough to end the pair, and the bit must go on the
        // next tick.
        sim::WearKinds(game, {c.pair[1]});
        DriverTick();
        EXPECT_EQ(HeroU8(c.byte), 0);

        // Set by the game: left alone, worn or not.
        SetHeroU8(c.byte, static_cast<std::uint8_t>(c.bit | 0x80));
        DriverTick();
        EXPECT_EQ(HeroU8(c.byte), c.bit | 0x80);
        // The bit is already set when the pair goes on, so the hack may not count it as its own
        // and must leave it when the pair comes off. The extra 0x80 shows that the rest of the
        // byte survives too: for 0x10 the byte reads 0x90 throughout.
        sim::WearKinds(game, c.pair);
        DriverTick();
        sim::WearKinds(game, {});
        DriverTick();
        EXPECT_EQ(HeroU8(c.byte), c.bit | 0x80);
    }
}

// The saved words start empty: the first tick without the pair leaves the
// game's word as it is; the pair holds the word at 0xFFFF and gives it back.
TEST_F(NarakuSetup, WorkEffectWordsOfPairs) {
    struct Case {
        std::vector<std::uint16_t> pair;
        std::uint8_t index;
    };
    // `index` numbers the work effect word that the pair holds. The two pairs go with different
    // words, 6 and 18.
    for (const Case& c : {Case{{31, 66}, 6}, Case{{24, 58}, 18}}) {
        SCOPED_TRACE(c.index);
        Play();
        sim::WearKinds(game, {});
        Mem().SetU16(EffectWordAt(c.index), 5);
        DriverTick();
        EXPECT_EQ(Mem().U16(EffectWordAt(c.index)), 5);
        sim::WearKinds(game, c.pair);
        DriverTick();
        EXPECT_EQ(Mem().U16(EffectWordAt(c.index)), kOn);
        // With only the first kind left the pair is broken, and the word must return to the 5 it
        // had before, not to 0.
        sim::WearKinds(game, {c.pair[0]});
        DriverTick();
        EXPECT_EQ(Mem().U16(EffectWordAt(c.index)), 5);
        // A further tick without the pair must not touch the word again, for instance by giving
        // back a saved value that has since been emptied.
        DriverTick();
        EXPECT_EQ(Mem().U16(EffectWordAt(c.index)), 5);
    }
}

// The result is read from the hack's own field, not from the hero's record, and must follow the
// worn kinds in both directions, one tick after the change.
TEST_F(NarakuSetup, TrapSightWithWeapon13AndShield54) {
    Naraku& hack = Play();
    sim::WearKinds(game, {13, 54});
    DriverTick();
    EXPECT_EQ(hack.trapSight, 1);
    sim::WearKinds(game, {13});
    DriverTick();
    EXPECT_EQ(hack.trapSight, 0);
}

// The first tick raises 20 to 23. On the second the value is already right, so the hero's record
// must not be written at all; a rule that rewrites equal values on each tick fails here.
TEST_F(NarakuSetup, SteadyHeroTickWritesNothing) {
    Play();
    sim::WearKinds(game, {3, 48});
    SetHeroStrength(20, 20);
    DriverTick();
    EXPECT_EQ(HeroU16(kStrength), 23);
    DriverTick();
    EXPECT_FALSE(RecordWritten(ObjTable::kHeroRecord));
}

// ---- New items.

// A kind change draws the new item's values after the rule's draws.
TEST_F(NarakuSetup, NewItemKinds) {
    struct Case {
        std::uint16_t kind;
        bool stamped;  // the stamp copy set: seen before under another kind
        std::vector<int> draws;
        std::uint16_t wanted;
        std::size_t taken;
    };
    // Neighbouring draws show the limits: 217 becomes 326 at 169 and stays at 170, and 151 becomes
    // 152 at 63 but 153 at 64. The stamp can change the outcome for the same kind: 18 stays 18
    // unstamped and becomes 11 stamped. A stamped 27 first needs a draw of at least 64 and then
    // takes a second one for the new kind.
    const Case cases[] = {
        {18, false, {}, 18, 0},      {18, true, {}, 11, 0},       {36, true, {}, 11, 0},
        {9, false, {127}, 29, 1},    {22, false, {128}, 2, 1},    {9, true, {}, 9, 0},
        {27, false, {0}, 29, 1},     {27, false, {200}, 2, 1},    {27, true, {63}, 27, 1},
        {27, true, {64, 0}, 29, 2},  {37, false, {0}, 18, 1},     {37, false, {255}, 36, 1},
        {54, false, {0}, 77, 1},     {76, false, {128}, 46, 1},   {76, true, {}, 76, 0},
        {111, false, {}, 100, 0},    {148, false, {}, 148, 0},    {151, false, {63}, 152, 1},
        {151, false, {64}, 153, 1},  {167, false, {}, 163, 0},    {167, true, {}, 167, 0},
        {178, false, {}, 163, 0},    {178, true, {}, 162, 0},     {196, false, {31}, 291, 1},
        {199, false, {32}, 199, 1},  {200, false, {}, 326, 0},    {215, true, {}, 215, 0},
        {208, false, {0}, 323, 1},   {209, false, {0}, 212, 1},   {221, false, {0}, 225, 1},
        {211, false, {0}, 307, 1},   {217, false, {169}, 326, 1}, {217, false, {170}, 217, 1},
        {363, false, {0, 0}, 377, 2}, {366, false, {0, 0}, 374, 2}, {372, false, {0, 1, 0}, 383, 3},
        {372, false, {0, 2, 0}, 385, 3}, {372, false, {128, 0}, 372, 2}, {406, false, {}, 389, 0},
    };
    Play();
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + (c.stamped ? " stamped" : ""));
        PlaceItem(c.kind).Set(ItemRecord::kKindStampCopy, c.stamped ? c.kind : 0);
        std::vector<int> draws = c.draws;
        // Four spare zeros feed the value draws of whatever kind the item turns into, which the
        // case lists do not spell out.
        draws.insert(draws.end(), 4, 0);
        Pass(draws);
        EXPECT_EQ(ItemValue(ItemRecord::kKind), c.wanted);
        // The count is exact only when the kind stays, since a changed item goes on to take some
        // of the spare draws. A stamped 27 with a draw of 63 has five draws on offer and must
        // leave four.
        if (c.wanted == c.kind) {
            EXPECT_EQ(drawsLeft, draws.size() - c.taken);
        }
        // Holds for kept kinds as well: a new item is written to even when no rule changes its
        // kind.
        EXPECT_TRUE(RecordWritten());
    }
}

TEST_F(NarakuSetup, KeptItemsIdentifiedAndBlessings) {
    Play();
    // With the stamp set these two keep their kind and become identified; unstamped, the previous
    // test has 111 turn into 100 and 406 into 389.
    for (const std::uint16_t kind : {111, 406}) {
        SCOPED_TRACE(kind);
        PlaceItem(kind).Set(ItemRecord::kKindStampCopy, kind);
        Pass();
        EXPECT_EQ(ItemValue(ItemRecord::kKind), kind);
        EXPECT_NE(ItemValue(ItemRecord::kFlags) & ItemRecord::kFlagIdentified, 0);
    }
    struct Case {
        std::uint8_t flags, wanted;
    };
    // Bit 0x40 is added to the changed item unless 0x04 is already there. The mask 0x44 below
    // leaves other flag bits out of the comparison.
    for (const Case& c : {Case{0, 0x40}, Case{0x04, 0x04}, Case{0x40, 0x40}}) {
        SCOPED_TRACE(c.flags);
        PlaceItem(197, 0, c.flags);
        Pass({0});
        EXPECT_EQ(ItemValue(ItemRecord::kKind), 278);
        EXPECT_EQ(ItemValue(ItemRecord::kFlags) & 0x44, c.wanted);
    }
    // A wet scroll that was 215 or 200 was 221 from now on.
    for (const std::uint16_t before : {215, 200, 208}) {
        PlaceItem(226).Set(ItemRecord::kAuxValue, before);
        Pass();
        EXPECT_EQ(ItemValue(ItemRecord::kKind), 226);
        // The item itself stays 226; only the kind remembered in its aux value is replaced. 208 is
        // the control that must stay as it was.
        EXPECT_EQ(ItemValue(ItemRecord::kAuxValue), before == 208 ? 208 : 221);
    }
}

// Kind 148 changes only in place state 80 at a floor start, which also keeps
// the items lying there.
TEST_F(NarakuSetup, FloorItem148AtAFloorStart) {
    struct Case {
        std::uint8_t placeState;
        std::uint16_t turns;
        std::vector<int> draws;
        std::uint16_t wanted;
    };
    // The first draw must be below 96 for a change, and the second picks the kind, 152 up to 84
    // and 153 from 85. The last two cases offer draws that would succeed, but turn 9 is no floor
    // start and state 16 is not the place state asked for.
    const Case cases[] = {
        {80, 1, {95, 84}, 152}, {80, 1, {0, 85}, 153}, {80, 1, {96}, 148},
        {80, 9, {0, 0}, 148},   {16, 1, {0, 0}, 148},
    };
    Play();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.placeState) + " turn " + std::to_string(c.turns) + " draw " +
                     std::to_string(c.draws[0]));
        // The turn count is set and seen by a driver tick before the item appears, so the pass
        // judges the item by the case's turn and not by the previous one.
        SetTurns(c.turns);
        DriverTick();
        PlaceItem(148).PlaceState(c.placeState);
        Pass(c.draws);
        EXPECT_EQ(ItemValue(ItemRecord::kKind), c.wanted);
    }
    // Kept at the floor start: 18 becomes 11, 9 stays.
    SetTurns(1);
    DriverTick();
    PlaceItem(18).PlaceState(80);
    Pass();
    EXPECT_EQ(ItemValue(ItemRecord::kKind), 11);
    // At a floor start a lying item follows the outcomes of the stamped cases in NewItemKinds: 9
    // stays although a draw is on offer, where an unstamped 9 took a draw of 127 and became 29.
    PlaceItem(9).PlaceState(80);
    Pass({0});
    EXPECT_EQ(ItemValue(ItemRecord::kKind), 9);
}

TEST_F(NarakuSetup, NewItemNumbersAndValues) {
    struct Case {
        std::uint16_t kind;
        std::int32_t number;
        std::vector<int> draws;
        std::int32_t wantedNumber;
        std::uint16_t wantedDurability;
    };
    // Some numbers are redrawn only within a range: 129 with a 2 takes a draw and gets 20 from an
    // 8, while 1 and 16 are kept without a draw. 29 keeps a 3, but a 4 is drawn anew: 159 gives 0,
    // and 160 leads to a second draw, where 2 gives 3. For 84 a draw of 9 gives durability 65.
    const Case cases[] = {
        {29, 3, {}, 3, 0},         {29, 4, {159}, 0, 0},     {29, 4, {160, 2}, 3, 0},   {47, 4, {4}, 5, 0},
        {47, 3, {}, 3, 0},         {84, 0, {9}, 0, 65},      {96, 0, {0}, 0, 56},       {89, 0, {}, 0, 16},
        {390, 9, {}, 1, 0},        {401, 9, {}, 1, 0},       {397, 9, {3}, 5, 0},       {388, 9, {2}, 5, 0},
        {403, 9, {0}, 3, 0},       {396, 9, {1}, 5, 0},      {395, 9, {}, 9, 0},        {129, 2, {8}, 20, 0},
        {130, 15, {0}, 10, 0},     {131, 5, {6}, 12, 0},     {132, 5, {5}, 10, 0},      {133, 5, {2}, 5, 0},
        {142, 5, {10}, 20, 0},     {145, 5, {3}, 6, 0},      {129, 1, {}, 1, 0},        {129, 16, {}, 16, 0},
        {371, 5, {}, 0, 0},        {375, 5, {}, 5, 0},       {384, 5, {}, 5, 0},        {386, 5, {}, 5, 0},
        {355, 5, {39}, 3, 0},      {355, 5, {99}, 5, 0},     {352, 9, {14}, 4, 0},      {352, 9, {99}, 7, 0},
        {363, 9, {0, 55}, 7, 0},   {354, 9, {55}, 5, 0},
    };
    Play();
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + " number " + std::to_string(c.number));
        PlaceItem(c.kind, c.number);
        Pass(c.draws);
        EXPECT_EQ(ItemValue(ItemRecord::kNumber), c.wantedNumber);
        EXPECT_EQ(ItemValue(ItemRecord::kDurability), c.wantedDurability);
        // A draw left over fails the case, so an empty list also states that the kind takes no
        // draw.
        EXPECT_EQ(drawsLeft, 0u);
    }
}

TEST_F(NarakuSetup, ArmBaseValues) {
    // Kinds without a custom definition of their own.
    struct Case {
        std::uint16_t kind;
        std::uint8_t capacity;  // given to a new item; 8 kept
        std::uint16_t strength;  // 99 kept
    };
    const Case cases[] = {
        {52, 4, 99}, {13, 5, 9}, {8, 8, 99},  {4, 6, 12},  {24, 6, 13}, {5, 4, 14}, {48, 4, 99},
        {69, 4, 11}, {6, 3, 20}, {17, 3, 4},  {56, 3, 99}, {57, 1, 35}, {3, 8, 9},  {7, 8, 6},
        {46, 8, 6},  {31, 8, 9}, {65, 8, 7},  {14, 8, 7},  {75, 8, 6},  {58, 8, 8}, {59, 8, 5},
    };
    Play();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // 8 and 99 are placed as values that differ from what most rules give, so a kept value can
        // be told from a written one: 52 gets capacity 4 and keeps 99, while 46 keeps 8 and gets
        // strength 6.
        PlaceItem(c.kind).Set(ItemRecord::kSealCapacity, 8).Set(ItemRecord::kBaseStrength, 99);
        Pass();
        EXPECT_EQ(ItemValue(ItemRecord::kSealCapacity) & 0xFF, c.capacity);
        EXPECT_EQ(ItemValue(ItemRecord::kBaseStrength), c.strength);
        // On a new turn the strength is held, the capacity left alone.
        Mem().Set(Item() + ItemRecord::kSealCapacity, std::int64_t{8});
        Mem().Set(Item() + ItemRecord::kBaseStrength, std::int64_t{99});
        // The kinds in the table differ, so adding the kind gives a turn number unlike the one
        // before, and the tick counts as a new turn.
        NewTurn(11 + c.kind);
        EXPECT_EQ(ItemValue(ItemRecord::kSealCapacity) & 0xFF, 8);
        EXPECT_EQ(ItemValue(ItemRecord::kBaseStrength), c.strength);
    }
}

// A new kind-569 item without an ObjExtRecord is at most re-made.
TEST_F(NarakuSetup, Kind569WithoutExtRecord) {
    Play();
    // A zero address means that there is no ext record to read or fill. Either way one of the two
    // draws is taken and the other left, as without the record no values are drawn for it; for a
    // first draw of 16 only that count is checked.
    PlaceItem(569).Set(ItemRecord::kExtAddress, 0);
    Pass({15, 0});
    EXPECT_EQ(ItemValue(ItemRecord::kKind), 569);
    EXPECT_EQ(drawsLeft, 1u);
    PlaceItem(569).Set(ItemRecord::kExtAddress, 0);
    Pass({16, 0});
    EXPECT_EQ(drawsLeft, 1u);
}

// ---- New turns.

TEST_F(NarakuSetup, NewTurnNumbersDurabilitiesAndPots) {
    struct Case {
        std::uint16_t kind;
        std::int32_t number;
        std::uint16_t durability;
        std::int32_t wantedNumber;
        std::uint16_t wantedDurability;
    };
    // Numbers and durabilities are cut to a limit and not raised to it: kind 1 goes from 40 to 35
    // and stays at 35, 390 goes from 9 to 8 and stays at 8, and 113 keeps a durability of 24.
    const Case cases[] = {
        {1, 40, 0, 35, 0},  {50, 36, 0, 35, 0}, {1, 35, 0, 35, 0},  {89, 0, 25, 0, 16}, {113, 0, 24, 0, 24},
        {91, 0, 90, 0, 16}, {84, 0, 90, 0, 90}, {401, 3, 0, 1, 0},  {390, 9, 0, 8, 0},  {390, 8, 0, 8, 0},
    };
    Play();
    std::uint16_t turn = 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // A known item is past the rules for new ones: 84 keeps a durability of 90 here, while a
        // new 84 has its durability drawn.
        PlaceKnownItem(c.kind, c.number).Set(ItemRecord::kDurability, c.durability);
        NewTurn(++turn);
        EXPECT_EQ(ItemValue(ItemRecord::kNumber), c.wantedNumber);
        EXPECT_EQ(ItemValue(ItemRecord::kDurability), c.wantedDurability);
        // Nothing more on a tick without a new turn.
        DriverTick();
        EXPECT_FALSE(RecordWritten());
    }
}

// Seal evolution of weapons and shields that are not worn.
TEST_F(NarakuSetup, SealEvolution) {
    struct Case {
        std::uint16_t kind;
        std::vector<std::uint8_t> seals;
        std::uint16_t wanted;
    };
    // The order of the seals does not matter: {14, 4, 4} and {4, 14, 4} both turn kind 1 into 26,
    // while three 14s are one short. Kinds 51, 53 and 54 reach 78 with two seals out of 53, 54 and
    // 56, but 52 needs all three. Five 37s work on kind 3 and not on 4.
    const Case cases[] = {
        {1, {14, 14, 14, 14}, 26}, {1, {14, 4, 4}, 26},      {1, {14, 14, 14}, 1},      {1, {4, 14, 4}, 26},
        {3, {37, 37, 37, 37, 37}, 15}, {4, {37, 37, 37, 37, 37}, 4}, {54, {56, 53}, 78}, {53, {56, 54}, 78},
        {51, {54, 53}, 78},        {52, {56, 54, 53}, 78},   {52, {56, 54}, 52},        {54, {}, 54},
    };
    Play();
    std::uint16_t turn = 40;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        PlaceKnownItem(c.kind, 5).Set(ItemRecord::kSealCapacity, 8);
        SetSeals(c.seals);
        NewTurn(++turn);
        EXPECT_EQ(ItemValue(ItemRecord::kKind), c.wanted);
        // An evolved item starts over at number 0, from the 5 it was placed with, and is
        // identified; an item that stays is not checked for these.
        if (c.wanted != c.kind) {
            EXPECT_EQ(ItemValue(ItemRecord::kNumber), 0);
            EXPECT_NE(ItemValue(ItemRecord::kFlags) & ItemRecord::kFlagIdentified, 0);
        }
    }
}

// A worn weapon with four seals of id 14 does not evolve; taken off it does, on the next new turn.
TEST_F(NarakuSetup, WornArmsNeverEvolve) {
    Play();
    PlaceKnownItem(1, 5).Set(ItemRecord::kSealCapacity, 8).InInventory(0);
    SetSeals({14, 14, 14, 14});
    // Lying in the inventory does not make an item worn; the first equipment slot has to hold its
    // address as well.
    Mem().Set(game.Record(ObjTable::kHeroInventoryRecord) + game::HeroInventoryRecord::kEquipment[0],
              std::int64_t{Item().Value()});
    NewTurn(30);
    EXPECT_EQ(ItemValue(ItemRecord::kKind), 1);
    Mem().Set(game.Record(ObjTable::kHeroInventoryRecord) + game::HeroInventoryRecord::kEquipment[0], std::int64_t{0});
    // The slot is empty now, but this tick brings no new turn, so the evolution has to wait for
    // turn 31.
    DriverTick();
    EXPECT_EQ(ItemValue(ItemRecord::kKind), 1);
    NewTurn(31);
    EXPECT_EQ(ItemValue(ItemRecord::kKind), 26);
    EXPECT_EQ(ItemValue(ItemRecord::kNumber), 0);
}

// Pot 390 turns its contents one way on each new turn, pot 393 back.
TEST_F(NarakuSetup, PotsTurnTheirContents) {
    // The pot takes the record after the item's, so placing a pot does not overwrite its content.
    constexpr std::uint32_t kPot = kRecord + 1;
    Play();
    PlaceKnownItem(181);
    PlacePotHoldingTheItem(390, kPot);
    NewTurn(21);
    EXPECT_EQ(ItemValue(ItemRecord::kKind), 160);
    EXPECT_NE(ItemValue(ItemRecord::kFlags) & ItemRecord::kFlagIdentified, 0);
    DriverTick();
    EXPECT_EQ(ItemValue(ItemRecord::kKind), 160);
    // The new pot replaces the 390 in the same record; with both present, their opposite changes
    // would act on one item.
    PlacePotHoldingTheItem(393, kPot);
    NewTurn(22);
    EXPECT_EQ(ItemValue(ItemRecord::kKind), 181);
    // A kind of neither column is left alone.
    PlaceKnownItem(182);
    // The 393 pot still points at this record, so the newly placed 182 is its content and is
    // looked up on this turn.
    NewTurn(23);
    EXPECT_EQ(ItemValue(ItemRecord::kKind), 182);
    // Pot 390 turns the left kind into the right one and pot 393 turns it back, so each row is
    // checked both ways, with a new turn for each step.
    const std::uint16_t pairs[][2] = {{169, 170}, {166, 167}, {148, 149}, {153, 152},
                                      {130, 132}, {131, 133}, {42, 17},   {376, 377}};
    std::uint16_t turn = 30;
    for (const auto& pair : pairs) {
        SCOPED_TRACE(pair[0]);
        PlaceKnownItem(pair[0], 5);
        PlacePotHoldingTheItem(390, kPot);
        NewTurn(++turn);
        EXPECT_EQ(ItemValue(ItemRecord::kKind), pair[1]);
        PlacePotHoldingTheItem(393, kPot);
        NewTurn(++turn);
        EXPECT_EQ(ItemValue(ItemRecord::kKind), pair[0]);
    }
}

}  // namespace
