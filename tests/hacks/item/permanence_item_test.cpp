// PermanenceItem: the every-call item rules, technique books for new weapons,
// shields and grasses, the techniques granted at the adventure's start and
// the starting pot.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "change_loop_fixture.h"
#include "game/data/higi.h"
#include "game/records/item_edits.h"
#include "game/records/item_kind.h"
#include "game/records/item_record.h"
#include "game/snapshot/snapshot_reader.h"
#include "hacks/item/permanence_item.h"
#include "hacks/monster/inventory_room.h"

namespace sim {
namespace {

using game::ItemRecord;
using Permanence = hacks::VeyraHackPermanenceItem;

// Runs the item hack against a simulated game and compares the item records and technique flags it
// leaves with tables of expected values. A case starts play on a floor, writes one item into a
// record, runs a tick with a scripted list of random draws and reads the record back. An item
// stamped with its kind counts as known and meets the every-call rules, while an unstamped one may
// first turn into a book. The last two tests leave the item record aside and look at the hero's
// technique flags and inventory.
class PermanenceItemTest : public ItemDisguiseTest<Permanence> {
protected:
    // Rows compare the whole flags byte, so every expected value carries the identified bit as
    // well; a rule that dropped it while blessing or cursing would fail.
    static constexpr std::uint8_t kPlain = ItemRecord::kFlagIdentified;
    static constexpr std::uint8_t kCursed = ItemRecord::kFlagIdentified | ItemRecord::kFlagCursed;
    static constexpr std::uint8_t kBlessed = ItemRecord::kFlagIdentified | ItemRecord::kFlagBlessed;

