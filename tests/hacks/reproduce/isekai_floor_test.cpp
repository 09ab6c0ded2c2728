// Isekai's floor starts through the driver against the simulated game: the
// dungeon state words and section rows by floor number, the item rules of
// the data block, the trap value, the drops and the staff family's staffs,
// and the monster, trap and item tables as the block holds them after the
// write-out (a block of the test's own with room for every row, so that
// nothing is drawn).

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/data/dungeon_block_format.h"
#include "game/data/trap_data.h"
#include "game/memory/game_address.h"
#include "game/records/item_definition.h"
#include "game/records/item_tables.h"
#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "game/snapshot/game_snapshot.h"
#include "hacks/monster/written_pop_rows.h"
#include "isekai_fixture.h"
#include "support/section_rows.h"
#include "support/status_in_game.h"
#include "support/synthetic_resource.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using Words = std::vector<std::uint16_t>;

// The block gets 30 monster rows and 20 trap rows, far more than the three of each that the spec
// fills, so the write-out finds room for its own rows beside the dungeon's.
constexpr std::size_t kMonsterRows = 30;
constexpr std::size_t kTrapRows = 20;
// Filler rows cover floor 150 alone (first floor 150, one floor), beyond the floors started here,
// so they add no weight to an expected table.
constexpr std::uint8_t kUnlistedFloor = 150;
constexpr int kListRows = 24;
constexpr std::uint16_t kFillerKind = 1000;
// kIsekaiOwnItems has no entry for pop type 13; the item table test hands this number to
// ItemWeights.
constexpr int kPopTypeWithoutList = 13;
// Written over state words before a floor start; a word that still reads 0x7777 afterwards was not
// written by it.
constexpr std::uint16_t kMarker = 0x7777;

// The block's own item lists by pop type: {weight, kind}.
const std::map<int, std::vector<sim::PopEntrySpec>> kIsekaiOwnItems = {
    {0, {{10, 1}, {10, 43}}},
    {1, {{10, 50}, {10, 79}}},
    {2, {{10, 103}, {10, 99}, {10, 105}, {10, 107}, {30, 100}, {10, 101}}},
    {3, {{10, 129}, {10, 132}, {10, 134}}},
    {4, {{10, 142}, {10, 145}, {10, 80}}},
    {6, {{20, 178}, {10, 164}, {10, 170}}},
    {7, {{10, 208}, {10, 204}, {10, 191}, {10, 225}, {10, 199}}},
    {9, {{10, 364}, {10, 351}}},
    {10, {{10, 389}, {10, 388}, {10, 401}, {10, 391}}},
    {15, {{10, 1}, {20, 364}, {10, 389}, {10, 388}, {10, 401}}},
    {22, {{10, 389}, {10, 401}}},
    {25, {{20, 364}}},
};

// The dungeon data that the table tests compare against. The rows overlap on purpose: the second
// monster row starts at 30 and runs 20 floors, so it covers 30 to 49, and the third covers 89 to
// 91. Both therefore surround floors where the hack puts its own monsters.
sim::DungeonBlockSpec IsekaiFloorBlock() {
    sim::DungeonBlockSpec spec = sim::DeepDungeonSpec(16);
    // {first floor, floors, weight, family, level}: rows of 1-99 run to 9999.
    spec.monsters = {{1, 99, 5, 100, 1}, {30, 20, 7, 88, 1}, {89, 3, 4, 76, 2}};
    // resize keeps the three rows above in front and appends copies of the filler row until the
    // table has exactly kMonsterRows rows, the count the fixture's template argument expects.
    spec.monsters.resize(kMonsterRows, {kUnlistedFloor, 1, 1, 1, 1});
    spec.traps = {{1, 99, 5, 17}, {1, 99, 6, 28}, {1, 99, 4, 4}};
    spec.traps.resize(kTrapRows, {kUnlistedFloor, 1, 1, 1});
    // Each own list is padded with a kind that the item cases do not look up, so the padding
    // cannot change an expected weight.
    sim::AddPaddedItemLists(spec, kIsekaiOwnItems, kListRows, kListRows, kFillerKind);
    return spec;
}

// Drives floor starts on a block of the test's own and reads the results back from the simulated
// game's memory. A test calls PlayOwn once, then StartFloor for each floor, and the readers below
// look at whatever that last floor start left.
class IsekaiFloor : public sim::WrittenPopRows<sim::IsekaiTest, kMonsterRows, kTrapRows> {
protected:
    Isekai& PlayOwn(std::uint16_t floor = 5) { return SelectIn<Isekai>(IsekaiFloorBlock(), floor); }

