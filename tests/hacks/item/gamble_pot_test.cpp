// The gamble pot: its definition and the rewrite of its contents on a new
// turn, through the driver.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "gamble_fixture.h"

namespace sim {
namespace {

class GamblePotTest : public GambleTest {
protected:
    // The new turn's draws: the three staff draws of the monster scripts,
    // then the pot's.
    std::vector<Write> NewTurnDrawing(std::uint16_t turns, const std::vector<int>& potDraws) {
        std::vector<int> draws{0, 0, 0};
        draws.insert(draws.end(), potDraws.begin(), potDraws.end());
        return NewTurn(turns, draws);
    }
};

TEST_F(GamblePotTest, ANewPotTakesItsDefinition) {
    Play(12);
    PlaceItem(kGamblePot, 3);
    Pass();
    EXPECT_EQ(ItemValue(ItemRecord::kDefinitionWords[0]), 14);
    EXPECT_EQ(ItemValue(ItemRecord::kScriptRoutine), 4052);
    EXPECT_EQ(ItemValue(ItemRecord::kDefinitionWords[6]), 4084);
    EXPECT_EQ(ItemValue(ItemRecord::kDefinitionWords[10]), 4073);
    EXPECT_EQ(ItemValue(ItemRecord::kPriceStep), 5);
    EXPECT_EQ(ItemValue(ItemRecord::kBuyPrice), 1500u);
    EXPECT_EQ(ItemValue(ItemRecord::kSellPrice), 750u);
    const std::string name = "ギャンブルの壺";
    std::vector<std::uint8_t> bytes(name.begin(), name.end());
    bytes.push_back(0);
    EXPECT_EQ(Mem().Bytes(Item() + ItemRecord::kOwnNameText.Offset(), bytes.size()), bytes);
}

TEST_F(GamblePotTest, AContentChangesAtTheNextNewTurnNotAtOnce) {
    Play(12);
    GamblePot(310, {Content(311, 2)});
    DriverTick({0, 0, 0, 0});
    EXPECT_EQ(ItemValue(ItemRecord::kKind, 311), 2);
    NewTurnDrawing(11, {0});
    EXPECT_EQ(ItemValue(ItemRecord::kKind, 311), 6);
    EXPECT_EQ(ItemValue(ItemRecord::kFlags, 311) & ItemRecord::kFlagIdentified, ItemRecord::kFlagIdentified);
    // The pot's own record is left as it was.
    EXPECT_EQ(ItemValue(ItemRecord::kKind, 310), kGamblePot);
}

// The first row that takes the content draws its prize: rows for any weapon
// before a kind's rows, seals counted as a multiset or in slot order.
TEST_F(GamblePotTest, TheFirstRowThatTakesAContentDrawsItsPrize) {
    struct Case {
        const char* what;
        std::uint16_t kind;
        std::vector<std::uint8_t> seals;
        int draw;
        std::uint16_t prize;
        std::int32_t number;
    };
    const Case cases[] = {
        {"nagamaki, no seals, draw 0", 2, {}, 0, 6, 0},
        {"nagamaki, no seals, draw 1", 2, {}, 1, 178, 0},
        {"nagamaki, no seals, draw 255", 2, {}, 255, 178, 0},
        {"nagamaki, no seals, draw 256", 2, {}, 256, 6, 0},
        {"katana, three 39 seals: any weapon first", 3, {39, 5, 39, 39}, 1, 98, 0},
        {"katana, two 39 seals: its own rows", 3, {39, 39}, 1, 6, 0},
        {"katana with 11: total 8", 3, {11}, 1, 5, 0},
        {"katana with 12: total 8", 3, {12}, 7, 178, 0},
        {"katana without seals: total 48", 3, {}, 3, 5, 0},
        {"scale shield with 63 and 83: total 6", 66, {83, 63}, 6, 54, 0},
        {"scale shield with 62 and 83: 62 alone, total 8", 66, {83, 62}, 6, 178, 0},
        {"scale shield with 62 and two 83: total 4", 66, {83, 62, 83}, 6, 53, 0},
        {"gamara whip with 11: gitan of 100", 27, {11}, 2, 566, 100},
        {"gamara whip without seals: gitan of 100", 27, {}, 5, 566, 100},
        {"shield with four seals in order: a pot of 5", 47, {82, 83, 84, 95}, 0, 388, 5},
        {"shield with four seals in order, a fifth not looked at", 47, {82, 83, 84, 95, 39}, 3, 389, 5},
        {"shield with the four seals out of order: no row", 47, {83, 82, 84, 95}, 0, 47, 0},
        {"a kind no row takes", 150, {}, 0, 150, 0},
    };
    Play(12);
    std::uint16_t turns = 10;
    for (const Case& c : cases) {
        GamblePot(310, {Content(311, c.kind, c.seals)});
        NewTurnDrawing(++turns, {c.draw});
        EXPECT_EQ(ItemValue(ItemRecord::kKind, 311), c.prize) << c.what;
        if (c.prize != c.kind) {
            EXPECT_EQ(ItemValue(ItemRecord::kNumber, 311), c.number) << c.what;
        }
    }
}

TEST_F(GamblePotTest, TheWalkStopsAtTenContentsAndSkipsAddressesOutsideTheTable) {
    Play(12);
    std::vector<game::GameAddress> contents;
    for (std::uint32_t k = 0; k < 10; ++k) contents.push_back(Content(311 + k, 2));
    ItemBuilder pot = GamblePot(310, {});
    for (std::uint32_t k = 0; k < 10; ++k) pot.Set(ItemRecord::kPotContents[k], contents[k].Value());
    // A count byte of 200, and what follows the ten entries read as an eleventh.
    Mem().Set(Item(310) + ItemRecord::kPotCount, std::uint16_t{200});
    const game::GameAddress eleventh = Content(330, 2);
    Mem().SetU32((Item(310) + (ItemRecord::kPotContents.Offset() + 4 * 10)).Value(), eleventh.Value());
    // Zero draws enough for every content.
    NewTurnDrawing(11, std::vector<int>(20, 0));
    for (std::uint32_t k = 0; k < 10; ++k) EXPECT_EQ(ItemValue(ItemRecord::kKind, 311 + k), 6) << k;
    EXPECT_EQ(ItemValue(ItemRecord::kKind, 330), 2);

    // An address inside a record but not at its start is no content.
    const game::GameAddress inside = Content(331, 2) + 0x40;
    GamblePot(310, {inside, Content(332, 2)});
    const std::vector<std::uint8_t> before = RecordBytes(331);
    NewTurnDrawing(12, {0});
    EXPECT_EQ(RecordBytes(331), before);
    EXPECT_EQ(ItemValue(ItemRecord::kKind, 332), 6);
}

}  // namespace
}  // namespace sim