    // A stamped item of its kind's category.
    ItemBuilder KnownItem(std::uint16_t kind, std::int32_t number, std::uint8_t flags = kPlain) {
        return PlaceKnownItem(kind, number)
            .Set(ItemRecord::kCategory, game::ItemCategoryOfKind(kind))
            .Set(ItemRecord::kFlags, flags);
    }
};

// One field of a known item as the rules leave it; the rest of the record kept.
TEST_F(PermanenceItemTest, EveryCallRulesOnKnownItems) {
    struct Case {
        const char* name;
        std::uint16_t floor;
        std::uint16_t kind;
        std::int32_t number;
        std::uint8_t flags;
        std::uint16_t durability;
        std::int32_t numberAfter;
        std::uint8_t flagsAfter;
        std::uint16_t durabilityAfter;
    };
    // Rows sit on both sides of a limit where there is one. A bracelet at 20 goes up to 60 while
    // one at 21 stays, and kind 202 is cursed on floor 21 but blessed on 20. Staffs are pulled to
    // 2 from either side, from 1 and from 5, and a stack of 12 arrows drops to 3 while a single
    // arrow stays single.
    const Case cases[] = {
        {"staff used down to 1", 30, 352, 1, kPlain, 0, 2, kPlain, 0},
        {"staff at 5", 30, 360, 5, kPlain, 0, 2, kPlain, 0},
        {"staff at 2", 30, 352, 2, kPlain, 0, 2, kPlain, 0},
        {"転ばぬ先の杖 kept", 30, 371, 1, kPlain, 0, 1, kPlain, 0},
        {"arrows at 12", 30, 129, 12, kPlain, 0, 3, kPlain, 0},
        {"a single arrow kept", 30, 130, 1, kPlain, 0, 1, kPlain, 0},
        {"stones at 0", 30, 142, 0, kPlain, 0, 3, kPlain, 0},
        {"cannon balls at 3", 30, 145, 3, kPlain, 0, 3, kPlain, 0},
        {"bottomless pot at 4", 30, 394, 4, kPlain, 0, 10, kPlain, 0},
        {"bracelet at 20", 30, 81, 0, kPlain, 20, 0, kPlain, 60},
        {"bracelet at 21", 30, 81, 0, kPlain, 21, 0, kPlain, 21},
        {"ねがいの腕輪 wears out", 30, 109, 0, kPlain, 5, 0, kPlain, 5},
        {"plain scroll blessed", 30, 190, 0, kPlain, 0, 0, kBlessed, 0},
        {"cursed scroll kept", 30, 190, 0, kCursed, 0, 0, kCursed, 0},
        {"plain book blessed", 30, 300, 0, kPlain, 0, 0, kBlessed, 0},
        {"おはらい cursed on 21", 21, 202, 0, kBlessed, 0, 0, kCursed, 0},
        {"おはらい blessed on 20", 20, 202, 0, kCursed, 0, 0, kBlessed, 0},
        {"book 316 cursed on 19", 19, 316, 0, kPlain, 0, 0, kCursed, 0},
        {"book 316 blessed on 10", 10, 316, 0, kPlain, 0, 0, kBlessed, 0},
        {"weapon left alone", 30, 2, 3, kPlain, 0, 3, kPlain, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayIn(15, c.floor);
        KnownItem(c.kind, c.number, c.flags).Set(ItemRecord::kDurability, c.durability);
        // The expected record starts as a copy of the one just placed and only three fields are
        // overwritten, so a stray write to any other byte shows up too.
        game::ObjRecordBuffer expected = ReadRecord();
        const game::ObjView view(expected);
        view.Set(ItemRecord::kNumber, c.numberAfter);
        view.Set(ItemRecord::kFlags, c.flagsAfter);
        view.Set(ItemRecord::kDurability, c.durabilityAfter);
        // Has to be worked out before the tick, while the record still holds its old values. For
        // the staff at 2 it is false, and the tick must then not write at all.
        const bool changes = ReadRecord() != expected;
        DriverTick();
        EXPECT_EQ(drawsLeft, 0u);
        EXPECT_EQ(ReadRecord(), expected);
        EXPECT_EQ(RecordWritten(), changes);
        // Back at its value, the item is left alone on the next tick.
        DriverTick();
        // The corrected value must lie outside its own rule: a bracelet raised to 60 is above 20,
        // so it is not raised again.
        EXPECT_FALSE(RecordWritten());
    }
}

// Half of the 16-bit draws turn a new weapon or shield into a random book;
// the special weapons and shields 60 and 62 draw nothing. Grasses but 復活の
// 草 become books, the status grasses only at the floor start.
TEST_F(PermanenceItemTest, NewWeaponsShieldsAndGrassesBecomeBooks) {
    // The same draw feeds the lookup below and the hack, so both must arrive at the same book.
    constexpr int kBookIndex = 5;
    struct Case {
        const char* name;
        std::uint16_t kind;
        std::uint16_t turns;
        std::vector<int> draws;
        bool book;
    };
    // A draw of 32767 turns the sword and a second draw picks the book; 32768 keeps the sword and
    // takes no second draw. Grass has no odds, so its single draw is the book's. An empty list
    // means that the kind is left without drawing.
    const Case cases[] = {
        {"sword at 32767", 2, 10, {32767, kBookIndex}, true},
        {"sword at 32768", 2, 10, {32768}, false},
        {"shield at 0", 61, 10, {0, kBookIndex}, true},
        {"special weapon 9", 9, 10, {}, false},
        {"special weapon 16", 16, 10, {}, false},
        {"special weapon 21", 21, 10, {}, false},
        {"special weapon 30", 30, 10, {}, false},
        {"shield 60", 60, 10, {}, false},
        {"shield 62", 62, 10, {}, false},
        {"grass", 157, 10, {kBookIndex}, true},
        {"復活の草", 162, 10, {}, false},
        {"status grass later", 173, 10, {}, false},
        {"status grass at the floor start", 173, 1, {kBookIndex}, true},
        {"bracelet", 81, 10, {}, false},
    };
    const std::uint16_t book = [] {
        std::uint16_t kind = 0;
        game::ScriptRandom({kBookIndex});
        kind = game::HigiBookKindByIndex(-1);
        return kind;
    }();
    // Without this, a lookup that failed would give the cases below a meaningless kind to compare
    // with.
    ASSERT_TRUE(game::IsHigiBookKind(book));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayIn(15, 30, c.turns);
        NewItem(c.kind, ItemRecord::kPlaceState0);
        DriverTick(c.draws);
        EXPECT_EQ(drawsLeft, 0u);
        EXPECT_EQ(ItemValue(ItemRecord::kKind), c.book ? book : c.kind);
        // Stamped: the next tick draws nothing for it.
        EXPECT_EQ(ItemValue(ItemRecord::kKindStamp), ItemValue(ItemRecord::kKind));
    }
}

TEST_F(PermanenceItemTest, EveryTechniqueOnFloorOneWithinTheFirstTwoTurns) {
    // Built with the game's own flag setter over the inclusive id range, so bits outside that
    // range stay clear and a grant that set them would fail the comparison.
    game::HigiFlags all{};
    for (std::uint16_t id = game::kFirstFlaggedHigi; id <= game::kLastFlaggedHigi; ++id) {
        game::ChangeHigiFlag(all, id, game::HigiFlagOp::kSet);
    }
    const std::vector<std::uint8_t> none(12, 0);
    struct Case {
        std::uint16_t floor;
        std::uint32_t totalTurns;
        bool granted;
    };
    for (const Case& c : {Case{1, 1, true}, Case{1, 2, true}, Case{1, 3, false}, Case{2, 2, false}}) {
        SCOPED_TRACE(testing::Message() << "floor " << c.floor << " total turns " << c.totalTurns);
        PlayIn(15, c.floor);
        // Cleared for each case, so that what is read back was set by this turn and not by an
        // earlier grant.
        Mem().SetBytes(game::kHigiFlags.address, none);
        SetTotalTurns(c.totalTurns);
        NewTurn(11);
        const std::vector<std::uint8_t> now = Mem().Bytes(game::kHigiFlags.address, 12);
        EXPECT_EQ(now, c.granted ? std::vector<std::uint8_t>(all.begin(), all.end()) : none);
    }
}

TEST_F(PermanenceItemTest, TheHeroStartsWithABottomlessPotOfTen) {
    PlayIn(15, 1);
    PrepareInventory(game, [&] { Tick(); }, 20, 0);
    EXPECT_EQ(RunAddHaveItem(), 1);
    const std::vector<game::ObjRecordBuffer> items = InventoryRecordsFrom(game, 0);
    // Stops the test here on an empty list, because the next line reads the first entry.
    ASSERT_EQ(items.size(), 1u);
    const game::ConstObjView pot(items[0]);
    EXPECT_EQ(pot[ItemRecord::kKind], 394);
    // Ten is also the number the every-call rule gives this pot, so later ticks have nothing to
    // correct.
    EXPECT_EQ(pot[ItemRecord::kNumber], 10);
    EXPECT_EQ(pot[ItemRecord::kFlags], ItemRecord::kFlagIdentified);
}

}  // namespace
}  // namespace sim
