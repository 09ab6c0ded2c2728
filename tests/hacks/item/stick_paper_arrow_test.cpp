// StickPaperArrow: the kind swaps of new items by class and draw, the floor
// condition of the thrown weapons and shields, the thrown-item list and the
// 風魔石 of the shops at the floor start.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "change_loop_fixture.h"
#include "game/records/item_record.h"
#include "hacks/item/stick_paper_arrow.h"

namespace sim {
namespace {

using game::ItemRecord;
using StickPaperArrow = hacks::VeyraHackStickPaperArrow;

class StickPaperArrowTest : public ItemDisguiseTest<StickPaperArrow> {
protected:
    static constexpr std::int32_t kAnyNumber = -1000;

    // A new item whose category is already `kindAfter`'s, so that the kind
    // change itself draws nothing: the draws are the hack's own.
    void NewItemBecoming(std::uint16_t kind, std::uint8_t place, std::uint16_t kindAfter) {
        NewItem(kind, place).Set(ItemRecord::kCategory, GameItemDefinition(kindAfter).itemClass);
    }
};

struct SwapCase {
    const char* name;
    std::uint16_t floor;
    std::uint16_t kind;
    std::vector<int> draws;
    std::uint16_t kindAfter;
    std::int32_t numberAfter;
};

// Draws: the r8 of the row, then the pick, or the thrown item's index and
// its number 5 + draw % 8.
TEST_F(StickPaperArrowTest, NewItemsSwapByClassAndDraw) {
    constexpr std::int32_t kAny = kAnyNumber;
    const SwapCase cases[] = {
        {"weapon to arrows on floor 5", 5, 3, {128, 0, 7}, 129, 12},
        {"weapon to a club on floor 4", 4, 3, {255, 1}, 2, kAny},
        {"weapon to 金の剣 on floor 5", 5, 40, {127, 3}, 28, kAny},
        {"つるはし kept", 5, 8, {}, 8, kAny},
        {"金の剣 kept", 5, 28, {}, 28, kAny},
        {"ミノタウロスの斧 without the r8", 5, 11, {2}, 8, kAny},
        {"アイアンヘッドの頭 without the r8", 5, 23, {0}, 1, kAny},
        {"weapon 1 kept", 5, 1, {}, 1, kAny},
        {"weapon 41 kept", 5, 41, {}, 41, kAny},
        {"shield to a plain one on floor 4", 4, 47, {200, 4}, 58, kAny},
        {"shield to 毒矢 on floor 5", 5, 61, {128, 6, 0}, 134, 5},
        {"shield 55 kept", 5, 55, {}, 55, kAny},
        {"bracelet to arrows on floor 1", 1, 81, {128, 1, 0}, 129, 5},
        {"bracelet to 95", 1, 110, {127, 3}, 95, kAny},
        {"bracelet 87 kept", 1, 87, {}, 87, kAny},
        {"grass to 181", 1, 157, {0, 1}, 181, kAny},
        {"grass to デブータの石", 1, 182, {128, 3}, 142, 8},
        {"scroll to 191", 1, 200, {0, 0}, 191, kAny},
        {"scroll to 大砲の弾", 1, 223, {128, 7}, 145, 12},
        {"ぬれた巻物 always to 大砲の弾", 1, 226, {0}, 145, 5},
        {"staff to 火ばしら", 1, 362, {0, 2}, 365, kAny},
        {"staff to 銀の矢", 1, 373, {128, 3, 1}, 131, 6},
        {"staff 363 to 火ばしら without a draw", 1, 363, {}, 365, kAny},
        {"pot to 389", 1, 390, {0, 1}, 389, kAny},
        {"pot to 会心の矢", 1, 402, {128, 4, 2}, 132, 7},
        {"pot 388 kept", 1, 388, {}, 388, kAny},
    };
    for (const SwapCase& c : cases) {
        SCOPED_TRACE(c.name);
        PlayIn(15, c.floor);
        NewItemBecoming(c.kind, ItemRecord::kPlaceState0, c.kindAfter);
        DriverTick(c.draws);
        EXPECT_EQ(drawsLeft, 0u);
        EXPECT_EQ(ItemValue(ItemRecord::kKind), c.kindAfter);
        if (c.numberAfter != kAny) {
            EXPECT_EQ(ItemValue(ItemRecord::kNumber), c.numberAfter);
        }
        // Stamped with its new kind: no later step and no later tick takes it again.
        EXPECT_EQ(ItemValue(ItemRecord::kKindStamp), c.kindAfter);
        DriverTick({0});
        EXPECT_EQ(drawsLeft, 1u);
        EXPECT_FALSE(RecordWritten());
    }
}

TEST_F(StickPaperArrowTest, WoodenArrowsHaveTwiceTheChanceOfEachOtherThrownItem) {
    const std::uint16_t byIndex[] = {129, 129, 130, 131, 132, 133, 134};
    for (int index = 0; index < 7; ++index) {
        SCOPED_TRACE(index);
        PlayIn(15, 5);
        NewItemBecoming(81, ItemRecord::kPlaceState0, byIndex[index]);
        DriverTick({255, index, 0});
        EXPECT_EQ(drawsLeft, 0u);
        EXPECT_EQ(ItemValue(ItemRecord::kKind), byIndex[index]);
    }
}

// Shop goods at the floor start become 風魔石 on r8 < 26 and are left at that;
// otherwise the class rules follow.
TEST_F(StickPaperArrowTest, ShopGoodsAtTheFloorStartMayBecomeFuumaStones) {
    struct Case {
        const char* name;
        std::uint16_t kind;
        std::uint8_t place;
        std::uint16_t turns;
        std::vector<int> draws;
        std::uint16_t kindAfter;
    };
    const Case cases[] = {
        {"weapon at 25", 3, ItemRecord::kPlaceState80, 1, {25}, 567},
        {"grass at 0", 157, ItemRecord::kPlaceState80, 1, {0}, 567},
        {"weapon at 26 to a club", 3, ItemRecord::kPlaceState80, 1, {26, 127, 1}, 2},
        {"kept weapon at 26", 8, ItemRecord::kPlaceState80, 1, {26}, 8},
        {"arrows not a class", 129, ItemRecord::kPlaceState80, 1, {0}, 129},
        {"after the floor start", 8, ItemRecord::kPlaceState80, 10, {0}, 8},
        {"on the floor, no draw", 8, ItemRecord::kPlaceState0, 1, {}, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayIn(15, 5, c.turns);
        NewItemBecoming(c.kind, c.place, c.kindAfter);
        DriverTick(c.draws);
        EXPECT_EQ(drawsLeft, 0u);
        EXPECT_EQ(ItemValue(ItemRecord::kKind), c.kindAfter);
    }
}

}  // namespace
}  // namespace sim
