// KaneNoMouja's hero, items and traps through the driver: gitan as life, the
// shop conversions, the stones, the weed's lottery, seal 37 and trap kind 28.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "game/records/chara_record.h"
#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_record.h"
#include "game/records/trap_record.h"
#include "kane_no_mouja_fixture.h"

namespace {

using game::CharaRecord;
using game::ItemRecord;

class KaneItems : public sim::KaneNoMoujaTest {
protected:
    std::uint16_t Kind() { return ItemValue(ItemRecord::kKind); }
    // An item for sale, new to the pass.
    void PlaceForSale(std::uint16_t kind, std::int32_t number = 0) {
        PlaceItem(kind, number).PlaceState(ItemRecord::kPlaceState80);
    }
};

// ---- The hero.

TEST_F(KaneItems, GitanIsTheHerosLife) {
    struct Case {
        std::uint32_t totalTurns;
        std::uint32_t gitan;
        std::uint32_t after;
        bool dead;
    };
    const Case cases[] = {{1, 0, 50000, false}, {0, 0, 50000, false}, {2, 0, 0, true}, {200, 600000, 600000, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.totalTurns << " turns, " << c.gitan << " gitan");
        Play(20);
        const auto gitan = game.Record(game::ObjTable::kHeroRecord) + CharaRecord::kGitan;
        SetTotalTurns(c.totalTurns);
        Mem().Set(gitan, c.gitan);
        SetHeroU16(CharaRecord::kDeadMark.Offset(), 0);
        DriverTick();
        EXPECT_EQ(Mem().Get(gitan), c.after);
        EXPECT_EQ(HeroU16(CharaRecord::kDeadMark.Offset()) != 0, c.dead);
    }
}

// ---- Shop goods and stones.

// Each kind for sale splits by its draws; kind 131 only with a number of
// 2-15, and only goods for sale (place 80) convert. The draws after the
// rule's own are the new kind's fresh state.
TEST_F(KaneItems, ShopGoodsConvertByTheirDraws) {
    struct Case {
        std::uint16_t kind;
        std::int32_t number;
        std::uint8_t place;
        std::vector<int> draws;
        std::uint16_t after;
    };
    constexpr std::uint8_t kSale = ItemRecord::kPlaceState80;
    const Case cases[] = {
        {352, 5, kSale, {4}, 368},
        {352, 5, kSale, {5}, 352},
        {191, 0, kSale, {59}, 197},
        {191, 0, kSale, {60}, 191},
        {27, 0, kSale, {1}, 20},
        {27, 0, kSale, {21}, 8},
        {131, 2, kSale, {79, 49, 255, 255, 255, 255}, 142},
        {131, 15, kSale, {79, 50}, 145},
        {131, 2, kSale, {80}, 131},
        {131, 1, kSale, {}, 131},
        {131, 16, kSale, {}, 131},
        {27, 0, ItemRecord::kPlaceState72, {}, 27},
        {27, 0, ItemRecord::kPlaceState0, {}, 27},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " number " << c.number << " place " << int{c.place}
                                        << " draws " << c.draws.size());
        Play(20);
        PlaceItem(c.kind, c.number).PlaceState(c.place);
        std::vector<int> draws = c.draws;
        draws.resize(draws.size() + 4, 255);
        DriverTick(draws);
        EXPECT_EQ(Kind(), c.after);
        EXPECT_EQ(ItemValue(ItemRecord::kKindStamp), c.after);
        if (c.draws.empty()) {
            EXPECT_EQ(drawsLeft, draws.size()) << "no draw";
        }
    }
}

// The converted record is the game's item of the new kind, stamped, byte for
// byte; the pass writes nothing of it again.
TEST_F(KaneItems, AConvertedItemIsTheNewKindByteForByte) {
    Play(20);
    PlaceForSale(352, 5);
    game::ObjRecordBuffer expected = ReadRecord();
    // The same draws after the rule's own: the staff's fresh charges.
    RunDrawing({}, [&] {
        const game::ObjView view(expected);
        ASSERT_TRUE(game::ChangeItemKind(view, 368));
        game::StampItemKind(view, game::KindStamp::kFirst);
    });
    DriverTick({4});
    EXPECT_EQ(ReadRecord(), expected);
    DriverTick({0});
    EXPECT_FALSE(RecordWritten());
}

