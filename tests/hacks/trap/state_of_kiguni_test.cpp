// StateOfKiguni through the real selection, driver and per-object pass on
// type-15 floors with scripted draws: the rules of every item (sanctuary
// scrolls, technique books, the staff and the bracelet), new items at the
// floor start and later, and the starting items.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game/records/item_fields.h"
#include "game/records/item_record.h"
#include "hacks/monster/inventory_room.h"
#include "hacks/trap/state_of_kiguni.h"
#include "new_item_fixture.h"
#include "support/hero_inventory.h"

namespace {

using game::BlessCurse;
using game::ItemRecord;
using sim::Moment;
using sim::Origin;
using sim::Reroll;

constexpr std::uint8_t kPlain = 0;
constexpr std::uint8_t kCursed = ItemRecord::kFlagCursed;
constexpr std::uint8_t kBlessed = ItemRecord::kFlagBlessed;
constexpr std::uint8_t kOnFloor = ItemRecord::kPlaceState0;

class StateOfKiguniTest : public sim::NewItemTest<hacks::VeyraHackStateOfKiguni> {};

// A new item at the floor start: kind 202, shields and pots stay on a draw below 32; what the hack may not
// replace stays without a draw; else a draw up to 127 gives 214, then one up to 6 gives 86, else a cursed
// book of the 69 (the first and the last). A floor the driver has not seen starts whatever the turn. Later,
// shields, 202 and pots become one of the 48 (the first and the last), rerolled; other kinds stay.
TEST_F(StateOfKiguniTest, NewItems) {
    using enum Moment;
    const sim::NewItemCase cases[] = {
        {"202 kept", 202, {}, {31}, 0},
        {"202 to 214", 202, {}, {32, 127}, 214},
        {"shield kept", 50, {}, {31}, 0},
        {"shield to 214", 50, {}, {32, 0}, 214},
        {"pot kept", 390, {}, {31}, 0},
        {"pot to 86", 390, {}, {32, 128, 6}, 86},
        {"special weapon, not replaceable", 9, {}, {}, 0},
        {"a single arrow, not replaceable", 129, {.number = 1}, {}, 0},
        {"scroll to 214", 191, {}, {127}, 214},
        {"scroll on a floor reached at turn 10 to 214", 191, {.moment = kNewFloorLater}, {127}, 214},
        {"scroll to 86", 191, {}, {128, 6}, 86},
        {"scroll to the first cursed book", 191, {}, {128, 7, 0}, 256, Reroll::kNo, BlessCurse::kCursed},
        {"blessed scroll to the last cursed book", 191, {.flags = kBlessed}, {128, 7, 68}, 331, Reroll::kNo,
         BlessCurse::kCursed},
        {"weapon to a cursed book 288", 3, {}, {255, 255, 31}, 288, Reroll::kNo, BlessCurse::kCursed},
        {"later shield to the first of the 48", 50, {.moment = kLater}, {0}, 191, Reroll::kYes},
        {"later 202 to the last of the 48", 202, {.moment = kLater}, {47}, 376, Reroll::kYes},
        {"later pot to 217", 390, {.moment = kLater}, {18}, 217, Reroll::kYes},
        {"later special shield 60", 60, {.moment = kLater}, {27}, 352, Reroll::kYes},
        {"later scroll stays", 191, {.moment = kLater}, {}, 0},
        {"later weapon stays", 3, {.moment = kLater}, {}, 0},
        {"a known scroll at the floor start", 191, {.origin = Origin::kKnown}, {}, 0},
    };
    for (const sim::NewItemCase& c : cases) ExpectNewItem(c);
    const hacks::VeyraHackStateOfKiguni& hack = Hack();
    EXPECT_EQ(hack.GetHackName(), "StateOfKiguni");
    EXPECT_EQ(hack.GetVersion(), "1.0.8");
}

// An item dropped on turn 2 or later of a floor is never a technique book; on turns 0 and 1 it may be.
TEST_F(StateOfKiguniTest, BooksOnlyAtTheFloorStart) {
    for (const std::uint16_t turns : {0, 1, 2, 3}) {
        SCOPED_TRACE(turns);
        Play(5, turns);
        DriverTick();
        PlaceItem(191);
        Pass({128, 7, 0});
        const bool start = turns <= 1;
        EXPECT_EQ(ItemValue(ItemRecord::kKind), start ? 256 : 191);
        EXPECT_EQ(drawsLeft, start ? 0u : 3u);
    }
}

// Rules of every item, new or not: sanctuary scrolls on the floor (+96 0) become cursed; plain books
// 256-331 become blessed but for seven, thirteen only at the floor start; staff 364 holds 2; bracelet 102
// at a durability of 20 or less gets 60.
TEST_F(StateOfKiguniTest, EveryItemRules) {
    struct Case {
        const char* what;
        std::uint16_t kind;
        std::uint8_t flags;
        std::uint8_t place;
        Moment moment;
        std::uint8_t flagsAfter;
    };
    using enum Moment;
    const Case cases[] = {
        {"214 on the floor", 214, kPlain, kOnFloor, kLater, kCursed},
        {"blessed 214 on the floor", 214, kBlessed, kOnFloor, kLater, kCursed},
        {"cursed 214 on the floor", 214, kCursed, kOnFloor, kLater, kCursed},
        {"214 elsewhere", 214, kPlain, ItemRecord::kPlaceState16, kLater, kPlain},
        {"book 256", 256, kPlain, kOnFloor, kLater, kBlessed},
        {"book 331 at the floor start", 331, kPlain, kOnFloor, kFloorStart, kBlessed},
        {"book 331 later", 331, kPlain, kOnFloor, kLater, kPlain},
        {"book 263 at the floor start", 263, kPlain, kOnFloor, kFloorStart, kBlessed},
        {"book 263 later", 263, kPlain, kOnFloor, kLater, kPlain},
        {"cursed book 279", 279, kCursed, kOnFloor, kLater, kCursed},
        {"blessed book 279", 279, kBlessed, kOnFloor, kLater, kBlessed},
        {"book 287, never", 287, kPlain, kOnFloor, kFloorStart, kPlain},
        {"book 317, never", 317, kPlain, kOnFloor, kFloorStart, kPlain},
        {"book 255", 255, kPlain, kOnFloor, kFloorStart, kPlain},
        {"book 332", 332, kPlain, kOnFloor, kFloorStart, kPlain},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PutItem(c.kind, {.flags = c.flags, .place = c.place, .origin = Origin::kKnown, .moment = c.moment});
        game::ObjRecordBuffer wanted = Before();
        game::ObjView(wanted).Set(ItemRecord::kFlags, c.flagsAfter);
        const bool changed = c.flagsAfter != c.flags;
        EXPECT_EQ(HookMask(), changed ? game::WriteBack::kWholeRecord : 0u);
        Pass();
        EXPECT_EQ(ReadRecord(), wanted);
        EXPECT_EQ(RecordWritten(), changed);
    }

    struct CounterCase {
        std::uint16_t kind;
        std::int32_t number;
        std::uint16_t durability;
        std::int32_t numberAfter;
        std::uint16_t durabilityAfter;
    };
    for (const CounterCase c : {CounterCase{364, 5, 0, 2, 0}, {364, 0, 0, 2, 0}, {364, 2, 0, 2, 0},
                                {365, 5, 0, 5, 0}, {102, 0, 20, 0, 60}, {102, 0, 21, 0, 21}}) {
        SCOPED_TRACE(testing::Message() << c.kind << " number " << c.number << " durability " << c.durability);
        PutItem(c.kind, {.origin = Origin::kKnown, .moment = Moment::kLater, .number = c.number});
        Mem().Set(Item() + ItemRecord::kDurability, c.durability);
        game::ObjRecordBuffer wanted = ReadRecord();
        game::ObjView(wanted).Set(ItemRecord::kNumber, c.numberAfter);
        game::ObjView(wanted).Set(ItemRecord::kDurability, c.durabilityAfter);
        Pass();
        EXPECT_EQ(ReadRecord(), wanted);
        EXPECT_EQ(RecordWritten(), c.numberAfter != c.number || c.durabilityAfter != c.durability);
    }
}

// Staff 364 with 2, then bracelet 102 and books 296, 278 and 286 with 0, identified, into the first free
// entries in order; a full inventory takes what fits.
TEST_F(StateOfKiguniTest, StartingItems) {
    struct Given {
        std::uint16_t kind;
        std::int32_t number;
    };
    const std::vector<Given> items{{364, 2}, {102, 0}, {296, 0}, {278, 0}, {286, 0}};
    Play(1);
    sim::PrepareInventory(game, [&] { Tick(); }, 20, 2);
    EXPECT_EQ(RunAddHaveItem(), 1);
    const std::vector<game::ObjRecordBuffer> given = sim::InventoryRecordsFrom(game, 2);
    ASSERT_EQ(given.size(), items.size());
    for (std::size_t k = 0; k < items.size(); ++k) {
        const game::ConstObjView item(given[k]);
        EXPECT_EQ(item[ItemRecord::kKind], items[k].kind) << k;
        EXPECT_EQ(item[ItemRecord::kNumber], items[k].number) << k;
        EXPECT_EQ(item[ItemRecord::kFlags] & ItemRecord::kFlagIdentified, ItemRecord::kFlagIdentified) << k;
    }

    sim::PrepareInventory(game, [&] { Tick(); }, 5, 3);
    EXPECT_EQ(RunAddHaveItem(), 1);
    const std::vector<game::ObjRecordBuffer> fitted = sim::InventoryRecordsFrom(game, 3);
    ASSERT_EQ(fitted.size(), 2u);
    EXPECT_EQ(game::ConstObjView(fitted[1])[ItemRecord::kKind], 102);
}

}  // namespace
