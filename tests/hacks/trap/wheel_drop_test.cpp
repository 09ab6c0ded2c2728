// WheelDrop and Wanashi through the real selection, driver and per-object
// pass on type-15 floors with scripted draws: the weapons and shields, the
// wind stones of the floor start, the bracelet's durability, the answers for
// new items, the starting bracelet, the shop weights and work-area bit 0x10.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "game/data/dungeon_block_format.h"
#include "game/data/dungeon_types.h"
#include "game/records/item_edits.h"
#include "game/records/item_record.h"
#include "hack/hack_profile.h"
#include "hacks/trap/wanashi.h"
#include "hacks/trap/wheel_drop.h"
#include "new_item_fixture.h"
#include "hacks/monster/inventory_room.h"
#include "support/hero_inventory.h"
#include "support/section_rows.h"

namespace {

using game::ItemRecord;
using sim::Moment;
using sim::Origin;
using Words = std::vector<std::uint16_t>;

// The case tables pass these place states: kShop marks goods lying in a shop and kFloor goods
// lying on the open floor, and only the shop rows carry scripted draws.
constexpr std::uint8_t kShop = ItemRecord::kPlaceState80;
constexpr std::uint8_t kFloor = ItemRecord::kPlaceState16;

// Both fixtures share one new-item harness and differ only in the hack they run, so a row that
// appears in both tables compares the two hacks under the same conditions.
class WheelDropTest : public sim::NewItemTest<hacks::VeyraHackWheelDrop> {};
class WanashiTest : public sim::NewItemTest<hacks::VeyraHackWanashi> {};

TEST_F(WheelDropTest, NewItems) {
    using enum Moment;
    // Each row gives a label, the item's kind, its place, origin and moment, the scripted draws
    // and the expected answer. An ordinary weapon answers 32 and an ordinary shield 69, even when
    // it already is 32. The special kinds answer 0 and fall through to the shop rule, so kind 9 in
    // the shop with draw 0 answers 567 while kind 3 there answers 32 without using a draw. Draws
    // 11 and 12 pin the edge of the shop rule: 11 still gives 567, 12 does not.
    const sim::NewItemCase cases[] = {
        {"weapon 3", 3, {}, {}, 32},
        {"weapon 43", 43, {.moment = kLater}, {}, 32},
        {"weapon 32 again", 32, {}, {}, 32},
        {"special weapon 9", 9, {}, {}, 0},
        {"special weapon 16", 16, {}, {}, 0},
        {"special weapon 21", 21, {}, {}, 0},
        {"special weapon 30", 30, {}, {}, 0},
        {"shield 44", 44, {}, {}, 69},
        {"shield 79", 79, {.moment = kLater}, {}, 69},
        {"special shield 60", 60, {}, {}, 0},
        {"special shield 62", 62, {}, {}, 0},
        {"a weapon in the shop takes no wind-stone draw", 3, {.place = kShop}, {}, 32},
        {"shop goods at the floor start, draw 11", 191, {.place = kShop}, {11}, 567},
        {"shop goods at the floor start, draw 12", 191, {.place = kShop}, {12}, 0},
        {"shop goods on a floor reached at turn 10", 191, {.place = kShop, .moment = kNewFloorLater}, {11}, 567},
        {"special weapon in the shop", 9, {.place = kShop}, {0}, 567},
        {"shop goods later", 191, {.place = kShop, .moment = kLater}, {0}, 0},
        {"floor goods at the floor start", 191, {.place = kFloor}, {}, 0},
        {"a known weapon", 3, {.origin = Origin::kKnown}, {}, 0},
        {"a known shop item", 191, {.place = kShop, .origin = Origin::kKnown}, {}, 0},
    };
    for (const sim::NewItemCase& c : cases) ExpectNewItem(c);
}

TEST_F(WanashiTest, NewItems) {
    using enum Moment;
    // Wanashi has no weapon rule here, so shop weapon 3 goes through the draw like other goods and
    // answers 567 on draw 0, where WheelDrop answers 32. Outside the shop the same weapon answers
    // 0.
    const sim::NewItemCase cases[] = {
        {"shop goods at the floor start, draw 11", 191, {.place = kShop}, {11}, 567},
        {"a shop weapon at the floor start, draw 0", 3, {.place = kShop}, {0}, 567},
        {"shop goods at the floor start, draw 12", 191, {.place = kShop}, {12}, 0},
        {"shop goods on a floor reached at turn 10", 191, {.place = kShop, .moment = kNewFloorLater}, {11}, 567},
        {"shop goods later", 191, {.place = kShop, .moment = kLater}, {0}, 0},
        {"floor goods at the floor start", 191, {.place = kFloor}, {}, 0},
        {"a weapon keeps its kind", 3, {}, {}, 0},
        {"a known shop item", 191, {.place = kShop, .origin = Origin::kKnown}, {}, 0},
    };
    for (const sim::NewItemCase& c : cases) ExpectNewItem(c);
}

// Bracelet 106 at a durability of 20 or less gets 60 back, new or not; other bracelets keep theirs.
TEST_F(WheelDropTest, BraceletDurability) {
    // One bracelet with its durability before the pass and the durability expected after it.
    struct Case {
        std::uint16_t kind;
        std::uint16_t durability;
        std::uint16_t after;
    };
    // Durability 21 against 20 pins the threshold, 0 the lower end, and kind 105 at 20 shows that
    // the kind is tested as well.
    for (const Case c : {Case{106, 20, 60}, {106, 0, 60}, {106, 21, 21}, {105, 20, 20}}) {
        SCOPED_TRACE(testing::Message() << c.kind << " at " << c.durability);
        PutItem(c.kind, {.origin = Origin::kKnown, .moment = Moment::kLater});
        Mem().Set(Item() + ItemRecord::kDurability, c.durability);
        // The copy is taken after the durability is set and before the pass, so the comparison of
        // whole records also catches a change to any other field.
        game::ObjRecordBuffer wanted = ReadRecord();
        game::ObjView(wanted).Set(ItemRecord::kDurability, c.after);
        Pass();
        EXPECT_EQ(ReadRecord(), wanted);
        // A record whose durability stays the same must not be written back at all.
        EXPECT_EQ(RecordWritten(), c.after != c.durability);
    }
}

// One identified bracelet 106 into the first free entry; none into a full inventory.
TEST_F(WheelDropTest, StartingBracelet) {
    Play(1);
    // Entries 0 and 1 are taken, so the bracelet has to appear at entry 2, which is where the read
    // below starts.
    sim::PrepareInventory(game, [&] { Tick(); }, 20, 2);
    EXPECT_EQ(RunAddHaveItem(), 1);
    const std::vector<game::ObjRecordBuffer> given = sim::InventoryRecordsFrom(game, 2);
    ASSERT_EQ(given.size(), 1u);
    EXPECT_EQ(game::ConstObjView(given[0])[ItemRecord::kKind], 106);
    EXPECT_EQ(game::ConstObjView(given[0])[ItemRecord::kFlags], ItemRecord::kFlagIdentified);

    sim::PrepareInventory(game, [&] { Tick(); }, 3, 3);
    // The call returns 1 for a full inventory too, so only reading the entries tells whether a
    // bracelet was given.
    EXPECT_EQ(RunAddHaveItem(), 1);
    EXPECT_TRUE(sim::InventoryRecordsFrom(game, 3).empty());
}

// The first two shop kinds of every section-5 row become 0, the other eleven stay the game's.
TEST_F(WheelDropTest, FloorStartShopWeights) {
    Play();
    // The game's own rows are read before the new floor starts, since the expected table is built
    // from them. The width of 13 covers the two changed kinds and the eleven kept ones.
    std::vector<Words> shops;
    Run([&] { shops = sim::SectionRows(Mem(), game::kSection5, 4, 13); });
    // Without this check, two empty reads would compare equal and the test would prove nothing.
    ASSERT_FALSE(shops.empty());
    for (Words& row : shops) row[0] = row[1] = 0;
    StartOn(6);
    Run([] {});
    EXPECT_EQ(sim::SectionRows(Mem(), game::kSection5, 4, 13), shops);
}

TEST_F(WheelDropTest, Profile) {
    auto& hack = Play();
    EXPECT_EQ(hack.GetHackName(), "WheelDrop");
    EXPECT_EQ(hack.GetVersion(), "1.0.2");
    // Walking through types 2 to 39 also proves the refusals, not just the two accepted types.
    for (int type = 2; type < 40; ++type) EXPECT_EQ(hack.CanPlayDungeon(type), type == 15 || type == 16) << type;
}

// Wanashi plays types 15, 16, 18-20, 22, 23, 27-29, 31 and 33 and keeps bit 0x10 of the work-area byte set.
TEST_F(WanashiTest, ProfileAndWorkAreaBit) {
    auto& hack = Play();
    EXPECT_EQ(hack.GetHackName(), "Wanashi");
    EXPECT_EQ(hack.GetVersion(), "1.0.1");
    const std::vector<int> types{15, 16, 18, 19, 20, 22, 23, 27, 28, 29, 31, 33};
    for (int type = 2; type < 40; ++type) {
        EXPECT_EQ(hack.CanPlayDungeon(type), std::ranges::find(types, type) != types.end()) << type;
    }
    using enum hack::HackSwitch;
    EXPECT_TRUE(hack.UseSwitch(kWorkAreaBit10));
    EXPECT_TRUE(hack.UseSwitch(kReseedEachFloor) && hack.UseSwitch(kRepairPlace48Items));

    const game::GameAddress flags = game.ObjTable() + game::GameWorkArea::kFlagByte401A3.Offset();
    // Starting from 0x01 makes the expected 0x11 show two things: bit 0x10 is added, and the bit
    // already there survives the tick.
    game.SetWorkArea(game::GameWorkArea::kFlagByte401A3, 0x01);
    DriverTick();
    EXPECT_EQ(Mem().U8(flags), 0x11);
}

// WheelDrop leaves the bit alone.
TEST_F(WheelDropTest, NoWorkAreaBit) {
    Play();
    const game::GameAddress flags = game.ObjTable() + game::GameWorkArea::kFlagByte401A3.Offset();
    // The same starting byte as in the Wanashi test must come back unchanged after a driver tick.
    game.SetWorkArea(game::GameWorkArea::kFlagByte401A3, 0x01);
    DriverTick();
    EXPECT_EQ(Mem().U8(flags), 0x01);
}

}  // namespace
