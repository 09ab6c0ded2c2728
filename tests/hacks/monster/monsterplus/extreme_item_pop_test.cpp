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
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/snapshot/game_snapshot.h"
#include "game/data/dungeon_data.h"
#include "hack/core/item_pop_control.h"
#include "hacks/monster/monsterplus/monster_plus_extreme.h"
#include "hacks/monster/monsterplus/monster_plus_extreme2.h"
#include "hacks/monster/monsterplus/monster_plus_extreme_insane.h"
#include "monster_plus_pass.h"
#include "support/attached_game.h"
#include "support/custom_dungeon.h"
#include "support/dungeon_block_builder.h"
#include "support/synthetic_resource.h"

using namespace hacks;
using hack::ItemPopControl;
using hack::PopData;
using sim::HackFactory;
using sim::MakeHack;

namespace {

// The pop types the sets fill, in this order; every other table stays empty.
constexpr std::array<int, 8> kFilledPopTypes{0, 1, 2, 6, 7, 9, 10, 15};

// Rows and weight sum per pop type of kFilledPopTypes.
struct SetFigures {
    const char* name;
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

std::unique_ptr<hack::VeyraHack> FilledFor(HackFactory make, std::uint8_t dungeonType) {
    game::TheGameSnapshot().dungeonType = dungeonType;
    auto hack = make();
    // Left from another dungeon type: all of it goes.
    hack->itemPop.AddWithPopNum(3, 5, 120);
    hack->itemPop.dungeonType = 2;
    hack->itemPop.mode = 1;
    hack->SetItemPopControlData();
    return hack;
}

TEST(ExtremeItemPop, EachClassAndDungeonTypeFillsItsSet) {
    const HackFactory e = MakeHack<VeyraHackMonsterPlusExtreme>;
    const HackFactory e2 = MakeHack<VeyraHackMonsterPlusExtreme2>;
    const HackFactory ei = MakeHack<VeyraHackMonsterPlusExtremeInsane>;
    struct Case {
        HackFactory make;
        std::uint8_t dungeonType;
        std::optional<Set> set;
    };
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
            if (table == nullptr || table->empty()) continue;
            ++filled;
            const auto at = std::find(kFilledPopTypes.begin(), kFilledPopTypes.end(), popType);
            ASSERT_NE(at, kFilledPopTypes.end()) << "pop type " << popType;
            int sum = 0;
            for (const PopData& entry : *table) {
                EXPECT_EQ(entry, (PopData{1, 9999, entry.popNumber, entry.id, 0, 0}));
                sum += entry.popNumber;
            }
            const auto [rows, weights] = figures.rowsAndSums[static_cast<std::size_t>(at - kFilledPopTypes.begin())];
            EXPECT_EQ(table->size(), static_cast<std::size_t>(rows)) << "pop type " << popType;
            EXPECT_EQ(sum, weights) << "pop type " << popType;
        }
        EXPECT_EQ(filled, kFilledPopTypes.size());
    }
}

TEST(ExtremeItemPop, KindsListedTwiceInTheShop) {
    // Kind 69 twice at 10 in the Extreme2 and Insane shops, once at 30 in
    // Extreme's; the merge sums a kind's rows.
    const std::pair<HackFactory, std::vector<int>> cases[] = {
        {MakeHack<VeyraHackMonsterPlusExtreme>, {30}},
        {MakeHack<VeyraHackMonsterPlusExtreme2>, {10, 10}},
        {MakeHack<VeyraHackMonsterPlusExtremeInsane>, {10, 10}},
    };
    for (const auto& [make, weights] : cases) {
        const auto hack = FilledFor(make, 15);
        SCOPED_TRACE(hack->GetHackName());
        ItemPopControl& items = hack->itemPop;
        std::vector<int> found;
        for (const PopData& entry : *items.GetTable(15)) {
            if (entry.id == 69) found.push_back(entry.popNumber);
        }
        EXPECT_EQ(found, weights);
        std::map<std::uint16_t, int> rowsOfKind;
        items.Reorganization();
        for (const PopData& entry : *items.GetTable(15)) {
            ++rowsOfKind[entry.id];
            if (entry.id == 69) {
                EXPECT_EQ(entry.popNumber, weights.size() == 1 ? 30 : 20);
            }
        }
        for (const auto& [kind, rows] : rowsOfKind) EXPECT_EQ(rows, 1) << kind;
    }
}

using Bytes = std::vector<std::uint8_t>;

class ExtremeItemPopWrite : public sim::AttachedGameTest {};

