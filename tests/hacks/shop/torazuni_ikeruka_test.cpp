// TorazuniIkeruka against the simulated game, selected as the menu selects
// it: the buy price's climb and wrap, the floor start's rows, and the
// floor tables thinned by kind runs.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <vector>

#include "game/records/fixed_records.h"
#include "game/records/item_record.h"
#include "hacks/monster/written_pop_rows.h"
#include "hacks/shop/torazuni_ikeruka.h"
#include "small_shop_fixture.h"

namespace {

using game::ItemRecord;

class TorazuniIkerukaTest : public sim::SmallShopTest<hacks::VeyraHackTorazuniIkeruka> {};

// Every pass adds a million modulo 2^32 to the buy price of any item, new
// or not, lying or carried; a sum of all 32 bits set is never stored, so
// that price stays for good. The sell price stays.
TEST_F(TorazuniIkerukaTest, BuyPriceClimbsAndWraps) {
    struct Case {
        const char* what;
        std::uint16_t kind;
        std::uint8_t place;
        std::uint32_t price;
        std::vector<std::uint32_t> afterPasses;
    };
    const Case cases[] = {
        {"free", 200, ItemRecord::kPlaceState0, 0, {1000000, 2000000}},
        {"wraps", 3, ItemRecord::kPlaceState80, 4294000000u, {32704, 1032704}},
        {"all bits", 146, ItemRecord::kPlaceState16, 4294967295u, {999999, 1999999}},
        {"stuck", 566, ItemRecord::kPlaceState72, 4293967295u, {4293967295u, 4293967295u}},
    };
    Play();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlaceKnownItem(c.kind, 1)
            .PlaceState(c.place)
            .Set(ItemRecord::kBuyPrice, c.price)
            .Set(ItemRecord::kSellPrice, 7);
        Record wanted = ReadRecord();
        for (const std::uint32_t price : c.afterPasses) {
            Put(wanted, ItemRecord::kBuyPrice, price);
            Pass();
            EXPECT_EQ(ReadRecord(), wanted);
        }
        if (c.price == c.afterPasses.back()) {
            EXPECT_FALSE(RecordWritten());
        }
    }
}

// ---- Floor start.

TEST_F(TorazuniIkerukaTest, FloorStartRows) {
    PlayOnRows(12);
    StartFloor(12);
    EXPECT_EQ(Section1Row(), (Words{0, 0, 0, 0, 0, 15, 0, 10, 0, 10, 5, 0, 0, 0, 0}));
    EXPECT_EQ(CountWords(), (Words{kOld, kOld, 2, 2, kOld, kOld, kOld, kOld}));
    EXPECT_EQ(Section4Row(),
              (Words{31, kOld, 0, kOld, kOld, 0, kOld, kOld, kOld, kOld, kOld, 0, kOld, kOld, kOld, kOld, kOld}));
    EXPECT_EQ(Mem().U8(DungeonStateAt(game::DungeonStateRecord::kFloorByte430.Offset())), 3);
}

// ---- Floor tables, written by a floor start into a block with room for
// every row: each kind of the floor lists and the normal shop's.

constexpr int kListRows = 40;
constexpr std::uint16_t kFillerKind = 1000;
constexpr int kPopTypeWithoutList = 13;
constexpr int kScrolls = 7;
constexpr int kStaffs = 9;
constexpr int kPots = 10;
constexpr int kNormalShop = 15;

// {kind, weight on its floor list after the floor start; -1: removed}.
struct KindWeight {
    std::uint16_t kind;
    int floorWeight;
};
constexpr KindWeight kTorazuniKinds[] = {
    {190, 20}, {191, -1}, {192, 10}, {193, -1}, {196, -1}, {197, 5},  {198, -1}, {205, -1}, {206, 5},
    {207, -1}, {212, -1}, {213, 10}, {214, -1}, {225, -1}, {226, 20}, {351, 20}, {352, 5},  {353, -1},
    {354, -1}, {355, 5},  {356, 10}, {358, 10}, {359, -1}, {368, -1}, {369, 10}, {370, -1}, {374, -1},
    {375, 20}, {376, -1}, {377, -1}, {378, 20}, {387, 20}, {388, -1}, {389, 10}, {390, -1}, {401, -1},
    {402, 20},
};

int FloorListOf(std::uint16_t kind) { return kind < 351 ? kScrolls : kind < 387 ? kStaffs : kPots; }

sim::DungeonBlockSpec TorazuniPopBlock() {
    sim::DungeonBlockSpec spec = sim::DeepDungeonSpec(15);
    std::map<int, std::vector<sim::PopEntrySpec>> own;
    for (const KindWeight& row : kTorazuniKinds) {
        own[FloorListOf(row.kind)].push_back({20, row.kind});
        own[kNormalShop].push_back({20, row.kind});
    }
    sim::AddPaddedItemLists(spec, own, kListRows, kListRows, kFillerKind);
    return spec;
}

class TorazuniIkerukaPop : public sim::WrittenPopRows<TorazuniIkerukaTest, 10, 10> {};

TEST_F(TorazuniIkerukaPop, FloorListsThinnedShopsKept) {
    SelectIn<hacks::VeyraHackTorazuniIkeruka>(TorazuniPopBlock(), 5);
    StartFloor(5);
    for (const KindWeight& row : kTorazuniKinds) {
        SCOPED_TRACE(row.kind);
        std::map<int, std::uint32_t> wanted{{kNormalShop, 20}};
        if (row.floorWeight >= 0) wanted[FloorListOf(row.kind)] = static_cast<std::uint32_t>(row.floorWeight);
        EXPECT_EQ(ItemWeights(row.kind, kPopTypeWithoutList), wanted);
    }
}

}  // namespace
