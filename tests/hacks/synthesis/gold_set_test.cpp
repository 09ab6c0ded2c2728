// GoldSet against the simulated game through the driver and the per-object
// pass: the gold sword's and shield's 21 + 20 recipes into bracelets, the box
// cap and staff charges, the ミドロ family, the starting box and the item and
// trap tables.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/item_kind.h"
#include "game/records/item_record.h"
#include "hack/pop_control.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/monster/inventory_room.h"
#include "hacks/synthesis/gold_set.h"
#include "synthesis_fixture.h"

namespace sim {
namespace {

using game::CharaRecord;
using game::ItemRecord;
using GoldSet = hacks::VeyraHackGoldSet;

// Adds nothing of its own: the helpers the tests call to start play, place items or monsters, and
// tick the driver are inherited or come from the namespace.
class GoldSetTest : public SynthesisHackTest<GoldSet> {};

// Each case: kind and seals, the draw, the kind made. A bracelet made is
// unidentified and carries no seals; other kinds than 28 and 67 stay.
TEST_F(GoldSetTest, RecipesIntoBracelets) {
    Play();
    // Rows that share kind and seals but differ in draw show the draw choosing among one recipe's
    // results: two seals 40 on kind 28 give 96, 84 or 85 for draws 0, 1 and 2. A row whose made
    // kind equals its kind expects no recipe, such as a single 47 where 86 needs two.
    const struct {
        std::uint16_t kind;
        std::vector<std::uint8_t> seals;
        int draw;
        std::uint16_t made;
    } cases[] = {
        // The gold sword.
        {28, {40, 40}, 0, 96}, {28, {40, 40}, 1, 84}, {28, {40, 40}, 2, 85},
        {28, {45}, 1, 109},
        {28, {42, 44, 40}, 0, 84}, {28, {42, 44, 40}, 1, 105},
        {28, {42, 42, 44}, 0, 103}, {28, {42, 42, 44}, 1, 99}, {28, {42, 44, 44}, 1, 99},
        {28, {42, 51}, 1, 92}, {28, {39, 42}, 0, 100}, {28, {48, 42}, 1, 109},
        {28, {43, 44}, 0, 108}, {28, {44, 52}, 0, 87}, {28, {44, 41}, 0, 81},
        {28, {12}, 0, 83}, {28, {11}, 0, 83},
        {28, {47, 47}, 0, 86}, {28, {47}, 0, 28},
        {28, {46}, 0, 101}, {28, {38}, 0, 90}, {28, {41}, 0, 104},
        {28, {52}, 2, 95}, {28, {43}, 0, 88},
        {28, {49, 49, 49}, 1, 89}, {28, {49, 49}, 0, 28},
        {28, {51, 51, 51}, 0, 91}, {28, {48, 48, 48}, 0, 93}, {28, {48, 48, 48}, 2, 82},
        {28, {37, 37, 37}, 1, 81}, {28, {42, 42}, 0, 28},
        // The gold shield.
        {67, {95, 95}, 1, 109}, {67, {95}, 0, 67},
        {67, {82, 83, 84}, 1, 98}, {67, {86, 93}, 0, 91}, {67, {86, 83}, 1, 101}, {67, {86, 90}, 0, 93},
        {67, {88, 87}, 0, 108}, {67, {88, 94}, 0, 87}, {67, {88, 85}, 0, 81},
        {67, {63}, 0, 83}, {67, {62}, 0, 83},
        {67, {67, 67}, 0, 86}, {67, {89}, 0, 101}, {67, {82}, 0, 90}, {67, {85}, 0, 104},
        {67, {94}, 1, 94}, {67, {87}, 0, 88},
        {67, {91, 91, 91}, 0, 106}, {67, {93, 93, 93}, 1, 92}, {67, {90, 90, 90}, 1, 82}, {67, {81, 81, 81}, 0, 97},
        {67, {88, 86, 86}, 1, 99}, {67, {86, 86}, 0, 67},
        // Other weapons and shields.
        {2, {40, 40}, 0, 2}, {1, {42, 42, 44}, 0, 1}, {46, {95, 95}, 0, 46}, {68, {82}, 0, 68},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << ", draw " << c.draw << ", seals "
                                        << testing::PrintToString(c.seals));
        // Identified beforehand, so that the cleared flag checked at the end of the loop can only
        // come from the recipe.
        PlaceSealed(c.kind, c.seals).Set(ItemRecord::kFlags, ItemRecord::kFlagIdentified);
        DriverTick({c.draw});
        EXPECT_EQ(KindOf(), c.made);
        // No recipe applies, so the pass must not write the record at all; the bracelet checks
        // below would fail for a sword or shield and are skipped.
        if (c.made == c.kind) {
            EXPECT_EQ(HeldSeals(), c.seals);
            EXPECT_FALSE(RecordWritten());
            continue;
        }
        EXPECT_TRUE(game::IsRingKind(KindOf()));
        EXPECT_TRUE(HeldSeals().empty());
        EXPECT_EQ(ItemValue(ItemRecord::kFlags) & ItemRecord::kFlagIdentified, 0);
    }
}

// The box cap without the tenth floor's refill; new staffs 371 get 3 to 7
// charges and keep their state.
TEST_F(GoldSetTest, BoxCapAndStaffCharges) {
    Play(19);
    // Both the gauge and its maximum start above 10, so each has to be cut down separately.
    PlaceKnownItem(546).Set(ItemRecord::kGauge, 30).Set(ItemRecord::kGaugeMax, 50);
    DriverTick();
    EXPECT_EQ(ItemValue(ItemRecord::kGauge), 10);
    EXPECT_EQ(ItemValue(ItemRecord::kGaugeMax), 10);
    // Below the cap and not full, so a refill on floor 20 would show: the gauge would read 8
    // instead of 3.
    PlaceKnownItem(546).Set(ItemRecord::kGauge, 3).Set(ItemRecord::kGaugeMax, 8);
    StartFloor(20);
    EXPECT_EQ(ItemValue(ItemRecord::kGauge), 3);
    EXPECT_EQ(ItemValue(ItemRecord::kGaugeMax), 8);

    SetTurns(10);
    // Each flags value must come through unchanged, which shows that setting the charges touches
    // the number alone.
    for (const std::uint8_t flags : {0x00, 0x04, 0x40}) {
        PlaceItem(371, 1, flags);
        // Draw 4 added to the base of 3 gives 7, the top of the range, replacing the number 1 the
        // staff was placed with.
        DriverTick({4});
        EXPECT_EQ(ItemValue(ItemRecord::kNumber), 7);
        EXPECT_EQ(ItemValue(ItemRecord::kFlags), flags);
    }
}

// Family 102 by level, once; other species and marked ones are left.
TEST_F(GoldSetTest, MidoroFamily) {
    Play();
    // Groups the five values so that one comparison covers them all and a failure reports them
    // together.
    struct Strength {
        std::uint16_t maxHp, attack, defence, speed, exp;
        bool operator==(const Strength&) const = default;
    };
    // What a placed monster reads when the hack leaves it alone; rows that are not marked expect
    // exactly these values.
    const Strength plain{20, 7, 5, 2, 9};
    // Level 5 lies just past the four levels that have a strength, and species 101 just beside the
    // family, so both edges of the condition are covered.
    const struct {
        std::uint16_t species, level;
        Strength after;
        bool marked;
    } cases[] = {
        {102, 1, {60, 10, 15, 2, 50}, true},    {102, 2, {100, 20, 20, 2, 100}, true},
        {102, 3, {135, 30, 25, 2, 200}, true},  {102, 4, {145, 40, 30, 2, 400}, true},
        {102, 5, plain, false},                 {101, 1, plain, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.species << "/" << c.level);
        PlaceMonster(c.species, c.level);
        DriverTick();
        // The extra parentheses are required: the preprocessor does not treat braces as grouping,
        // so the commas inside would split the macro's arguments.
        EXPECT_EQ((Strength{ItemValue(CharaRecord::kMaxHp), ItemValue(CharaRecord::kStrength),
                            ItemValue(CharaRecord::kDefence), ItemValue(CharaRecord::kSpeeds[0]),
                            ItemValue(CharaRecord::kExperienceGiven)}),
                  c.after);
        EXPECT_EQ(game::CharaName(game::ConstObjView(ReadRecord())), c.marked ? "ケルナ+" : "ケルナ");
    }
    // The trailing + is the mark left by an earlier change. This monster would otherwise get the
    // level 1 strength, 60 HP and so on, so an unwritten record shows that the mark alone stops a
    // second change.
    PlaceMonster(102, 1, 20, 20, "ケルナ+");
    DriverTick();
    EXPECT_FALSE(RecordWritten());
}

// The call's result of 1 and the inventory read back from slot 0 must agree on a single item. The
// size check is fatal because the record is then indexed, and the flags are compared whole, so
// identified must be the only flag set.
TEST_F(GoldSetTest, StartingBox) {
    Base::Play(1);
    PrepareInventory(game, [&] { Tick(); }, 20, 0);
    EXPECT_EQ(RunAddHaveItem(), 1);
    const std::vector<game::ObjRecordBuffer> given = InventoryRecordsFrom(game, 0);
    ASSERT_EQ(given.size(), 1u);
    const game::ConstObjView box(given[0]);
    EXPECT_EQ(box[ItemRecord::kKind], 546);
    EXPECT_EQ(box[ItemRecord::kNumber], 0);
    EXPECT_EQ(box[ItemRecord::kFlags], ItemRecord::kFlagIdentified);
}

// Weapons other than 28 and shields other than 67 gone, 28 and 67 in their
// floor table and shop; every bracelet a staff 371; only tables 0, 1, 2, 15,
// 16, 17 and 21 filled; traps 17 and 5 gone.
TEST_F(GoldSetTest, ItemAndTrapTables) {
    DungeonBlockSpec spec = DeepDungeonSpec(15);
    // Seeds every shop list with the gold shield 67, which must survive, and bracelet 105, which
    // must not; the item lists get bracelet 90 for the same reason. The rows go in before the
    // dungeon is selected from this spec.
    for (std::vector<PopEntrySpec>& list : spec.shops.lists) {
        list.push_back({5, 3});
        list.push_back({5, 67});
        list.push_back({5, 105});
    }
    for (std::vector<PopEntrySpec>& list : spec.items.lists) list.push_back({5, 90});
    GoldSet& hack = SelectIn<GoldSet>(spec, 5);
    // Holds the dungeon's rows without the hack's changes, as the baseline for counting how many
    // bracelets there were to replace.
    hack::ItemPopControl own;
    Run([&] {
        hack.SetItemPopControlData();
        hack.SetTrapPopControlData();
        hacks::SetItemPopDataDefault(own);
    });
    const std::vector<int> filled{0, 1, 2, 15, 16, 17, 21};
    for (int popType = 0; popType < hack::ItemPopControl::kPopTypeCount; ++popType) {
        const hack::PopTable* table = hack.itemPop.GetTable(popType);
        if (table == nullptr) continue;
        SCOPED_TRACE(popType);
        // Checks both directions at once: a listed table must have rows, and a table not listed
        // must have none.
        EXPECT_EQ(table->empty(), std::ranges::count(filled, popType) == 0);
        std::size_t bracelets = 0;
        for (const hack::PopData& entry : *own.GetTable(popType)) {
            if (game::IsRingKind(entry.id)) ++bracelets;
        }
        std::size_t staffs = 0;
        for (const hack::PopData& entry : *table) {
            EXPECT_FALSE(game::IsRingKind(entry.id));
            if (game::IsWeaponKind(entry.id)) {
                EXPECT_EQ(entry.id, 28);
            }
            if (game::IsShieldKind(entry.id)) {
                EXPECT_EQ(entry.id, 67);
            }
            if (entry.id == 371) ++staffs;
        }
        if (popType == 2 || popType == 21) {
            // At least as many, not exactly as many, because the dungeon's own rows may already
            // include staffs 371.
            EXPECT_GE(staffs, bracelets);
        }
        if (popType == 2 || popType == 15 || popType == 21) {
            EXPECT_GT(staffs, 0u);
        }
    }
    const hack::PopData sword{1, 9999, 100, 28};
    const hack::PopData shield{1, 9999, 100, 67};
    // The gold rows must come first in their tables, and the whole row is compared, not just the
    // kind. Calling front needs a table with rows, which the loop above checks for 0, 1, 16 and
    // 17.
    EXPECT_EQ(hack.itemPop.GetTable(0)->front(), sword);
    EXPECT_EQ(hack.itemPop.GetTable(16)->front(), sword);
    EXPECT_EQ(hack.itemPop.GetTable(1)->front(), shield);
    EXPECT_EQ(hack.itemPop.GetTable(17)->front(), shield);
    // Without this, an empty trap table would pass the loop below without checking anything.
    ASSERT_FALSE(hack.trapPop.table.empty());
    for (const hack::PopData& entry : hack.trapPop.table) {
        EXPECT_NE(entry.id, 17);
        EXPECT_NE(entry.id, 5);
    }
}

}  // namespace
}  // namespace sim