    // Reads count 16-bit words upwards from a byte offset into the dungeon state, so word k lies
    // at offset + 2 * k.
    Words StateWords(std::uint16_t offset, std::uint16_t count) {
        Words words;
        for (std::uint16_t k = 0; k < count; ++k) words.push_back(Mem().U16(DungeonStateAt(offset + 2 * k)));
        return words;
    }
    // Marks the eight words at +350 to +364. Call it after entering the floor and before
    // StartFloor, or the marks do not tell what the floor start wrote.
    void MarkStateWords350() {
        for (std::uint16_t k = 0; k < 8; ++k) Mem().SetU16(DungeonStateAt(350 + 2 * k), kMarker);
    }
    Bytes BlockBytes(std::uint32_t offset, std::uint32_t count) { return Mem().Bytes(Block() + offset, count); }
    // Four bytes, 22 into the map variant section; the third of them is the variant that the map
    // cases name.
    Bytes Section9Entry() {
        return Mem().Bytes(game::TheGameSnapshot().dungeonSections[game::kMapVariantSection] + 22, 4);
    }
    // Takes the drop from the status record as the game holds it, and returns {item, rate}. {0, 0}
    // is the pair expected of a monster whose drop was removed.
    std::pair<std::uint16_t, std::uint8_t> DropInGame(int type) {
        const game::MonsterStatusBuffer record = sim::StatusRecordInGame(game, game::Monster(type));
        const game::ConstMonsterStatusView view(record);
        return {view[game::MonsterStatusRecord::kDropItem], view[game::MonsterStatusRecord::kDropRate]};
    }
    // The lookup has to happen inside Run, so the result is carried out through the captured
    // variable.
    int TrapValue(std::uint16_t kind) {
        int value = 0;
        Run([&] { value = game::TrapDataValueAt(kind, game::DataOffset{10}, 2); });
        return value;
    }
    // The offset counts from the start of the kind's own entry. The entry lookup is dereferenced
    // without a check, so pass only kinds that have one.
    Bytes ItemDataBytes(int kind, std::uint32_t offset, std::uint32_t count) {
        return BlockBytes(game::ItemDataEntryOf(kind)->Value() + offset, count);
    }
    // Circuit rows are stored by kind from kFirstKind on, so the row is found by arithmetic; a
    // kind below kFirstKind would point in front of the table.
    std::uint16_t CircuitPrice(std::uint16_t kind) {
        return Mem().U16(Block() + game::CircuitRows::kStart.Value() +
                         game::CircuitRows::kRowSize * (kind - game::CircuitRows::kFirstKind) +
                         game::CircuitRows::kPrice);
    }
};

// A section row of 17 words with 32 at one index and 0 elsewhere: Only(1) is {0, 32, 0, ...}.
Words Only(std::uint16_t index) {
    Words row(17, 0);
    row[index] = 32;
    return row;
}
// The rows expected on floors without a rule of their own, such as 7, 25 and 31. The special
// floors are written as differences from these.
const Words kSection4{6, 3, 1, 4, 4, 1, 2, 2, 6, 4, 2, 16, 3, 0, 2, 2, 0};
const Words kSection3{200, 0, 4, 4, 10, 10, 10, 10, 3, 0, 0, 0, 0, 0, 10, 4, 4};
// Works on a copy, so kSection4 stays the common base: Section4With(0, 9) changes the leading 6 to
// 9 and keeps the other 16 words.
Words Section4With(std::size_t word, std::uint16_t value) {
    Words row = kSection4;
    row[word] = value;
    return row;
}

// ---- Cds1Map: the state words, sections 4 and 3 and the section-9 variant.

