// The restricted item pools against the simulated game through the driver:
// Hakushi's scrolls, Seitonzyun's category and drops by floor,
// ImportantItemOnly's kinds, IiItemDenai's removals, small items, repeated
// seals and changed traps, OnePage's inventory bytes.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/data/dungeon_block_format.h"
#include "game/records/fixed_records.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "game/records/obj_table.h"
#include "game/records/trap_record.h"
#include "hacks/item/hakushi.h"
#include "hacks/item/ii_item_denai.h"
#include "hacks/item/important_item_only.h"
#include "hacks/item/one_page.h"
#include "hacks/item/seitonzyun.h"
#include "hacks/reproduce/nightmare_mp_fixture.h"
#include "hacks/reproduce/ura_hakuja_hack_fixture.h"
#include "support/section_rows.h"
#include "support/status_in_game.h"
#include "../monster/written_pop_rows.h"

namespace sim {
namespace {

using game::ItemRecord;
using game::TrapRecord;
using Bytes = std::vector<std::uint8_t>;
using Words = std::vector<std::uint16_t>;
using Weights = std::map<int, std::uint32_t>;

constexpr std::size_t kMonsterRows = 60;
constexpr std::size_t kTrapRows = 40;
// Distinct weights, none of them 0 or 100, so a column the hack leaves alone cannot pass for one
// it wrote.
const Words kOwnItemWeights{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
const Words kOwnShopWeights{21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33};

// A weight row of `count` zeros with 100 at the indexes.
Words Offered(std::size_t count, std::initializer_list<std::size_t> indexes) {
    // Indexes must be below `count`, as operator[] does not check them. Offered(13, {3}) gives
    // thirteen zeros but for a 100 in the fourth place.
    Words row(count, 0);
    for (const std::size_t index : indexes) row[index] = 100;
    return row;
}

// Each alias below binds this fixture to one hack. The base class depends on the template
// parameter, so its members need `this->` in here, while the tests on the aliases can name them
// directly.
template <typename Hack>
class PoolTest : public WrittenPopRows<UraHakujaHackTest<Hack>, kMonsterRows, kTrapRows> {
protected:
    // The undrawn type-16 block with category and shop weights and item
    // lists of its own.
    Hack& PlayOwn(std::uint16_t floor, const std::map<int, std::vector<PopEntrySpec>>& lists = {},
                  std::uint16_t turns = 10) {
        // The item lists map a list number to pairs of weight and item kind. Left empty, they add
        // nothing to the block's own weights and shop rows.
        DungeonBlockSpec spec = NightmareMPTablesUndrawnBlock();
        spec.itemWeightRows = {kOwnItemWeights};
        spec.section5Rows = {kOwnShopWeights};
        AddOwnItemLists(spec, lists);
        // The `template` keyword is required: the base is a dependent type, and without it the `<`
        // after SelectIn would be read as a comparison.
        return this->template SelectIn<Hack>(spec, floor, turns);
    }
    std::vector<Words> FloorWeights() { return SectionRows(this->Mem(), game::kItemWeightSection, 0, 15); }
    std::vector<Words> ShopWeights() { return SectionRows(this->Mem(), game::kSection5, 4, 13); }
};

// ---- Hakushi.

using HakushiTest = PoolTest<hacks::VeyraHackHakushi>;

// Scrolls alone on the floor and in the shops, and 30 zero bytes as one run
// at dungeon state +398.
TEST_F(HakushiTest, OnlyScrollsAndNoBlessings) {
    PlayOwn(5);
    // Filled with 0x33 beforehand, so zeros found afterwards must come from the hook.
    Mem().SetBytes(DungeonStateAt(398), Bytes(30, 0x33));
    const std::vector<Write> writes = Run(&hack::VeyraHack::Cds1Item);
    for (const Words& row : FloorWeights()) EXPECT_EQ(row, Offered(15, {7}));
    for (const Words& row : ShopWeights()) EXPECT_EQ(row, Offered(13, {3}));
    // The total has to match the row just written, where a single 100 is the whole sum.
    EXPECT_EQ(Mem().Get(DungeonStateAt(0) + game::DungeonStateRecord::kItemCategoryPopTotal), 100);
    // The write is looked up by its start address and compared at full length. Thirty separate
    // one-byte writes would fail, even though memory would look the same.
    const auto run = std::ranges::find(writes, DungeonStateAt(398).Value(), &Write::first);
    ASSERT_NE(run, writes.end());
    EXPECT_EQ(run->second, Bytes(30, 0));
}

// Every scroll of every table becomes 白紙の巻物; the weapon, shield and
// bracelet lists are written empty.
TEST_F(HakushiTest, EveryScrollIsBlank) {
    // Play begins on floor 4 so that StartFloor(5) is a real floor change, after which the written
    // lists are read back.
    PlayOwn(4, {{0, {{5, 2}}}, {2, {{4, 85}}}, {3, {{6, 129}}}, {7, {{3, 190}, {4, 203}, {2, 254}}},
                {15, {{8, 200}}}, {19, {{6, 189}, {5, 255}}}});
    StartFloor(5);
    // The weights of the replaced scrolls add up within a list: 3, 4 and 2 in list 7 make 9, and
    // the single 200 in list 15 passes on its 8.
    EXPECT_EQ(ItemWeights(215, -1), (Weights{{7, 9}, {15, 8}}));
    for (const std::uint16_t scroll : {190, 203, 254, 200}) EXPECT_TRUE(ItemWeights(scroll, -1).empty()) << scroll;
    // Kinds 189 and 255 in list 19 are not turned into 215 and keep their weights of 6 and 5, as
    // does bracelet 129 in list 3.
    EXPECT_EQ(ItemWeights(189, -1), (Weights{{19, 6}}));
    EXPECT_EQ(ItemWeights(255, -1), (Weights{{19, 5}}));
    EXPECT_EQ(ItemWeights(129, -1), (Weights{{3, 6}}));
    for (const int popType : {0, 1, 2}) EXPECT_TRUE(ItemListRows(Mem(), popType).empty()) << popType;
}

// ---- Seitonzyun.

using SeitonzyunTest = PoolTest<hacks::VeyraHackSeitonzyun>;

// The category of the current floor modulo 9 alone, the normal shop at 0.
TEST_F(SeitonzyunTest, OneCategoryByFloor) {
    struct Case {
        std::uint16_t floor;
        std::initializer_list<std::size_t> floorTables;
        std::size_t shop;
    };
    // The remainders by 9 are 0, 4, 1, 6, 8 and 3. Remainder 4 is the one here that offers two
    // floor categories, while the shop gets a single one in each case.
    const Case cases[] = {{9, {10}, 7}, {4, {3, 4}, 8}, {10, {0}, 1}, {15, {6}, 5}, {17, {9}, 10}, {3, {2}, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "floor " << c.floor);
        PlayOwn(c.floor);
        Run(&hack::VeyraHack::Cds1Item);
        for (const Words& row : FloorWeights()) EXPECT_EQ(row, Offered(15, c.floorTables));
        for (const Words& row : ShopWeights()) EXPECT_EQ(row, Offered(13, {c.shop}));
    }
}

// Drops by the floor number modulo 9: each group drops its items on its
// floors and nothing at its rate elsewhere.
TEST_F(SeitonzyunTest, DropsByFloorNumber) {
    using Rec = game::MonsterStatusRecord;
    struct Drop {
        int type;
        std::uint16_t item;
        std::uint8_t rate;
    };
    // Item 0 stands for no drop, and the rate is still written: type 262 has nothing at rate 8 on
    // floor 15 and item 376 at rate 20 on floor 17. The floors leave remainders 6, 8, 1 and 2.
    const std::map<std::uint16_t, std::vector<Drop>> cases{
        {15, {{295, 172, 32}, {297, 162, 8}, {262, 0, 8}, {182, 0, 3}}},
        {17, {{259, 357, 8}, {262, 376, 20}, {264, 362, 0}, {296, 0, 8}, {286, 0, 3}}},
        {19, {{182, 11, 64}, {286, 23, 20}, {288, 23, 3}, {295, 0, 8}, {260, 0, 8}}},
        {20, {{295, 0, 8}, {263, 0, 8}, {181, 0, 3}}},
    };
    for (const auto& [floor, drops] : cases) {
        SCOPED_TRACE(testing::Message() << "floor number " << floor);
        // Starting one floor earlier makes StartFloor a move to a new floor number, which is where
        // the drops get written.
        PlayOwn(floor - 1);
        StartFloor(floor);
        for (const Drop& drop : drops) {
            // The view reads from this buffer, so the buffer must stay alive as long as `status`
            // is used.
            game::MonsterStatusBuffer record = StatusRecordInGame(game, game::Monster(drop.type));
            const game::MonsterStatusView status(record);
            EXPECT_EQ(status[Rec::kDropItem], drop.item) << drop.type;
            EXPECT_EQ(status[Rec::kDropRate], drop.rate) << drop.type;
        }
    }
}

// The drops follow the floor number, the categories the current floor.
TEST_F(SeitonzyunTest, DropsAndCategoriesOfNeighbouringFloors) {
    using Rec = game::MonsterStatusRecord;
    PlayOwn(14);
    Dungeon().Enter(15);
    // Set after Enter so that the two floor values differ: the floor number is 15 and the current
    // floor 16. 16 modulo 9 is 7, hence category 7 below, where floor 15 would give 6. The drop
    // 172 is the one that belongs to 15.
    Mem().SetU16(DungeonStateAt(340), 16);
    SetTurns(0);
    Tick();
    DriverTick();
    for (const Words& row : FloorWeights()) EXPECT_EQ(row, Offered(15, {7}));
    game::MonsterStatusBuffer record = StatusRecordInGame(game, game::Monster(295));
    EXPECT_EQ(game::MonsterStatusView(record)[Rec::kDropItem], 172);
}

// ---- ImportantItemOnly.

using ImportantItemOnlyTest = PoolTest<hacks::VeyraHackImportantItemOnly>;

// A marker for cases that do not check the number. It must not be used as a real expected value.
constexpr std::int32_t kAny = -99;
// The largest size_t, which no count of leftover draws can reach, so it cannot be confused with a
// real expectation such as 0 or 1.
constexpr std::size_t kUnchecked = ~std::size_t{0};

// Each step on a new item; special weapons, 60 and 62, and items seen
// before are left alone.
TEST_F(ImportantItemOnlyTest, NewItemsBecomeFewKinds) {
    struct Case {
        std::string what;
        std::uint16_t kind;
        std::int32_t number;
        bool known;
        std::uint16_t turns;
        // Scripted random values handed to Pass. A case with one value here and `drawsLeft` 1
        // proves that the item was left alone without a draw, which its unchanged kind alone would
        // not show.
        std::vector<int> draws;
        std::uint16_t kindAfter;
        std::int32_t numberAfter;  // kAny: not checked
        // The draws a case left untaken, when it is one that draws nothing.
        std::size_t drawsLeft = kUnchecked;
    };
    // Pairs of cases mark the limits. Scroll 202 survives a draw of 127 and becomes 192 at 128.
    // Grass 173 changes at turn 1 but not at turn 10, while grass 160 changes at turn 10 too. The
    // wooden sword gives 36 or 17 depending on its number and draw, with the number reset to 0.
    const Case cases[] = {
        {"weapon", 2, 3, false, 10, {6}, 28, kAny},
        {"trained wooden sword +3", 29, 3, false, 10, {4}, 36, 0},
        {"trained wooden sword +0", 29, 0, false, 10, {0}, 17, 0},
        {"special weapon", 21, 2, false, 10, {0}, 21, 2, 1},
        {"shield", 46, 2, false, 10, {6}, 48, kAny},
        {"trained wooden shield +2", 47, 2, false, 10, {3}, 67, 0},
        {"shield 60", 60, 1, false, 10, {0}, 60, 1, 1},
        {"shield 62", 62, 1, false, 10, {0}, 62, 1, 1},
        {"bracelet", 85, 0, false, 10, {1}, 103, kAny},
        {"status grass later", 173, 0, false, 10, {}, 173, kAny},
        {"status grass at a floor start", 173, 0, false, 1, {}, 171, kAny},
        {"other grass", 160, 0, false, 10, {}, 171, kAny},
        {"staff, odd draws", 360, 5, false, 10, {1, 1, 1, 1}, 355, 3},
        {"staff, even draws", 371, 0, false, 10, {4, 4, 4, 4}, 355, 2},
        {"purify scroll kept", 202, 0, false, 10, {127}, 202, kAny},
        {"purify scroll lost", 202, 0, false, 10, {128}, 192, kAny},
        {"other scroll", 200, 0, false, 10, {}, 192, kAny},
        {"pot", 389, 3, false, 10, {2}, 397, kAny},
        {"rice ball", 146, 0, false, 10, {}, 148, kAny},
        {"gitan", 566, 50, false, 10, {}, 566, 50, 0},
        {"seen before", 2, 3, true, 10, {0}, 2, 3, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayOwn(5, {}, c.turns);
        // One tick passes before the item is placed, so the pass below is the first to meet it.
        DriverTick();
        // Both branches put down the same kind and number in the same place state, so whether the
        // item was seen before is what decides the outcome.
        if (c.known) {
            PlaceKnownItem(c.kind, c.number).PlaceState(ItemRecord::kPlaceState0);
        } else {
            PlaceItem(c.kind, c.number).PlaceState(ItemRecord::kPlaceState0);
        }
        Pass(c.draws);
        EXPECT_EQ(ItemValue(ItemRecord::kKind), c.kindAfter);
        if (c.numberAfter != kAny) {
            EXPECT_EQ(ItemValue(ItemRecord::kNumber), c.numberAfter);
        }
        // The bare `drawsLeft` is the fixture's count after the pass, and `c.drawsLeft` is the
        // expected one.
        if (c.drawsLeft != kUnchecked) {
            EXPECT_EQ(drawsLeft, c.drawsLeft);
        }
    }
}

// ---- IiItemDenai.

using IiItemDenaiTest = PoolTest<hacks::VeyraHackIiItemDenai>;

TEST_F(IiItemDenaiTest, FiftySevenKindsInNoTable) {
    // Lists mix kinds that must go with kinds that must stay, so clearing a whole list would fail
    // as surely as removing nothing. List 7, for instance, loses 215, 225 and 200 but keeps 203.
    PlayOwn(4, {{0, {{5, 4}, {6, 2}, {7, 40}}}, {1, {{4, 73}, {3, 44}}}, {2, {{4, 109}, {3, 85}}},
                {6, {{3, 180}, {2, 160}}}, {7, {{4, 215}, {5, 225}, {6, 200}, {2, 203}}},
                {9, {{2, 355}, {3, 372}, {4, 360}}}, {10, {{2, 399}, {3, 401}, {4, 388}}},
                {15, {{9, 103}, {8, 192}, {7, 360}}}});
    StartFloor(5);
    // Fourteen of the removed kinds, looked up across the lists.
    for (const std::uint16_t kind : {4, 40, 73, 109, 180, 215, 225, 200, 355, 372, 399, 401, 103, 192}) {
        EXPECT_TRUE(ItemWeights(kind, -1).empty()) << kind;
    }
    EXPECT_EQ(ItemWeights(2, -1), (Weights{{0, 6}}));
    EXPECT_EQ(ItemWeights(44, -1), (Weights{{1, 3}}));
    EXPECT_EQ(ItemWeights(160, -1), (Weights{{6, 2}}));
    // The remaining kinds keep the weights they were given. Kind 360 is in two lists and keeps 4
    // in one and 7 in the other.
    EXPECT_EQ(ItemWeights(360, -1), (Weights{{9, 4}, {15, 7}}));
    EXPECT_EQ(ItemWeights(203, -1), (Weights{{7, 2}}));
    EXPECT_EQ(ItemWeights(388, -1), (Weights{{10, 4}}));
}

TEST_F(IiItemDenaiTest, LastCountPairCleared) {
    PlayOwn(5);
    // Eight different nonzero words, so the result shows that the last two become 0 and the first
    // six neither change nor move.
    SetCountWords({1, 2, 3, 4, 5, 6, 7, 8});
    Run(&hack::VeyraHack::Cds1Map);
    EXPECT_EQ(CountWords(), (Words{1, 2, 3, 4, 5, 6, 0, 0}));
}

// New staffs but 371 hold 4 charges, a new storage pot 2 places; items seen
// before keep theirs.
TEST_F(IiItemDenaiTest, SmallStaffsAndStoragePot) {
    struct Case {
        std::uint16_t kind;
        std::int32_t number;
        bool known;
        std::int32_t numberAfter;
    };
    // The 4 charges are a fixed value and not a cap: staff 360 drops from 7 to 4 and also rises
    // from 1 to 4. Pot 389 next to 388 shows that one pot kind alone is cut.
    for (const Case& c : {Case{360, 7, false, 4}, Case{360, 1, false, 4}, Case{371, 7, false, 7},
                          Case{388, 5, false, 2}, Case{389, 5, false, 5}, Case{360, 7, true, 7}}) {
        SCOPED_TRACE(testing::Message() << c.kind << (c.known ? " seen before" : " new"));
        PlayOwn(5);
        if (c.known) {
            PlaceKnownItem(c.kind, c.number);
        } else {
            PlaceItem(c.kind, c.number);
        }
        Pass();
        EXPECT_EQ(ItemValue(ItemRecord::kNumber), c.numberAfter);
    }
}

// On a new turn the later copies of 飯 (51) and 堀 (1) fall off an arm not
// worn, within the counted slots (at most 16); the worn weapon and shield
// and other seals keep theirs; without a new turn nothing falls off.
TEST_F(IiItemDenaiTest, RepeatedSealsFallOff) {
    struct Case {
        std::string what;
        std::uint16_t kind;
        Bytes seals;
        // Given apart from `seals` because some cases need a count that does not match the list.
        std::uint8_t count;
        bool worn;
        bool newTurn;
        Bytes after;
    };
    // Sixteen slots alternating 51 and 1. With a count of 200 the pass must stop at the sixteenth
    // slot, leaving the first 51 and the first 1.
    const Bytes full{51, 1, 51, 1, 51, 1, 51, 1, 51, 1, 51, 1, 51, 1, 51, 1};
    // In the shield case {1, 7, 1, 51, 7, 51} the second 1 and the second 51 go and the rest close
    // up to {1, 7, 51, 7}. Seal 7 may repeat. With a count of 2, the 51 in the third slot is not a
    // held seal at all.
    const Case cases[] = {
        {"weapon", 2, {51, 51, 1, 1}, 4, false, true, {51, 1}},
        {"shield", 46, {1, 7, 1, 51, 7, 51}, 6, false, true, {1, 7, 51, 7}},
        {"worn weapon", 2, {51, 51, 1, 1}, 4, true, true, {51, 51, 1, 1}},
        {"no new turn", 2, {51, 51, 1, 1}, 4, false, false, {51, 51, 1, 1}},
        {"beyond the count", 2, {51, 9, 51}, 2, false, true, {51, 9}},
        {"a count of 200", 2, full, 200, false, true, {51, 1}},
        {"bracelet", 85, {51, 51}, 2, false, true, {51, 51}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayOwn(5);
        PlaceKnownItem(c.kind, 0).Set(ItemRecord::kSealCapacity, 16);
        SetSeals(c.seals);
        // Written after SetSeals so that the case's own count is the one that stands.
        Mem().Set(Item() + ItemRecord::kSealCount, c.count);
        const game::GameAddress inventory = game.Record(game::ObjTable::kHeroInventoryRecord);
        // Equipment slot 0 is for the weapon and slot 1 for the shield. The bracelet case falls to
        // slot 0, which does no harm as it is not worn and writes a zero.
        const std::size_t slot = game::IsShieldKind(c.kind) ? 1 : 0;
        // Being worn means that the slot holds this record's address. The zero is written
        // explicitly so that the unworn cases do not depend on what the slot held before.
        Mem().Set(inventory + game::HeroInventoryRecord::kEquipment[slot], c.worn ? Item().Value() : 0u);
        // PlayOwn starts at turn 10 by default, so 11 is a new turn and 10 repeats the current
        // one.
        NewTurn(c.newTurn ? 11 : 10);
        EXPECT_EQ(HeldSeals(), c.after);
    }
}

// A trap whose kind changed since it was made leaves the floor; one that
// never changed, or that the trap hooks leave alone, stays.
TEST_F(IiItemDenaiTest, ChangedTrapsLeaveTheFloor) {
    struct Case {
        std::string what;
        // The pass compares the trap's present kind with the one stored when it was made. Equal
        // values, as in 12 and 12, mean it never changed.
        std::uint16_t kind, made;
        std::uint8_t state, stateAfter;
    };
    // Leaving the floor sets bit 0 and keeps the other bits, so 0x90 becomes 0x91. A trap is left
    // alone when 0x10 and 0x08 are both set, as in 0x18; either bit alone does not protect it.
    const Case cases[] = {
        {"changed", 12, 10, 0x10, 0x11},
        {"changed, shown", 12, 10, 0x90, 0x91},
        {"never changed", 12, 12, 0x10, 0x10},
        {"left alone", 12, 10, 0x18, 0x18},
        {"one of the bits", 12, 10, 0x08, 0x09},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayOwn(5);
        // Wipes the record first, so bytes from the previous case's trap cannot affect this one.
        ClearRecord();
        game.Trap(kRecord, c.kind).At(3, 3).Set(TrapRecord::kPlaceState, c.state).Set(TrapRecord::kKindWord492, c.made);
        Pass();
        EXPECT_EQ(ItemValue(TrapRecord::kPlaceState), c.stateAfter);
    }
}

// ---- OnePage.

using OnePageTest = PoolTest<hacks::VeyraHackOnePage>;

TEST_F(OnePageTest, InventoryOfTen) {
    PlayOwn(5);
    const std::vector<Write> writes = Run(&hack::VeyraHack::Cds1Text);
    std::vector<Write> expected;
    for (const std::uint32_t offset : {0xCE6F3u, 0xCE753u, 0xCDFDDu}) {
        // The braces make a vector holding one byte of value 10, not ten bytes. Comparing the
        // complete write lists also checks the order and that the hook writes nothing else.
        expected.push_back({(Block() + offset).Value(), {10}});
    }
    EXPECT_EQ(writes, expected);
}

}  // namespace
}  // namespace sim
