// SpecialSynthesisPlus against the simulated game through the driver and the
// per-object pass: found weapons and shields become clubs and bronze shields,
// the 15 + 15 recipes with their picks, and the item tables it writes.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <vector>

#include "game/data/dungeon_data.h"
#include "game/records/item_record.h"
#include "hacks/synthesis/special_synthesis_plus.h"
#include "game/snapshot/game_snapshot.h"
#include "support/dungeon_block_builder.h"
#include "support/section_rows.h"
#include "synthesis_fixture.h"

namespace sim {
namespace {

using game::ItemRecord;

// Binds the recipe fixture to SpecialSynthesisPlus. The tests call Play(), place one item at the
// default record, tick the driver with a chosen draw and read that same record back, so each
// placing replaces the item of the case before it.
class SpecialSynthesisPlusTest : public SynthesisHackTest<hacks::VeyraHackSpecialSynthesisPlus> {};

// One list per pop type; the normal shop's holds weapons, shields and others.
class SpecialSynthesisPlusTablesTest : public SpecialSynthesisPlusTest {
protected:
    // Goes into the shop list in this order, one kind per row. The mix matters: 1 and 46 are the
    // kinds the hack keeps, 2, 16, 45 and 60 are expected to go, and 81 and 157 stand for goods
    // that are neither weapon nor shield.
    static constexpr std::uint16_t kShopKinds[] = {1, 2, 16, 45, 46, 60, 81, 157};