// A stone of 2-15 becomes a cannonball of 4 + r mod 4 with 85 of 256, for
// sale or not.
TEST_F(KaneItems, StonesOfTwoToFifteenMayBecomeCannonballs) {
    struct Case {
        std::int32_t number;
        std::uint8_t place;
        std::vector<int> draws;
        std::uint16_t after;
        std::int32_t afterNumber;
    };
    const Case cases[] = {
        // The number's draw follows the new kind's fresh state.
        {3, ItemRecord::kPlaceState16, {84, 3, 3, 3, 3, 3}, 145, 7},
        {15, ItemRecord::kPlaceState80, {0, 4, 4, 4, 4, 4}, 145, 4},
        {3, ItemRecord::kPlaceState16, {85}, 142, 3},
        {1, ItemRecord::kPlaceState16, {0}, 142, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.number << " draw " << c.draws[0]);
        Play(20);
        PlaceItem(142, c.number).PlaceState(c.place);
        DriverTick(c.draws);
        EXPECT_EQ(Kind(), c.after);
        EXPECT_EQ(ItemValue(ItemRecord::kNumber), c.afterNumber);
    }
}

// ---- The weed's lottery.

std::size_t IndexOf(std::uint16_t kind) {
    const auto& kinds = hacks::VeyraHackKaneNoMouja::kLotteryKinds;
    return static_cast<std::size_t>(std::ranges::find(kinds, kind) - kinds.begin());
}

// A weed in a 変化の壺: kind 400 with 2 of 256, else with 170 of 256 the
// lottery's first kind that is not 27, 59 or 64 in up to 99 draws; the weed
// itself when all 99 hit those three. Elsewhere it stays.
TEST_F(KaneItems, AWeedInAChangingPotDrawsTheLottery) {
    const int drawn27 = static_cast<int>(IndexOf(27));
    const int drawn59 = static_cast<int>(IndexOf(59));
    const int drawn64 = static_cast<int>(IndexOf(64));
    std::vector<int> ninetyNine = {2, 169};
    for (int k = 0; k < 99; ++k) ninetyNine.push_back(k % 3 == 0 ? drawn27 : k % 3 == 1 ? drawn59 : drawn64);
    std::vector<int> lastOfNinetyNine(ninetyNine.begin(), ninetyNine.end() - 1);
    lastOfNinetyNine.push_back(static_cast<int>(IndexOf(399)));
    struct Case {
        const char* what;
        std::uint16_t pot;  // 0: lying
        std::vector<int> draws;
        std::uint16_t after;
    };
    const Case cases[] = {
        {"jackpot", 396, {1}, 400},
        {"first entry", 396, {2, 169, 0}, 1},
        {"last entry", 396, {255, 0, 352}, 400},
        {"entry 353 wraps", 396, {2, 169, 353}, 1},
        {"redrawn", 396, {2, 169, drawn59, 5}, 2},
        {"99 redrawn", 396, ninetyNine, 178},
        {"the 99th draw counts", 396, lastOfNinetyNine, 399},
        {"no lottery", 396, {2, 170}, 178},
        {"another pot", 388, {0, 0, 0}, 178},
        {"lying", 0, {0, 0, 0}, 178},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Play(20);
        ClearRecord(kPot);
        PlaceItem(178);
        if (c.pot != 0) PutIntoPot(c.pot);
        std::vector<int> draws = c.draws;
        draws.resize(draws.size() + 8, 0);  // the new kind's fresh state
        DriverTick(draws);
        EXPECT_EQ(Kind(), c.after);
    }
}