TEST_F(IsekaiFloor, MapRowsByFloorNumber) {
    struct Case {
        std::uint16_t floor;
        bool countPairCleared;  // +362 and +364 become 0
        // Goes by depth in the cases below: 250 up to floor 30, 350 from 31 to 60 and 500 from 61.
        std::uint16_t word428;
        Words section4;
        Words section3;
        std::uint8_t variant;
    };
    // Floors next to a change are paired to pin the boundary: 20 and 21, 24 and 25, 30 and 31, 60
    // and 61. Floors 21 and 24 are the two with variant 35, and there word 7 of section 4 is 32 as
    // well.
    const Case cases[] = {
        {5, true, 250, kSection4, kSection3, 29},
        {6, false, 250, Section4With(0, 9), Only(0), 29},
        {7, false, 250, kSection4, kSection3, 29},
        {10, false, 250, Section4With(5, 22), Only(0), 29},
        {20, false, 250, kSection4, Only(1), 29},
        {21, false, 250, Section4With(7, 32), Only(0), 35},
        {24, false, 250, Section4With(7, 32), Only(0), 35},
        {25, false, 250, kSection4, kSection3, 29},
        {28, false, 250, Section4With(0, 16), Only(0), 29},
        {30, false, 250, Section4With(5, 22), Only(0), 29},
        {31, false, 350, kSection4, kSection3, 29},
        {53, false, 350, kSection4, Only(16), 29},
        {55, false, 350, kSection4, Only(16), 29},
        {60, false, 350, Section4With(0, 30), Only(0), 29},
        {61, false, 500, kSection4, kSection3, 29},
        {70, false, 500, kSection4, Only(1), 29},
    };
    // Selected once for all cases, so a row left over from the previous floor would show as a
    // mismatch on the next.
    PlayOwn();
    for (const Case& c : cases) {
        SCOPED_TRACE("floor " + std::to_string(c.floor));
        Dungeon().Enter(c.floor);
        MarkStateWords350();
        StartFloor(c.floor);
        Words words350(8, kMarker);
        // Index 6 is the word at 350 + 2 * 6 = 362 and index 7 the one at 364. The other six must
        // keep the marker on floor 5 too.
        if (c.countPairCleared) words350[6] = words350[7] = 0;
        EXPECT_EQ(StateWords(350, 8), words350);
        EXPECT_EQ(StateWords(428, 1), Words{c.word428});
        for (const Words& row : sim::SectionRows(Mem(), game::kSection4, 2, 17)) EXPECT_EQ(row, c.section4);
        for (const Words& row : sim::SectionRows(Mem(), game::kSection3, 3, 17)) EXPECT_EQ(row, c.section3);
        // The bytes around the variant are compared as well, so a write that spills over its
        // neighbours fails here.
        EXPECT_EQ(Section9Entry(), (Bytes{0x0A, 0x00, c.variant, 0x0B}));
    }
}

// ---- Cds1House.

TEST_F(IsekaiFloor, HouseRowsByFloorNumber) {
    // The row of the special floors 20, 44, 70 and 81: the first word stays 48 and the eight after
    // it are 0.
    const Words hall{48, 0, 0, 0, 0, 0, 0, 0, 0};
    // On the other floors the first word falls with depth, 48 up to floor 30, 30 from 31 to 69 and
    // 20 on 71, while the eight words after it stay the same.
    const std::vector<std::pair<std::uint16_t, Words>> cases = {
        {1, {48, 1, 1, 1, 1, 0, 1, 1, 1}},  {30, {48, 1, 1, 1, 1, 0, 1, 1, 1}}, {31, {30, 1, 1, 1, 1, 0, 1, 1, 1}},
        {69, {30, 1, 1, 1, 1, 0, 1, 1, 1}}, {71, {20, 1, 1, 1, 1, 0, 1, 1, 1}}, {20, hall},
        {44, hall},                         {70, hall},                         {81, hall},
    };
    PlayOwn();
    for (const auto& [floor, row] : cases) {
        SCOPED_TRACE("floor " + std::to_string(floor));
        StartFloor(floor);
        for (const Words& held : sim::SectionRows(Mem(), game::kSection7, 6, 9)) EXPECT_EQ(held, row);
    }
}

// ---- Cds1Item, Cds1Trap, Cds1MonsterStatus and Cds1MonsterAttack.

TEST_F(IsekaiFloor, ItemWeightsAndSection5Rows) {
    PlayOwn();
    // Taken before the first floor start, because the expected rows are built from what the
    // section held until then.
    const auto section5 = sim::SectionRows(Mem(), game::kSection5, 4, 13);
    // The gitan weight is word 12 of the row and the one word that changes with the floor: 0 on 10
    // and 70, 35 on 6 and 71.
    const std::vector<std::pair<std::uint16_t, std::uint16_t>> gitanWeights = {{6, 35}, {70, 0}, {71, 35}, {10, 0}};
    for (const auto& [floor, gitan] : gitanWeights) {
        SCOPED_TRACE("floor " + std::to_string(floor));
        StartFloor(floor);
        const Words weights{0, 0, 5, 0, 3, 15, 30, 10, 0, 50, 15, 0, gitan, 0, 0};
        for (const Words& row : sim::SectionRows(Mem(), game::kItemWeightSection, 0, 15)) EXPECT_EQ(row, weights);
        const auto rows = sim::SectionRows(Mem(), game::kSection5, 4, 13);
        // The loop indexes both lists with the same i, so a different row count has to stop the
        // test first.
        ASSERT_EQ(rows.size(), section5.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            Words expected = section5[i];
            // Words 1 to 8 are cleared; word 0 and words 9 to 12 must come through the floor start
            // as they were.
            for (std::size_t k = 1; k <= 8; ++k) expected[k] = 0;
            EXPECT_EQ(rows[i], expected) << "row " << i;
        }
    }
}

