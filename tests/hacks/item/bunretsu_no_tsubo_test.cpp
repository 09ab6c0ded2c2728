// BunretsuNoTsubo+: the splitting pot's registration, and the pots and shop
// goods drawn into the splitting, blessing and curse pots or 風魔石.

#include <gtest/gtest.h>

#include <cstdint>
#include <typeinfo>
#include <vector>

#include "change_loop_fixture.h"
#include "game/records/item_record.h"
#include "hacks/item/bunretsu_no_tsubo.h"
#include "items/original_item_tsubo.h"

namespace sim {
namespace {

using Bunretsu = hacks::VeyraHackBunretsuNoTsubo;
using game::ItemRecord;

// Checks the registration of the splitting pot and then the chain of draws that can turn a new
// item into another kind. The shared fixture runs the floor start and sets the counter, a test
// places one new item, and a driver tick consumes scripted draws. The kind, number and place are
// then read back from the record.
class BunretsuNoTsuboTest : public ItemDisguiseTest<Bunretsu> {};

TEST_F(BunretsuNoTsuboTest, TheSplittingPotTakesKind403OnEveryFloor) {
    Bunretsu& hack = PlayIn(15, 30);
    // Must stop the test on failure, because front() on an empty list is undefined.
    ASSERT_EQ(hack.OriginalItems().size(), 1u);
    const hack::OriginalItemEntry& entry = hack.OriginalItems().front();
    EXPECT_EQ(entry.itemKind, 403);
    EXPECT_EQ(entry.firstFloor, 1);
    EXPECT_EQ(entry.lastFloor, hack::kToLastFloor);
    EXPECT_EQ(typeid(*entry.item), typeid(items::OriginalItemTsuboBunretsu));
}

TEST_F(BunretsuNoTsuboTest, PotsAndGoodsAreDrawnIntoOtherKinds) {
    constexpr std::uint8_t kGoods = ItemRecord::kPlaceState80;
    constexpr std::uint8_t kCarried = ItemRecord::kPlaceState16;
    constexpr std::uint16_t kStart = 1;
    constexpr std::uint16_t kLater = 10;
    constexpr int kMiss = 255;
    constexpr std::uint16_t kPot = 390;
    struct Case {
        const char* name;
        std::uint16_t turns;
        std::uint16_t kind;
        std::uint8_t place;
        std::vector<int> draws;
        std::uint16_t kindAfter;
        std::int32_t numberAfter;
    };
    // At a floor start, a pot among the goods splits on a draw up to 35, and the next draw plus 2
    // is its number: 4 gives 6. An unsplit pot or other goods then become 567 on a draw up to 4.
    // Whatever is still a pot meets the blessing or curse draw, which hits up to 24; then 127
    // gives 401, 128 gives 402, and a last draw plus 3 is the number. Carried pots and later turns
    // go straight to that last stage.
    const Case cases[] = {
        {"goods pot split at 35", kStart, kPot, kGoods, {35, 0, kMiss}, 403, 2},
        {"goods pot split, six", kStart, kPot, kGoods, {0, 4, kMiss}, 403, 6},
        {"goods pot missed at 36", kStart, kPot, kGoods, {36, kMiss, kMiss}, kPot, 0},
        {"split, then blessed", kStart, kPot, kGoods, {35, 4, 24, 127, 3}, 401, 6},
        {"split, then cursed", kStart, kPot, kGoods, {35, 0, 0, 128, 0}, 402, 3},
        {"missed pot to fuuma stone", kStart, kPot, kGoods, {36, 4}, 567, 0},
        {"goods sword to fuuma stone", kStart, 2, kGoods, {4}, 567, 0},
        {"goods sword kept at 5", kStart, 2, kGoods, {5}, 2, 0},
        {"goods pot later, cursed", kLater, kPot, kGoods, {24, 128, 1}, 402, 4},
        {"goods pot later, kept at 25", kLater, kPot, kGoods, {25}, kPot, 0},
        {"goods sword later", kLater, 2, kGoods, {}, 2, 0},
        {"carried pot at the start, blessed", kStart, kPot, kCarried, {24, 0, 3}, 401, 6},
        {"carried sword at the start", kStart, 2, kCarried, {}, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayIn(15, 30, c.turns);
        NewItem(c.kind, c.place);
        DriverTick(c.draws);
        EXPECT_EQ(drawsLeft, 0u);
        EXPECT_EQ(ItemValue(ItemRecord::kKind), c.kindAfter);
        EXPECT_EQ(ItemValue(ItemRecord::kNumber), c.numberAfter);
        EXPECT_EQ(ItemValue(ItemRecord::kPlaceState), c.place);
        // Taken once: the stamped item is left alone at the next tick.
        DriverTick({0});
        // A leftover draw shows that the second tick did not enter the chain again, even for an
        // item whose kind was kept.
        EXPECT_EQ(drawsLeft, 1u);
    }
}

}  // namespace
}  // namespace sim