    // Every item and shop list as the game holds it: its rows up to the end
    // mark, at most the list's room.
    std::map<int, std::vector<ItemListRow>> ItemLists() {
        std::map<int, std::vector<ItemListRow>> lists;
        // The snapshot and memory are read inside Run, and the result leaves through the captured
        // map.
        Run([&] {
            const game::GameSnapshot& snapshot = game::TheGameSnapshot();
            std::vector<game::ItemTableSlot> slots;
            for (int popType = 0; popType < hack::ItemPopControl::kPopTypeCount; ++popType) {
                game::DungeonDataOf(snapshot.dungeonType).ItemTableSlots(popType, slots);
                // A pop type without exactly one list gets no entry in the map, so the size check
                // in the test also tells that no type was skipped unexpectedly.
                if (slots.size() != 1) continue;
                // Pop types from kFirstShopPopType on have their lists in the shop section, the
                // lower ones in the item section; an offset is only meaningful within its own
                // section.
                const int section = popType < game::kFirstShopPopType ? game::kItemTableSection
                                                                      : game::kShopTableSection;
                const game::GameAddress list =
                    snapshot.dungeonSections[static_cast<std::size_t>(section)] + slots[0].offset;
                std::vector<ItemListRow>& rows = lists[popType];
                for (std::int32_t k = 0; k < slots[0].rowCount; ++k) {
                    // A row is four bytes, the weight at 0 and the kind at 2. Row 3, for example,
                    // has its weight at list + 12 and its kind at list + 14.
                    const std::uint16_t weight = Mem().U16((list + 4 * k).Value());
                    const std::uint16_t kind = Mem().U16((list + 4 * k + 2).Value());
                    // Both halves must be 0xFFFF to end the list. A list that fills its whole room
                    // has no end mark, and there the row count stops the loop.
                    if (weight == 0xFFFF && kind == 0xFFFF) break;
                    // ItemListRow takes the kind first, the reverse of the order in memory.
                    rows.push_back({kind, weight});
                }
            }
        });
        return lists;
    }

private:
    DungeonBlockSpec PlayBlock() const override {
        DungeonBlockSpec spec = SyntheticDungeonSpec(15);
        OneItemListPerPopType(spec, 30, 8);
        std::vector<PopEntrySpec>& shop = spec.shops.lists.front();
        // The loop runs over the shop's rows, so the first shop list must not have more rows than
        // kShopKinds has entries. If OneItemListPerPopType is given more rows per list, the array
        // has to grow too.
        for (std::size_t k = 0; k < shop.size(); ++k) shop[k].kind = kShopKinds[k];
        return spec;
    }
};

TEST_F(SpecialSynthesisPlusTest, NewWeaponsAndShieldsBecomeClubsAndBronzeShieldsButTheSpecialOnes) {
    Play();
    // Kinds that stay as they are when found include 16, 9 and 30 among the weapons and 60 and 62
    // among the shields; 157 is neither. An ordinary find such as 28 becomes 1, and 67 becomes 46.
    const struct {
        std::uint16_t found;
        std::uint16_t kept;
    } cases[] = {{2, 1}, {28, 1}, {1, 1}, {16, 16}, {9, 9}, {30, 30},
                 {45, 46}, {67, 46}, {60, 60}, {62, 62}, {157, 157}};
    for (const auto& c : cases) {
        PlaceItem(c.found, 3);
        DriverTick();
        EXPECT_EQ(KindOf(), c.kept) << "found " << c.found;
        EXPECT_EQ(ItemValue(ItemRecord::kKindStamp), c.kept) << "stamped, so that the next tick sees an old item";
    }
}

// A made item carries no seals and is identified; an item no rule names stays.
TEST_F(SpecialSynthesisPlusTest, RecipesOfBothTablesWithTheirPicks) {
    Play();
    // Each row is kind, seals, draw, result, and a result equal to the kind means that no recipe
    // applies. Order counts: kind 2 with 42, 41, 43 becomes 36, but with 43, 41, 42 it stays 2.
    // Neighbouring draws test a threshold: kind 1 with seal 39 gives 3 at 183 and 5 at 184.
    const RecipeCase cases[] = {
        // Weapons.
        {1, {38, 39}, 0, 13},
        {1, {39}, 183, 3},
        {1, {39}, 184, 5},
        {1, {39}, 91, 2},
        {1, {51}, 63, 25},
        {1, {51}, 64, 22},
        {1, {51}, 255, 34},
        {1, {47}, 85, 27},
        {1, {47}, 86, 26},
        {1, {47}, 171, 23},
        {1, {48}, 85, 8},
        {1, {48}, 86, 20},
        {1, {48}, 171, 39},
        {3, {37, 37, 37, 37, 37}, 1, 15},
        {3, {37, 37, 37, 37, 37}, 2, 40},
        {5, {13, 17, 10, 46, 16}, 0, 6},
        {5, {13, 17, 10, 46}, 0, 5},
        {2, {42, 41, 43}, 0, 36},
        {2, {43, 41, 42}, 0, 2},
        {2, {32, 19}, 0, 10},
        {2, {19, 32}, 0, 2},
        {2, {37, 37, 37}, 2, 19},
        {2, {37, 37, 37}, 1, 4},
        {2, {37, 37, 37}, 3, 4},
        {3, {37, 37, 37}, 2, 3},
        {2, {51, 45}, 0, 37},
        {2, {40, 40, 40}, 0, 11},
        {2, {51, 51, 51, 51, 51}, 0, 17},
        {2, {52, 52}, 0, 28},
        {2, {52}, 0, 2},
        {2, {2, 35}, 0, 12},
        // Shields.
        {46, {83}, 85, 48},
        {46, {83}, 86, 51},
        {46, {83}, 171, 61},
        {47, {83}, 0, 47},
        {46, {67}, 0, 55},
        {46, {67}, 86, 71},
        {46, {67}, 255, 57},
        {46, {90}, 85, 68},
        {46, {90}, 86, 64},
        {46, {90}, 171, 65},
        {46, {95}, 63, 66},
        {46, {95}, 64, 56},
        {46, {95}, 128, 69},
        {46, {95}, 192, 52},
        {46, {93}, 0, 45},
        {46, {55}, 0, 75},
        {51, {56, 56, 56}, 0, 72},
        {48, {61, 62, 63, 86, 88}, 0, 50},
        {45, {86, 85, 87}, 0, 73},
        {45, {71, 56, 60}, 0, 53},
        {45, {88, 80}, 0, 67},
        {45, {69, 69}, 0, 59},
        {45, {81, 81, 81}, 2, 58},
        {45, {81, 81, 81}, 0, 49},
        {45, {60, 58}, 0, 54},
        {45, {74, 57, 73}, 0, 63},
        {45, {74, 57}, 0, 45},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << ", draw " << c.draw << ", first seal "
                                        << int{c.seals[0]});
        PlaceSealed(c.kind, c.seals);
        DriverTick({c.draw});
        EXPECT_EQ(KindOf(), c.made);
        // Without a recipe the seals must survive, so the checks for a made item below do not
        // apply and the case ends here.
        if (c.made == c.kind) {
            EXPECT_EQ(HeldSeals(), c.seals) << "no rule";
            continue;
        }
        EXPECT_TRUE(HeldSeals().empty());
        EXPECT_NE(ItemValue(ItemRecord::kFlags) & ItemRecord::kFlagIdentified, 0);
    }
}

// Tables 0 and 16 hold clubs, 1 and 17 bronze shields, the normal shop its
// own rows without other weapons and shields; every other list stays the dungeon's.
TEST_F(SpecialSynthesisPlusTablesTest, WritesOnlyTheWeaponShieldAndNormalShopLists) {
    // Base::Play is called on purpose: the fixture's own Play would also start the floor through
    // the driver, and the lists taken as "before" would already be the written ones.
    Base::Play(3);
    const std::map<int, std::vector<ItemListRow>> before = ItemLists();
    StartFloor(3);
    const std::map<int, std::vector<ItemListRow>> after = ItemLists();

    // Guards the loop below, which would pass without checking anything if no list were found.
    ASSERT_EQ(after.size(), 28u);
    // Pop type to the single kind its list may hold.
    const std::map<int, std::uint16_t> only = {{0, 1}, {16, 1}, {1, 46}, {17, 46}};
    for (const auto& [popType, rows] : after) {
        SCOPED_TRACE(popType);
        if (only.contains(popType)) {
            // An empty list would satisfy the loop over its rows, so it is ruled out first.
            ASSERT_FALSE(rows.empty());
            for (const ItemListRow& row : rows) EXPECT_EQ(row.kind, only.at(popType));
        } else if (popType == 15) {
            std::vector<std::uint16_t> kinds;
            for (const ItemListRow& row : rows) kinds.push_back(row.kind);
            // What is left of kShopKinds in its old order. Kinds 16 and 60 are dropped here
            // although the same kinds stay when they are found as items.
            EXPECT_EQ(kinds, (std::vector<std::uint16_t>{1, 46, 81, 157}));
        } else {
            EXPECT_EQ(rows, before.at(popType));
        }
    }
}

}  // namespace
}  // namespace sim
