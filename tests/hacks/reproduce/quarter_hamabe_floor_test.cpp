// The QuarterHamabe chain's floor map, trap values, techniques and house
// assignment at floor starts, and QHFrightNight's night cycle and night trap
// value over new turns, each class selected as the menu selects it and run
// in the real tick against the simulated game.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "game/data/dungeon_block_format.h"
#include "game/data/game_data_block.h"
#include "game/data/higi.h"
#include "game/data/trap_data.h"
#include "game/records/fixed_records.h"
#include "game/records/monster.h"
#include "game/records/obj_table.h"
#include "game/snapshot/game_snapshot.h"
#include "hack/house_pop_support.h"
#include "quarter_hamabe_fixture.h"
#include "support/house_lists.h"
#include "support/section_rows.h"

namespace {

using game::GameAddress;
using hacks::VeyraHackQHFrightNight;
using Bytes = std::vector<std::uint8_t>;
using Words = std::vector<std::uint16_t>;

// Seeds the state words before a run: no expected count equals 0x7777, so a word that still reads
// it was not written.
constexpr std::uint16_t kMarker = 0x7777;
// In the word0 and word12 columns of the section tables this means no change is expected, so the
// row read before the run supplies the value.
constexpr std::uint16_t kKeep = 0xFFFF;
// The 17 words expected in a section 3 row on floors with no exception. The row tables are written
// as edits to this one, so a change here shifts every expectation built through With.
const Words kSection3Base{200, 4, 4, 4, 10, 10, 10, 10, 3, 3, 3, 3, 3, 4, 10, 4, 4};

// `row` with the words of `changes` ({word, value}) set.
Words With(Words row, const std::vector<std::pair<std::size_t, std::uint16_t>>& changes) {
    // `row` is a by-value copy, so the shared base stays intact. The indexes are unchecked and
    // must be below the row's length: {{9, 0}} on the base turns its tenth word from 3 into 0.
    for (const auto& [word, value] : changes) row[word] = value;
    return row;
}

// Helpers for running single hooks on a chosen floor. A test selects a class, moves the game to
// its floor, seeds or saves the memory it cares about, runs the hook, and compares what the game's
// memory holds afterwards. The addresses are looked up on each call, so they follow the dungeon of
// the latest selection.
class QuarterHamabeFloor : public sim::QuarterHamabeTest {
protected:
    // Short names for the case tables, which would otherwise repeat the enum's name in each row.
    static constexpr Chain kQuarterHamabe = Chain::kQuarterHamabe;
    static constexpr Chain kHard = Chain::kHard;
    static constexpr Chain kFrightNight = Chain::kFrightNight;

    GameAddress State() { return game.Record(game::ObjTable::kDungeonStateRecord); }
    GameAddress Section(std::size_t section) { return game::TheGameSnapshot().dungeonSections[section]; }
    // The game on floor `current` of the dungeon with the floor number at `floor`.
    void EnterFloors(std::uint16_t floor, std::uint16_t current) {
        // Enter gets floor 1 when `current` is 0, so a floor of 0 exists only in the state
        // record's field. That field is set last, so it holds `floor` whatever Enter left there;
        // this is how a case can have F 100 while C is 99.
        Dungeon().Enter(current == 0 ? 1 : current);
        Mem().Set(State() + game::DungeonStateRecord::kFloorIndex, floor);
    }
    // Reads w0 to w7, the 16 bytes from 350 to 365 of the state record. The pair w4, w5 that
    // several cases expect therefore sits at 358 and 360.
    Words StateWords350() {
        Words words;
        for (std::uint32_t k = 0; k < 8; ++k) words.push_back(Mem().U16(State() + 350 + 2 * k));
        return words;
    }
    // Call this after the floor is entered and before the hook runs; marking any earlier would let
    // writes made while entering pass for the hook's.
    void MarkStateWords350() {
        for (std::uint32_t k = 0; k < 8; ++k) Mem().SetU16(State() + 350 + 2 * k, kMarker);
    }
    // Takes the address as an argument instead of looking it up, so that the words can still be
    // read once the snapshot's section 3 entry has been cleared. They cover bytes 16 to 49.
    Words Section3Head(GameAddress section3) {
        Words words;
        for (std::uint32_t k = 0; k < 17; ++k) words.push_back(Mem().U16(section3 + 16 + 2 * k));
        return words;
    }
    // The third argument is the row count index, 3 for section 3 and 2 for section 4, the same
    // pairing that RowTable is given. Both sections are read as rows of 17 words.
    std::vector<Words> Rows3() { return sim::SectionRows(Mem(), game::kSection3, 3, 17); }
    std::vector<Words> Rows4() { return sim::SectionRows(Mem(), game::kSection4, 2, 17); }
    Bytes Data(std::uint32_t offset, std::uint32_t count = 1) { return Mem().Bytes(Block() + offset, count); }