// The table, by count per kind: kxn is n entries of kind k, in table order.
TEST_F(KaneItems, LotteryHoldsItsKindsByCount) {
    const std::string head =
        "1x5, 2x4, 3x3, 4, 5x3, 7x3, 8x3, 10, 13x3, 14x3, 17, 19x4, 20, 22x3, 24x3, 25x3, 26x2, 27x2, 28x2, 29, "
        "31x3, 32, 34x2, 37x4, 39x3, 40x3, 45x2, 46x5, 47, 48x3, 49x2, 51x2, 52x3, 55x2, 56x3, 57x3, 58x3, 59x2, "
        "61x3, 64x3, 65x3, 66x3, 67x2, 68x2, 69x2, 71x2, 73x2, 75x3, 81, 83x4, 84, 85, 86x4, 87x2, 88x2, 90x4, "
        "94x2, 95x3, 96x4, 97, 98, 100, 101x4, 104x4, 107x2, 108x2, 109x4, 129x3, 130x3, 131x2, 132, 133, 142x3, "
        "145x2, 147x2, 148x2, 149x2, 150, 151, 157x5, 158x5, 159x2, 160x2, 161x2, 163, 164x2, 165x2, 166x2, 171x3, "
        "172x2, 173, 174, 175, 176x2, 177x3, 179, 180, 181x3";
    const std::string scrolls = "191, 192, 193, 195, 196, 197, 199, 201, 202, 203, 204, 205, 208, 209, 210, 211, "
                                "212, 213, 217, 219, 220, 221, 222, 223, 224, 225";
    std::string staffs;
    for (int kind = 352; kind <= 373; ++kind) staffs += std::to_string(kind) + ", ";
    staffs += "376";
    const std::string tail = "388, 389x4, 391x3, 392x3, 393x3, 394, 396x2, 397, 398, 399, 400";
    std::vector<std::uint16_t> expected;
    std::istringstream runs(head + ", " + scrolls + ", " + scrolls + ", " + staffs + ", " + staffs + ", " + tail);
    for (std::string run; std::getline(runs, run, ',');) {
        const std::size_t x = run.find('x');
        const int kind = std::stoi(run.substr(0, x));
        const int count = x == std::string::npos ? 1 : std::stoi(run.substr(x + 1));
        expected.insert(expected.end(), static_cast<std::size_t>(count), static_cast<std::uint16_t>(kind));
    }
    const auto& kinds = Kane::kLotteryKinds;
    EXPECT_EQ(std::vector<std::uint16_t>(kinds.begin(), kinds.end()), expected);
    std::map<std::uint16_t, int> counts;
    for (const std::uint16_t kind : kinds) ++counts[kind];
    EXPECT_EQ(counts[191], 2);
    EXPECT_EQ(counts[376], 2);
    EXPECT_EQ(counts[46], 5);
    EXPECT_EQ(counts[374], 0);
}

// ---- Seal 37.

// Every pass, a weapon loses every seal 37 (the rest compacted, bits rebuilt);
// a shield keeps it.
TEST_F(KaneItems, WeaponsLoseSeal37) {
    Play(20);
    PlaceKnownItem(2, 3).Set(ItemRecord::kSealCapacity, 5).Seals({37, 5, 37, 12});
    DriverTick();
    const std::vector<std::uint8_t> slots = Mem().Bytes(Item() + ItemRecord::kSealIds.Offset(), 16);
    EXPECT_EQ(slots, (std::vector<std::uint8_t>{5, 12, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(ItemValue(ItemRecord::kSealCount), 2);
    EXPECT_EQ(ItemValue(ItemRecord::kFlags) & 0x19, 0x19) << "seals present, seal 12 rust-proof";
    DriverTick();
    EXPECT_FALSE(RecordWritten()) << "nothing left to remove";

    PlaceKnownItem(50, 3).Set(ItemRecord::kSealCapacity, 5).Seals({37});
    DriverTick();
    EXPECT_EQ(Mem().Bytes(Item() + ItemRecord::kSealIds.Offset(), 1)[0], 37);
    EXPECT_FALSE(RecordWritten());
}

// ---- Traps.

// Trap kind 28 becomes 9 unless its kind equals +492 (a trap the pass has
// seen) or it is left alone; other kinds keep theirs. The record as the game
// holds it after the tick: the kind, and +492 as the pass copies the kind.
TEST_F(KaneItems, Trap28BecomesTrap9) {
    using game::TrapRecord;
    struct Case {
        std::uint16_t kind;
        std::uint16_t word492;
        std::uint8_t place;
        std::uint16_t after;
    };
    const Case cases[] = {
        {28, 0, 0, 9}, {28, 28, 0, 28}, {28, 0, TrapRecord::kLeftAloneBits, 28}, {28, 0, 0x08, 9}, {12, 0, 0, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " +492 " << c.word492 << " place " << int{c.place});
        Play(20);
        ClearRecord();
        game.Trap(kRecord, c.kind).At(3, 4).PlaceState(c.place).Set(TrapRecord::kKindWord492, c.word492);
        game::ObjRecordBuffer expected = ReadRecord();
        const game::ObjView view(expected);
        view.Set(TrapRecord::kKind, c.after);
        view.Set(TrapRecord::kKindWord492, c.after);
        DriverTick();
        EXPECT_EQ(ReadRecord(), expected);
        DriverTick();
        EXPECT_FALSE(RecordWritten());
    }
}

}  // namespace