TEST_F(IsekaiFloor, DataBlockPatchesAtFloorStart) {
    PlayOwn();
    // Kind 606 sits directly before the circuits whose price is cleared, so its price, saved here,
    // shows that the clearing starts at 607 and not one row early.
    const std::uint16_t separatorPrice = CircuitPrice(606);
    // Arrow 132 is left out of the patch that its neighbours 129, 130, 131 and 134 receive; its
    // bytes are saved to prove that.
    const Bytes arrow132 = ItemDataBytes(132, 22, 3);
    // Both values must differ from the patched ones beforehand, otherwise the checks after the
    // floor start would pass without any patch.
    ASSERT_NE(TrapValue(32), 70);
    ASSERT_NE(DropInGame(206), (std::pair<std::uint16_t, std::uint8_t>{155, 50}));
    StartFloor(8);

    EXPECT_EQ(TrapValue(32), 70);
    for (std::uint16_t kind = 607; kind <= 630; ++kind) EXPECT_EQ(CircuitPrice(kind), 0) << kind;
    EXPECT_EQ(CircuitPrice(606), separatorPrice);
    const std::string_view refusal = "装着できない！";
    EXPECT_EQ(BlockBytes(0x85F32, static_cast<std::uint32_t>(refusal.size())), Bytes(refusal.begin(), refusal.end()));
    for (const int kind : {129, 130, 131, 134}) EXPECT_EQ(ItemDataBytes(kind, 22, 3), (Bytes{0xEE, 0x0F, 0x00})) << kind;
    EXPECT_EQ(ItemDataBytes(132, 22, 3), arrow132);
    // The staff family: level 1 keeps its kind, level 2 380, the rest 381 (big-endian).
    EXPECT_EQ(BlockBytes(0x27525, 2), Pristine(0x27525, 2));
    // The high byte comes first: 0x01, 0x7C is 256 + 124 = 380, and 0x7D in the next check makes
    // 381.
    EXPECT_EQ(BlockBytes(0x27540, 2), (Bytes{0x01, 0x7C}));
    EXPECT_EQ(BlockBytes(0x27551, 2), (Bytes{0x01, 0x7D}));
    for (const int type : {181, 182, 183, 286, 287, 288}) {
        EXPECT_EQ(DropInGame(type), (std::pair<std::uint16_t, std::uint8_t>{0, 0})) << type;
    }
    EXPECT_EQ(DropInGame(206), (std::pair<std::uint16_t, std::uint8_t>{155, 50}));
}

// ---- The tables.

// Floors 36-38 hold the ten monsters of the table and floor 90 キグニ族
// alone; the dungeon's rows stay on the floors around them.
TEST_F(IsekaiFloor, MonsterTable) {
    using sim::TypeKey;
    // Nine monsters at 10 and TypeKey(263) at 5, a total weight of 95. Families 100 and 88 are
    // missing although their rows cover these floors, so the hack's monsters replace the dungeon's
    // and do not join them.
    const sim::PopWeights own36To38{{TypeKey(185), 10}, {TypeKey(188), 10}, {TypeKey(199), 10}, {TypeKey(215), 10},
                                    {TypeKey(256), 10}, {TypeKey(260), 10}, {TypeKey(263), 5},  {TypeKey(287), 10},
                                    {TypeKey(290), 10}, {TypeKey(316), 10}};
    // Each special range is checked with the floors on both sides: 35 and 39 around 36 to 38, 89
    // and 91 around 90. The neighbours must show the block's own weights, 5 with 7 or 5 with 4.
    const std::vector<std::pair<std::uint16_t, sim::PopWeights>> cases = {
        {35, {{{100, 1}, 5}, {{88, 1}, 7}}},
        {36, own36To38},
        {38, own36To38},
        {39, {{{100, 1}, 5}, {{88, 1}, 7}}},
        {89, {{{100, 1}, 5}, {{76, 2}, 4}}},
        {90, {{TypeKey(218), 10}}},
        {91, {{{100, 1}, 5}, {{76, 2}, 4}}},
    };
    PlayOwn();
    for (const auto& [floor, weights] : cases) {
        SCOPED_TRACE("floor " + std::to_string(floor));
        StartFloor(floor);
        // Whole maps are compared, so a monster too many fails just as a missing one does.
        EXPECT_EQ(MonstersOn(floor), weights);
    }
}

