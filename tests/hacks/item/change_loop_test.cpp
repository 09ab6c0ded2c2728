// ChangeLoop: ンドゥバ in the inventory and the shops, what a former ンドゥバ
// is drawn into, the redraw tables, the drops and the starting items.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "change_loop_fixture.h"
#include "game/records/hero_status.h"
#include "game/records/inventory.h"
#include "game/records/item_edits.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "hacks/item/change_loop.h"

namespace sim {
namespace {

using ChangeLoop = hacks::VeyraHackChangeLoop;
using game::ItemRecord;

// Checks how items are disguised as kind 569, what they turn into once the game changes them back,
// and the related edits to monster drops and the starting inventory. Item tests enter a floor
// through the fixture's PlayIn, place a new or former 569 item, and feed scripted draws to a
// driver tick. Monster tests compare status records read from pristine data with those read from
// the running game. The last test runs the starting-item step and reads the inventory back from
// memory.
class ChangeLoopTest : public ItemDisguiseTest<ChangeLoop> {
protected:
    static constexpr std::uint8_t kFloor = ItemRecord::kPlaceState0;
    static constexpr std::uint8_t kCarried = ItemRecord::kPlaceState16;
    static constexpr std::uint8_t kGoods = ItemRecord::kPlaceState80;
    // The draws that miss the change pot, the arrows and the shop redraw.
    static constexpr int kMiss = 255;
};

// One placed item and the kind it should have after a single driver tick without scripted draws.
struct PlaceCase {
    const char* name;
    std::uint16_t kind;
    std::uint8_t place;
    std::uint16_t kindAfter;
};

TEST_F(ChangeLoopTest, NewCarriedItemsAndShopGoodsBecomeNdoba) {
    // Place decides first: the same sword changes in places 16 and 80 but not in 0, 32 or 72. Then
    // come exempt kinds, such as 60 and 62, while 61 between them is changed.
    const PlaceCase cases[] = {
        {"carried sword", 2, ItemRecord::kPlaceState16, kNdoba},
        {"sword as goods", 2, ItemRecord::kPlaceState80, kNdoba},
        {"carried pot", 390, ItemRecord::kPlaceState16, kNdoba},
        {"carried special weapon", 9, ItemRecord::kPlaceState16, 9},
        {"special weapon as goods", 30, ItemRecord::kPlaceState80, 30},
        {"carried shield 60", 60, ItemRecord::kPlaceState16, 60},
        {"shield 62 as goods", 62, ItemRecord::kPlaceState80, 62},
        {"carried shield 61", 61, ItemRecord::kPlaceState16, kNdoba},
        {"sword on the floor", 2, ItemRecord::kPlaceState0, 2},
        {"sword in place 32", 2, ItemRecord::kPlaceState32, 2},
        {"sword as goods of the other code", 2, ItemRecord::kPlaceState72, 2},
    };
    for (const PlaceCase& c : cases) {
        SCOPED_TRACE(c.name);
        PlayIn(16, 30);
        NewItem(c.kind, c.place);
        // The record as the kind change leaves it, stamped by the pass.
        game::ObjRecordBuffer expected = ReadRecord();
        // The kind change is applied to the expected copy only for rows that change; kept items
        // must differ from the placed record by nothing but the stamps.
        if (c.kindAfter != c.kind) {
            Run([&] { ASSERT_TRUE(game::ChangeItemKind(game::ObjView(expected), c.kindAfter)); });
        }
        game::ObjView(expected).Set(ItemRecord::kKindStamp, c.kindAfter);
        game::ObjView(expected).Set(ItemRecord::kKindStampCopy, c.kindAfter);
        DriverTick();
        EXPECT_EQ(ReadRecord(), expected);
        EXPECT_EQ(ItemValue(ItemRecord::kKind), c.kindAfter);
        // Stamped by the pass: the item is taken once.
        EXPECT_EQ(ItemValue(ItemRecord::kKindStamp), c.kindAfter);
        EXPECT_EQ(ItemValue(ItemRecord::kPlaceState), c.place);
        // The next tick leaves it alone.
        DriverTick({0});
        // Without the stamp, a kept item would be examined again on each tick, and a changed one
        // could be taken for something new.
        EXPECT_FALSE(RecordWritten());
    }
}

TEST_F(ChangeLoopTest, InMeienTheItemsBesideTheHeroAtTurnZeroKeepTheirKinds) {
    struct Case {
        const char* name;
        std::uint16_t kind;
        std::uint8_t x, y;
        std::uint16_t turns;
        std::uint16_t kindAfter;
    };
    // Two separate exemptions at turn 0: any item at the hero's own position is tested with a
    // sword, and the adjacent one with kind 567. With the hero at (10, 10), a 567 at (11, 9) is
    // kept and one at (12, 10) is changed, while a sword at (11, 10) is changed despite being
    // adjacent.
    const Case cases[] = {
        {"under the hero", 2, 10, 10, 0, 2},
        {"beside the hero", 2, 11, 10, 0, kNdoba},
        {"fuuma stone diagonal", 567, 11, 9, 0, 567},
        {"fuuma stone two away", 567, 12, 10, 0, kNdoba},
        {"under the hero on turn 1", 2, 10, 10, 1, kNdoba},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // PlayIn always runs the floor start at turn 1 and sets the requested counter afterwards,
        // so turn 0 here is the value the item's own tick sees.
        PlayIn(23, 30, c.turns);
        game.Hero().At(10, 10);
        NewItem(c.kind, kCarried).At(c.x, c.y);
        DriverTick();
        EXPECT_EQ(ItemValue(ItemRecord::kKind), c.kindAfter);
    }
}

struct DrawCase {
    const char* name;
    std::uint8_t type;
    std::uint16_t floor;
    std::uint16_t kind;
    std::vector<int> draws;
    std::uint16_t kindAfter;
    // Compared only when the result is 396 or 129; the 0 in other rows is a filler.
    std::int32_t numberAfter;
};

TEST_F(ChangeLoopTest, FormerNdobaIsDrawnIntoAChangePotArrowsOrAnAxe) {
    // The former kinds share the drawn kinds' categories: the kind change itself draws nothing.
    constexpr std::uint16_t kPot = 390;
    constexpr std::uint16_t kArrow = 130;
    constexpr std::uint16_t kBox = 414;
    // Draws come in a fixed order: pot, arrows, redraw, then a draw that depends on the type. The
    // pot's limit moves with the floor: 76 still hits on floor 57, while on floor 100 63 hits and
    // 64 misses. Arrows hit up to 63. In type 16, {255, 255, 255, 1, 128} misses three times, hits
    // the axe stage with 1, and 128 picks 23 instead of 11. Type 19 has no fourth draw, and type
    // 20 takes one only for kind 414.
    const DrawCase cases[] = {
        {"floor 57, pot at 76", 16, 57, kPot, {76}, 396, 6},
        {"floor 57, arrows after 77", 16, 57, kArrow, {77, 63}, 129, 10},
        {"floor 57, arrows missed at 64", 16, 57, kArrow, {77, 64, kMiss, kMiss}, kArrow, 0},
        {"floor 95, pot at 127", 16, 95, kPot, {127}, 396, 6},
        {"floor 95, arrows after 128", 16, 95, kArrow, {128, 0}, 129, 10},
        {"floor 100 wraps to 64", 16, 100, kArrow, {64, 0}, 129, 10},
        {"floor 100, pot at 63", 16, 100, kPot, {63}, 396, 6},
        {"floor 8, pot at 63", 16, 8, kPot, {63}, 396, 6},
        {"floor 20, pot at 69", 16, 20, kPot, {69}, 396, 6},
        {"axe at 1 and 127", 16, 30, 2, {kMiss, kMiss, kMiss, 1, 127}, 11, 0},
        {"head at 1 and 128", 16, 30, 2, {kMiss, kMiss, kMiss, 1, 128}, 23, 0},
        {"nothing at 2", 16, 30, 2, {kMiss, kMiss, kMiss, 2}, 2, 0},
        {"type 18 axe", 18, 30, 2, {kMiss, kMiss, kMiss, 0, 0}, 11, 0},
        {"type 19 no axe draw", 19, 30, 2, {kMiss, kMiss, kMiss}, 2, 0},
        {"type 17 bad rice ball at 7", 17, 30, 2, {kMiss, kMiss, kMiss, 7}, 150, 0},
        {"type 17 none at 8", 17, 30, 2, {kMiss, kMiss, kMiss, 8}, 2, 0},
        {"type 20 not a box", 20, 30, 2, {kMiss, kMiss, kMiss}, 2, 0},
        {"type 20 box to pot", 20, 30, kBox, {kMiss, kMiss, kMiss, 127, 127}, 396, 6},
        {"type 20 box to arrows", 20, 30, kBox, {kMiss, kMiss, kMiss, 0, 128}, 129, 10},
        {"type 20 box kept", 20, 30, kBox, {kMiss, kMiss, kMiss, 128}, kBox, 0},
        // A redraw draw below 25 without the shop condition does nothing.
        {"redraw draw below 25 without a shop", 17, 30, 2, {kMiss, kMiss, 0, kMiss}, 2, 0},
    };
    for (const DrawCase& c : cases) {
        SCOPED_TRACE(c.name);
        PlayIn(c.type, c.floor);
        // The item has its new kind but a stamp copy of 569; that mismatch is how the hack
        // recognises what it used to be.
        FormerNdoba(c.kind);
        const std::vector<Write> writes = DriverTick(c.draws);
        EXPECT_EQ(drawsLeft, 0u);
        EXPECT_EQ(ItemValue(ItemRecord::kKind), c.kindAfter);
        if (c.kindAfter == 396 || c.kindAfter == 129) {
            EXPECT_EQ(ItemValue(ItemRecord::kNumber), c.numberAfter);
        }
        // A kept kind must not be rebuilt on the way, since that could alter other fields while
        // the kind still matched. The writes are therefore limited to the two stamps.
        if (c.kindAfter == c.kind) {
            // Only the pass's stamp is written.
            for (const auto& [offset, size] : RecordWrites()) {
                EXPECT_TRUE(offset == ItemRecord::kKindStamp.Offset() || offset == ItemRecord::kKindStampCopy.Offset())
                    << offset;
            }
        }
    }
}

TEST_F(ChangeLoopTest, TheShopConditionRedrawsFromTheTypesTable) {
    struct Case {
        const char* name;
        std::uint8_t type;
        // Position in the type's weighted table, not a kind.
        int tableDraw;
        std::uint16_t kindAfter;
    };
    // Entries cover runs of draws as long as their weight. In type 17, 0 to 9 give 69 and 10
    // starts 81; 159 is the last position, so 160 wraps round to 0 and gives 69 again. In type 18
    // an entry of weight one covers just 45, and 46 already belongs to the next.
    const Case cases[] = {
        {"type 17 first", 17, 0, 69},
        {"type 17 first's last", 17, 9, 69},
        {"type 17 second", 17, 10, 81},
        {"type 17 last", 17, 159, 567},
        {"type 17 wraps", 17, 160, 69},
        {"type 20 third", 20, 20, 414},
        {"type 20 last", 20, 79, 546},
        {"type 18 weight one", 18, 45, 10},
        {"type 18 after it", 18, 46, 12},
        {"type 18 last", 18, 1600, 133},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayIn(c.type, 30, 10, Shopkeeper::kPresent);
        // The shopkeeper alone is not enough: record 11's word must be exactly 1, as the next test
        // shows with 0 and 2.
        SetShopWord(1);
        FormerNdoba(2);
        // Misses the pot and the arrows, takes the redraw, then the table's draw.
        DriverTick({kMiss, kMiss, 24, c.tableDraw});
        EXPECT_EQ(drawsLeft, 0u);
        EXPECT_EQ(ItemValue(ItemRecord::kKind), c.kindAfter);
        // The item was placed on the floor, in place 0, so the redraw also has to turn it into
        // shop goods.
        EXPECT_EQ(ItemValue(ItemRecord::kPlaceState), ItemRecord::kPlaceState80);
    }
}

TEST_F(ChangeLoopTest, WithoutTheShopConditionThereIsNoRedraw) {
    struct Case {
        const char* name;
        Shopkeeper shopkeeper;
        std::uint16_t word;
    };
    // Each row breaks one half of the condition and keeps the other, apart from the word being
    // tried on both sides of 1.
    const Case cases[] = {
        {"no shopkeeper", Shopkeeper::kAbsent, 1},
        {"word 0", Shopkeeper::kPresent, 0},
        {"word 2", Shopkeeper::kPresent, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayIn(18, 30, 10, c.shopkeeper);
        SetShopWord(c.word);
        FormerNdoba(2);
        // Misses the redraw, then the axe.
        DriverTick({kMiss, kMiss, 0, kMiss});
        EXPECT_EQ(drawsLeft, 0u);
        EXPECT_EQ(ItemValue(ItemRecord::kKind), 2);
        // The redraw draw of 0 would have hit in a shop. The place staying 0 shows that the item
        // was not made into goods either.
        EXPECT_EQ(ItemValue(ItemRecord::kPlaceState), kFloor);
    }
}

TEST_F(ChangeLoopTest, ContentsOfAChangePotMayBeRedrawn) {
    constexpr std::uint32_t kPot = 310;
    struct Case {
        const char* name;
        std::uint8_t type;
        std::uint16_t potKind;
        Shopkeeper shopkeeper;
        std::vector<int> draws;
        std::uint16_t kindAfter;
    };
    // The first draw hits up to 24. In a shop the second indexes the type's table, so 10 gives 81
    // as in the redraw test. Outside one, type 17 uses it for kind 150, which hits at 3 and misses
    // at 4, and type 18 takes no second draw. Contents of pot 390 take no draw at all.
    const Case cases[] = {
        {"redrawn in a shop", 17, 396, Shopkeeper::kPresent, {24, 10}, 81},
        {"bad rice ball at 3", 17, 396, Shopkeeper::kAbsent, {24, 3}, 150},
        {"none at 4", 17, 396, Shopkeeper::kAbsent, {24, 4}, 2},
        {"type 18 draws once", 18, 396, Shopkeeper::kAbsent, {24}, 2},
        {"another pot's content", 17, 390, Shopkeeper::kPresent, {}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayIn(c.type, 30, 10, c.shopkeeper);
        SetShopWord(1);
        NewItem(2, kFloor);
        // The item must be placed first so that Item() can be put into the pot. The pot is a known
        // one, so it is not itself treated as new and cannot use up the draws meant for its
        // contents.
        PlaceKnownItem(c.potKind, 3, kPot).PlaceState(kFloor).Contents({Item()});
        DriverTick(c.draws);
        EXPECT_EQ(drawsLeft, 0u);
        EXPECT_EQ(ItemValue(ItemRecord::kKind), c.kindAfter);
    }
}

TEST_F(ChangeLoopTest, TheGamaFamilyDropsNothingAndTakesTheGitanWords) {
    using Rec = game::MonsterStatusRecord;
    PlayIn(16, 30);
    for (const int type : {171, 172, 173}) {
        SCOPED_TRACE(type);
        game::MonsterStatusAll expected;
        game::MonsterStatusAll inGame;
        game::MonsterStatusAll mamul;
        Run([&] {
            expected = game::MonsterStatusAll(game::Monster(type), game::DataSource::kPristine);
            mamul = game::MonsterStatusAll(game::Monster(200), game::DataSource::kPristine);
            inGame = game::MonsterStatusAll(game::Monster(type), game::DataSource::kGame);
        });
        // The view writes through to expected's own record, turning the pristine data into the
        // expected result field by field.
        const game::MonsterStatusView status = expected.Status();
        status.Set(Rec::kDropItem, 0);
        status.Set(Rec::kDropRate, 0);
        status.Set(game::StatusWord{20}, 2358);
        status.Set(game::StatusWord{22}, 2360);
        // This value is borrowed from the pristine record of type 200 rather than written as a
        // constant, so the test follows the game data.
        status.Set(Rec::kRoutine0, mamul.Status()[Rec::kRoutine0]);
        EXPECT_EQ(inGame.statusRecord, expected.statusRecord);
    }
}

TEST_F(ChangeLoopTest, MostMonstersDropNothing) {
    using Rec = game::MonsterStatusRecord;
    PlayIn(16, 30);
    struct Case {
        int type;
        bool dropsNothing;
    };
    // The types are picked at the edges of the affected ranges: 195 loses its drop, 196 and 197
    // keep theirs, 198 loses it again. Shifting a range by one would break a row.
    const Case cases[] = {
        {174, true}, {195, true}, {196, false}, {197, false}, {198, true}, {208, true},  {209, false},
        {210, true}, {216, true}, {217, false}, {218, true},  {221, true}, {222, false}, {223, true},
        {235, true}, {236, false}, {239, false}, {240, true}, {251, true}, {252, false}, {254, false},
        {255, true}, {300, true}, {301, false}, {313, false}, {314, true}, {328, true},  {329, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        game::MonsterStatusAll pristine;
        game::MonsterStatusAll inGame;
        Run([&] {
            pristine = game::MonsterStatusAll(game::Monster(c.type), game::DataSource::kPristine);
            inGame = game::MonsterStatusAll(game::Monster(c.type), game::DataSource::kGame);
        });
        // Types that keep their drops are compared with the unedited pristine record, so any
        // change to their status fails.
        if (c.dropsNothing) {
            game::MonsterStatusView status = pristine.Status();
            status.Set(Rec::kDropItem, 0);
            status.Set(Rec::kDropRate, 0);
        }
        EXPECT_EQ(inGame.statusRecord, pristine.statusRecord);
    }
}

TEST_F(ChangeLoopTest, TheHeroStartsWithAChangePotAndArrows) {
    PlayIn(16, 1);
    EXPECT_EQ(RunAddHaveItem(), 1);
    std::vector<game::GameAddress> listed;
    // Pot contents are left out, because the checks below rely on the two starting items being the
    // last entries of the list.
    Run([&] { listed = game::ListInventoryItems(0, game::PotContents::kLeaveOut); });
    std::vector<game::ObjRecordBuffer> items;
    for (const game::GameAddress at : listed) {
        game::ObjRecordBuffer record{};
        // The list holds game addresses, not records, so each record is copied out of the
        // simulated memory before its fields can be read.
        const std::vector<std::uint8_t> bytes = Mem().Bytes(at, record.size());
        std::copy(bytes.begin(), bytes.end(), record.begin());
        items.push_back(record);
    }
    // Guards the index below: with fewer than two items, size() - 2 would wrap to a huge unsigned
    // value.
    ASSERT_GE(items.size(), 2u);
    // The pot is added before the arrows, so it is second from the end; whatever else the hero
    // carries comes earlier and is not checked.
    const game::ObjRecordBuffer& pot = items[items.size() - 2];
    const game::ObjRecordBuffer& arrows = items.back();
    EXPECT_EQ(game::ConstObjView(pot)[ItemRecord::kKind], 396);
    EXPECT_EQ(game::ConstObjView(pot)[ItemRecord::kNumber], 6);
    // The whole flag value is compared, so the pot must be identified and carry no other flag, a
    // blessing included.
    EXPECT_EQ(game::ConstObjView(pot)[ItemRecord::kFlags], ItemRecord::kFlagIdentified);
    EXPECT_EQ(game::ConstObjView(arrows)[ItemRecord::kKind], 129);
    EXPECT_EQ(game::ConstObjView(arrows)[ItemRecord::kNumber], 10);
    EXPECT_EQ(game::ConstObjView(arrows)[ItemRecord::kFlags], ItemRecord::kFlagIdentified);
}

}  // namespace
}  // namespace sim
