// ToniNige against the simulated game through the driver and the per-object pass: the endless staffs, species
// 102, the starting kit, the floor-start rows and drops, and the item and trap tables.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "game/data/dungeon_block_format.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/item_fields.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "game/records/write_back.h"
#include "hack/veyra_hack.h"
#include "hacks/escape/toni_nige.h"
#include "hacks/escape/kabehan_toni_nige_fixture.h"
#include "hacks/monster/inventory_room.h"
#include "support/section_rows.h"
#include "support/status_in_game.h"

namespace {

using game::CharaRecord;
using game::ItemRecord;
using Words = std::vector<std::uint16_t>;

using ToniNigeTest = sim::EscapeKitTest<hacks::VeyraHackToniNige>;

// Kinds 356, 359, 364, 366 and 372 are raised to 99 from the lower counts tried here, 0 and 98
// included; 355 and 358 keep their number.
TEST_F(ToniNigeTest, EndlessStaffsAreHeldAt99) {
    struct Case {
        std::uint16_t kind;
        std::int32_t number;
        bool refilled;
    };
    const Case cases[] = {{364, 98, true}, {356, 0, true},  {359, 1, true},  {366, 50, true},
                          {372, 98, true}, {364, 99, false}, {358, 98, false}, {355, 3, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + " at " + std::to_string(c.number));
        ClearRecord();
        PlaceKnownItem(c.kind, c.number);
        // The hook is first asked directly, on a buffer read from the game, to check its answer;
        // the pass further down then shows what the driver writes.
        EXPECT_EQ(HookAnswer(&hack::VeyraHack::ObjConvertItem, ReadRecord()),
                  c.refilled ? game::WriteBack::kWholeRecord : 0u);
        const game::ObjRecordBuffer want = Expected([&](game::ObjView item) {
            if (c.refilled) game::SetItemNumber(item, 99);
        });
        Pass();
        EXPECT_EQ(ReadRecord(), want);
        EXPECT_EQ(RecordWritten(), c.refilled);
        // Back at 99, the next tick writes nothing.
        Pass();
        EXPECT_FALSE(RecordWritten());
    }
}

// Level 5 shows that an answer alone causes no write: the hook returns kMain, but the record does
// not differ and nothing goes back to the game. Species 101 gets the answer 0.
TEST_F(ToniNigeTest, Species102TakesItsStatusByLevelOnce) {
    struct Case {
        std::uint16_t species;
        std::uint16_t level;
        bool changed;
        game::WriteBackMask answer;
        game::CharaStatusValues status{};
    };
    constexpr game::WriteBackMask kMain = game::WriteBack::kMainFields;
    // Level 5 is answered like the others but left unchanged.
    const Case cases[] = {
        {102, 1, true, kMain, {60, 0, 15, 2, 10}},
        {102, 2, true, kMain, {100, 0, 20, 2, 20}},
        {102, 3, true, kMain, {135, 0, 20, 2, 40}},
        {102, 4, true, kMain, {145, 0, 25, 2, 80}},
        {102, 5, false, kMain},
        {101, 2, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("species " + std::to_string(c.species) + " level " + std::to_string(c.level));
        ClearRecord();
        PlaceMonster(c.species, c.level);
        EXPECT_EQ(HookAnswer(&hack::VeyraHack::ObjConvertMonster, ReadRecord()), c.answer);
        const game::ObjRecordBuffer want = Expected([&](game::ObjView monster) {
            // The helper marks the record besides setting the status, and that mark is what stops
            // the second pass from applying the values again.
            if (c.changed) game::SetCharaStatusMarked(monster, c.status);
        });
        Pass();
        EXPECT_EQ(ReadRecord(), want);
        EXPECT_EQ(RecordWritten(), c.changed);
        // Marked, or out of the table, it is left alone.
        Pass();
        EXPECT_FALSE(RecordWritten());
    }
    // Checks one value through the plain field, without the helper that builds the expectations
    // above: level 2 has max HP 100.
    ClearRecord();
    PlaceMonster(102, 2);
    Pass();
    EXPECT_EQ(ItemValue(CharaRecord::kMaxHp), 100);
}

// The kit is handed out in list order until the 20 places are full. With 16 held, four fit, so
// 106, 32, 359 and 364 arrive and 366, 372 and 356 are left out; the call still answers 1.
TEST_F(ToniNigeTest, StartingKitInOrderUpToAFullInventory) {
    struct Case {
        std::uint32_t held;
        std::vector<std::uint16_t> kinds;
    };
    const Case cases[] = {{0, {106, 32, 359, 364, 366, 372, 356}}, {16, {106, 32, 359, 364}}};
    const std::map<std::uint16_t, std::pair<std::uint8_t, std::int32_t>> items = {
        {106, {ItemRecord::kFlagIdentified | ItemRecord::kFlagCorrosionProof, 0}},
        {32, {ItemRecord::kFlagIdentified, 0}},
        {359, {ItemRecord::kFlagIdentified, 99}},
        {364, {ItemRecord::kFlagIdentified, 99}},
        {366, {ItemRecord::kFlagIdentified, 99}},
        {372, {ItemRecord::kFlagIdentified, 99}},
        {356, {ItemRecord::kFlagIdentified, 99}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("held " + std::to_string(c.held));
        Play(1, 0);
        PrepareInventory(game, [this] { Tick(); }, 20, c.held);
        EXPECT_EQ(RunAddHaveItem(), 1);
        // Reading starts at the first row after the items already held, so index 0 is the first
        // item of the kit.
        const auto records = sim::InventoryRecordsFrom(game, c.held);
        ASSERT_EQ(records.size(), c.kinds.size());
        for (std::size_t k = 0; k < records.size(); ++k) {
            const game::ConstObjView item(records[k]);
            EXPECT_EQ(item[ItemRecord::kKind], c.kinds[k]);
            EXPECT_EQ(item[ItemRecord::kFlags], items.at(c.kinds[k]).first) << c.kinds[k];
            EXPECT_EQ(item[ItemRecord::kNumber], items.at(c.kinds[k]).second) << c.kinds[k];
        }
    }
}

// --- Floor-start rows and tables, in a block of the test's own with room for every row.

constexpr int kFloorList = sim::kRoomyFloorList;
constexpr int kShopList = sim::kRoomyShopList;

class ToniNigeTablesTest : public sim::EscapeKitTablesTest<hacks::VeyraHackToniNige> {
protected:
    ToniNigeTablesTest() { SelectIn<hacks::VeyraHackToniNige>(ToniNigeBlock(), 10); }

    // Item rows are pairs of weight and kind. Floor entries weigh 10 and shop entries 5, so a
    // remaining weight also tells its list. The category weights of 9 and the section 5 values 1
    // to 13 make a replaced column stand out from the starting data.
    static sim::DungeonBlockSpec ToniNigeBlock() {
        sim::DungeonBlockSpec spec = sim::DeepDungeonSpec(15);
        spec.itemWeightRows = {Words(15, 9)};
        spec.section5Rows = {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}};
        spec.traps = {{1, 99, 5, 17}, {1, 99, 7, 5}, {20, 10, 3, 17}};
        return RoomyBlock(spec, {{10, 19}, {10, 2}, {10, 57}, {10, 46}, {10, 43}, {10, 79}, {10, 103}, {10, 200}},
                          {{5, 57}, {5, 44}, {5, 159}, {5, 1}, {5, 80}});
    }
};

TEST_F(ToniNigeTablesTest, WeaponsAndShieldsBut19And57LeaveEveryTable) {
    StartOn(12);
    using PerList = std::map<int, std::uint32_t>;
    // An empty map means that the kind is left in no list. 57 starts in both lists and must stay
    // in both; 79 goes while its neighbour 80 stays, and 103 and 159 go as well.
    const std::pair<std::uint16_t, PerList> cases[] = {
        {19, {{kFloorList, 10}}}, {57, {{kFloorList, 10}, {kShopList, 5}}},
        {1, {}}, {2, {}}, {43, {}}, {44, {}}, {46, {}}, {79, {}}, {103, {}}, {159, {}},
        {80, {{kShopList, 5}}}, {200, {{kFloorList, 10}}},
    };
    for (const auto& [kind, weights] : cases) {
        EXPECT_EQ(Weights(kind), weights) << "kind " << kind;
    }
}

TEST_F(ToniNigeTablesTest, TrapKind17Leaves) {
    StartOn(25);
    // Two of the block's three trap rows hold kind 17. Floor 25 must be left with kind 5 alone, at
    // the weight 7 from the remaining row.
    EXPECT_EQ(TrapsOn(25), (sim::PopWeights{{{5, 0}, 7}}));
}

TEST_F(ToniNigeTablesTest, CategoryWeightsAndSection5Columns) {
    StartOn(12);
    // The block filled these rows with 9 and the wanted row has no 9, so a column the hack failed
    // to rewrite would show.
    for (const Words& row : sim::SectionRows(Mem(), game::kItemWeightSection, 0, 15)) {
        EXPECT_EQ(row, (Words{3, 3, 5, 5, 6, 20, 60, 60, 0, 30, 20, 0, 20, 0, 0}));
    }
    const auto section5 = sim::SectionRows(Mem(), game::kSection5, 4, 13);
    ASSERT_FALSE(section5.empty());
    // Columns 1 and 2, counted from 0, become 0; the others keep the distinct numbers the block
    // gave them.
    EXPECT_EQ(section5[0], (Words{1, 0, 0, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
}

TEST_F(ToniNigeTest, SixMonsterTypesDropTheirItems) {
    StartOn(12);
    struct Drop {
        int type;
        std::uint16_t item;
        std::uint8_t rate;
    };
    const Drop drops[] = {{181, 157, 3}, {182, 157, 64}, {183, 157, 3}, {286, 158, 20}, {287, 158, 3}, {288, 158, 3}};
    for (const Drop& drop : drops) {
        // The expectation is the full status record with just the drop item and rate replaced, so
        // a change to another field of these six types would fail too.
        EXPECT_EQ(sim::StatusRecordInGame(game, game::Monster(drop.type)),
                  sim::ExpectedStatus(drop.type).Drop(drop.item, drop.rate).record)
            << drop.type;
    }
}

}  // namespace
