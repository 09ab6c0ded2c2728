// ShelfLife against the simulated game through the driver: the ageing of
// items not carried at each floor start, the blessing and curse chances and
// the item tables.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/records/fixed_records.h"
#include "game/records/item_record.h"
#include "game/records/obj_table.h"
#include "hacks/item/shelf_life.h"
#include "hacks/reproduce/nightmare_mp_fixture.h"
#include "hacks/reproduce/ura_hakuja_hack_fixture.h"
#include "../monster/written_pop_rows.h"

namespace sim {
namespace {

using game::ItemRecord;
using Bytes = std::vector<std::uint8_t>;
using ShelfLife = hacks::VeyraHackShelfLife;

constexpr std::size_t kMonsterRows = 60;
constexpr std::size_t kTrapRows = 40;

class ShelfLifeTest : public WrittenPopRows<UraHakujaHackTest<ShelfLife>, kMonsterRows, kTrapRows> {
protected:
    // Selected on the floor, whose start the driver has seen.
    void PlayOn(std::uint16_t floor, std::uint16_t turns = 10) {
        Play(floor, turns);
        DriverTick();
    }
    // An item seen before, lying where `place` says, with its flags,
    // durability and seals.
    ItemBuilder Aged(std::uint16_t kind, std::int32_t number, std::uint8_t place = ItemRecord::kPlaceState0,
                     std::uint8_t flags = 0, std::uint16_t durability = 0, const Bytes& seals = {}) {
        ItemBuilder item = PlaceKnownItem(kind, number);
        item.PlaceState(place).Set(ItemRecord::kFlags, flags).Set(ItemRecord::kDurability, durability);
        item.Set(ItemRecord::kSealCapacity, 8);
        SetSeals(seals);
        return item;
    }
};

// Each category at both sides of its draws (a draw succeeds below 128 of
// 256, a seal is lost below 64), and the limits the ageing stops at.
TEST_F(ShelfLifeTest, EachCategoryAgesByItsDraws) {
    struct Case {
        std::string what;
        std::uint16_t kind;
        std::int32_t number;
        std::uint8_t flags;
        std::uint16_t durability;
        Bytes seals;
        std::vector<int> draws;
        std::uint16_t kindAfter;
        std::int32_t numberAfter;
        std::uint8_t flagsAfter;
        std::uint16_t durabilityAfter;
        Bytes sealsAfter;
    };
    const Case cases[] = {
        {"weapon, both draws", 2, 3, 0, 0, {5, 6, 7}, {127, 63, 1}, 2, 2, 0x11, 0, {5, 7}},
        {"weapon, neither", 2, 3, 0, 0, {5, 6}, {128, 64}, 2, 3, 0, 0, {5, 6}},
        {"weapon at its lower limit", 2, -4, 0, 0, {9}, {0, 0, 0}, 2, -4, 0x01, 0, {}},
        {"shield without seals", 46, 1, 0, 0, {}, {0, 0}, 46, 0, 0, 0, {}},
        {"blessed bracelet", 85, 0, 0x41, 30, {}, {}, 85, 0, 0x05, 5, {}},
        {"plain bracelet at 5", 85, 0, 0x01, 5, {}, {}, 85, 0, 0x05, 5, {}},
        {"cursed bracelet at 3", 85, 0, 0x04, 3, {}, {}, 85, 0, 0x04, 3, {}},
        {"arrows of 7", 129, 7, 0, 0, {}, {127}, 129, 3, 0, 0, {}},
        {"arrows kept", 129, 7, 0, 0, {}, {128}, 129, 7, 0, 0, {}},
        {"one arrow", 129, 1, 0, 0, {}, {0}, 129, 1, 0, 0, {}},
        {"grass", 160, 0, 0, 0, {}, {127}, 178, 0, 0, 0, {}},
        {"grass kept", 160, 0, 0, 0, {}, {128}, 160, 0, 0, 0, {}},
        {"weed", 178, 0, 0, 0, {}, {0}, 178, 0, 0, 0, {}},
        {"scroll, spoiled, not cursed", 200, 0, 0, 0, {}, {127, 128}, 225, 0, 0, 0, {}},
        {"scroll, kept, cursed", 200, 0, 0x41, 0, {}, {128, 127}, 200, 0, 0x05, 0, {}},
        {"transcription scroll cursed", 225, 0, 0, 0, {}, {0, 0}, 225, 0, 0x04, 0, {}},
        {"staff of 5", 360, 5, 0, 0, {}, {127}, 360, 4, 0, 0, {}},
        {"staff of 1", 360, 1, 0, 0, {}, {0}, 360, 1, 0, 0, {}},
        {"pot emptied", 390, 3, 0, 0, {}, {127}, 390, 0, 0, 0, {}},
        {"pot kept", 390, 3, 0, 0, {}, {128}, 390, 3, 0, 0, {}},
        {"rice ball", 146, 0, 0, 0, {}, {127}, 150, 0, 0, 0, {}},
        {"spoiled rice ball", 150, 0, 0, 0, {}, {0}, 150, 0, 0, 0, {}},
        {"gitan", 566, 300, 0, 0, {}, {}, 566, 300, 0, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayOn(5);
        Aged(c.kind, c.number, ItemRecord::kPlaceState0, c.flags, c.durability, c.seals)
            .Set(ItemRecord::kBaseStrength, 4);
        StartFloor(6, c.draws);
        EXPECT_EQ(drawsLeft, 0u);
        EXPECT_EQ(ItemValue(ItemRecord::kKind), c.kindAfter);
        if (c.kindAfter == c.kind) {
            EXPECT_EQ(ItemValue(ItemRecord::kNumber), c.numberAfter);
            EXPECT_EQ(ItemValue(ItemRecord::kFlags) & 0x44, c.flagsAfter & 0x44);
            EXPECT_EQ(ItemValue(ItemRecord::kDurability), c.durabilityAfter);
            EXPECT_EQ(HeldSeals(), c.sealsAfter);
        } else {
            EXPECT_EQ(ItemValue(ItemRecord::kFlags) & 0x44, c.flagsAfter & 0x44);
        }
    }
}

// A pot's contents are freed and its room is gone; an entry that is no
// record of the table is dropped without a write there.
TEST_F(ShelfLifeTest, EmptiedPotLosesItsContents) {
    PlayOn(5);
    game.Item(301).Kind(160);
    Aged(390, 2).Contents({game.Record(301), game.Record(302) + 100});
    ASSERT_EQ(ItemValue(ItemRecord::kPotCount), 2);
    StartFloor(6, {0});
    EXPECT_EQ(ItemValue(ItemRecord::kPotCount), 0);
    EXPECT_EQ(ItemValue(ItemRecord::kPotContents[0]), 0u);
    EXPECT_EQ(ItemValue(ItemRecord::kPotContents[1]), 0u);
    EXPECT_EQ(ItemValue(ItemRecord::kNumber), 0);
    EXPECT_TRUE(RecordWritten(301));
    EXPECT_FALSE(RecordWritten(302));
}

// Carried items (bit 0x10 of the place code) never age; the others do.
TEST_F(ShelfLifeTest, CarriedItemsNeverAge) {
    const std::map<std::uint8_t, bool> ages{{0, true}, {16, false}, {32, true}, {72, true}, {80, false}};
    for (const auto& [place, aged] : ages) {
        SCOPED_TRACE(testing::Message() << "place " << int{place});
        PlayOn(5);
        Aged(129, 8, place);
        StartFloor(6, {0});
        EXPECT_EQ(ItemValue(ItemRecord::kNumber), aged ? 4 : 8);
        EXPECT_EQ(drawsLeft, aged ? 0u : 1u);
    }
}

// Once per floor start: the first tick of a floor, and on floor 1 the turn
// counter going back to 0 or to 1.
TEST_F(ShelfLifeTest, AgesOncePerFloorStart) {
    PlayOn(5);
    Aged(129, 16);
    StartFloor(6, {0});
    EXPECT_EQ(ItemValue(ItemRecord::kNumber), 8);
    NewTurn(1, {0});
    NewTurn(2, {0});
    EXPECT_EQ(ItemValue(ItemRecord::kNumber), 8);

    struct Case {
        std::uint16_t before, after;
        std::int32_t number;
    };
    for (const Case& c : {Case{5, 0, 8}, Case{5, 1, 8}, Case{1, 0, 8}, Case{0, 1, 16}, Case{3, 4, 16}}) {
        SCOPED_TRACE(testing::Message() << "floor 1, turn " << c.before << " to " << c.after);
        PlayOn(1, c.before);
        Aged(129, 16);
        NewTurn(c.after, {0});
        EXPECT_EQ(ItemValue(ItemRecord::kNumber), c.number);
    }
}

// 30 bytes at dungeon state +398 as one run: no blessing, the curse bytes
// of pairs 5, 6, 7 and 9 at 10 percent.
TEST_F(ShelfLifeTest, BlessingAndCurseChances) {
    Play(5);
    Bytes expected(30, 0);
    for (const std::size_t index : {11, 13, 15, 19}) expected[index] = 10;
    Mem().SetBytes(DungeonStateAt(398), Bytes(30, 0x33));
    const std::vector<Write> writes = Run(&hack::VeyraHack::Cds1Item);
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0].first, DungeonStateAt(398).Value());
    EXPECT_EQ(writes[0].second, expected);
}

TEST_F(ShelfLifeTest, CountPairAtTenAndEleven) {
    Play(5);
    SetCountWords({1, 2, 3, 4, 5, 6, 7, 8});
    Run(&hack::VeyraHack::Cds1Map);
    EXPECT_EQ(CountWords(), (std::vector<std::uint16_t>{1, 2, 10, 11, 5, 6, 7, 8}));
}

// The storing pots become 合成の壺 in every table; every entry of the
// weapon, shield and bracelet tables weighs 10.
TEST_F(ShelfLifeTest, ItemTables) {
    DungeonBlockSpec spec = NightmareMPTablesUndrawnBlock();
    AddOwnItemLists(spec, {{0, {{3, 2}, {7, 5}}}, {2, {{4, 85}}}, {3, {{6, 129}}}, {10, {{5, 388}, {6, 399}, {2, 390}}},
                           {15, {{8, 395}}}, {23, {{9, 398}}}});
    SelectIn<ShelfLife>(spec, 4);
    StartFloor(5);
    EXPECT_EQ(ItemWeights(397, -1), (std::map<int, std::uint32_t>{{10, 11}, {15, 8}, {23, 9}}));
    for (const std::uint16_t pot : {388, 395, 398, 399}) EXPECT_TRUE(ItemWeights(pot, -1).empty()) << pot;
    EXPECT_EQ(ItemWeights(390, -1), (std::map<int, std::uint32_t>{{10, 2}}));
    EXPECT_EQ(ItemWeights(2, -1), (std::map<int, std::uint32_t>{{0, 10}}));
    EXPECT_EQ(ItemWeights(5, -1), (std::map<int, std::uint32_t>{{0, 10}}));
    EXPECT_EQ(ItemWeights(85, -1), (std::map<int, std::uint32_t>{{2, 10}}));
    EXPECT_EQ(ItemWeights(129, -1), (std::map<int, std::uint32_t>{{3, 6}}));
}

}  // namespace
}  // namespace sim
