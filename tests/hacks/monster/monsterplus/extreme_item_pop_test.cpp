// The item lists of the three Extreme hacks: the row set each class takes
// per dungeon type, its rows and weights per pop type, and the lists written
// into the dungeon block.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/snapshot/game_snapshot.h"
#include "game/data/dungeon_data.h"
#include "hack/hack_factory.h"
#include "hack/item_pop_control.h"
#include "hacks/monster/monsterplus/monster_plus_extreme.h"
#include "hacks/monster/monsterplus/monster_plus_extreme2.h"
#include "hacks/monster/monsterplus/monster_plus_extreme_insane.h"
#include "support/attached_game.h"
#include "support/custom_dungeon.h"
#include "support/dungeon_block_builder.h"
#include "support/synthetic_resource.h"

using namespace hacks;
using hack::ItemPopControl;
using hack::PopData;
using hack::HackFactory;
using hack::MakeFactory;

namespace {

// The pop types the sets fill, in this order; every other table stays empty.
constexpr std::array<int, 8> kFilledPopTypes{0, 1, 2, 6, 7, 9, 10, 15};

// Rows and weight sum per pop type of kFilledPopTypes.
struct SetFigures {
    const char* name;
    // The pair at index i belongs to the pop type at index i of kFilledPopTypes, so the last pair
    // is for pop type 15. Rows are counted before the merge, with a kind listed twice counting as
    // two.
    std::array<std::pair<int, int>, 8> rowsAndSums;
};
// clang-format off
const SetFigures kSets[] = {
    {"E 15", {{{28, 1290}, {25, 1005}, {23, 505}, {22, 560}, {29, 455}, {23, 285}, {12, 490}, {162, 10089}}}},
    {"E 16/27", {{{28, 1253}, {25, 953}, {23, 475}, {25, 489}, {29, 472}, {23, 315}, {12, 320}, {162, 9423}}}},
    {"E 29", {{{28, 1220}, {25, 1095}, {23, 465}, {22, 516}, {28, 390}, {23, 280}, {11, 440}, {157, 9556}}}},
    {"E2 15/27", {{{28, 1205}, {25, 1105}, {23, 370}, {22, 630}, {29, 444}, {23, 268}, {11, 360}, {161, 11499}}}},
    {"E2 16/28", {{{28, 1284}, {25, 1119}, {23, 411}, {24, 509}, {29, 489}, {23, 315}, {12, 320}, {161, 12761}}}},
    {"E2 29", {{{28, 1150}, {25, 1115}, {23, 365}, {22, 631}, {28, 384}, {23, 259}, {10, 320}, {159, 10641}}}},
    {"EI 15/27", {{{28, 1436}, {25, 1601}, {20, 600}, {22, 523}, {28, 1009}, {22, 1100}, {12, 370}, {154, 10053}}}},
    {"EI 16/28", {{{28, 1286}, {25, 1166}, {20, 1536}, {24, 509}, {28, 832}, {22, 976}, {12, 368}, {154, 13791}}}},
    {"EI 29", {{{27, 1446}, {24, 1551}, {20, 420}, {23, 532}, {27, 969}, {22, 770}, {12, 380}, {151, 9343}}}},
    {"EI 33", {{{28, 1416}, {25, 1701}, {20, 600}, {22, 513}, {28, 1001}, {22, 1100}, {12, 390}, {154, 10029}}}},
};
// clang-format on
enum Set { kE15, kE16, kE29, kE2_15, kE2_16, kE2_29, kEI15, kEI16, kEI29, kEI33 };

// Sets the snapshot's dungeon type before the fill, which chooses its set by it. The hack is given
// leftovers first, so that each case also checks that the fill replaces and does not add.
std::unique_ptr<hack::VeyraHack> FilledFor(const HackFactory& make, std::uint8_t dungeonType) {
    game::TheGameSnapshot().dungeonType = dungeonType;
    auto hack = make();
    // Left from another dungeon type: all of it goes.
    hack->itemPop.AddWithPopNum(3, 5, 120);
    // No case uses type 2 and every case expects mode 0, so a fill that left either field alone
    // would show.
    hack->itemPop.dungeonType = 2;
    hack->itemPop.mode = 1;
    hack->SetItemPopControlData();
    return hack;
}

TEST(ExtremeItemPop, EachClassAndDungeonTypeFillsItsSet) {
    const HackFactory e = MakeFactory<VeyraHackMonsterPlusExtreme>();
    const HackFactory e2 = MakeFactory<VeyraHackMonsterPlusExtreme2>();
    const HackFactory ei = MakeFactory<VeyraHackMonsterPlusExtremeInsane>();
    struct Case {
        HackFactory make;
        std::uint8_t dungeonType;
        // Empty where the class has no set for the dungeon type. The fill must then still clear
        // the leftovers and take over the type, with the control enabled but without rows.
        std::optional<Set> set;
    };
    // Dungeon types share sets, and not alike in each class: 27 goes with 16 in Extreme but with
    // 15 in the other two. Type 28 has no set in Extreme, and 33 has one in Insane only.
    const Case cases[] = {
        {e, 15, kE15},    {e, 16, kE16},    {e, 27, kE16},     {e, 28, {}},      {e, 29, kE29},
        {e, 33, {}},      {e, 1, {}},       {e2, 15, kE2_15},  {e2, 16, kE2_16}, {e2, 27, kE2_15},
        {e2, 28, kE2_16}, {e2, 29, kE2_29}, {e2, 33, {}},      {e2, 1, {}},      {ei, 15, kEI15},
        {ei, 16, kEI16},  {ei, 27, kEI15},  {ei, 28, kEI16},   {ei, 29, kEI29},  {ei, 33, kEI33},
        {ei, 1, {}},      {ei, 5, {}},
    };
    for (const Case& c : cases) {
        const auto hack = FilledFor(c.make, c.dungeonType);
        const ItemPopControl& items = hack->itemPop;
        SCOPED_TRACE(hack->GetHackName() + " in type " + std::to_string(c.dungeonType));
        EXPECT_EQ(items.dungeonType, c.dungeonType);
        EXPECT_EQ(items.mode, 0u);
        EXPECT_TRUE(items.enabled);
        if (!c.set) {
            EXPECT_TRUE(items.IsEmpty());
            continue;
        }
        const SetFigures& figures = kSets[*c.set];
        SCOPED_TRACE(figures.name);
        std::size_t filled = 0;
        for (int popType = 0; popType < ItemPopControl::kPopTypeCount; ++popType) {
            const hack::PopTable* table = items.GetTable(popType);
            // A missing table and an empty one both count as not filled.
            if (table == nullptr || table->empty()) continue;
            ++filled;
            const auto at = std::find(kFilledPopTypes.begin(), kFilledPopTypes.end(), popType);
            // Has to stop the test, because the position found here is the index into the figures
            // below; for a pop type outside the list it would be 8, one past the end.
            ASSERT_NE(at, kFilledPopTypes.end()) << "pop type " << popType;
            int sum = 0;
            for (const PopData& entry : *table) {
                // Weight and id are copied from the row, so this line checks the other fields. The
                // row count and the sum below cover the weights; single ids are not compared here.
                EXPECT_EQ(entry, (PopData{1, 9999, entry.popNumber, entry.id, 0, 0}));
                sum += entry.popNumber;
            }
            // Pop type 9, for example, is at index 5 of the list, which in the first set gives 23
            // rows with a sum of 285.
            const auto [rows, weights] = figures.rowsAndSums[static_cast<std::size_t>(at - kFilledPopTypes.begin())];
            EXPECT_EQ(table->size(), static_cast<std::size_t>(rows)) << "pop type " << popType;
            EXPECT_EQ(sum, weights) << "pop type " << popType;
        }
        // Other pop types were refused above, so a count of eight means that each one of the list
        // was filled.
        EXPECT_EQ(filled, kFilledPopTypes.size());
    }
}

TEST(ExtremeItemPop, KindsListedTwiceInTheShop) {
    // Kind 69 twice at 10 in the Extreme2 and Insane shops, once at 30 in
    // Extreme's; the merge sums a kind's rows.
    const std::pair<HackFactory, std::vector<int>> cases[] = {
        {MakeFactory<VeyraHackMonsterPlusExtreme>(), {30}},
        {MakeFactory<VeyraHackMonsterPlusExtreme2>(), {10, 10}},
        {MakeFactory<VeyraHackMonsterPlusExtremeInsane>(), {10, 10}},
    };
    for (const auto& [make, weights] : cases) {
        const auto hack = FilledFor(make, 15);
        SCOPED_TRACE(hack->GetHackName());
        ItemPopControl& items = hack->itemPop;
        // Weights in table order, taken before the merge, so that two rows of 10 are told apart
        // from one of 20.
        std::vector<int> found;
        for (const PopData& entry : *items.GetTable(15)) {
            if (entry.id == 69) found.push_back(entry.popNumber);
        }
        EXPECT_EQ(found, weights);
        std::map<std::uint16_t, int> rowsOfKind;
        // Merges in place. The table is fetched again afterwards instead of being held across the
        // call.
        items.Reorganization();
        for (const PopData& entry : *items.GetTable(15)) {
            ++rowsOfKind[entry.id];
            if (entry.id == 69) {
                // A single row keeps its 30; two rows of 10 become one of 20.
                EXPECT_EQ(entry.popNumber, weights.size() == 1 ? 30 : 20);
            }
        }
        for (const auto& [kind, rows] : rowsOfKind) EXPECT_EQ(rows, 1) << kind;
    }
}

using Bytes = std::vector<std::uint8_t>;

// Unlike the tests above, which need only the snapshot's dungeon type, this one checks memory
// writes and so needs the attached game.
class ExtremeItemPopWrite : public sim::AttachedGameTest {};

TEST_F(ExtremeItemPopWrite, TheSetsListsReplaceTheDungeonsOwn) {
    // Dungeon type 15 with one list per pop type, each roomy enough for the
    // set's rows, and distinct pristine kinds.
    constexpr std::uint8_t kType = 15;
    sim::DungeonBlockSpec spec = sim::SyntheticDungeonSpec(kType);
    // Extreme2's set for type 15 has at most 29 rows in the pop types below 15 and 161 in pop type
    // 15; the room given here has to cover that.
    sim::OneItemListPerPopType(spec, 30, 170);
    sim::CustomDungeon dungeon(game, spec);
    // Entered before the fill, which goes by the current dungeon type.
    dungeon.Enter(3);

    VeyraHackMonsterPlusExtreme2 hack;
    hack.SetItemPopControlData();
    // Each filled table as the game should get it: a row per kind, by kind,
    // weights summed, then the end mark.
    std::map<int, Bytes> listOf;
    for (const int popType : kFilledPopTypes) {
        // An ordered map gives both things the written list must have: one row per kind and rising
        // kinds. The hack's own table is left unmerged, so the write has to do the merging itself.
        std::map<std::uint16_t, std::uint16_t> weightOf;
        for (const PopData& entry : *hack.itemPop.GetTable(popType)) {
            weightOf[entry.id] = static_cast<std::uint16_t>(weightOf[entry.id] + entry.popNumber);
        }
        Bytes& bytes = listOf[popType];
        for (const auto& [kind, weight] : weightOf) {
            // Weight and kind are 16-bit values with the low byte first: weight 40 of kind 0x184
            // becomes 40, 0, 0x84, 1.
            bytes.insert(bytes.end(), {static_cast<std::uint8_t>(weight), static_cast<std::uint8_t>(weight >> 8),
                                       static_cast<std::uint8_t>(kind), static_cast<std::uint8_t>(kind >> 8)});
        }
        bytes.insert(bytes.end(), 4, 0xFF);
    }
    game.ClearWriteLog();
    ASSERT_TRUE(hack.itemPop.WriteToGame(hack::PopWriteMoment::kFloorStart));

    // Where each pop type's list lies; no other list is written.
    const game::DungeonData& data = game::DungeonDataOf(kType);
    std::map<std::uint32_t, Bytes> expected;
    std::vector<game::ItemTableSlot> slots;
    for (const int popType : kFilledPopTypes) {
        data.ItemTableSlots(popType, slots);
        ASSERT_EQ(slots.size(), 1u);
        // Slot offsets count from the start of a section: section 2 for the pop types below 15,
        // section 6 for the shop's pop type 15.
        const std::uint32_t section = dungeon.Layout().sections[popType < 15 ? 2 : 6];
        expected[sim::kDefaultDungeonBlock.Value() + section + slots[0].offset] = listOf[popType];
    }
    const std::vector<Write> log = Writes();
    const std::map<std::uint32_t, Bytes> writes(log.begin(), log.end());
    // The map keeps one write per address and forgets the order. Equal sizes show that no address
    // was written twice.
    EXPECT_EQ(log.size(), writes.size());
    EXPECT_EQ(writes, expected);

    // clang-format off
    const Bytes pots{40, 0, 0x84, 1,  50, 0, 0x85, 1,  40, 0, 0x87, 1,  50, 0, 0x88, 1,
                     20, 0, 0x89, 1,  20, 0, 0x8C, 1,  30, 0, 0x8D, 1,  30, 0, 0x8F, 1,
                     20, 0, 0x90, 1,  20, 0, 0x93, 1,  40, 0, 0x96, 1,  0xFF, 0xFF, 0xFF, 0xFF};
    // clang-format on
    EXPECT_EQ(listOf[10], pots);
    // 160 shop rows and the end mark, kind 69 once at 20.
    const Bytes& shop = listOf[15];
    // The set has 161 shop rows; merging the two of kind 69 leaves 160, and the end mark makes it
    // 161 rows of four bytes again.
    ASSERT_EQ(shop.size(), 161u * 4);
    bool found = false;
    for (std::size_t at = 0; at < shop.size(); at += 4) {
        // Compares at row boundaries only, so the same four bytes lying across two rows do not
        // count.
        found |= Bytes(shop.begin() + at, shop.begin() + at + 4) == Bytes{20, 0, 69, 0};
    }
    EXPECT_TRUE(found);
}

}  // namespace
