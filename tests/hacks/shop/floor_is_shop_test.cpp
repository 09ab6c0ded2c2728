// FloorIsShop against the simulated game, selected as the menu selects it:
// new carried items become shop goods, shopkeepers and guards their fixed
// strengths.

#include <gtest/gtest.h>

#include <cstdint>

#include "game/records/item_record.h"
#include "hacks/shop/floor_is_shop.h"
#include "small_shop_fixture.h"

namespace {

using game::ItemRecord;

class FloorIsShopTest : public sim::SmallShopTest<hacks::VeyraHackFloorIsShop> {};

constexpr std::uint8_t kCarried = ItemRecord::kPlaceState16;

// A new or changed item the hero carries becomes carried goods (80), but a
// single thrown item; the pass stamps it. Lying items, goods and items seen
// before stay.
TEST_F(FloorIsShopTest, NewCarriedItemsBecomeShopGoods) {
    enum class Seen { kNew, kChanged, kKnown };
    struct Case {
        const char* what;
        std::uint16_t kind;
        std::int32_t number;
        std::uint8_t place;
        Seen seen;
        std::uint8_t placeAfter;
    };
    const Case cases[] = {
        {"one arrow", 128, 1, kCarried, Seen::kNew, kCarried},
        {"two arrows", 128, 2, kCarried, Seen::kNew, ItemRecord::kPlaceState80},
        {"one cannon ball", 145, 1, kCarried, Seen::kNew, kCarried},
        {"no arrows", 130, 0, kCarried, Seen::kNew, ItemRecord::kPlaceState80},
        {"one rice ball", 146, 1, kCarried, Seen::kNew, ItemRecord::kPlaceState80},
        {"weapon", 3, 1, kCarried, Seen::kNew, ItemRecord::kPlaceState80},
        {"weapon changed", 3, 1, kCarried, Seen::kChanged, ItemRecord::kPlaceState80},
        {"weapon lying", 3, 1, ItemRecord::kPlaceState0, Seen::kNew, ItemRecord::kPlaceState0},
        {"goods", 3, 1, ItemRecord::kPlaceState72, Seen::kNew, ItemRecord::kPlaceState72},
        {"weapon known", 3, 1, kCarried, Seen::kKnown, kCarried},
    };
    Play();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        (c.seen == Seen::kKnown ? PlaceKnownItem(c.kind, c.number) : PlaceItem(c.kind, c.number)).PlaceState(c.place);
        if (c.seen == Seen::kChanged) {
            Mem().Set(Item() + ItemRecord::kKindStamp, 5);
            Mem().Set(Item() + ItemRecord::kKindStampCopy, 5);
        }
        Record wanted = ReadRecord();
        Put(wanted, ItemRecord::kPlaceState, c.placeAfter);
        Put(wanted, ItemRecord::kKindStamp, c.kind);
        Put(wanted, ItemRecord::kKindStampCopy, c.kind);
        Pass();
        EXPECT_EQ(ReadRecord(), wanted);
        if (c.seen == Seen::kKnown) {
            EXPECT_FALSE(RecordWritten());
        }
        // Once: the hero may take it out of the shop later.
        Mem().Set(Item() + ItemRecord::kPlaceState, kCarried);
        Pass();
        EXPECT_EQ(ItemValue(ItemRecord::kPlaceState), kCarried);
    }
}

// Shopkeepers of levels 1-3 and both guards take their status once, the
// thief guard (75) fast when one draw modulo 65536 is below 21854. Marked
// monsters, a shopkeeper of level 4 and other species are left alone, without
// a draw and without the main fields (which would write the speed into the
// extension record).
TEST_F(FloorIsShopTest, ShopkeepersAndGuardsTakeFixedStrengths) {
    struct Case {
        const char* what;
        std::uint16_t species, level;
        const char* name;
        int draw;
        bool changed;
        game::CharaStatusValues status;
        bool draws;
    };
    const Case cases[] = {
        {"shopkeeper 1", 73, 1, "ケルナ", 0, true, {500, 200, 50, 2, 0}, false},
        {"shopkeeper 2", 73, 2, "ケルナ", 0, true, {700, 300, 70, 4, 0}, false},
        {"shopkeeper 3", 73, 3, "ケルナ", 0, true, {900, 500, 90, 6, 0}, false},
        {"shopkeeper 4", 73, 4, "ケルナ", 0, false, {}, false},
        {"guard 74", 74, 3, "ケルナ", 0, true, {200, 80, 40, 4, 0}, false},
        {"guard 75 at 21853", 75, 1, "ケルナ", 21853, true, {200, 150, 50, 4, 0}, true},
        {"guard 75 at 21854", 75, 2, "ケルナ", 21854, true, {200, 150, 50, 2, 0}, true},
        {"guard 75 at 3 * 65536", 75, 1, "ケルナ", 3 * 65536, true, {200, 150, 50, 4, 0}, true},
        {"guard 75 at 65535", 75, 1, "ケルナ", 65535, true, {200, 150, 50, 2, 0}, true},
        {"marked guard 75", 75, 1, "ケルナ+", 0, false, {}, false},
        {"other species", 76, 1, "ケルナ", 0, false, {}, false},
    };
    Play();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Record before = PlaceMonsterWithExt(c.species, c.level, c.name);
        Pass({c.draw});
        EXPECT_EQ(ReadRecord(), c.changed ? WithStatus(before, c.status) : before);
        EXPECT_EQ(drawsLeft, c.draws ? 0u : 1u);
        EXPECT_EQ(ExtWord28() != 0, c.changed);
        Pass({0});
        EXPECT_FALSE(RecordWritten()) << "once";
    }
}

}  // namespace
