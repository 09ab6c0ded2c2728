// The floor-start patches of MonsterPlusExtreme, MonsterPlusExtreme2 and
// MonsterPlusExtremeInsane against the simulated game: script operands,
// technique and trap fields, the dungeon block's section rows and the
// dungeon state's words by floor number and dungeon type, and the house
// tables written into the house kinds.

#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/snapshot/game_snapshot.h"
#include "game/data/dungeon_block_format.h"
#include "game/data/dungeon_data.h"
#include "game/data/game_data_block.h"
#include "game/data/higi.h"
#include "game/data/trap_data.h"
#include "game/records/fixed_records.h"
#include "game/records/monster.h"
#include "game/records/obj_table.h"
#include "hack/house_pop_support.h"
#include "hacks/monster/monsterplus/monster_plus_extreme.h"
#include "hacks/monster/monsterplus/monster_plus_extreme2.h"
#include "hacks/monster/monsterplus/monster_plus_extreme_insane.h"
#include "support/hack_pass.h"
#include "support/section_rows.h"

using namespace hacks;
using hack::HackFactory;
using hack::MakeFactory;

namespace {

using Bytes = std::vector<std::uint8_t>;
using Words = std::vector<std::uint16_t>;
using Write = std::pair<std::uint32_t, Bytes>;

// Gives the tests one way to run a single floor-start hook at a chosen type and floor, and readers
// for the memory those hooks change. The section readers follow the dungeon type entered last, so
// they are called after the dungeon is entered.
class ExtremeFloorStart : public sim::HackPassTest {
protected:
    // One tick at floor number `floor` of `type` that runs the current
    // hack's hook; the log holds its writes only.
    void RunAt(Step hook, std::uint8_t type, std::uint16_t floor) {
        // The dungeon is entered before the hook runs, because the hooks choose their values by
        // floor number and dungeon type.
        game.EnterDungeon(type, floor);
        Run(hook);
    }
    game::GameAddress State() { return game.Record(game::ObjTable::kDungeonStateRecord); }
    Words StateWords350() {
        Words words;
        // Eight consecutive 16-bit words, at record offsets 350, 352 and so on up to 364.
        for (std::uint32_t k = 0; k < 8; ++k) words.push_back(Mem().U16((State() + 350 + 2 * k).Value()));
        return words;
    }
    // Rows 0 .. d of a section's row table of the current type.
    std::vector<Words> Rows(game::DungeonSection section, int countIndex, int words) {
        // The count index and the row width differ by section, which is why the three wrappers
        // below fix them: 17 words for sections 3 and 4, and 9 for section 7.
        return sim::SectionRows(Mem(), section, countIndex, words);
    }
    std::vector<Words> Section3() { return Rows(game::kSection3, 3, 17); }
    std::vector<Words> Section4() { return Rows(game::kSection4, 2, 17); }
    std::vector<Words> Section7() { return Rows(game::kSection7, 6, 9); }
};

// The rows as they were with `row`'s values where it does not keep (0xFFFF).
std::vector<Words> Overlaid(std::vector<Words> rows, const Words& row) {
    // The same overlay goes onto each row, since the hook is expected to give all rows of the type
    // the same values. An empty overlay changes nothing, and an overlay may not be longer than the
    // rows.
    for (Words& values : rows) {
        for (std::size_t k = 0; k < row.size(); ++k) {
            // 0xFFFF is the keep marker, so an expectation of a real 0xFFFF cannot be written this
            // way.
            if (row[k] != 0xFFFF) values[k] = row[k];
        }
    }
    return rows;
}

// A section-4 row with only the listed indexes.
Words Sparse(std::initializer_list<std::pair<int, std::uint16_t>> cells) {
    // Starts with 17 keep markers and fills in the listed cells. {{0, 10}, {7, 1}, {12, 4}} thus
    // expects three words to change and the other fourteen to hold their earlier values.
    Words row(17, 0xFFFF);
    for (const auto& [index, value] : cells) row[static_cast<std::size_t>(index)] = value;
    return row;
}

// The full section-3 row expected for Extreme at floors 20, 70 and 71 and for Extreme2 at floor
// 69.
const Words kM1{200, 4, 4, 4, 10, 10, 10, 10, 3, 0, 3, 3, 3, 4, 10, 4, 4};
// The row expected on the low floors: 200 in the first word and zero in the remaining sixteen.
const Words kDefaultSection3{200, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

// --- Map ------------------------------------------------------------------------

struct MapCase {
    HackFactory make;
    std::uint8_t type;
    std::uint16_t floor;
    // Compared in full, so it lists all 17 words, unlike section4, which lists just the changed
    // ones.
    Words section3;
    Words words350;  // empty: neither layout, the words stay
    // Empty when the hook must leave the section as it was.
    Words section4;
};

// For each case the test records the state before the hook, runs the hook, and compares three
// areas: section 3 in full, the eight state words, and section 4 as an overlay on its earlier
// rows.
TEST_F(ExtremeFloorStart, MapRowsByFloorNumberAndDungeonType) {
    using E = VeyraHackMonsterPlusExtreme;
    using E2 = VeyraHackMonsterPlusExtreme2;
    using EI = VeyraHackMonsterPlusExtremeInsane;
    // Many rows sit on the two sides of a limit. Extreme changes layout between floors 19 and 20,
    // and between 70 and 71 only word 7 of section 4 moves, from 2 to 32. Extreme at floor 80 in
    // type 28 replaces section 3 but leaves the state words and section 4, hence the two empty
    // lists. The same floor under different types shows the type's own effect.
    const MapCase cases[] = {
        {MakeFactory<E>(), 15, 19, kDefaultSection3, {5, 12, 5, 3, 8, 6, 0, 6}, Sparse({{0, 10}, {7, 1}, {12, 4}})},
        {MakeFactory<E>(), 15, 20, kM1, {8, 8, 3, 3, 12, 14, 5, 6}, Sparse({{0, 6}, {7, 2}, {12, 5}})},
        {MakeFactory<E>(), 16, 70, kM1, {8, 8, 3, 3, 12, 14, 5, 16}, Sparse({{0, 6}, {7, 2}, {12, 5}})},
        {MakeFactory<E>(), 16, 71, kM1, {8, 8, 3, 3, 12, 14, 5, 16}, Sparse({{0, 6}, {7, 32}, {12, 5}})},
        {MakeFactory<E>(), 15, 80, {140, 9, 2, 1, 10, 6, 10, 8, 8, 1, 0, 0, 0, 9, 1, 9, 9},
         {14, 2, 3, 3, 17, 3, 10, 11}, Sparse({{0, 6}, {7, 3}, {12, 0}})},
        {MakeFactory<E>(), 28, 80, {140, 9, 2, 1, 10, 6, 10, 8, 8, 1, 0, 0, 0, 9, 1, 9, 9}, {}, {}},
        {MakeFactory<E2>(), 15, 19, kDefaultSection3, {5, 12, 5, 3, 8, 12, 0, 6}, Sparse({{0, 10}, {7, 1}, {12, 5}})},
        {MakeFactory<E2>(), 15, 69, kM1, {8, 8, 3, 3, 14, 12, 5, 16}, Sparse({{0, 6}, {7, 2}, {12, 5}})},
        {MakeFactory<E2>(), 15, 70, {140, 9, 2, 1, 10, 3, 10, 8, 8, 1, 0, 0, 0, 9, 1, 9, 9},
         {14, 2, 3, 3, 17, 3, 10, 21}, Sparse({{0, 0}, {7, 3}, {12, 0}})},
        {MakeFactory<E2>(), 28, 70, {140, 9, 2, 1, 10, 3, 10, 8, 8, 1, 0, 0, 0, 9, 1, 9, 9},
         {14, 2, 3, 3, 23, 3, 20, 21}, Sparse({{0, 0}, {7, 3}, {12, 0}})},
        {MakeFactory<E2>(), 16, 5, kDefaultSection3, {5, 12, 5, 3, 8, 12, 0, 6}, Sparse({{0, 8}, {7, 1}, {12, 4}})},
        {MakeFactory<EI>(), 15, 63, {255, 4, 4, 4, 10, 10, 15, 10, 3, 0, 3, 3, 3, 4, 10, 4, 4},
         {15, 0, 5, 5, 15, 10, 10, 11}, Sparse({{0, 30}, {2, 1}, {5, 1}, {7, 2}, {10, 2}, {12, 5}})},
        {MakeFactory<EI>(), 16, 63, {255, 4, 4, 4, 10, 10, 15, 10, 3, 0, 3, 3, 3, 4, 10, 4, 4},
         {15, 0, 5, 5, 20, 10, 20, 31}, Sparse({{0, 23}, {2, 1}, {5, 1}, {7, 2}, {8, 16}, {10, 2}, {12, 5}})},
        {MakeFactory<EI>(), 33, 64, {255, 4, 4, 4, 10, 10, 15, 10, 3, 0, 3, 3, 3, 4, 10, 4, 4},
         {15, 0, 5, 5, 20, 10, 20, 31}, Sparse({{0, 5}, {2, 1}, {5, 1}, {7, 2}, {8, 16}, {10, 2}, {12, 5}})},
        {MakeFactory<EI>(), 27, 49, {255, 4, 4, 4, 10, 10, 15, 10, 3, 0, 3, 3, 3, 4, 10, 4, 4},
         {4, 12, 5, 3, 8, 12, 5, 6}, Sparse({{0, 5}, {2, 1}, {5, 1}, {7, 2}, {10, 2}, {12, 5}})},
        {MakeFactory<EI>(), 29, 99, {255, 1, 1, 1, 10, 1, 15, 8, 8, 1, 0, 0, 0, 4, 1, 9, 3},
         {15, 0, 5, 5, 120, 6, 10, 11}, Sparse({{0, 0}, {2, 0}, {5, 0}, {7, 1}, {10, 8}, {12, 0}})},
        {MakeFactory<EI>(), 28, 100, {255, 1, 1, 1, 10, 1, 15, 8, 8, 1, 0, 0, 0, 4, 1, 9, 3},
         {15, 0, 5, 5, 20, 10, 20, 31}, Sparse({{0, 0}, {2, 0}, {5, 0}, {7, 1}, {8, 16}, {10, 8}, {12, 0}})},
    };
    for (const MapCase& c : cases) {
        hack::VeyraHack& hack = Select(c.make);
        SCOPED_TRACE(hack.GetHackName() + " type " + std::to_string(c.type) + " floor " + std::to_string(c.floor));
        // The dungeon is entered and ticked once without the hook, so that the values read next
        // are those of this type and floor and not left over from the previous case.
        game.EnterDungeon(c.type, c.floor);
        Tick();
        const Words wordsBefore = StateWords350();
        const std::vector<Words> section4Before = Section4();
        // Without rows the later comparison would be between two empty lists and would prove
        // nothing.
        ASSERT_FALSE(section4Before.empty());
        // The same type and floor are entered again, so the differences found below come from the
        // hook.
        RunAt(&hack::VeyraHack::Cds1Map, c.type, c.floor);
        for (const Words& row : Section3()) EXPECT_EQ(row, c.section3);
        // An empty expectation falls back to the words read before the hook, which makes it a
        // check that they were left alone.
        EXPECT_EQ(StateWords350(), c.words350.empty() ? wordsBefore : c.words350);
        EXPECT_EQ(Section4(), c.section4.empty() ? section4Before : Overlaid(section4Before, c.section4));
        // The MAIN test of variable 0xB006 on every floor.
        EXPECT_EQ(Mem().Bytes(Block() + 0x105AC, 1), Bytes{38});
        EXPECT_EQ(Mem().Bytes(Block() + 0x105B1, 1), Bytes{38});
    }
}

// Floors 70 and 72 stand on both sides of the special floor to show that the variant neither
// starts early nor lasts.
TEST_F(ExtremeFloorStart, ExtremeTakesTheSection9VariantOnFloor71Only) {
    Select<VeyraHackMonsterPlusExtreme>();
    for (const std::uint16_t floor : {70, 71, 72}) {
        SCOPED_TRACE(floor);
        RunAt(&hack::VeyraHack::Cds1Map, 15, floor);
        // The section address is taken from the snapshot after the hook's tick, and must be
        // non-zero before anything is read relative to it.
        const game::GameAddress section9 = game::TheGameSnapshot().dungeonSections[game::kMapVariantSection];
        ASSERT_FALSE(section9.IsZero());
        // Only the third of the four bytes, at section offset 24, depends on the floor: 35 on
        // floor 71 and 29 on its neighbours. The bytes around it are compared too, to show they
        // stay the same.
        EXPECT_EQ(Mem().Bytes(section9 + 22, 4), (Bytes{0x0A, 0x00, static_cast<std::uint8_t>(floor == 71 ? 35 : 29), 0x0B}));
    }
}

// --- Houses ---------------------------------------------------------------------

TEST_F(ExtremeFloorStart, HouseRowsAndTablesByFloorNumber) {
    // Tells which house table went into which house kind by giving each table its own monster and
    // message, then reading both back from the game's memory after the hook.
    struct Case {
        HackFactory make;
        std::uint8_t type;
        std::uint16_t floor;
        Words section7;
        // The tables written into house kinds 1, 2, 3, 4, 6, 7 and 8.
        std::vector<int> tables;
    };
    // The tables list runs parallel to the house kinds 1, 2, 3, 4, 6, 7 and 8. Extreme's order is
    // not ascending: kind 4 gets table 13, kind 6 gets 12, kind 7 gets 15 and kind 8 gets 14.
    // Extreme2 on floor 71 uses the same seven tables in plain order, so the two lists must not be
    // merged. Extreme2 also changes table set on floor 70 and again on floor 71.
    const Case cases[] = {
        {MakeFactory<VeyraHackMonsterPlusExtreme>(), 15, 19, {10, 0, 0, 0, 0, 0, 0, 0, 0}, {9, 10, 11, 13, 12, 15, 14}},
        {MakeFactory<VeyraHackMonsterPlusExtreme>(), 15, 20, {400, 2, 2, 2, 1, 0, 2, 1, 1}, {9, 10, 11, 13, 12, 15, 14}},
        {MakeFactory<VeyraHackMonsterPlusExtreme2>(), 15, 69, {80, 1, 1, 1, 1, 0, 1, 1, 1}, {16, 17, 18, 19, 20, 21, 22}},
        {MakeFactory<VeyraHackMonsterPlusExtreme2>(), 15, 70, {10, 0, 0, 0, 0, 0, 0, 0, 0}, {23, 24, 25, 26, 27, 28, 29}},
        {MakeFactory<VeyraHackMonsterPlusExtreme2>(), 15, 71, {10, 0, 0, 0, 0, 0, 0, 0, 0}, {9, 10, 11, 12, 13, 14, 15}},
        {MakeFactory<VeyraHackMonsterPlusExtremeInsane>(), 16, 10, {65, 1, 1, 1, 1, 0, 1, 1, 1}, {16, 17, 18, 19, 20, 21, 22}},
        {MakeFactory<VeyraHackMonsterPlusExtremeInsane>(), 16, 11, {55, 1, 1, 1, 1, 0, 1, 1, 1}, {23, 24, 25, 26, 27, 28, 29}},
        {MakeFactory<VeyraHackMonsterPlusExtremeInsane>(), 15, 7, {95, 1, 1, 1, 1, 0, 1, 1, 1}, {9, 10, 11, 12, 13, 14, 15}},
        {MakeFactory<VeyraHackMonsterPlusExtremeInsane>(), 28, 8, {80, 1, 1, 1, 1, 0, 1, 1, 1}, {30, 31, 32, 33, 34, 35, 36}},
        {MakeFactory<VeyraHackMonsterPlusExtremeInsane>(), 29, 99, {100, 1, 1, 1, 1, 0, 1, 1, 1}, {37, 38, 39, 40, 41, 42, 43}},
    };
    for (const Case& c : cases) {
        hack::VeyraHack& hack = Select(c.make);
        SCOPED_TRACE(hack.GetHackName() + " type " + std::to_string(c.type) + " floor " + std::to_string(c.floor));
        // Table t: one monster of kind t, and its message.
        for (int table = 9; table <= 43; ++table) {
            // The tables are filled before the hook runs, because it is the hook that copies them
            // into the houses.
            hack.housePop.Add(table, game::Monster(static_cast<std::uint16_t>(table), 1));
            hack.housePop.SetMessage(table, "T" + std::to_string(table));
        }
        // This tick comes before the snapshot's house list address is read for the type just
        // entered.
        game.EnterDungeon(c.type, c.floor);
        Tick();
        const game::DungeonData& data = game::DungeonDataOf(c.type);
        const game::GameAddress houses = game::TheGameSnapshot().dungeonSections[game::kHouseListSection];
        ASSERT_FALSE(data.houseLists[5].empty());
        const game::GameAddress kind5 = houses + data.houseLists[5].front().entryOffset;
        // Each house entry takes four bytes, so this saves the whole list of kind 5, the one kind
        // between 1 and 8 that no table is written to.
        const Bytes kind5Before = Mem().Bytes(kind5, 4 * data.houseLists[5].size());

        RunAt(&hack::VeyraHack::Cds1House, c.type, c.floor);
        for (const Words& row : Section7()) EXPECT_EQ(row, c.section7);
        const int kinds[] = {1, 2, 3, 4, 6, 7, 8};
        // The index i walks kinds and c.tables together; kind 5 is missing from the list, so index
        // 4 means kind 6.
        for (std::size_t i = 0; i < 7; ++i) {
            const int kind = kinds[i];
            SCOPED_TRACE(kind);
            // Checked before front() is called, which is undefined on an empty list.
            ASSERT_FALSE(data.houseLists[static_cast<std::size_t>(kind)].empty());
            const game::GameAddress first = houses + data.houseLists[static_cast<std::size_t>(kind)].front().entryOffset;
            // The byte at offset 2 of the kind's first entry must equal the table number, since
            // table t was given a monster of kind t.
            EXPECT_EQ(Mem().U8((first + 2).Value()), c.tables[i]);
            const hack::HouseMessageSlot* slot = hack::FindHouseMessageSlot(kind);
            std::string message = "T" + std::to_string(c.tables[i]);
            // The slot has a fixed width, so the expected text is padded with spaces up to it.
            // Comparing the full width also shows that no tail of the earlier message remains.
            message.resize(slot->width, ' ');
            const Bytes text = Mem().Bytes(Block() + slot->offset.Value(), slot->width);
            EXPECT_EQ(std::string(text.begin(), text.end()), message);
        }
        // Compares the saved bytes of the untouched kind with its memory after the hook.
        EXPECT_EQ(Mem().Bytes(kind5, kind5Before.size()), kind5Before);
    }
}

// --- Techniques, traps, the 0xB007 command -------------------------------------

TEST_F(ExtremeFloorStart, TheB007CommandBecomesASetToZeroInEveryClass) {
    // The three hacks must give the same result, so one expectation serves them all.
    const HackFactory makes[] = {MakeFactory<VeyraHackMonsterPlusExtreme>(), MakeFactory<VeyraHackMonsterPlusExtreme2>(),
                                 MakeFactory<VeyraHackMonsterPlusExtremeInsane>()};
    for (const HackFactory& make : makes) {
        Select(make);
        RunAt(&hack::VeyraHack::Cds1Veyra, 15, 5);
        // The whole list of block writes is compared: one write of nine bytes at 0xE6A0 and
        // nothing else. A further patch added to this hook would fail here.
        EXPECT_EQ(BlockWrites(), (std::vector<Write>{{0xE6A0, {0x1F, 0xB0, 0x07, 0x00, 0x00, 0x06, 0x06, 0x06, 0x06}}}));
    }
}

// The CAMP bytes of variables 0xF10A, 0xF10D, 0xF10B and 0xF112.
constexpr std::uint32_t kCampF10A = 0xB72FD;
constexpr std::uint32_t kCampF10D = 0xB8386;
constexpr std::uint32_t kCampF10B = 0xB7346;
constexpr std::uint32_t kCampF112 = 0xB7209;

// Extreme and Extreme2 share the expectation. The writes are compared in the order the hook makes
// them, which is not address order: 0xB7209 comes last although it is the lowest.
TEST_F(ExtremeFloorStart, TechniqueBodyH1RaisesFourCampValues) {
    for (const HackFactory& make :
         {MakeFactory<VeyraHackMonsterPlusExtreme>(), MakeFactory<VeyraHackMonsterPlusExtreme2>()}) {
        Select(make);
        RunAt(&hack::VeyraHack::Cds1Higi, 15, 5);
        EXPECT_EQ(BlockWrites(), (std::vector<Write>{{kCampF10A, {255}}, {kCampF10D, {255}}, {kCampF10B, {255}},
                                                     {kCampF112, {255}}}));
    }
}

// Checks the hook's writes from both ends of the log: the first patch at the front, the 32
// technique fields at the very end, and the three CAMP values directly before them. Patches in
// between are checked by the bytes they leave in memory.
TEST_F(ExtremeFloorStart, TechniqueBodyH2) {
    Select<VeyraHackMonsterPlusExtremeInsane>();
    // Technique id and the value its field 4 must take. The order is that of the writes, because
    // entry i is matched with the i-th write of the final group.
    const std::vector<std::pair<std::uint16_t, std::uint16_t>> fields{
        {261, 2}, {264, 1}, {265, 1}, {266, 1}, {267, 1}, {268, 1}, {269, 1}, {270, 1}, {274, 1},  {277, 2},
        {278, 3}, {285, 1}, {291, 8}, {292, 1}, {293, 3}, {296, 3}, {297, 5}, {306, 4}, {307, 5},  {310, 3},
        {313, 5}, {315, 1}, {323, 10}, {324, 10}, {325, 10}, {326, 10}, {327, 10}, {329, 10}, {330, 3},
        {331, 4}, {332, 5}, {333, 10}};
    // Ids within or next to the listed ranges that must keep their values, to catch a range that
    // runs too far.
    const std::uint16_t untouched[] = {262, 263, 271, 328};
    std::vector<std::uint16_t> untouchedBefore;
    // Read from the pristine source, so the reference cannot have been altered by a hook.
    for (const std::uint16_t id : untouched) untouchedBefore.push_back(game::HigiField4Of(id, game::DataSource::kPristine));

    RunAt(&hack::VeyraHack::Cds1Higi, 15, 5);
    const std::vector<Write> writes = BlockWrites();
    // With 32 fields this asks for at least 39 writes, which also keeps the index arithmetic below
    // within the list.
    ASSERT_GE(writes.size(), 7u + fields.size());
    // The MAIN and CAMP patches first, then the three CAMP values.
    EXPECT_EQ(writes[0], (Write{0xA7E0, {0x00}}));
    EXPECT_EQ(Mem().Bytes(Block() + 0xAEBC, 5), (Bytes{0x1F, 0xB0, 0x04, 0x00, 0x04}));
    EXPECT_EQ(Mem().Bytes(Block() + 0xB8DAE, 1), Bytes{1});
    EXPECT_EQ(Mem().Bytes(Block() + 0xB8DA8, 1), Bytes{0});
    // The pristine byte is checked next to the patched one to show a real change from 4 to 2.
    EXPECT_EQ(Pristine(0x6164, 1), Bytes{4});
    EXPECT_EQ(Mem().Bytes(Block() + 0x6164, 1), Bytes{2});
    const std::vector<Write> campValues{{kCampF10A, {255}}, {kCampF10D, {255}}, {kCampF10B, {255}}};
    // Index of the first technique write, counted back from the end. With exactly 39 writes it
    // would be 7, and the CAMP values would be at 4, 5 and 6.
    const std::size_t firstField = writes.size() - fields.size();
    EXPECT_EQ(std::vector<Write>(writes.begin() + static_cast<std::ptrdiff_t>(firstField) - 3,
                                 writes.begin() + static_cast<std::ptrdiff_t>(firstField)),
              campValues);
    // Unlike in Extreme and Extreme2, the byte for 0xF112 keeps its pristine value here.
    EXPECT_EQ(Mem().Bytes(Block() + kCampF112, 1), Pristine(kCampF112, 1));
    // The technique fields in the listed order; the others keep theirs.
    Tick([&] {
        // Each field is checked twice, as the value the game source reports and as the two bytes
        // written, low byte first: 10 is logged as 0A 00.
        for (std::size_t i = 0; i < fields.size(); ++i) {
            SCOPED_TRACE(fields[i].first);
            EXPECT_EQ(game::HigiField4Of(fields[i].first, game::DataSource::kGame), fields[i].second);
            EXPECT_EQ(writes[firstField + i].second, (Bytes{static_cast<std::uint8_t>(fields[i].second),
                                                            static_cast<std::uint8_t>(fields[i].second >> 8)}));
        }
        for (std::size_t i = 0; i < std::size(untouched); ++i) {
            EXPECT_EQ(game::HigiField4Of(untouched[i], game::DataSource::kGame), untouchedBefore[i]) << untouched[i];
        }
    });
}

// Turns a trap kind into the block offset of its pristine record. The result is dereferenced at
// once, so the kind must be one that has a record.
std::uint32_t TrapRecordOf(std::uint16_t kind) { return game::TrapData::Pristine(kind)->record.Value(); }

// Builds one expected write list per hack from shared pieces and compares it with the log in full,
// so values, order and the absence of further writes are all checked.
TEST_F(ExtremeFloorStart, TrapScriptBytesAndTrapFields) {
    // Ten single-byte patches that Extreme2 and ExtremeInsane make before the trap fields; Extreme
    // makes none of them.
    const std::vector<Write> scriptBytes{
        {0x8DC26, {120}}, {0x8CA63, {77}}, {0x8BD61, {0x22}}, {0x8BD74, {0xA4}}, {0x8BD77, {0x00}},
        {0x8BD78, {0x23}}, {0x8D6B2, {0x25}}, {0x8D6C5, {0xA7}}, {0x8D6C8, {0x00}}, {0x8D6C9, {0x32}}};
    std::vector<Write> fields;
    // The order of the kinds is the order of the writes and must follow the hook. Each write
    // covers the two bytes at record offset 10, low byte first, so 50 is {50, 0}. The loops build
    // 18 writes of 50, 3 of 75 and 6 of 100, together 27.
    for (const std::uint16_t kind : {6, 7, 39, 16, 34, 36, 25, 26, 27, 37, 21, 4, 8, 23, 10, 33, 35, 17}) {
        fields.push_back({TrapRecordOf(kind) + 10, {50, 0}});
    }
    for (const std::uint16_t kind : {30, 31, 38}) fields.push_back({TrapRecordOf(kind) + 10, {75, 0}});
    for (const std::uint16_t kind : {19, 29, 28, 5, 32, 18}) fields.push_back({TrapRecordOf(kind) + 10, {100, 0}});

    // Ten script bytes followed by the 27 fields, 37 writes in all.
    std::vector<Write> extreme2 = scriptBytes;
    extreme2.insert(extreme2.end(), fields.begin(), fields.end());
    std::vector<Write> insane = scriptBytes;
    // ExtremeInsane puts one more script byte between the two groups and four more patches after
    // the fields: 10 + 1 + 27 + 4 makes 42 writes.
    insane.push_back({0x8E1EC, {255}});
    insane.insert(insane.end(), fields.begin(), fields.end());
    insane.insert(insane.end(), {{0x130AF, {0}}, {0x130B7, {75}}, {0x130BD, {101}}, {0x130CC, {0x15}}});

    struct Case {
        HackFactory make;
        std::vector<Write> expected;
    };
    const Case cases[] = {
        {MakeFactory<VeyraHackMonsterPlusExtreme>(), fields},
        {MakeFactory<VeyraHackMonsterPlusExtreme2>(), extreme2},
        {MakeFactory<VeyraHackMonsterPlusExtremeInsane>(), insane},
    };
    for (const Case& c : cases) {
        hack::VeyraHack& hack = Select(c.make);
        SCOPED_TRACE(hack.GetHackName());
        RunAt(&hack::VeyraHack::Cds1Trap, 15, 5);
        EXPECT_EQ(BlockWrites(), c.expected);
    }
    // The values the TRAP bytes had.
    EXPECT_EQ(Pristine(0x8DC26, 1), Bytes{9});
    EXPECT_EQ(Pristine(0x8CA63, 1), Bytes{9});
    // The patches write these two bytes separately, turning B0 01 into 00 23.
    EXPECT_EQ(Pristine(0x8BD77, 2), (Bytes{0xB0, 0x01}));
    // Only ExtremeInsane changes this byte, from 20 to 255.
    EXPECT_EQ(Pristine(0x8E1EC, 1), Bytes{20});
}

}  // namespace