// 落し穴 at 100 on floors 47-49 and 3 elsewhere, 転び石 never; the other
// kinds keep the dungeon's rows.
TEST_F(IsekaiFloor, TrapTable) {
    // The block gives kind 28 a weight of 6, so a 3 shows that its row was replaced and not added
    // to. Kind 17, weight 5 in the block, has to be absent, and kind 4 keeps its 4.
    const std::vector<std::pair<std::uint16_t, sim::PopWeights>> cases = {
        {1, {{{28, 0}, 3}, {{4, 0}, 4}}},   {46, {{{28, 0}, 3}, {{4, 0}, 4}}},
        {47, {{{28, 0}, 100}, {{4, 0}, 4}}}, {49, {{{28, 0}, 100}, {{4, 0}, 4}}},
        {50, {{{28, 0}, 3}, {{4, 0}, 4}}},  {99, {{{28, 0}, 3}, {{4, 0}, 4}}},
    };
    PlayOwn();
    for (const auto& [floor, weights] : cases) {
        SCOPED_TRACE("floor " + std::to_string(floor));
        StartFloor(floor);
        EXPECT_EQ(TrapsOn(floor), weights);
    }
}

// Each kind's weight in the written lists, by pop type.
TEST_F(IsekaiFloor, ItemTables) {
    using PerList = std::map<int, std::uint32_t>;
    // Each case maps pop type to weight, and an empty map means that the kind is in no list. Kind
    // 364 starts at 10, 20 and 20 in lists 9, 15 and 25 and ends at 5, 10 and 10. Kind 112 is in
    // none of the block's own lists and is added to 2, 15 and 21. Kinds such as 101 and 170 keep
    // their weight of 10.
    const std::vector<std::pair<std::uint16_t, PerList>> cases = {
        // Weapons and shields leave every list.
        {1, {}}, {43, {}}, {50, {}}, {79, {}},
        // Bracelets.
        {103, {}}, {99, {}}, {105, {}}, {107, {{2, 80}}}, {100, {{2, 10}}}, {101, {{2, 10}}},
        {112, {{2, 20}, {15, 20}, {21, 20}}}, {114, {{2, 20}, {15, 20}, {21, 20}}},
        // Arrows and stones.
        {129, {}}, {132, {}}, {134, {{3, 10}}}, {142, {}}, {145, {}}, {80, {{4, 10}}},
        // Grass.
        {178, {{6, 10}}}, {164, {{6, 100}}}, {170, {{6, 10}}}, {162, {{6, 6}, {15, 6}, {20, 6}}},
        // Scrolls.
        {208, {}}, {218, {{7, 10}}}, {204, {}}, {291, {{7, 10}}}, {191, {}}, {225, {}}, {199, {{7, 10}}},
        // Staffs.
        {364, {{9, 5}, {15, 10}, {25, 10}}}, {351, {{9, 10}}},
        {374, {{9, 15}, {15, 15}, {25, 15}}}, {382, {{9, 20}, {15, 20}, {25, 20}}},
        {380, {{9, 30}, {15, 30}, {25, 30}}}, {381, {{9, 30}, {15, 30}, {25, 30}}},
        // Pots.
        {389, {{10, 60}, {15, 50}, {22, 50}}}, {388, {{10, 13}, {15, 10}}}, {401, {{10, 5}, {15, 10}, {22, 10}}},
        {391, {{10, 10}}}, {405, {{10, 6}, {15, 6}, {22, 6}}}, {404, {{10, 8}, {15, 8}, {22, 8}}},
        {390, {{10, 5}}},
    };
    PlayOwn();
    StartFloor(12);
    // The comparison covers all lists of a kind at once, so an entry left behind in a shared list
    // such as 15 is noticed too.
    for (const auto& [kind, weights] : cases) EXPECT_EQ(ItemWeights(kind, kPopTypeWithoutList), weights) << kind;
    // Weapons and shields are written as empty lists.
    EXPECT_TRUE(sim::ItemListRows(Mem(), 0).empty());
    // Pop type 1 held kinds 50 and 79 in the block; the list must have no rows left, padding
    // included.
    EXPECT_TRUE(sim::ItemListRows(Mem(), 1).empty());
}

}  // namespace
