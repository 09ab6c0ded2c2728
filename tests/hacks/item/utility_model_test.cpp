// UtilityModel against the simulated game through the driver: the custom
// items and their definitions, the redraws of new items and the two weapons
// whose strength follows the gitan and the curse.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <typeinfo>
#include <vector>

#include "game/records/chara_record.h"
#include "game/records/item_definition.h"
#include "game/records/item_record.h"
#include "hacks/item/utility_model.h"
#include "hacks/reproduce/ura_hakuja_hack_fixture.h"
#include "items/original_item.h"
#include "items/original_item_ring.h"
#include "items/original_item_ring_effects.h"
#include "items/original_item_staff.h"
#include "items/original_item_tsubo.h"
#include "support/custom_item_checks.h"

namespace sim {
namespace {

using game::ItemRecord;
using hacks::VeyraHackUtilityModel;

// Compares what the hack writes into the simulated game with its own item table, then drives
// single items through case tables. The definitions are read only after a floor start, since that
// is when they are written. The other two tests place one item per row, run the driver and read
// the item's fields back: the redraw test stays within one turn, while the strength test moves the
// turn counter for the rows that expect a change. The helpers supply the mask for comparing curse
// and blessing, and the hero's gitan on which the whip's strength depends.
class UtilityModelTest : public HakujaHackTest<VeyraHackUtilityModel> {
protected:
    static constexpr std::uint8_t kCursedOrBlessed = ItemRecord::kFlagCursed | ItemRecord::kFlagBlessed;