    // The logged writes that lie wholly inside none of `areas` ({address, size}).
    static std::vector<Write> WritesOutside(const std::vector<Write>& writes,
                                            const std::vector<std::pair<GameAddress, std::uint32_t>>& areas) {
        // A write has to fit into one area as a whole. With {State() + 350, 16}, two bytes at 364
        // end at 366 and pass, while two bytes at 365 stick out and are reported. A write spanning
        // two adjoining areas is reported too, since the areas are not merged.
        std::vector<Write> outside;
        for (const Write& write : writes) {
            bool inside = false;
            for (const auto& [at, size] : areas) {
                inside = inside || (write.first >= at.Value() &&
                                    write.first + write.second.size() <= at.Value() + size);
            }
            if (!inside) outside.push_back(write);
        }
        return outside;
    }
    // The row table of a section as WritesTouchRows counts it.
    std::pair<GameAddress, std::uint32_t> RowTable(game::DungeonSection section, int countIndex) {
        // The table holds one row more than the stored count, and each row takes 2 bytes plus 34
        // for its 17 words. A stored count of 3 gives 4 rows and 8 + 136 = 144 bytes. The count
        // comes from the snapshot's dungeon type, so ask for the area while the dungeon under test
        // is the current one.
        const auto rows = static_cast<std::uint32_t>(
            game::DungeonTableRowCounts(game::TheGameSnapshot().dungeonType)[static_cast<std::size_t>(countIndex)] +
            1);
        return {Section(section), 2 * rows + rows * 34};
    }
    std::pair<GameAddress, std::uint32_t> DataArea(std::uint32_t offset, std::uint32_t size) {
        return {Block() + offset, size};
    }

    // The downcast is unchecked and holds because Play builds a VeyraHackQHFrightNight for
    // kFrightNight. Passing another chain value here would make it undefined behaviour.
    VeyraHackQHFrightNight& FrightNight(std::uint16_t floor, std::uint8_t type = 16) {
        return static_cast<VeyraHackQHFrightNight&>(Play(kFrightNight, floor, type));
    }
};

// ---- Cds1Map.

TEST_F(QuarterHamabeFloor, CountPairsByClassTypeAndFloor) {
    // F and C are separate columns because the classes do not read the same one. w0 and w1 have no
    // column, as no class is expected to write them.
    struct Case {
        Chain hack;
        std::uint8_t type;
        std::uint16_t floor;    // F
        std::uint16_t current;  // C
        Words pairs;            // w2 .. w7, kMarker where kept
    };
    const Words kept(6, kMarker);
    // Rows stand on both sides of each threshold. F 76 appears with C 75 and with C 76, and only
    // the second expects 12, 9, which shows that C decides for QuarterHamabe. For Hard, F 26 with
    // C 25 already expects 10, 6, so there F decides. Type 23 keeps all words under Hard and
    // FrightNight, yet QuarterHamabe still writes there.
    const Case cases[] = {
        // QuarterHamabe's pair follows C.
        {kQuarterHamabe, 16, 76, 75, kept},
        {kQuarterHamabe, 16, 76, 76, {kMarker, kMarker, 12, 9, kMarker, kMarker}},
        {kQuarterHamabe, 16, 100, 99, {kMarker, kMarker, 12, 9, kMarker, kMarker}},
        {kQuarterHamabe, 16, 100, 100, kept},
        {kQuarterHamabe, 23, 80, 80, {kMarker, kMarker, 12, 9, kMarker, kMarker}},
        // The others follow F.
        {kHard, 15, 25, 24, kept},
        {kHard, 15, 26, 25, {kMarker, kMarker, kMarker, kMarker, 10, 6}},
        {kHard, 15, 51, 50, {kMarker, kMarker, 12, 7, 10, 6}},
        {kHard, 15, 76, 75, {kMarker, kMarker, 12, 7, 12, 6}},
        {kHard, 15, 89, 88, {kMarker, kMarker, 12, 7, 12, 6}},
        {kHard, 15, 90, 89, {kMarker, kMarker, 15, 5, 15, 6}},
        {kHard, 15, 100, 99, kept},
        {kHard, 16, 25, 25, kept},
        {kHard, 16, 26, 26, {kMarker, kMarker, kMarker, kMarker, 10, 11}},
        {kHard, 16, 51, 51, {kMarker, kMarker, 12, 10, 10, 11}},
        {kHard, 16, 77, 77, {kMarker, kMarker, 12, 10, 12, 11}},
        {kHard, 16, 90, 90, {kMarker, kMarker, 15, 8, 20, 6}},
        {kHard, 16, 100, 100, kept},
        {kHard, 22, 90, 90, {kMarker, kMarker, 15, 8, 20, 6}},
        {kHard, 23, 90, 90, kept},
        {kFrightNight, 15, 25, 25, {5, 3, kMarker, kMarker, kMarker, kMarker}},
        {kFrightNight, 15, 26, 26, {5, 3, kMarker, kMarker, 10, 6}},
        {kFrightNight, 15, 51, 51, {5, 3, 12, 10, 10, 6}},
        {kFrightNight, 15, 76, 76, {5, 3, 12, 10, 15, 6}},
        {kFrightNight, 15, 77, 77, {5, 3, 15, 8, 15, 6}},
        {kFrightNight, 15, 89, 89, {5, 3, 15, 8, 15, 6}},
        {kFrightNight, 15, 90, 90, {5, 3, 22, 4, 20, 6}},
        {kFrightNight, 15, 100, 100, {5, 3, kMarker, kMarker, kMarker, kMarker}},
        {kFrightNight, 16, 0, 0, {5, 3, kMarker, kMarker, kMarker, kMarker}},
        {kFrightNight, 16, 26, 26, {5, 3, kMarker, kMarker, 10, 11}},
        {kFrightNight, 16, 76, 76, {5, 3, 12, 10, 15, 11}},
        {kFrightNight, 16, 90, 90, {5, 3, 22, 4, 22, 9}},
        {kFrightNight, 27, 89, 89, {5, 3, 15, 8, 15, 11}},
        {kFrightNight, 23, 90, 90, kept},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "class " << static_cast<int>(c.hack) << ", type " << int{c.type} << ", F "
                                        << c.floor << ", C " << c.current);
        // Selection happens on floor 5 and the case's floors are set afterwards. Marking comes
        // last before the run, so whatever selecting or entering wrote to these words is covered
        // over.
        Play(c.hack, 5, c.type);
        EnterFloors(c.floor, c.current);
        MarkStateWords350();
        Run(&hack::VeyraHack::Cds1Map);
        Words expected{kMarker, kMarker};
        expected.insert(expected.end(), c.pairs.begin(), c.pairs.end());
        EXPECT_EQ(StateWords350(), expected);
    }
}

