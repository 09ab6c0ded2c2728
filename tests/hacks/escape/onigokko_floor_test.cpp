// Onigokko's floor-start tables byte for byte in the simulated game, through the driver: the count pairs and the
// section rows by floor number and dungeon type, the item weights and cleared state bytes, the monster settings,
// the technique values and script patches, and the pop tables as written into the block.

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/data/dungeon_block_format.h"
#include "game/data/dungeon_data.h"
#include "game/data/higi.h"
#include "game/patches/bracelet_patches.h"
#include "game/patches/item_module_patches.h"
#include "game/patches/main_module_patches.h"
#include "game/records/fixed_records.h"
#include "hacks/escape/onigokko_fixture.h"
#include "hacks/monster/written_pop_rows.h"
#include "support/dungeon_block_builder.h"
#include "support/section_rows.h"

namespace {

using Words = std::vector<std::uint16_t>;
using State = game::DungeonStateRecord;

// The helpers read simulated memory after a floor start, so the tests compare what the game itself
// would find there. The row length is the caller's to give, because it differs by section: 17
// words for sections 3 and 4, 13 for section 5 and 15 for the item weights.
class OnigokkoFloorTest : public sim::OnigokkoTest {
protected:
    std::vector<Words> Rows(game::DungeonSection section, int countIndex, int words) {
        return sim::SectionRows(Mem(), section, countIndex, words);
    }
    std::uint8_t StateByte(std::uint16_t offset) { return Mem().U8(DungeonStateAt(offset)); }
};

// --- Count pairs and section rows.

TEST_F(OnigokkoFloorTest, CountPairsAreTheFloorsOwnWithThePairOfBytes4And5At25And0) {
    StartIn(15, 10);
    std::array<std::uint8_t, game::kFloorRecordCountPairsSize> pristine{};
    Run([&] { pristine = game::FloorCountPairs::Read(15, 10); });
    // The record holds one byte per count and the block one word, so the bytes are widened before
    // the comparison. Replacing entries 4 and 5 alone means that a change to one of the other
    // counts fails the test.
    Words want(pristine.begin(), pristine.end());
    want[4] = 25;
    want[5] = 0;
    EXPECT_EQ(CountWords(), want);
}

// No pristine record of the floor: no pairs are read or written; the section rows still are.
TEST_F(OnigokkoFloorTest, WithoutAFloorRecordThePairsStayAndTheRestRuns) {
    StartIn(15, 150);
    EXPECT_EQ(CountWords(), kMarkers);
    for (const Words& row : Rows(game::kSection4, 2, 17)) {
        EXPECT_EQ(row, (Words{15, 3, 0, 4, 4, 0, 2, 2, 0, 4, 2, 16, 0, 0, 2, 2, 0}));
    }
    // The byte starts at 7 so that the 0 expected below can only come from a write. Had it been 0
    // already, the check would pass even with the monster settings skipped.
    StartIn(kBlocklessType, 10, [&] { Mem().SetU8(DungeonStateAt(State::kFloorByte444.Offset()), 7); });
    EXPECT_EQ(CountWords(), kMarkers);
    EXPECT_EQ(StateByte(State::kFloorByte444.Offset()), 0) << "the monster settings ran";
    const std::vector<Words> rows = Rows(game::kSection4, 2, 17);
    // With no rows the loop below would pass without comparing anything.
    ASSERT_FALSE(rows.empty());
    for (const Words& row : rows) EXPECT_EQ(row, (Words{15, 3, 0, 4, 4, 0, 2, 2, 0, 4, 2, 16, 0, 0, 2, 2, 0}));
}

TEST_F(OnigokkoFloorTest, Section3ColumnsSixNineAndFifteenOpenFromFloor71) {
    // Counted from 0, the two rows differ at columns 6, 9 and 15: 0, 0 and 0 in the upper one, 10,
    // 3 and 4 in the deep one.
    const Words upper{200, 0, 0, 0, 10, 10, 0, 0, 0, 0, 0, 0, 0, 0, 10, 0, 0};
    const Words deep{200, 0, 0, 0, 10, 10, 10, 0, 0, 3, 0, 0, 0, 0, 10, 4, 0};
    // Floors 70 and 71 stand on either side of the switch. Floor number 0 takes the deep row too,
    // so a plain "71 or more" test on the number would not give the same result.
    for (const auto& [floor, want] : std::vector<std::pair<std::uint16_t, Words>>{
             {1, upper}, {70, upper}, {71, deep}, {99, deep}, {0, deep}}) {
        SCOPED_TRACE("floor number " + std::to_string(floor));
        StartIn(15, floor);
        const std::vector<Words> rows = Rows(game::kSection3, 3, 17);
        ASSERT_FALSE(rows.empty());
        for (const Words& row : rows) EXPECT_EQ(row, want);
    }
}

TEST_F(OnigokkoFloorTest, ItemWeightsSection5AndTheThirtyStateBytes) {
    // Two bytes more than the floor start clears are filled with 0xA5. Bytes 398 to 427 must then
    // read 0 while 428 and 429 keep the filler, which catches a clear that stops early as well as
    // one that runs on.
    StartIn(15, 20, [&] {
        for (std::uint16_t k = 0; k < 32; ++k) Mem().SetU8(DungeonStateAt(398 + k), 0xA5);
    });
    for (const Words& row : Rows(game::kItemWeightSection, 0, 15)) {
        EXPECT_EQ(row, (Words{0, 0, 0, 0, 0, 5, 25, 20, 0, 20, 5, 0, 0, 0, 0}));
    }
    for (const Words& row : Rows(game::kSection5, 4, 13)) {
        EXPECT_EQ(row, (Words{50, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    }
    EXPECT_EQ(Mem().Bytes(DungeonStateAt(398), 32), (Bytes{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                                           0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xA5, 0xA5}));
}

// --- Monster settings, techniques and patches.

TEST_F(OnigokkoFloorTest, MonsterSettingsByFloorNumber) {
    struct Case {
        std::uint16_t floor;
        std::uint8_t byte430;
        std::uint8_t ff79;
    };
    // The cases sit on both sides of each step. The state byte goes from 1 to 2 at floor 71 and to
    // 3 at floor 90, while the patch value steps at 61, 71, 81, 91, 94 and 98. The two scales are
    // separate: floor 90 already has state byte 3 but still patch value 8, and 9 follows at 91.
    const Case cases[] = {
        {1, 1, 5},   {60, 1, 5},  {61, 1, 6},  {70, 1, 6},   {71, 2, 7},   {80, 2, 7},  {81, 2, 8},  {89, 2, 8},
        {90, 3, 8},  {91, 3, 9},  {93, 3, 9},  {94, 3, 10},  {97, 3, 10},  {98, 3, 15}, {150, 3, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("floor number " + std::to_string(c.floor));
        StartIn(15, c.floor, [&] { Mem().SetU8(DungeonStateAt(State::kFloorByte444.Offset()), 7); });
        EXPECT_EQ(StateByte(State::kFloorByte430.Offset()), c.byte430);
        EXPECT_EQ(StateByte(State::kFloorByte444.Offset()), 0);
        // The expected bytes come from the patch functions themselves, so what is pinned here is
        // which patches are made and with which value for the floor.
        ExpectWritten([&] {
            game::PatchMain10009(true);
            game::PatchMainFF79(c.ff79);
        });
    }
}

TEST_F(OnigokkoFloorTest, FloorStartPatchesAndTechniqueValues) {
    StartIn(15, 10);
    ExpectWritten([] {
        game::PatchBraceletSites(95, 1);
        game::PatchMainA7E0();
        game::PatchMainAEBC(4);
        game::PatchCampB8DA8(1, 0);
        game::PatchMain130AF(0, 75, 101);
    });
    // The byte is masked because other bits share it; bit 0x10 of the same byte, for one, is
    // switched by carrying charm 615.
    EXPECT_EQ(Mem().U8(game.ObjTable() + 0x401A4) & 0x40, 0x40);
    struct Value {
        std::uint16_t id;
        std::uint16_t value;
    };
    const Value values[] = {{277, 2}, {292, 1}, {274, 2}, {283, 1}, {306, 4}, {309, 1}, {295, 5}, {307, 4}, {317, 1},
                            {322, 3}, {329, 10}, {319, 3}, {331, 3}, {310, 5}, {278, 3}, {279, 4}, {285, 3}};
    for (const Value& v : values) {
        std::uint16_t held = 0;
        // The value is read from the game's copy, not the pristine one. No expected value is 0, so
        // the initial 0 in held cannot pass for a result.
        Run([&] { held = game::HigiField4Of(v.id, game::DataSource::kGame); });
        EXPECT_EQ(held, v.value) << v.id;
    }
}

// --- Pop tables, in a block of the test's own with room for every row.

constexpr std::size_t kMonsterRows = 30;
constexpr std::size_t kTrapRows = 20;
constexpr int kListRows = 60;
// Pads the item lists up to kListRows; none of the kinds checked below has this number.
constexpr std::uint16_t kFillerKind = 1000;
constexpr int kPopTypeWithoutList = 13;

sim::DungeonBlockSpec OnigokkoPopBlock() {
    // Each table gets one row that applies from floor 1, and the rest are copies of a row starting
    // at floor 150, beyond the floors these tests start. They give the hack rows to write into
    // without adding anything to the weights read back.
    sim::DungeonBlockSpec spec = sim::DeepDungeonSpec(15);
    spec.monsters = {{1, 99, 5, 123, 1}};
    spec.monsters.resize(kMonsterRows, {150, 1, 1, 1, 1});
    spec.traps = {{1, 99, 5, 30}};
    spec.traps.resize(kTrapRows, {150, 1, 1, 1});
    sim::AddPaddedItemLists(spec, {{6, {{10, 175}}}, {16, {{10, 175}}}}, kListRows, kListRows, kFillerKind);
    return spec;
}

class OnigokkoPopTest : public sim::WrittenPopRows<sim::OnigokkoTest, kMonsterRows, kTrapRows> {
protected:
    OnigokkoPopTest() { PlayOn(OnigokkoPopBlock()); }
};

TEST_F(OnigokkoPopTest, TwoGuardsTheSecondFromFloor75) {
    using sim::PopWeights;
    using sim::TypeKey;
    // Maps are compared whole, so the block's own kind 123, which has weight 5 from floor 1, must
    // be gone as well. Kind 170 stays at 90 throughout, and kind 169 is absent at 74 and enters at
    // 75 with 10.
    const std::map<std::uint16_t, PopWeights> cases = {
        {1, {{TypeKey(170), 90}}},
        {74, {{TypeKey(170), 90}}},
        {75, {{TypeKey(170), 90}, {TypeKey(169), 10}}},
        {90, {{TypeKey(170), 90}, {TypeKey(169), 15}}},
        {95, {{TypeKey(170), 90}, {TypeKey(169), 30}}},
        {98, {{TypeKey(170), 90}, {TypeKey(169), 50}}},
        {99, {{TypeKey(170), 90}, {TypeKey(169), 90}}},
    };
    for (const auto& [floor, want] : cases) {
        SCOPED_TRACE("floor number " + std::to_string(floor));
        StartOn(floor);
        EXPECT_EQ(MonstersOn(floor), want);
    }
}

TEST_F(OnigokkoPopTest, SevenTrapRowsTrap20DenserFromFloor71) {
    // Five traps weigh the same on all four floors tested; with20 adds the one whose weight
    // depends on the floor. The block's own trap 30 is not in the expected map, so a leftover row
    // of it fails the test.
    const sim::PopWeights common{{{4, 0}, 10}, {{10, 0}, 10}, {{8, 0}, 10}, {{11, 0}, 10}, {{21, 0}, 1}};
    auto with20 = [&](std::uint32_t pop) {
        sim::PopWeights weights = common;
        weights[{20, 0}] = pop;
        return weights;
    };
    for (const auto& [floor, want] :
         std::vector<std::pair<std::uint16_t, sim::PopWeights>>{{1, with20(1)}, {70, with20(1)}, {71, with20(10)},
                                                                {99, with20(10)}}) {
        SCOPED_TRACE("floor number " + std::to_string(floor));
        StartOn(floor);
        EXPECT_EQ(TrapsOn(floor), want);
    }
}

TEST_F(OnigokkoPopTest, FixedFloorAndShopLists) {
    StartOn(12);
    using PerList = std::map<int, std::uint32_t>;
    // Each kind maps list numbers to weights. The block puts kind 175 into lists 6 and 16 with
    // weight 10 each; list 6 is replaced, for instance by kind 186 at 20, so only the entry for
    // list 16 is left.
    const std::vector<std::pair<std::uint16_t, PerList>> cases = {
        // The dungeon's own rows are gone where the hack has a table; its other shop lists stay.
        {175, {{16, 10}}},
        {148, {{5, 20}, {15, 20}}},
        {186, {{6, 20}, {15, 20}}},
        {192, {{7, 30}, {15, 30}}},
        {356, {{9, 50}, {15, 50}}},
        {389, {{10, 60}, {15, 60}}},
        {8, {{15, 5}}},
        {277, {{15, 15}}},
        {331, {{15, 15}}},
        {310, {{15, 5}}},
        {285, {{15, 5}}},
        {383, {{15, 5}}},
        {615, {{15, 1}}},
        {215, {{15, 1}}},
    };
    for (const auto& [kind, weights] : cases) {
        EXPECT_EQ(ItemWeights(kind, kPopTypeWithoutList), weights) << "kind " << kind;
    }
}

}  // namespace