    void SetHeroGitan(std::uint32_t gitan) { Mem().Set(HeroAt(0) + game::CharaRecord::kGitan, gitan); }
};

TEST_F(UtilityModelTest, RegistersTheFourteenItemsAndWritesTheirDefinitionsAtAFloorStart) {
    const VeyraHackUtilityModel& hack = Play(5);
    ExpectItemRegistrations(hack, {{111, typeid(items::OriginalItemRingNoroi)},
                                   {123, typeid(items::OriginalItemRingMezamashi)},
                                   {121, typeid(items::OriginalItemRingHicchu)},
                                   {126, typeid(items::OriginalItemRingSuichu)},
                                   {125, typeid(items::OriginalItemRingMikawashi_hibi)},
                                   {113, typeid(items::OriginalItemRingRing)},
                                   {115, typeid(items::OriginalItemRingLevelkotei)},
                                   {114, typeid(items::OriginalItemRingFukou)},
                                   {124, typeid(items::OriginalItemRingBaisoku)},
                                   {120, typeid(items::OriginalItemRingInochi)},
                                   {375, typeid(items::OriginalItemStaffDokukeshi)},
                                   {403, typeid(items::OriginalItemTsuboOnigiri)},
                                   {404, typeid(items::OriginalItemTsuboYataba)},
                                   {405, typeid(items::OriginalItemTsuboKajiya)}});
    StartFloor(6);
    for (const hack::OriginalItemEntry& entry : hack.OriginalItems()) {
        SCOPED_TRACE(entry.itemKind);
        const items::OriginalItem* item = items::ItemOf(entry);
        // The price lookups below go through this pointer, so a missing item must end the test
        // here.
        ASSERT_NE(item, nullptr);
        const game::ItemDefinition written = GameItemDefinition(entry.itemKind);
        // The table's words as the game reads them.
        const auto price = [&](std::int32_t key) {
            // The table holds prices as encoded 16-bit words, while the definition read from the
            // game holds decoded ones. Decoding here puts both sides in the same units, and at()
            // throws if an item has no price entry.
            return game::DecodeItemPrice(static_cast<std::uint16_t>(item->values.at(key)));
        };
        EXPECT_EQ(written.buyPrice, price(items::ItemValue::kBuyPrice));
        EXPECT_EQ(written.sellPrice, price(items::ItemValue::kSellPrice));
    }
}

// New items on a tick of the same turn, with the first draws scripted.
TEST_F(UtilityModelTest, NewItemsAreRedrawn) {
    struct Case {
        std::string what;
        std::uint16_t kind;
        std::uint8_t place;
        std::uint8_t flags;
        std::vector<int> draws;
        std::uint16_t expectedKind;
        // Of the cursed and blessed bits.
        std::uint8_t expectedFlags;
        // A value of -1 skips the number check; only the pot rows set it.
        std::int32_t expectedNumber = -1;
    };
    constexpr std::uint8_t kCursed = ItemRecord::kFlagCursed;
    constexpr std::uint8_t kBlessed = ItemRecord::kFlagBlessed;
    // Shop bracelets take one of ten entries in the order registered above, and the draw wraps: 0,
    // 10 and 20 all give 111, 1 gives 123, 5 gives 113 and 9 gives 120. Becoming 111 sets the
    // curse and drops a blessing, while 123 keeps its blessing. Of the bracelet rows, only place
    // 80 leads to a redraw. For pots the first draw wraps over three kinds and the third over four
    // capacities from 3: with {5, 0, 6}, 5 leaves 2 and gives 405, and 6 leaves 2 and gives 3 + 2
    // = 5.
    const Case cases[] = {
        {"shop bracelet, first entry", 81, 80, 0, {0}, 111, kCursed},
        {"blessed shop bracelet to 111", 81, 80, kBlessed, {10}, 111, kCursed},
        {"cursed shop bracelet to 111", 81, 80, kCursed, {20}, 111, kCursed},
        {"shop bracelet, last entry", 81, 80, 0, {9}, 120, 0},
        {"blessed shop bracelet to 123", 81, 80, kBlessed, {1}, 123, kBlessed},
        {"custom bracelet new in the shop", 111, 80, 0, {5}, 113, 0},
        {"bracelet on the floor", 81, 0, 0, {0}, 81, 0},
        {"carried bracelet", 81, 16, 0, {0}, 81, 0},
        {"bracelet at place 32", 81, 32, 0, {0}, 81, 0},
        {"bracelet in the other shop code", 81, 72, 0, {0}, 81, 0},
        {"回復の杖", 367, 0, 0, {}, 375, 0},
        // The kind change draws the pot's own number in between.
        {"やりすごしの壺 to おにぎりの壺", 389, 0, 0, {0, 0, 0}, 403, 0, 3},
        {"やりすごしの壺 to 矢束の壺", 389, 16, 0, {1, 0, 1}, 404, 0, 4},
        {"やりすごしの壺 to 鍛冶屋の壺", 389, 80, 0, {2, 0, 3}, 405, 0, 6},
        {"やりすごしの壺, capacity 5", 389, 0, 0, {5, 0, 6}, 405, 0, 5},
    };
    Play(5);
    // The floor start and one tick at turn 10 are finished before the first case, so the ticks in
    // the loop fall within a turn already under way.
    StartFloor(6);
    SetTurns(10);
    DriverTick();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlaceItem(c.kind, 2, c.flags).PlaceState(c.place);
        DriverTick(c.draws);
        EXPECT_EQ(ItemValue(ItemRecord::kKind), c.expectedKind);
        EXPECT_EQ(ItemValue(ItemRecord::kFlags) & kCursedOrBlessed, c.expectedFlags);
        if (c.expectedNumber >= 0) {
            EXPECT_EQ(ItemValue(ItemRecord::kNumber), c.expectedNumber);
        }
        // Stamped: a later tick leaves it.
        const std::vector<std::uint8_t> record = Mem().Bytes(Item(), game::ObjLayout::kSize);
        // Custom bracelets in the shop can be redrawn too, as the row for 111 shows, so a second
        // redraw with 0 would turn a 120 into 111. Comparing the whole record also catches a
        // change to a field not checked above.
        DriverTick({0, 0});
        EXPECT_EQ(Mem().Bytes(Item(), game::ObjLayout::kSize), record);
    }
}

// On a turn change ガマラのムチ takes one point per 2000 gitan, at most 25,
// wherever it lies; 背水の剣 15 while cursed, else 5. Without a turn change
// both keep their strength.
TEST_F(UtilityModelTest, WeaponStrengthsOnATurnChange) {
    struct Case {
        std::string what;
        std::uint16_t kind;
        std::uint8_t place;
        std::uint8_t flags;
        std::uint32_t gitan;
        bool newTurn;
        std::uint16_t expected;
    };
    // The whip's division rounds down: 3999 / 2000 gives 1 and 49999 / 2000 gives 24. The largest
    // 32-bit amount would give over two million points and must stop at 25. Rows that expect 7 are
    // those where the strength set beforehand must survive.
    const Case cases[] = {
        {"whip, 1999 gitan", 27, 16, 0, 1999, true, 0},
        {"whip, 2000 gitan", 27, 16, 0, 2000, true, 1},
        {"whip, 3999 gitan", 27, 0, 0, 3999, true, 1},
        {"whip, 49999 gitan", 27, 80, 0, 49999, true, 24},
        {"whip, 50000 gitan", 27, 16, 0, 50000, true, 25},
        {"whip, the most gitan", 27, 16, 0, 0xFFFFFFFF, true, 25},
        {"whip, same turn", 27, 16, 0, 50000, false, 7},
        {"cursed sword", 34, 16, ItemRecord::kFlagCursed, 0, true, 15},
        {"plain sword", 34, 16, 0, 0, true, 5},
        {"blessed sword", 34, 0, ItemRecord::kFlagBlessed, 0, true, 5},
        {"cursed sword, same turn", 34, 16, ItemRecord::kFlagCursed, 0, false, 7},
        {"other weapon", 3, 16, 0, 50000, true, 7},
    };
    Play(5);
    std::uint16_t turns = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetHeroGitan(c.gitan);
        // The starting strength of 7 equals none of the values the hack assigns in these rows, so
        // an untouched weapon cannot be mistaken for a changed one.
        PlaceKnownItem(c.kind, 0).PlaceState(c.place).Set(ItemRecord::kFlags, c.flags).Set(ItemRecord::kBaseStrength, 7);
        // Rows without a new turn pass the previous number again, so the driver sees no turn
        // change.
        if (c.newTurn) ++turns;
        NewTurn(turns);
        EXPECT_EQ(ItemValue(ItemRecord::kBaseStrength), c.expected);
        // The byte after the start of the strength field must stay 0, so the new strength may not
        // spill past its first byte.
        EXPECT_EQ(Mem().U8(Item() + ItemRecord::kBaseStrength.Offset() + 1), 0);
    }
}

}  // namespace
}  // namespace sim
