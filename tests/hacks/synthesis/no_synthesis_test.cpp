// NoSynthesis against the simulated game through the driver and the
// per-object pass: six kinds out of every item table, the Perikans' word +400
// on a new turn, the 強化の壺's one slot and プルンプリン's drop.

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "game/records/chara_record.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "hack/item_pop_control.h"
#include "hacks/common/pop_data_bodies.h"
#include "perikan_free_fixture.h"

namespace sim {
namespace {

using game::CharaRecord;

constexpr std::uint16_t kRemovedKinds[] = {73, 103, 99, 105, 162, 397};

// Every kind the item and shop tables hold.
std::set<std::uint16_t> KindsOf(const hack::ItemPopControl& items) {
    std::set<std::uint16_t> kinds;
    for (int popType = 0; popType <= 27; ++popType) {
        if (const hack::PopTable* table = items.GetTable(popType)) {
            for (const hack::PopData& entry : *table) kinds.insert(entry.id);
        }
    }
    return kinds;
}

// The dungeon's own rows but the six kinds, from floor and shop tables alike.
TEST_F(NoSynthesisTest, TheSixKindsLeaveEveryItemTable) {
    DungeonBlockSpec spec = DeepDungeonSpec(15);
    OneItemListPerPopType(spec, 1, 1);
    spec.items.lists[0].push_back({1, 73});
    spec.items.lists[2].insert(spec.items.lists[2].end(), {{1, 99}, {1, 103}, {1, 105}, {1, 100}});
    spec.items.lists[6].insert(spec.items.lists[6].end(), {{1, 162}, {1, 156}});
    spec.items.lists[10].insert(spec.items.lists[10].end(), {{2, 397}, {1, 390}});
    spec.shops.lists[0].insert(spec.shops.lists[0].end(), {{1, 397}, {1, 73}, {1, 3}});
    NoSynthesis& hack = SelectIn<NoSynthesis>(spec, 5);
    hack::ItemPopControl own;
    Run([&] { hacks::SetItemPopDataDefault(own); });
    std::set<std::uint16_t> expected = KindsOf(own);
    for (const std::uint16_t kind : kRemovedKinds) {
        ASSERT_EQ(expected.erase(kind), 1u) << kind;
    }
    ASSERT_TRUE(expected.contains(390) && expected.contains(3));
    Run(&hack::VeyraHack::SetItemPopControlData);
    EXPECT_EQ(KindsOf(hack.itemPop), expected);
}

// On a new turn types 301-304 take 0xFFFF at +400, the two bytes alone; other
// monsters, a Perikan holding it already and a tick without a new turn write
// nothing.
TEST_F(NoSynthesisTest, PerikansTakeTheWordOnANewTurn) {
    struct Case {
        std::uint16_t species, level, word;
        bool changed;
    };
    const Case cases[] = {
        {123, 1, 0, true},       {123, 4, 3, true}, {123, 2, 0xFFFF, false},
        {124, 1, 0, false},      {66, 2, 0, false}, {73, 1, 0, false},
    };
    Play(5);
    std::uint16_t turn = 11;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.species << " level " << c.level);
        PlaceMonster(c.species, c.level).Set(CharaRecord::kSealedCounter, c.word);
        const game::ObjRecordBuffer before = ReadRecord();
        DriverTick();
        EXPECT_EQ(ReadRecord(), before);
        game::ObjRecordBuffer expected = before;
        if (c.changed) game::ObjView(expected).Set(CharaRecord::kSealedCounter, 0xFFFF);
        NewTurn(turn++);
        EXPECT_EQ(ReadRecord(), expected);
        if (!c.changed) {
            EXPECT_FALSE(RecordWritten());
        }
    }
}

// A new or changed 強化の壺 holds one item; a stamped one and other pots keep
// their number.
TEST_F(NoSynthesisTest, TheStrengtheningPotHasOneSlot) {
    Play(5);
    struct Case {
        std::uint16_t kind;
        bool known;
        std::int32_t number;
    };
    for (const Case& c : {Case{390, false, 1}, Case{390, true, 5}, Case{391, false, 5}}) {
        SCOPED_TRACE(testing::Message() << c.kind << (c.known ? " known" : " new"));
        if (c.known) {
            PlaceKnownItem(c.kind, 5);
        } else {
            PlaceItem(c.kind, 5);
        }
        const game::ObjRecordBuffer expected = WithNumberStamped(ReadRecord(), c.number);
        DriverTick();
        EXPECT_EQ(ReadRecord(), expected);
    }
}

// プルンプリン drops nothing fixed, at rate 8, from the floor start on.
TEST_F(NoSynthesisTest, Type297DropsNothingAtRate8) {
    Play(5);
    StartFloor(6);
    EXPECT_EQ(StatusRecordInGame(game, game::Monster(297)), ExpectedStatus(297).Drop(0, 8).record);
}

}  // namespace
}  // namespace sim
