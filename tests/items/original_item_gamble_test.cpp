#include "items/original_item_gamble.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/util/random.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "support/attached_game.h"
#include "support/item_buffer.h"

using namespace game;
using items::GambleSeals;
using items::TsuboGambleRow;
using items::TsuboGamblePrize;

namespace {

// Kind changes take the kind's definition from the game's block.
class GamblePot : public sim::AttachedGameTest {};

// An item of the kind with the seals in its first slots, and their count.
ObjRecordBuffer Item(std::uint16_t kind, const std::vector<std::uint8_t>& seals) {
    ObjRecordBuffer buffer = sim::ItemBuffer(kind);
    const ObjView item(buffer);
    for (std::size_t k = 0; k < seals.size(); ++k) buffer[ItemRecord::kSealIds.Offset() + k] = seals[k];
    item.Set(ItemRecord::kSealCount, static_cast<std::int64_t>(seals.size()));
    return buffer;
}

struct Prize {
    std::uint16_t kind;
    std::int32_t number;
    std::int32_t weight;
};

// The prize the rows draw after SeedRandom(seed): the first whose weight
// takes GetRandom mod the total below 0.
Prize ExpectedPrize(const std::vector<Prize>& prizes, std::uint32_t seed) {
    std::int32_t total = 0;
    for (const Prize& prize : prizes) total += prize.weight;
    SeedRandom(seed);
    std::int32_t r = GetRandom() % total;
    for (const Prize& prize : prizes) {
        r -= prize.weight;
        if (r < 0) return prize;
    }
    return {};
}

constexpr std::int32_t kPotsNumber = 4;

// Items into the pot's table, each under many seeds: the first row that
// takes it (numbered from 1 in table order) and its prizes with their
// numbers and weights, every prize of a fair chance seen at least once.
TEST_F(GamblePot, TheFirstRowThatTakesAnItemDrawsItsPrizeByWeight) {
    struct Case {
        const char* what;
        std::uint16_t kind;
        std::vector<std::uint8_t> seals;
        std::optional<std::size_t> row;
        std::vector<Prize> prizes;
    };
    const Case cases[] = {
        {"katana with one 金", 3, {11}, 8, {{6, 0, 1}, {5, 0, 4}, {178, 0, 3}}},
        {"katana with the other 金", 3, {12}, 9, {{6, 0, 1}, {5, 0, 4}, {178, 0, 3}}},
        {"katana with three 弟: any weapon first", 3, {39, 39, 39}, 1, {{30, 0, 1}, {98, 0, 1}}},
        {"katana with two 弟 only", 3, {39, 39}, 11, {{6, 0, 3}, {5, 0, 16}, {178, 0, 29}}},
        {"shield with 薬 弟 命 消 in slot order", 46, {82, 83, 84, 95}, 33, {{388, 5, 3}, {389, 5, 1}}},
        {"the same seals in another order", 46, {83, 95, 82, 84}, 37, {{50, 0, 1}, {178, 0, 5}}},
        {"shield with two 眠", 48, {89, 89}, 29, {{99, 0, 1}, {175, 0, 3}}},
        {"うろこの盾 without seals", 66, {}, 75, {{63, 0, 1}, {53, 0, 1}, {46, 0, 4}, {178, 0, 26}}},
        {"うろこの盾 with 金 and one 弟", 66, {62, 83}, 72, {{54, 0, 1}, {63, 0, 1}, {53, 0, 1}, {178, 0, 5}}},
        {"ガマラのムチ: gitan of 100", 27, {}, 18, {{28, 0, 1}, {205, 0, 1}, {566, 100, 4}}},
        {"天使の種: the pot's blessing pot", 167, {}, 79, {{401, kPotsNumber, 1}, {166, 0, 2}}},
        {"a bracelet", 81, {}, std::nullopt, {}},
        {"a pot", 388, {}, std::nullopt, {}},
    };
    for (const Case& c : cases) {
        std::set<std::uint16_t> seen;
        for (std::uint32_t seed = 0; seed < 64; ++seed) {
            ObjRecordBuffer buffer = Item(c.kind, c.seals);
            const ObjRecordBuffer before = buffer;
            const ObjView item(buffer);
            SeedRandom(seed);
            const std::optional<std::size_t> taken =
                items::ApplyFirstGambleRow(items::GamblePrizeRows(), item, kPotsNumber);
            if (!c.row) {
                EXPECT_FALSE(taken) << c.what;
                EXPECT_EQ(buffer, before) << c.what;
                break;
            }
            ASSERT_TRUE(taken) << c.what;
            EXPECT_EQ(*taken + 1, *c.row) << c.what;
            const Prize prize = ExpectedPrize(c.prizes, seed);
            EXPECT_EQ(item[ItemRecord::kKind], prize.kind) << c.what << " seed " << seed;
            EXPECT_EQ(GetItemNumber(item), prize.number) << c.what << " seed " << seed;
            EXPECT_EQ(item[ItemRecord::kFlags] & ItemRecord::kFlagIdentified, ItemRecord::kFlagIdentified) << c.what;
            seen.insert(item[ItemRecord::kKind]);
        }
        for (const Prize& prize : c.prizes) EXPECT_TRUE(seen.contains(prize.kind)) << c.what << " " << prize.kind;
    }
}

// A row whose prizes all weigh 0, or whose selector is a negative value
// other than the two groups, takes nothing; the search goes on.
TEST_F(GamblePot, RowsThatCannotDrawTakeNothing) {
    const TsuboGambleRow rows[] = {
        {3, {}, GambleSeals::kCounted, {TsuboGamblePrize{5, 0, 0}, TsuboGamblePrize{6, 0, 0}}},
        {-1, {}, GambleSeals::kCounted, {TsuboGamblePrize{5, 0, 1}}},
        {TsuboGambleRow::kAnyWeapon, {}, GambleSeals::kCounted, {TsuboGamblePrize{178, 0, 1}}},
    };
    ObjRecordBuffer buffer = Item(3, {});
    const ObjView item(buffer);
    EXPECT_EQ(items::ApplyFirstGambleRow(rows, item, kPotsNumber), 2u);
    EXPECT_EQ(item[ItemRecord::kKind], 178);

    ObjRecordBuffer shield = Item(46, {});
    const ObjRecordBuffer before = shield;
    EXPECT_FALSE(items::ApplyFirstGambleRow(rows, ObjView(shield), kPotsNumber));
    EXPECT_EQ(shield, before);
}

// Seals beyond the item's seal count are not counted; in slot order they
// are read from the slots themselves.
TEST_F(GamblePot, CountedSealsAreThoseWithinTheSealCount) {
    ObjRecordBuffer buffer = Item(3, {11});
    const ObjView item(buffer);
    item.Set(ItemRecord::kSealCount, 0);
    EXPECT_EQ(items::ApplyFirstGambleRow(items::GamblePrizeRows(), item, kPotsNumber), 10u);  // カタナ without seals
}

// Each table draws its blessing-pot number once, 3 + GetRandom mod 4, and
// gives it to every blessing pot it hands out; two tables can differ.
TEST_F(GamblePot, EachTableDrawsItsBlessingPotNumberOnce) {
    std::set<std::int32_t> numbers;
    for (std::uint32_t seed = 0; seed < 32; ++seed) {
        SeedRandom(seed);
        const std::int32_t expected = 3 + GetRandom() % 4;
        SeedRandom(seed);
        const items::GamblePrizeTable table;
        EXPECT_EQ(table.PotsNumber(), expected);
        numbers.insert(table.PotsNumber());
        for (std::uint32_t draw = 0; draw < 8; ++draw) {
            ObjRecordBuffer buffer = Item(167, {});
            const ObjView item(buffer);
            ASSERT_EQ(table.Apply(item), 78u);
            if (item[ItemRecord::kKind] == 401) {
                EXPECT_EQ(GetItemNumber(item), expected);
            }
        }
    }
    EXPECT_EQ(numbers, (std::set<std::int32_t>{3, 4, 5, 6}));
}

}  // namespace