// Whole rows are compared, so a stray write to any other word of a row fails as well. In section 4
// only words 0 and 12 may differ from what the game held.
TEST_F(QuarterHamabeFloor, SectionRowsByClassTypeAndFloor) {
    // kAfterHead: Hard22Section3Write's.
    enum class Row3 : std::uint8_t { kUntouched, kH, kF, kAfterHead };
    struct Case {
        Chain hack;
        std::uint8_t type;
        std::uint16_t floor;
        std::uint16_t word0;   // kKeep: section 4 untouched
        std::uint16_t word12;  // kKeep: the game's
        Row3 rows3;
    };
    // The floors bracket the bands of word 0. Under Hard, type 16 goes from 6 at floor 89 to 3 at
    // 90 and is back at 6 by 100, while type 22 has 1 at 76 and 99 and 0 at 100. FrightNight
    // changes both words at 90, from 6 and 3 to 0 and 0.
    const Case cases[] = {
        {kQuarterHamabe, 16, 10, 9, kKeep, Row3::kUntouched},
        {kQuarterHamabe, 16, 11, 6, kKeep, Row3::kUntouched},
        {kQuarterHamabe, 23, 0, 6, kKeep, Row3::kUntouched},
        {kHard, 15, 10, 9, kKeep, Row3::kH},
        {kHard, 15, 11, 6, kKeep, Row3::kH},
        {kHard, 16, 76, 6, kKeep, Row3::kH},
        {kHard, 16, 89, 6, kKeep, Row3::kH},
        {kHard, 16, 90, 3, kKeep, Row3::kH},
        {kHard, 15, 100, 6, kKeep, Row3::kH},
        {kHard, 22, 10, 9, kKeep, Row3::kAfterHead},
        {kHard, 22, 11, 6, kKeep, Row3::kAfterHead},
        {kHard, 22, 76, 1, kKeep, Row3::kAfterHead},
        {kHard, 22, 99, 1, kKeep, Row3::kAfterHead},
        {kHard, 22, 100, 0, kKeep, Row3::kAfterHead},
        {kHard, 23, 50, kKeep, kKeep, Row3::kUntouched},
        {kFrightNight, 15, 10, 12, 3, Row3::kF},
        {kFrightNight, 16, 11, 6, 3, Row3::kF},
        {kFrightNight, 27, 76, 6, 3, Row3::kF},
        {kFrightNight, 16, 89, 6, 3, Row3::kF},
        {kFrightNight, 15, 90, 0, 0, Row3::kF},
        {kFrightNight, 16, 99, 0, 0, Row3::kF},
        {kFrightNight, 23, 100, 6, 3, Row3::kF},
        {kFrightNight, 23, 0, 6, 3, Row3::kF},
    };
    // Keyed by the exact floors of the cases, not by bands. A floor that is missing expects the
    // base row, so a new Hard case at 95, say, needs an entry of its own if its row is to differ.
    const std::map<std::uint16_t, Words> rowH{
        {10, With(kSection3Base, {{9, 0}})},
        {90, With(kSection3Base, {{1, 0}, {10, 0}, {11, 0}, {12, 0}, {13, 0}})},
    };
    // 76 and 89 are the two ends of one band and 90 and 99 the ends of the next, hence the equal
    // rows. Floors 0, 11 and 100 are left out and fall back to the base.
    const std::map<std::uint16_t, Words> rowF{
        {10, With(kSection3Base, {{9, 0}})},
        {76, With(kSection3Base, {{1, 6}, {10, 4}, {11, 4}, {12, 4}, {13, 6}})},
        {89, With(kSection3Base, {{1, 6}, {10, 4}, {11, 4}, {12, 4}, {13, 6}})},
        {90, With(kSection3Base, {{1, 0}, {2, 0}, {3, 0}, {9, 0}, {10, 0}, {11, 0}, {12, 0}, {13, 0}})},
        {99, With(kSection3Base, {{1, 0}, {2, 0}, {3, 0}, {9, 0}, {10, 0}, {11, 0}, {12, 0}, {13, 0}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "class " << static_cast<int>(c.hack) << ", type " << int{c.type} << ", F "
                                        << c.floor);
        Play(c.hack, 5, c.type);
        EnterFloors(c.floor, c.floor);
        // Both tables are saved after the floor is entered, so any difference found later comes
        // from the run alone.
        const std::vector<Words> before4 = Rows4();
        const std::vector<Words> before3 = Rows3();
        Run(&hack::VeyraHack::Cds1Map);

        std::vector<Words> expected4 = before4;
        // Every row gets the same word 0. Word 12 is changed only inside this branch, so a case
        // that sets word12 must set word0 too, or its word12 is ignored.
        if (c.word0 != kKeep) {
            for (Words& row : expected4) {
                row[0] = c.word0;
                if (c.word12 != kKeep) row[12] = c.word12;
            }
        }
        EXPECT_EQ(Rows4(), expected4);

        // Placed after the section 4 comparison so that type 22 is still checked there. Its
        // section 3 words lie elsewhere and have their own test, Hard22Section3Write.
        if (c.rows3 == Row3::kAfterHead) continue;
        std::vector<Words> expected3 = before3;
        if (c.rows3 != Row3::kUntouched) {
            const std::map<std::uint16_t, Words>& rows = c.rows3 == Row3::kH ? rowH : rowF;
            const auto found = rows.find(c.floor);
            // The hook is expected to give all rows of section 3 the same words. Only the number
            // of rows is taken from what the game held.
            expected3.assign(before3.size(), found == rows.end() ? kSection3Base : found->second);
        }
        EXPECT_EQ(Rows3(), expected3);
    }
}

// Type 22: 17 words 16 bytes into section 3 instead of its rows; none
// without a section 3.
TEST_F(QuarterHamabeFloor, Hard22Section3Write) {
    // The zeroed words are expected from 91 to 98 only. The cases put 90 and 99 right outside that
    // band, and both expect the plain words, as do 0 and 100.
    const Words shallow{80, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    const Words deep = With(shallow, {{1, 0}, {10, 0}, {11, 0}, {12, 0}, {13, 0}});
    const std::pair<std::uint16_t, Words> cases[] = {{0, shallow}, {90, shallow}, {91, deep}, {98, deep},
                                                     {99, shallow}, {100, shallow}};
    for (const auto& [floor, words] : cases) {
        SCOPED_TRACE(floor);
        Play(kHard, 5, 22);
        EnterFloors(floor, floor);
        Run(&hack::VeyraHack::Cds1Map);
        EXPECT_EQ(Section3Head(Section(game::kSection3)), words);
    }

    Play(kHard, 5, 22);
    EnterFloors(91, 91);
    // The address is kept because the run below clears the snapshot's entry, after which Section
    // would return the empty address and the untouched words could not be found.
    const GameAddress section3 = Section(game::kSection3);
    const Words held = Section3Head(section3);
    const std::vector<Words> section4 = Rows4();
    Run([&] {
        game::TheGameSnapshot().dungeonSections[game::kSection3] = GameAddress{};
        Current().Cds1Map();
    });
    EXPECT_EQ(Section3Head(section3), held);
    EXPECT_NE(Rows4(), section4);  // the rest is written
}

// Nothing but the count pairs, the two section tables (type 22: the words
// after section 3's head) and PatchMain105AC's two bytes.
TEST_F(QuarterHamabeFloor, MapWritesNothingElse) {
    // main105AC tells whether the class is expected to set the two bytes at 0x105AC and 0x105B1;
    // in these cases only FrightNight does.
    struct Case {
        Chain hack;
        std::uint8_t type;
        bool main105AC;
    };
    const Case cases[] = {{kQuarterHamabe, 16, false}, {kHard, 15, false}, {kHard, 22, false},
                          {kFrightNight, 27, true}, {kFrightNight, 23, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "class " << static_cast<int>(c.hack) << ", type " << int{c.type});
        Play(c.hack, 5, c.type);
        EnterFloors(91, 91);
        const auto writes = Run(&hack::VeyraHack::Cds1Map);
        // Without this check a hook that wrote nothing would pass, since an empty log has nothing
        // outside the areas.
        EXPECT_FALSE(writes.empty());
        // One list of areas serves all cases, so it does not tell the classes apart: the 34 bytes
        // after section 3's head are allowed for each type, and the two data bytes for each class.
        const auto outside = WritesOutside(writes, {{State() + 350, 16},
                                                    RowTable(game::kSection3, 3),
                                                    {Section(game::kSection3) + 16, 34},
                                                    RowTable(game::kSection4, 2),
                                                    DataArea(0x105AC, 1),
                                                    DataArea(0x105B1, 1)});
        EXPECT_TRUE(outside.empty()) << outside.size() << " writes, the first at 0x" << std::hex
                                     << (outside.empty() ? 0 : outside.front().first);
        // Closes the gap left by the shared areas: a class that is not meant to touch the two
        // bytes must leave their pristine values.
        EXPECT_EQ((Bytes{Data(0x105AC)[0], Data(0x105B1)[0]}),
                  c.main105AC ? (Bytes{38, 38}) : (Bytes{Pristine(0x105AC, 1)[0], Pristine(0x105B1, 1)[0]}));
    }
    // The Hard hack leaves a dungeon of another type as it is.
    Play(kHard, 5, 23);
    // Floor 91 is one where Hard writes in types 15 and 22 above, so the empty log comes from the
    // dungeon type and not from the floor.
    EnterFloors(91, 91);
    EXPECT_TRUE(Run(&hack::VeyraHack::Cds1Map).empty());
}

// ---- Cds1Trap, Cds1Veyra, Cds1Higi.

TEST_F(QuarterHamabeFloor, FrightNightTrapValues) {
    // The byte at 0x8E1EC is expected to be 100 on floors 76 to 99 and 50 elsewhere, with floor 0
    // counted among the rest. The other values checked below are the same on each floor.
    const std::pair<std::uint16_t, std::uint8_t> cases[] = {{75, 50}, {76, 100}, {99, 100}, {100, 50}, {0, 50}};
    for (const auto& [floor, operand] : cases) {
        SCOPED_TRACE(floor);
        FrightNight(5);
        EnterFloors(floor, floor);
        // 0x55 differs from the expected 10, so the byte can only pass if this run writes it.
        Mem().SetU8((Block() + 0x8CEBD).Value(), 0x55);
        Run(&hack::VeyraHack::Cds1Trap);
        EXPECT_EQ(Data(0x8E1EC), Bytes{operand});
        EXPECT_EQ(Data(0x8CEBD), Bytes{10});
        EXPECT_EQ(Data(0x130AF), Bytes{10});
        EXPECT_EQ(Data(0x130B7), Pristine(0x130B7, 1));
        EXPECT_EQ(Data(0x130BD), Pristine(0x130BD, 1));
        EXPECT_EQ(Data(0x130CC), Bytes{0x15});
        int field = 0;
        // The field is read through the game's own accessor inside a run and carried out by
        // reference, so the comparison sees the value the game would get.
        Run([&] { field = game::TrapDataValueAt(17, game::DataOffset{10}, 2); });
        EXPECT_EQ(field, 100);
    }
    // The Hard hack writes the trap field alone.
    Play(kHard, 90);
    // Floor 90 lies in the band where FrightNight would write 100 here, so a surviving 0x55 shows
    // that Hard skips this byte. The one at 0x130AF is compared with its value just before the
    // run, which keeps the check independent of what selecting left there.
    Mem().SetU8((Block() + 0x8E1EC).Value(), 0x55);
    const Bytes main130AF = Data(0x130AF);
    Run(&hack::VeyraHack::Cds1Trap);
    EXPECT_EQ(Data(0x8E1EC), Bytes{0x55});
    EXPECT_EQ(Data(0x130AF), main130AF);
}

TEST_F(QuarterHamabeFloor, HardSequenceAndTechniqueValues) {
    // Each entry is a floor with the expected field 4 of 327 and then of 328. The values change
    // between 90 and 91, and floor 0 goes with the deep floors: it expects 6 and 8, not the 2 and
    // 6 of floor 1.
    const std::pair<std::uint16_t, std::pair<std::uint16_t, std::uint16_t>> cases[] = {
        {1, {2, 6}}, {90, {2, 6}}, {91, {6, 8}}, {0, {6, 8}}};
    for (const auto& [floor, values] : cases) {
        SCOPED_TRACE(floor);
        Play(kHard, floor);
        Run({&hack::VeyraHack::Cds1Veyra, &hack::VeyraHack::Cds1Higi});
        EXPECT_EQ(Data(0xC72D4, 2), (Bytes{0x01, 0x90}));
        EXPECT_EQ(Data(0x2BBC1), Bytes{208});
        EXPECT_EQ(Data(0xB8DAE), Bytes{32});
        EXPECT_EQ(Data(0xB8DA8), Bytes{1});
        std::pair<std::uint16_t, std::uint16_t> held;
        Run([&] {
            held = {game::HigiField4Of(327, game::DataSource::kGame), game::HigiField4Of(328, game::DataSource::kGame)};
        });
        EXPECT_EQ(held, values);
    }
    // QHFrightNight's are empty.
    FrightNight(90);
    // Hard writes on this same floor, as the table above shows, so an empty log here is a property
    // of the class.
    EXPECT_TRUE(Run({&hack::VeyraHack::Cds1Veyra, &hack::VeyraHack::Cds1Higi}).empty());
}

// ---- Cds1House.

TEST_F(QuarterHamabeFloor, HouseAssignmentByClass) {
    // House kind -> support kind; 5 is never written.
    const std::map<int, int> quarterHamabe{{1, 9}, {2, 10}, {3, 11}, {4, 12}, {6, 13}, {7, 14}, {8, 15}};
    // FrightNight uses this map too, so a change to Hard's assignment is expected to show in both
    // classes.
    const std::map<int, int> hard{{1, 15}, {2, 10}, {3, 12}, {4, 13}, {6, 11}, {7, 14}, {8, 9}};
    const std::pair<Chain, const std::map<int, int>*> cases[] = {
        {kQuarterHamabe, &quarterHamabe}, {kHard, &hard}, {kFrightNight, &hard}};
    // All house lists start with three equal entries holding 73, a value no support monster below
    // has, so entries left over from the seed stand out.
    sim::DungeonBlockSpec spec = sim::DeepDungeonSpec(16);
    for (std::vector<sim::HouseEntrySpec>& list : spec.houseLists) list.assign(3, {10, 73, 1});
    for (const auto& [hack, assignment] : cases) {
        SCOPED_TRACE(static_cast<int>(hack));
        hacks::VeyraHackQuarterHamabe& selected = PlayIn(hack, spec, 30);
        // Each support kind one monster of its own family: kind 100 + support kind.
        selected.housePop.messages.clear();
        // Putting one distinct monster in each support list makes the source readable from the
        // result. House kind 1 should hold 109 under QuarterHamabe, from support kind 9, and 115
        // under Hard, from support kind 15.
        for (int support = 9; support <= 15; ++support) {
            selected.housePop.tables[support].clear();
            selected.housePop.Add(support, game::Monster(100 + support, 1));
        }
        // House kind 5 is in neither map, so it is compared with its own rows from before the run.
        // The others must hold the one support monster followed by zeros, which means the second
        // and third seeded entries are cleared as well.
        const Bytes house5 = sim::HouseListRows(Mem(), 5);
        Run(&hack::VeyraHack::Cds1House);
        for (const auto& [house, support] : *assignment) {
            EXPECT_EQ(sim::HouseListRows(Mem(), house),
                      (Bytes{20, 0, static_cast<std::uint8_t>(100 + support), 1, 0, 0, 0, 0, 0, 0, 0, 0}))
                << "house kind " << house;
        }
        EXPECT_EQ(sim::HouseListRows(Mem(), 5), house5);
    }
}

// ---- The night cycle (OnNewTurn) and the night trap value (Cds3Trap).

class QuarterHamabeNight : public QuarterHamabeFloor {
protected:
    // A new turn through the driver at total turn `total`.
    void TurnAt(std::uint32_t total) {
        // The total is set first so that the turn that follows already sees it. The pre-increment
        // makes the first turn 11, one past the 10 at which Play leaves the floor turn counter.
        SetTotalTurns(total);
        NewTurn(++turns_);
    }
    // Copies the messages into a plain vector so that a test can compare the whole list, order
    // included.
    static std::vector<std::string> Messages(const VeyraHackQHFrightNight& hack) {
        return {hack.messageControl.messages.begin(), hack.messageControl.messages.end()};
    }

    // Starts at the counter value Play sets. It is not reset between the cases of one test and
    // simply keeps rising, so two calls with the same total are still two turns.
    std::uint16_t turns_ = 10;
};

// The expected texts, compared in full. The dawn and night lines start the list afresh, while the
// dusk and before-dawn lines are added to what is there: the list goes from version line and dusk
// to night alone, then night and before-dawn, then dawn alone.
const std::string kVersionLine = "QHFrightNight 1.0.12";
const std::string kDawn = "夜が明け、ケルナの状態異常が解除された。";
const std::string kDusk = "辺りが暗くなってきた。";
const std::string kNight = "夜になり、何やら不穏な気配が漂ってきた。";
const std::string kBeforeDawn = "もう少しで夜が明けそうだ。";

TEST_F(QuarterHamabeNight, PhasesAndMessagesOverTurns) {
    struct Step {
        std::uint32_t total;
        int phase;
        std::vector<std::string> messages;
    };
    // Steps run in order and carry the phase along, so they cannot be shuffled. By the last three
    // digits of the total, type 16 turns to dusk at 451, night at 501 and before-dawn at 951; type
    // 27 does so at 201, 251 and 951. Total 399 would be night for type 27, but below 400 the
    // phase stays 0.
    const std::pair<std::uint8_t, std::vector<Step>> cases[] = {
        {16,
         {{399, 0, {kVersionLine}},
          {450, 0, {kVersionLine}},
          {451, 1, {kVersionLine, kDusk}},
          {500, 1, {kVersionLine, kDusk}},
          {501, 2, {kNight}},
          {950, 2, {kNight}},
          {951, 3, {kNight, kBeforeDawn}},
          {1450, 0, {kDawn}},
          {1451, 1, {kDawn, kDusk}}}},
        {27,
         {{399, 0, {kVersionLine}},
          {1200, 0, {kVersionLine}},
          {1201, 1, {kVersionLine, kDusk}},
          {1251, 2, {kNight}},
          {1951, 3, {kNight, kBeforeDawn}},
          {2200, 0, {kDawn}},
          {2201, 1, {kDawn, kDusk}}}},
    };
    for (const auto& [type, steps] : cases) {
        VeyraHackQHFrightNight& hack = FrightNight(50, type);
        for (const Step& step : steps) {
            SCOPED_TRACE(testing::Message() << "type " << int{type} << ", T " << step.total);
            TurnAt(step.total);
            EXPECT_EQ(hack.nightPhase, step.phase);
            EXPECT_EQ(Messages(hack), step.messages);
        }
    }
}

// A turn past several thresholds moves one phase; the next turns catch up.
TEST_F(QuarterHamabeNight, OnePhasePerTurn) {
    // 1960 lies in the before-dawn stretch, three phases on from day. Repeating the same total
    // still advances the phase, because it moves once per turn and not once per change of the
    // total. The dusk line is gone by the third turn, since the night line restarted the list.
    VeyraHackQHFrightNight& hack = FrightNight(50);
    TurnAt(1960);
    EXPECT_EQ(hack.nightPhase, 1);
    TurnAt(1960);
    EXPECT_EQ(hack.nightPhase, 2);
    TurnAt(1961);
    EXPECT_EQ(hack.nightPhase, 3);
    EXPECT_EQ(Messages(hack), (std::vector<std::string>{kNight, kBeforeDawn}));
    TurnAt(2005);
    EXPECT_EQ(hack.nightPhase, 0);
    EXPECT_EQ(Messages(hack), (std::vector<std::string>{kDawn}));
    // Dusk straight to dawn when the night is skipped.
    TurnAt(2460);
    EXPECT_EQ(hack.nightPhase, 1);
    TurnAt(3010);
    EXPECT_EQ(hack.nightPhase, 0);
    EXPECT_EQ(Messages(hack), (std::vector<std::string>{kDawn}));
}

// Dawn raises dawnPending, which the hero hook of the same tick consumes.
TEST_F(QuarterHamabeNight, DawnCutsTheHerosCountersOnce) {
    const game::GameAddress counter = game.Record(game::ObjTable::kHeroRecord) + 400;
    VeyraHackQHFrightNight& hack = FrightNight(50);
    // Puts the total on a day turn first. Setting the phase to 2 afterwards makes the next
    // OnNewTurn see night ending; run alone, with no hero hook after it, it leaves dawnPending
    // raised at 1.
    TurnAt(1450);
    hack.nightPhase = 2;
    Run(&hack::VeyraHack::OnNewTurn);
    EXPECT_EQ(hack.dawnPending, 1);

    // The setup is repeated for a full turn. dawnPending must go back to 0 first, or the 1 left
    // from above could cut the counter without a new dawn. In the tick it is raised and consumed
    // again, and the counter drops from 9 to 1.
    hack.nightPhase = 2;
    hack.dawnPending = 0;
    Mem().SetU16(counter.Value(), 9);
    TurnAt(1450);
    EXPECT_EQ(hack.dawnPending, 0);
    EXPECT_EQ(Mem().U16(counter.Value()), 1);
}

// Below 400 total turns or off floors 11-99: the version line, day, no dawn.
TEST_F(QuarterHamabeNight, OutsideTheNightClears) {
    struct Case {
        std::uint16_t floor;
        std::uint32_t total;
    };
    // Each case breaks one condition only: a total one below 400 on a valid floor, then a floor
    // one below 11 and one above 99 at a night total.
    const Case cases[] = {{50, 399}, {10, 1600}, {100, 1600}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "F " << c.floor << ", T " << c.total);
        VeyraHackQHFrightNight& hack = FrightNight(50);
        // Two turns are needed because each moves one phase, 0 to 1 and 1 to 2. The assertion then
        // makes sure there is a night to clear, as a phase that was 0 all along would prove
        // nothing.
        TurnAt(1600);
        TurnAt(1600);
        ASSERT_EQ(hack.nightPhase, 2);
        // A foreign line, which must vanish too: the list is expected to hold the version line
        // alone.
        hack.messageControl.AddMessage("x");
        Dungeon().Enter(c.floor);
        TurnAt(c.total);
        EXPECT_EQ(hack.nightPhase, 0);
        EXPECT_EQ(hack.dawnPending, 0);
        EXPECT_EQ(Messages(hack), std::vector<std::string>{kVersionLine});
    }
}

TEST_F(QuarterHamabeNight, NightTrapValue) {
    constexpr std::uint8_t kHeld = 0x55;
    struct Case {
        std::uint8_t type;
        std::uint16_t floor;
        std::uint32_t total;
        std::uint8_t operand;  // kHeld: nothing written
    };
    // On floors 11 to 99 a night total gives 20 from floor 75 on and no write below it; a day
    // total gives 10, as does any total off those floors. Type 27 expects 20 at total 251,
    // although totals below 400 keep nightPhase at 0, so this value follows the total turns and
    // not the phase.
    const Case cases[] = {
        {16, 80, 1500, 10},  {16, 80, 1501, 20}, {16, 75, 501, 20},   {16, 99, 999, 20},  {16, 74, 501, kHeld},
        {16, 11, 600, kHeld}, {16, 11, 500, 10}, {16, 10, 600, 10},   {16, 100, 600, 10}, {27, 80, 250, 10},
        {27, 80, 251, 20},   {27, 50, 300, kHeld}, {15, 80, 300, 10}, {15, 95, 1600, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << int{c.type} << ", F " << c.floor << ", T " << c.total);
        FrightNight(c.floor, c.type);
        // This tick comes before the byte is seeded, so a write it makes cannot replace 0x55 and
        // be taken for the new turn's.
        DriverTick();
        Mem().SetU8((Block() + 0x8CEBD).Value(), kHeld);
        TurnAt(c.total);
        EXPECT_EQ(Data(0x8CEBD), Bytes{c.operand});
    }
    // A value the game holds costs no write.
    FrightNight(80);
    // The turn leaves the byte at its night value, so running the hook again has nothing to change
    // and must not touch it.
    TurnAt(1600);
    const auto writes = Run(&hack::VeyraHack::Cds3Trap);
    EXPECT_FALSE(sim::WritesTouch(writes, Block() + 0x8CEBD, 1));
}

// The floor start through the driver runs the floor share.
TEST_F(QuarterHamabeFloor, FloorStartThroughTheDriver) {
    // Selected on floor 5 and moved to 95 with the turn counter back at 0, so the ticks see a
    // floor start and call the hooks themselves. The words are marked before that.
    FrightNight(5, 15);
    Dungeon().Enter(95);
    MarkStateWords350();
    SetTurns(0);
    Tick();
    DriverTick();
    // The same pairs that CountPairsByClassTypeAndFloor expects for type 15 at F 90, here reached
    // through the tick instead of a direct call.
    EXPECT_EQ(StateWords350(), (Words{kMarker, kMarker, 5, 3, 22, 4, 20, 6}));
    for (const Words& row : Rows3()) {
        EXPECT_EQ(row, With(kSection3Base, {{1, 0}, {2, 0}, {3, 0}, {9, 0}, {10, 0}, {11, 0}, {12, 0}, {13, 0}}));
    }
    for (const Words& row : Rows4()) {
        EXPECT_EQ(row[0], 0);
        EXPECT_EQ(row[12], 0);
    }
    // The first two bytes come from the map hook and the last three from the trap hook, so both
    // must have run; 100 is the value for floors 76 to 99.
    EXPECT_EQ((Bytes{Data(0x105AC)[0], Data(0x105B1)[0], Data(0x8E1EC)[0], Data(0x8CEBD)[0], Data(0x130AF)[0]}),
              (Bytes{38, 38, 100, 10, 10}));
}

}  // namespace
