// NedanShikibetsu's pattern, kept in the technique bits 256-259, its reset
// at an adventure's start, its selection and the Gaibara pot's contents,
// through the real selection, driver and per-object pass.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/records/item_record.h"
#include "game/util/random.h"
#include "hack/hack_context.h"
#include "items/original_item_tsubo.h"
#include "nedan_shikibetsu_fixture.h"

namespace sim {
namespace {

using game::ItemRecord;

// Checks how one of four patterns is drawn and kept as bits of the technique block, and what
// depends on it: the prices of served items, the reset at the start of an adventure and the
// dungeon types where it counts. The tests of the upkeep set the block and the total turns first,
// then select the hack, place items and let a tick or a new turn run. The last two tests need no
// tick: they look at the selected hack object itself and call the pot's selector with scripted
// draws.
class NedanPatternTest : public NedanShikibetsuTest {
protected:
    // The logged writes at the technique block.
    std::vector<Write> HigiWrites() {
        std::vector<Write> found;
        for (const Write& write : Writes()) {
            // A logged write is a pair of start address and bytes. Comparing the address picks out
            // the writes that begin at the block and keeps their bytes for an exact comparison.
            if (write.first == game::kHigiFlags.address.Value()) found.push_back(write);
        }
        return found;
    }
};

// Bracelets and the rice ball are served with or without a pattern; weapons
// and the other pots only with one.
TEST_F(NedanPatternTest, PatternUpkeepDrawsOnceKeepsTheLowestBitAndWaitsForTheSecondTotalTurn) {
    struct Case {
        const char* what;
        std::uint32_t totalTurns;
        std::uint8_t bits;
        int draw;
        std::uint8_t wantedByte;
        bool written;
        std::uint32_t spearPrice;  // kind 15: 0 for the game's own
    };
    // The draw is taken mod 4: 5 gives pattern 2 and 7 gives pattern 4. At total turn 1 nothing is
    // drawn. With the bits of patterns 2 and 4 both set, neither is removed and nothing is
    // written, but the lower one decides, hence the 2500 of pattern 2.
    const Case cases[] = {
        {"total turns 1", 1, 0x00, 0, 0x00, false, 0},
        {"draw 0", 2, 0x00, 0, kPattern1, true, 3000},
        {"draw 1", 2, 0x00, 5, kPattern2, true, 2500},
        {"draw 2", 2, 0x00, 2, kPattern3, true, 8700},
        {"draw 3", 2, 0x00, 7, kPattern4, true, 5000},
        {"two bits", 2, kPattern2 | kPattern4, 0, kPattern2 | kPattern4, false, 2500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Bits outside the four are the game's: they stay.
        SetHigiBlock({static_cast<std::uint8_t>(0x81 | c.bits), 0x5A, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x33});
        SetTotalTurns(c.totalTurns);
        Play(5, 10);
        PlaceKnownItem(15, 0, kFirstItem).PlaceState(ItemRecord::kPlaceState80);
        PlaceKnownItem(111, 0, kFirstItem + 1).PlaceState(ItemRecord::kPlaceState80);
        PlaceKnownItem(146, 0, kFirstItem + 2).PlaceState(ItemRecord::kPlaceState80);
        PlaceKnownItem(403, 0, kFirstItem + 3).PlaceState(ItemRecord::kPlaceState80);
        // Copies taken before the tick, so that the case without a pattern can show that neither
        // weapon nor pot changed in any byte.
        const game::ObjRecordBuffer spear = ReadRecord(kFirstItem);
        const game::ObjRecordBuffer pot = ReadRecord(kFirstItem + 3);
        DriverTick({c.draw});

        const std::vector<std::uint8_t> block{static_cast<std::uint8_t>(0x81 | c.wantedByte), 0x5A, 0, 0, 0, 0,
                                              0, 0, 0, 0, 0, 0x33};
        EXPECT_EQ(HigiBlock(), block);
        if (c.written) {
            // The whole block goes back in a single write, so the neighbouring 0x5A and 0x33 have
            // to be carried over from what was read.
            EXPECT_EQ(HigiWrites(), (std::vector<Write>{{game::kHigiFlags.address.Value(), block}}));
        } else {
            EXPECT_TRUE(HigiWrites().empty());
        }
        // These four prices are the same in each case, including the one at total turn 1 with no
        // pattern.
        EXPECT_EQ(BuyPrice(kFirstItem + 1), 4200u);
        EXPECT_EQ(SellPrice(kFirstItem + 1), 2100u);
        EXPECT_EQ(BuyPrice(kFirstItem + 2), 300u);
        EXPECT_EQ(SellPrice(kFirstItem + 2), 150u);
        if (c.spearPrice == 0) {
            EXPECT_EQ(ReadRecord(kFirstItem), spear);
            EXPECT_EQ(ReadRecord(kFirstItem + 3), pot);
        } else {
            EXPECT_EQ(BuyPrice(kFirstItem), c.spearPrice);
            EXPECT_EQ(BuyPrice(kFirstItem + 3), 1000u);
        }
    }
}

// Outside the pattern dungeons the pattern is kept all the same, but no
// item is served or converted.
TEST_F(NedanPatternTest, Type17DrawsThePatternButConvertsAndServesNothing) {
    SetPatternByte(0);
    PlayInType17(5, 10);
    // Stamped as kind 3 and now kind 2, this item counts as changed and would be up for conversion
    // in a pattern dungeon.
    PlaceChangedItem(2, 3, kFirstItem).PlaceState(ItemRecord::kPlaceState80);
    PlaceKnownItem(111, 0, kFirstItem + 1).PlaceState(ItemRecord::kPlaceState80);
    const game::ObjRecordBuffer bracelet = ReadRecord(kFirstItem + 1);
    // With every draw 2, the pattern is 2 mod 4 = 2, the third one. The list is longer than the
    // upkeep needs, so a conversion would find draws to use and show up as another kind.
    DriverTick(std::vector<int>(20, 2));
    EXPECT_EQ(PatternByte(), kPattern3);
    EXPECT_EQ(Kind(kFirstItem), 2);
    EXPECT_EQ(ItemValue(ItemRecord::kFlags, kFirstItem) & ItemRecord::kFlagIdentified, ItemRecord::kFlagIdentified);
    EXPECT_EQ(ReadRecord(kFirstItem + 1), bracelet);
}

// On floor 1 up to total turn 1 every technique bit 256-333 goes, in the
// pattern dungeons only.
TEST_F(NedanPatternTest, NewAdventureInAPatternDungeonDropsEveryTechniqueBit) {
    const std::vector<std::uint8_t> full(12, 0xFF);
    // Bit 1 of byte 0 is technique 256, so technique t sits at bit t - 255. The last one, 333, is
    // bit 78, which is bit 6 of byte 9. That leaves 0x01 in byte 0, 0x80 in byte 9 and the two
    // bytes after it.
    const std::vector<std::uint8_t> cleared{0x01, 0, 0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0xFF};
    struct Case {
        const char* what;
        bool type16;
        std::uint16_t floor;
        std::uint32_t totalTurns;
        const std::vector<std::uint8_t>& wanted;
    };
    const Case cases[] = {
        {"floor 1, turn 1", true, 1, 1, cleared},
        {"floor 1, turn 2", true, 1, 2, full},
        {"floor 2", true, 2, 1, full},
        {"type 17", false, 1, 0, full},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetHigiBlock(full);
        SetTotalTurns(c.totalTurns);
        if (c.type16) {
            Play(c.floor, 3);
        } else {
            PlayInType17(c.floor, 3);
        }
        // At total turn 1 no new pattern is drawn, so the cleared block stays without one. In the
        // other rows a pattern is already present and the upkeep has nothing to write.
        NewTurn(4);
        EXPECT_EQ(HigiBlock(), c.wanted);
    }
}

TEST_F(NedanPatternTest, SelectionResetsTheItemsRegistersNothingAndGivesTheGaibaraPotItsSelector) {
    const Nedan& hack = Play();
    // Switched on so that the hack id of 0 is shown to hold with the option set as well.
    hack::TheHackContext().OptionShareItem = 1;
    EXPECT_TRUE(hack.OriginalItems().empty());
    EXPECT_EQ(hack.GetNetworkInfo(hack::NetworkInfo::kHackId), 0);
    // Selection puts the kinds back to 0 but must leave the definitions usable, so each item still
    // has a name.
    for (const auto& item : hack.customItems) {
        EXPECT_EQ(item->itemKind, 0);
        EXPECT_FALSE(item->GetName().empty());
    }
    EXPECT_EQ(hack.Item(CustomItem::kWeaponOtotospear2).values.at(items::ItemValue::kBuyPrice), 3000);
    // A cast to a reference throws when the type does not match, so a wrong item fails here
    // instead of giving a null pointer.
    const auto& pot = dynamic_cast<const items::OriginalItemTsuboGaibara&>(hack.Item(CustomItem::kTsuboGaibara));
    ASSERT_TRUE(pot.contentFunction);
}

// 353 entries, drawn as GetRandom() mod 353: repeats of a kind together in
// ascending order, but the scrolls as two runs of their 26 kinds.
TEST_F(NedanPatternTest, GaibaraSelectorDrawsFromItsListOf353) {
    const Nedan& hack = Play();
    const auto& pot = dynamic_cast<const items::OriginalItemTsuboGaibara&>(hack.Item(CustomItem::kTsuboGaibara));
    // Draws 0 to 352 read out each entry of the list once and in order. The extra 353 wraps round,
    // 353 mod 353 = 0, and has to give the first entry again.
    std::vector<int> draws(353);
    for (int k = 0; k < 353; ++k) draws[static_cast<std::size_t>(k)] = k;
    draws.push_back(353);
    game::ScriptRandom(draws);
    std::vector<int> list;
    // The selector gets nullptr, so the draw alone has to decide the kind.
    for (int k = 0; k < 353; ++k) list.push_back(pot.contentFunction(nullptr));
    EXPECT_EQ(pot.contentFunction(nullptr), list[0]);

    std::map<int, int> counts;
    for (const int kind : list) ++counts[kind];
    // Kinds with more than one entry; each other listed kind has one.
    const std::map<int, int> repeated{
        {1, 5},   {2, 4},   {3, 3},   {5, 3},   {7, 3},   {8, 3},   {13, 3},  {14, 3},  {19, 4},  {22, 3},
        {24, 3},  {25, 3},  {26, 2},  {27, 2},  {28, 2},  {31, 3},  {34, 2},  {37, 4},  {39, 3},  {40, 3},
        {45, 2},  {46, 5},  {48, 3},  {49, 2},  {51, 2},  {52, 3},  {55, 2},  {56, 3},  {57, 3},  {58, 3},
        {59, 2},  {61, 3},  {64, 3},  {65, 3},  {66, 3},  {67, 2},  {68, 2},  {69, 2},  {71, 2},  {73, 2},
        {75, 3},  {83, 4},  {86, 4},  {87, 2},  {88, 2},  {90, 4},  {94, 2},  {95, 3},  {96, 4},  {101, 4},
        {104, 4}, {107, 2}, {108, 2}, {109, 4}, {129, 3}, {130, 3}, {131, 2}, {142, 3}, {145, 2}, {147, 2},
        {148, 2}, {149, 2}, {157, 5}, {158, 5}, {159, 2}, {160, 2}, {161, 2}, {164, 2}, {165, 2}, {166, 2},
        {171, 3}, {172, 2}, {176, 2}, {177, 3}, {181, 3}, {389, 4}, {391, 3}, {392, 3}, {393, 3}, {396, 2},
    };
    const int singles[] = {4,   10,  17,  20,  29,  32,  47,  81,  84,  85,  97,  98,  100, 132, 133,
                           150, 151, 163, 173, 174, 175, 179, 180, 388, 394, 397, 398, 399, 400};
    std::map<int, int> wanted = repeated;
    for (const int kind : singles) wanted[kind] = 1;
    for (const int kind : {191, 192, 193, 195, 196, 197, 199, 201, 202, 203, 204, 205, 208,
                           209, 210, 211, 212, 213, 217, 219, 220, 221, 222, 223, 224, 225}) {
        // Two entries each, one from either run of the scrolls.
        wanted[kind] = 2;
    }
    for (int kind = 352; kind <= 373; ++kind) wanted[kind] = 2;
    wanted[376] = 2;
    EXPECT_EQ(counts, wanted);
    // 80 repeated kinds, 29 single ones, 26 scrolls, the 22 from 352 to 373, and 376 make 158.
    EXPECT_EQ(counts.size(), 158u);

    // The runs of 26 scrolls fill 234 to 259 and 260 to 285. Then 22 kinds with two entries each
    // take 286 to 329, which puts 376 at 330.
    EXPECT_EQ(list[234], 191);
    EXPECT_EQ(list[259], 225);
    EXPECT_EQ(list[260], 191);
    EXPECT_EQ(list[286], 352);
    EXPECT_EQ(list[287], 352);
    EXPECT_EQ(list[330], 376);
    EXPECT_EQ(list[352], 400);
    // Only the parts before and after the scrolls are sorted as a whole; between the two runs the
    // list falls from 225 back to 191.
    EXPECT_TRUE(std::is_sorted(list.begin(), list.begin() + 234));
    EXPECT_TRUE(std::is_sorted(list.begin() + 286, list.end()));
}

}  // namespace
}  // namespace sim