TEST_F(ExtremeItemPopWrite, TheSetsListsReplaceTheDungeonsOwn) {
    // Dungeon type 15 with one list per pop type, each roomy enough for the
    // set's rows, and distinct pristine kinds.
    constexpr std::uint8_t kType = 15;
    sim::DungeonBlockSpec spec = sim::SyntheticDungeonSpec(kType);
    spec.items.lists.clear();
    spec.shops.lists.clear();
    std::vector<int> floorLists;
    std::vector<int> shopLists;
    for (int popType = 0; popType < 28; ++popType) {
        const int capacity = popType == 15 ? 170 : 30;
        std::vector<sim::PopEntrySpec> list;
        for (int k = 0; k < capacity; ++k) list.push_back({1, static_cast<std::uint16_t>(1 + k + popType * 200)});
        auto& lists = popType < 15 ? spec.items.lists : spec.shops.lists;
        (popType < 15 ? floorLists : shopLists).push_back(static_cast<int>(lists.size()));
        lists.push_back(list);
    }
    spec.items.tables.assign(spec.items.tables.size(), floorLists);
    spec.shops.tables.assign(spec.shops.tables.size(), shopLists);
    sim::CustomDungeon dungeon(game, spec);
    dungeon.Enter(3);

    VeyraHackMonsterPlusExtreme2 hack;
    hack.SetItemPopControlData();
    game.ClearWriteLog();
    ASSERT_TRUE(hack.itemPop.WriteToGame(hack::PopWriteMoment::kFloorStart));

    // Where each pop type's list lies.
    const game::DungeonData& data = game::DungeonDataOf(kType);
    std::map<std::uint32_t, int> popTypeAt;
    std::vector<game::ItemTableSlot> slots;
    for (const int popType : kFilledPopTypes) {
        data.ItemTableSlots(popType, slots);
        ASSERT_EQ(slots.size(), 1u);
        const std::uint32_t section = dungeon.Layout().sections[popType < 15 ? 2 : 6];
        popTypeAt[sim::kDefaultDungeonBlock.Value() + section + slots[0].offset] = popType;
    }

    const auto rowsOf = [](const Bytes& bytes) {
        std::vector<std::pair<int, int>> rows;  // {kind, weight}
        for (std::size_t at = 0; at + 4 <= bytes.size(); at += 4) {
            rows.emplace_back(bytes[at + 2] | bytes[at + 3] << 8, bytes[at] | bytes[at + 1] << 8);
        }
        return rows;
    };
    const SetFigures& figures = kSets[kE2_15];
    std::set<int> written;
    for (const auto& [address, bytes] : Writes()) {
        ASSERT_EQ(popTypeAt.count(address), 1u) << std::hex << address;
        const int popType = popTypeAt[address];
        written.insert(popType);
        SCOPED_TRACE(popType);
        ASSERT_EQ(bytes.size() % 4, 0u);
        ASSERT_EQ(Bytes(bytes.end() - 4, bytes.end()), Bytes(4, 0xFF));
        std::vector<std::pair<int, int>> rows = rowsOf(Bytes(bytes.begin(), bytes.end() - 4));
        int sum = 0;
        for (std::size_t k = 0; k < rows.size(); ++k) {
            sum += rows[k].second;
            if (k > 0) {
                EXPECT_LT(rows[k - 1].first, rows[k].first);  // by kind, each once
            }
        }
        const auto at = std::find(kFilledPopTypes.begin(), kFilledPopTypes.end(), popType) - kFilledPopTypes.begin();
        const auto [count, weights] = figures.rowsAndSums[static_cast<std::size_t>(at)];
        EXPECT_EQ(rows.size(), static_cast<std::size_t>(popType == 15 ? count - 1 : count));  // 69 merged
        EXPECT_EQ(sum, weights);
        if (popType == 15) {
            EXPECT_NE(std::find(rows.begin(), rows.end(), std::pair{69, 20}), rows.end());
        }
        if (popType == 10) {
            // clang-format off
            const Bytes pots{40, 0, 0x84, 1,  50, 0, 0x85, 1,  40, 0, 0x87, 1,  50, 0, 0x88, 1,
                             20, 0, 0x89, 1,  20, 0, 0x8C, 1,  30, 0, 0x8D, 1,  30, 0, 0x8F, 1,
                             20, 0, 0x90, 1,  20, 0, 0x93, 1,  40, 0, 0x96, 1,  0xFF, 0xFF, 0xFF, 0xFF};
            // clang-format on
            EXPECT_EQ(bytes, pots);
        }
    }
    EXPECT_EQ(written, std::set<int>(kFilledPopTypes.begin(), kFilledPopTypes.end()));
}

}  // namespace
