// StateOfBomb: the starting kit with a nearly full inventory, the trap
// table, the shown traps, the monsters' state byte, the kit's books and
// arrows, the technique books of new items and the shop treasures.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "change_loop_fixture.h"
#include "game/records/chara_record.h"
#include "game/records/item_edits.h"
#include "game/records/item_kind.h"
#include "game/records/item_record.h"
#include "game/records/trap_record.h"
#include "hacks/item/state_of_bomb.h"
#include "hacks/monster/inventory_room.h"
#include "hacks/monster/written_pop_rows.h"

namespace sim {
namespace {

using game::CharaRecord;
using game::ItemRecord;
using game::TrapRecord;
using StateOfBomb = hacks::VeyraHackStateOfBomb;

// Runs the hack on simulated floors and compares the inventory, trap table and records it leaves
// behind with expected values. Most tests start a floor with PlayIn, write an item, trap or
// monster into the test record, run DriverTick with scripted random draws and read the record
// back. That order matters, because the tick is what lets the hack act on the record. Where draws
// are scripted, a drawsLeft of 0 shows that the hack used up the whole script. The kit test calls
// RunAddHaveItem instead, and the trap table test starts a floor on the block built by OwnBlock.
class StateOfBombTest : public WrittenPopRows<ItemDisguiseTest<StateOfBomb>, 20, 40> {
protected:
    // The removed trap kinds, the mine at 20 and kind 4 the hack does not name.
    static DungeonBlockSpec OwnBlock() {
        DungeonBlockSpec spec = DeepDungeonSpec(15);
        spec.monsters.resize(20, {150, 1, 1, 1, 1});
        // The last two numbers of a row are weight and kind: {1, 99, 20, 30} is kind 30 at weight
        // 20.
        spec.traps = {{1, 99, 7, 6},  {1, 99, 9, 16}, {1, 99, 3, 34}, {1, 99, 2, 36},
                      {1, 99, 8, 25}, {1, 99, 4, 26}, {1, 99, 20, 30}, {1, 99, 8, 4}};
        // Pads the table to the 40 trap rows named in the fixture's template arguments. The filler
        // adds nothing to the weights expected on floor 5.
        spec.traps.resize(40, {150, 1, 1, 1});
        return spec;
    }
    static constexpr std::uint8_t kPlain = ItemRecord::kFlagIdentified;
    // Masks a flag byte down to these two bits, so a comparison ignores others such as the
    // identified flag.
    static constexpr std::uint8_t kBlessCurse = ItemRecord::kFlagBlessed | ItemRecord::kFlagCursed;
};

// The part of an item record that the kit test compares; the defaulted equality lets whole vectors
// of it be checked at once.
struct Given {
    std::uint16_t kind;
    std::uint8_t flags;
    std::int32_t number;
    bool operator==(const Given&) const = default;
};

Given GivenOf(game::ConstObjView item) {
    return {item[ItemRecord::kKind], item[ItemRecord::kFlags], item[ItemRecord::kNumber]};
}

// Each item that finds no free entry is skipped; the pot loop ends at the
// first pot that finds none, and that pot gets no books.
TEST_F(StateOfBombTest, TheKitFillsTheFreeEntriesInOrder) {
    const std::vector<Given> kit{{58, 0x01, 0}, {134, 0x01, 3}, {91, 0x09, 0}, {98, 0x09, 0},
                                 {296, 0x01, 0}, {277, 0x01, 0}};
    // The same two kinds end the loose kit, but there they carry flags 0x01 and in the pots 0x09.
    const std::vector<Given> books{{296, 0x09, 0}, {277, 0x09, 0}};
    struct Case {
        std::uint8_t capacity;
        std::uint32_t held;
        std::size_t kitGiven;
        std::size_t pots;
    };
    // Free room is capacity minus held. Room 7 with nothing held takes the six kit items and one
    // pot, and the second pot finds no entry; room 6 with 3 held takes just the first three kit
    // items.
    for (const Case& c : {Case{20, 0, 6, 2}, Case{7, 0, 6, 1}, Case{6, 0, 6, 0}, Case{6, 3, 3, 0},
                          Case{4, 4, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << "room " << int{c.capacity} << " held " << c.held);
        PlayIn(15, 1);
        PrepareInventory(game, [&] { Tick(); }, c.capacity, c.held);
        // The result is 1 even when the inventory is already full, as in the case of 4 held in
        // room 4.
        EXPECT_EQ(RunAddHaveItem(), 1);
        const std::vector<game::ObjRecordBuffer> records = InventoryRecordsFrom(game, c.held);
        // Has to stop the test on a mismatch, since the loops below index the records by these
        // counts.
        ASSERT_EQ(records.size(), c.kitGiven + c.pots);
        std::vector<Given> given;
        for (std::size_t k = 0; k < c.kitGiven; ++k) given.push_back(GivenOf(game::ConstObjView(records[k])));
        EXPECT_EQ(given, std::vector<Given>(kit.begin(), kit.begin() + static_cast<std::ptrdiff_t>(c.kitGiven)));
        for (std::size_t k = c.kitGiven; k < records.size(); ++k) {
            const game::ConstObjView pot(records[k]);
            EXPECT_EQ(pot[ItemRecord::kKind], 388);
            EXPECT_EQ(pot[ItemRecord::kPotCount], 2);
            std::vector<Given> held;
            for (std::size_t slot = 0; slot < 2; ++slot) {
                const game::GameAddress content(pot[ItemRecord::kPotContents[slot]]);
                // The number is not read from the content record; the literal 0 matches the zeros
                // in the expected books.
                held.push_back({Mem().Get(content + ItemRecord::kKind), Mem().Get(content + ItemRecord::kFlags), 0});
            }
            EXPECT_EQ(held, books);
        }
    }
}

// Six kinds gone, the mine weighs 65 more, a kind the hack does not name kept.
TEST_F(StateOfBombTest, TrapTableOfMines) {
    SelectIn<StateOfBomb>(OwnBlock(), 4, 10);
    StartFloor(5);
    // Kind 30 goes from 20 to 20 + 65 = 85 and kind 4 keeps its 8. The whole map is compared, so a
    // removed kind that was still present would fail here.
    EXPECT_EQ(TrapsOn(5), (PopWeights{{{4, 0}, 8}, {{30, 0}, 85}}));
}

TEST_F(StateOfBombTest, TrapsAndMonsters) {
    PlayIn(15, 5);
    // Bit 0x10 is cleared from 0x90, giving 0x80, but 0x91 keeps it because bit 0x01 is set too.
    for (const auto& [state, after] : {std::pair<int, int>{0x90, 0x80}, {0x91, 0x91}, {0x80, 0x80}}) {
        SCOPED_TRACE(state);
        // The three states share one PlayIn, so the record is emptied before the next trap goes
        // into it.
        ClearRecord();
        game.Trap(kRecord, 30).At(3, 3).Set(TrapRecord::kPlaceState, state);
        DriverTick();
        EXPECT_EQ(ItemValue(TrapRecord::kPlaceState), after);
    }
    struct Case {
        const char* name;
        std::uint16_t species;
        bool changed;
        std::uint8_t byteAfter;
    };
    const Case cases[] = {
        {"listed, changed", 74, true, 4}, {"last listed, changed", 131, true, 4},
        {"listed, as made", 74, false, 0}, {"not listed", 76, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A creation level of 0 makes the monster count as changed, while 3 matches the level
        // passed to PlaceMonster and leaves it as made.
        PlaceMonster(c.species, 3).Set(CharaRecord::kLevelAtCreation, c.changed ? 0 : 3);
        DriverTick();
        EXPECT_EQ(ItemValue(CharaRecord::kFlagByte102), c.byteAfter);
    }
}

TEST_F(StateOfBombTest, TheKitsBooksStayBlessedAndItsArrowsAtThree) {
    struct Case {
        const char* name;
        std::uint16_t kind;
        std::int32_t number;
        std::uint8_t flags;
        std::int32_t numberAfter;
        std::uint8_t flagsAfter;
    };
    // Kinds 129 and 134 are set to 3 from either side, 9 down and 1 up, while kind 130 keeps its
    // 9. Book 296 gains 0x40 (0x01 to 0x41), but a book with the curse bit 0x04 is left alone.
    const Case cases[] = {
        {"book 296 blessed", 296, 0, 0x01, 0, 0x41}, {"book 277 cursed kept", 277, 0, 0x05, 0, 0x05},
        {"other book kept", 300, 0, 0x01, 0, 0x01},  {"木の矢 at 9", 129, 9, 0x01, 3, 0x01},
        {"毒矢 at 1", 134, 1, 0x01, 3, 0x01},        {"鉄の矢 kept", 130, 9, 0x01, 9, 0x01},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayIn(15, 5);
        PlaceKnownItem(c.kind, c.number).Set(ItemRecord::kFlags, c.flags);
        // Copied before the tick and then changed in two fields, so a write to another byte of the
        // record fails the comparison too.
        game::ObjRecordBuffer expected = ReadRecord();
        game::ObjView(expected).Set(ItemRecord::kNumber, c.numberAfter);
        game::ObjView(expected).Set(ItemRecord::kFlags, c.flagsAfter);
        DriverTick();
        EXPECT_EQ(drawsLeft, 0u);
        EXPECT_EQ(ReadRecord(), expected);
    }
}

// r8 < 240 a random book, else 飛ばずの巻物; seven books come plain, the
// rest blessed. A status grass is taken only at the floor start.
TEST_F(StateOfBombTest, NewGrassesAndChosenItemsBecomeBooks) {
    // The pick is an index into a list, not an offset from 256: 36 gives 293, where adding would
    // give 292.
    constexpr int kFirstPlainBook = 36;  // 293
    constexpr int kBlessedBook = 0;      // 256
    struct Case {
        const char* name;
        std::uint16_t kind;
        std::uint8_t flags;
        std::uint16_t turns;
        std::vector<int> draws;
        std::uint16_t kindAfter;
        std::uint8_t stateAfter;
    };
    // The first draw chooses between a random book and kind 212, and the second picks the book, so
    // a first draw of 240 needs no second. Old flags do not carry over: a cursed grass ends
    // blessed, and a blessed pot that becomes book 293 ends plain. Cases with an empty script must
    // leave the item as it was.
    const Case cases[] = {
        {"grass at 239", 157, 0x04, 10, {239, kBlessedBook}, 256, 0x40},
        {"grass at 240", 157, 0x00, 10, {240}, 212, 0x40},
        {"plain book", 396, 0x40, 10, {0, kFirstPlainBook}, 293, 0x00},
        {"bracelet 85", 85, 0x04, 10, {0, kBlessedBook}, 256, 0x40},
        {"pot 402", 402, 0x00, 10, {0, kBlessedBook}, 256, 0x40},
        {"status grass later", 173, 0x00, 10, {}, 173, 0x00},
        {"status grass at the floor start", 173, 0x00, 1, {0, kBlessedBook}, 256, 0x40},
        {"bracelet 81 kept", 81, 0x04, 10, {}, 81, 0x04},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayIn(15, 5, c.turns);
        NewItem(c.kind, ItemRecord::kPlaceState0)
            .Set(ItemRecord::kFlags, c.flags)
            .Set(ItemRecord::kCategory, game::ItemCategoryOfKind(c.kindAfter));
        DriverTick(c.draws);
        EXPECT_EQ(drawsLeft, 0u);
        EXPECT_EQ(ItemValue(ItemRecord::kKind), c.kindAfter);
        EXPECT_EQ(ItemValue(ItemRecord::kFlags) & kBlessCurse, c.stateAfter);
    }
}

// One shop item in 128 at the floor start: d = 0 to 10 with their prices.
TEST_F(StateOfBombTest, ShopTreasuresByD) {
    // Marks a number that is not checked; a durability of 0 in the table does the same, whereas
    // curse and price are compared in each case.
    constexpr std::int32_t kAny = -1000;
    struct Case {
        int d;
        std::vector<int> more;
        std::uint16_t kind;
        std::int32_t number;
        std::uint16_t durability;
        bool cursed;
        std::uint32_t price;
    };
    const Case cases[] = {
        {0, {}, 9, 0, 0, false, 45000},        {1, {}, 30, 0, 0, false, 45000},
        {2, {}, 62, 0, 0, false, 45000},       {3, {}, 567, kAny, 0, false, 45000},
        {4, {}, 85, kAny, 300, true, 50000},   {5, {}, 87, kAny, 300, true, 50000},
        {6, {}, 110, kAny, 300, false, 50000}, {7, {}, 102, kAny, 300, false, 50000},
        {8, {}, 93, kAny, 300, false, 50000},  {9, {1}, 390, kAny, 4, false, 45000},
        {10, {5}, 402, kAny, 5, false, 45000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.d);
        PlayIn(15, 5, 1);
        // A sword of the treasure's category: the kind change draws only its counters.
        NewItem(2, ItemRecord::kPlaceState80)
            .Number(3)
            .Set(ItemRecord::kCategory, game::ItemCategoryOfKind(c.kind))
            .Set(ItemRecord::kBuyPrice, 100);
        // A first draw of 1 is the highest that still yields a treasure, and the second is d. With
        // {1, 4} the sword becomes kind 85, cursed, with durability 300 and price 50000; d = 9 and
        // d = 10 take one more draw.
        std::vector<int> draws{1, c.d};
        draws.insert(draws.end(), c.more.begin(), c.more.end());
        DriverTick(draws);
        EXPECT_EQ(drawsLeft, 0u);
        EXPECT_EQ(ItemValue(ItemRecord::kKind), c.kind);
        if (c.number != kAny) {
            EXPECT_EQ(ItemValue(ItemRecord::kNumber), c.number);
        }
        if (c.durability != 0) {
            EXPECT_EQ(ItemValue(ItemRecord::kDurability), c.durability);
        }
        EXPECT_EQ((ItemValue(ItemRecord::kFlags) & ItemRecord::kFlagCursed) != 0, c.cursed);
        EXPECT_EQ(ItemValue(ItemRecord::kBuyPrice), c.price);
    }
    // At r8 2, and after the floor start, the goods stay.
    for (const std::uint16_t turns : {1, 10}) {
        SCOPED_TRACE(turns);
        PlayIn(15, 5, turns);
        NewItem(2, ItemRecord::kPlaceState80).Set(ItemRecord::kBuyPrice, 100);
        // On turn 1 the draw of 2 just misses. On turn 10 even a 0 changes nothing, yet the draw
        // is still spent, which is why drawsLeft is 0 in both runs.
        DriverTick({turns == 1 ? 2 : 0});
        EXPECT_EQ(drawsLeft, 0u);
        EXPECT_EQ(ItemValue(ItemRecord::kKind), 2);
        EXPECT_EQ(ItemValue(ItemRecord::kBuyPrice), 100u);
    }
}

}  // namespace
}  // namespace sim
