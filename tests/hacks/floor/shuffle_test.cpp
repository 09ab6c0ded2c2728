// Shuffle against the simulated game through the real selection, driver and
// per-object pass: the floor records, section rows and map-variant lists of
// each floor start, the item categories, new water jars and the floor tables.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <vector>

#include "game/data/dungeon_block_format.h"
#include "game/records/item_record.h"
#include "game/snapshot/game_snapshot.h"
#include "hacks/floor/shuffle.h"
#include "hacks/monster/written_pop_rows.h"
#include "hacks/reproduce/ura_hakuja_hack_fixture.h"
#include "support/section_rows.h"

namespace sim {
namespace {

using game::ItemRecord;
using Bytes = std::vector<std::uint8_t>;
using Words = std::vector<std::uint16_t>;

// The floor and shop lists name every kind the hack edits; the scroll shop
// holds the flooding and drying scrolls.
class ShuffleTest : public WrittenPopRows<HakujaHackTest<hacks::VeyraHackShuffle, 16>, 20, 40> {
protected:
    static constexpr int kNoList = 13;

    static DungeonBlockSpec OwnBlock() {
        DungeonBlockSpec spec = DeepDungeonSpec(16);
        spec.monsters.resize(20, {150, 1, 1, 1, 1});
        spec.traps.resize(40, {150, 1, 1, 1});
        AddOwnItemLists(spec, {{0, {{5, 8}}},
                               {7, {{5, 197}, {5, 217}, {5, 211}, {5, 198}, {5, 191}}},
                               {9, {{5, 368}, {5, 360}}},
                               {10, {{5, 391}}},
                               {15, {{3, 8}, {3, 197}, {3, 198}, {3, 191}, {3, 391}}},
                               {18, {{4, 217}, {4, 211}}}});
        return spec;
    }
    hacks::VeyraHackShuffle& PlayOwn(std::uint16_t floor) {
        return SelectIn<hacks::VeyraHackShuffle>(OwnBlock(), floor);
    }
    game::GameAddress Section9() { return game::TheGameSnapshot().dungeonSections[game::kMapVariantSection]; }
    Bytes Section9Head() { return Mem().Bytes(Section9(), 8); }
    // The section-14 list the block's header points to.
    Bytes Section14List() {
        const game::GameAddress block = game::TheGameSnapshot().dungeonSections[0];
        const std::uint32_t field = game::DungeonHeaderFieldOf(game::kSection14);
        return Mem().Bytes(block + field + Mem().U16(block + field), 16);
    }
    static Bytes ListOf(std::uint16_t id) {
        return {0x04, 0x00, 0x02, 0x00, 0xA0, 0x00, static_cast<std::uint8_t>(id & 0xFF),
                static_cast<std::uint8_t>(id >> 8), 0, 0, 0, 0, 0, 0, 0xFF, 0xFF};
    }
};

// Every floor start marks the 99 floor records, lays the default layout row,
// the section-9 head and section 14 behind it with the drawn id (one draw);
// two floors draw independently and may draw the same id.
TEST_F(ShuffleTest, EachFloorStartDrawsItsMapVariant) {
    struct Case {
        std::uint16_t floor;
        int draw;
        std::uint16_t id;
    };
    Words defaultLayouts(17, 0);
    defaultLayouts[0] = 200;
    PlayOwn(5);
    for (const Case& c : {Case{6, 13, 3468}, Case{7, 107, 3882}, Case{8, 0, 3416}, Case{9, 108, 3416}}) {
        SCOPED_TRACE(c.floor);
        StartFloor(c.floor, {c.draw, 99});
        EXPECT_EQ(drawsLeft, 1u);
        EXPECT_EQ(FloorRecordKinds(Mem(), 99), Bytes(99, 84));
        for (const Words& row : SectionRows(Mem(), game::kSection3, 3, 17)) EXPECT_EQ(row, defaultLayouts);
        EXPECT_EQ(Section9Head(), (Bytes{0x02, 0x00, 0x0A, 0x00, 24, 0x0B, 0xFF, 0xFF}));
        EXPECT_EQ(game::TheGameSnapshot().dungeonSections[game::kSection14], Section9() + 8);
        EXPECT_EQ(Section14List(), ListOf(c.id));
    }
}

// Gitan weighs 10 in every section-1 row, the other categories keep theirs;
// every value of every section-4 row becomes 0.
TEST_F(ShuffleTest, ItemCategoriesAndSectionFour) {
    PlayOwn(5);
    Dungeon().Enter(6);
    std::vector<Words> weights = SectionRows(Mem(), game::kItemWeightSection, 0, 15);
    for (Words& row : weights) row[12] = 10;
    StartFloor(6);
    EXPECT_EQ(SectionRows(Mem(), game::kItemWeightSection, 0, 15), weights);
    for (const Words& row : SectionRows(Mem(), game::kSection4, 2, 17)) EXPECT_EQ(row, Words(17, 0));
}

// The digging, big-room, flooding and drying items leave the floor lists
// alone; the monster-house and identification items get 15, 200 and 20
// there; the shops keep all of them as they were.
TEST_F(ShuffleTest, FloorTablesOnly) {
    PlayOwn(4);
    StartFloor(5);
    using Weights = std::map<int, std::uint32_t>;
    const std::map<std::uint16_t, Weights> expected{
        {8, {{15, 3}}},           {368, {}},
        {197, {{15, 3}}},         {217, {{18, 4}}},
        {211, {{18, 4}}},         {198, {{7, 15}, {15, 3}}},
        {191, {{7, 200}, {15, 3}}}, {391, {{10, 20}, {15, 3}}},
    };
    for (const auto& [kind, weights] : expected) EXPECT_EQ(ItemWeights(kind, kNoList), weights) << kind;
}

// A new water jar, at a floor start or later, holds 5 + draw % 3 and shows
// that it holds water; one stamped before keeps its water.
TEST_F(ShuffleTest, NewWaterJarsHoldFiveToSeven) {
    struct Case {
        const char* what;
        bool known;
        bool atFloorStart;
        int draw;
        std::uint16_t water;
    };
    const Case cases[] = {
        {"new at the floor start", false, true, 0, 5},
        {"new later, draw 2", false, false, 2, 7},
        {"new later, draw 4", false, false, 4, 6},
        {"stamped", true, false, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayOwn(5);
        NewTurn(11);
        ItemBuilder jar = c.known ? PlaceKnownItem(399, 3) : PlaceItem(399, 3);
        jar.Set(ItemRecord::kDurability, 1).Set(ItemRecord::kLook, 8);
        game::ObjRecordBuffer expected = ReadRecord();
        if (c.atFloorStart) {
            StartFloor(6, {0, c.draw});
        } else {
            NewTurn(12, {c.draw});
        }
        if (!c.known) {
            const game::ObjView view(expected);
            view.Set(ItemRecord::kDurability, c.water);
            view.Set(ItemRecord::kNumber, 0);
            view.Set(ItemRecord::kLook, ItemRecord::kLookWaterJarFilled);
            view.Set(ItemRecord::kKindStamp, 399);
            view.Set(ItemRecord::kKindStampCopy, 399);
        }
        EXPECT_EQ(ReadRecord(), expected);
    }
}

}  // namespace
}  // namespace sim
