// The family's item tables: what each variant builds, and the lists the
// driver's floor start writes into the dungeon block (merged per kind in
// Normal, Easy and Hard, unmerged in 106F on its endless floors).

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "game/data/dungeon_block_format.h"
#include "game/data/dungeon_data.h"
#include "game/snapshot/game_snapshot.h"
#include "hack/hack_factory.h"
#include "hack/item_pop_control.h"
#include "hack/pop_control.h"
#include "smpi_pass.h"
#include "support/dungeon_block_builder.h"
#include "support/section_rows.h"
#include "support/synthetic_resource.h"

namespace {

using hack::PopData;

// {kind, weight} of a written list, in order.
using ListRow = sim::ItemListRow;
using List = std::vector<ListRow>;

// One list per pop type, roomy enough for every row valid on a floor.
sim::DungeonBlockSpec RoomyLists(sim::DungeonBlockSpec spec) {
    sim::OneItemListPerPopType(spec, 60, 260);
    return spec;
}

class SmpiItemPopTest : public sim::SmpiPass {
protected:
    explicit SmpiItemPopTest(sim::DungeonBlockSpec spec) : SmpiPass(RoomyLists(std::move(spec))) {}

    // The list of the pop type as the game holds it.
    List Written(int popType) { return sim::ItemListRows(Mem(), popType); }
    // The weight the written list gives the kind; 0 when it is not listed.
    int WrittenWeight(int popType, std::uint16_t kind) {
        int weight = 0;
        for (const ListRow& row : Written(popType)) {
            if (row.kind == kind) weight += row.weight;
        }
        return weight;
    }
    // The control's entries of the kind in the table.
    std::vector<PopData> EntriesOf(int popType, std::uint16_t kind) {
        std::vector<PopData> entries;
        for (const PopData& entry : *Current().itemPop.GetTable(popType)) {
            if (entry.id == kind) entries.push_back(entry);
        }
        return entries;
    }
};

class SmpiItemPop : public SmpiItemPopTest {
protected:
    SmpiItemPop() : SmpiItemPopTest(sim::DeepDungeonSpec(kDungeonType)) {}
};

class SmpiItemPop106F : public SmpiItemPopTest {
protected:
    static constexpr std::uint8_t kEndlessType = 23;
    SmpiItemPop106F() : SmpiItemPopTest(sim::SyntheticDungeonSpec(kEndlessType)) {}
};

struct Variant {
    const char* name;
    hack::HackFactory factory;
};
const std::array<Variant, 4>& Variants() {
    static const std::array<Variant, 4> variants{{
        {"Normal", hack::MakeFactory<hacks::VeyraHackShinsouMPI>()},
        {"Easy", hack::MakeFactory<hacks::VeyraHackShinsouMPIEasy>()},
        {"Hard", hack::MakeFactory<hacks::VeyraHackShinsouMPIHard>()},
        {"106F", hack::MakeFactory<hacks::VeyraHackSMPIH106F>()},
    }};
    return variants;
}

// Entries per group of tables: floor tables, general shop, category shops.
std::array<std::size_t, 3> EntriesByGroup(const hack::ItemPopControl& items) {
    std::array<std::size_t, 3> counts{};
    for (int popType = 0; popType < hack::ItemPopControl::kPopTypeCount; ++popType) {
        const hack::PopTable* table = items.GetTable(popType);
        if (table == nullptr) continue;
        const std::size_t group = popType < 15 ? 0 : popType == 15 ? 1 : 2;
        counts[group] += table->size();
    }
    return counts;
}

TEST_F(SmpiItemPop, EachVariantBuildsItsTablesFromScratch) {
    const std::array<std::array<std::size_t, 3>, 4> counts{{{188, 323, 250}, {188, 337, 257}, {183, 317, 245},
                                                             {183, 317, 245}}};
    std::vector<hack::PopTable> hard;
    for (std::size_t v = 0; v < Variants().size(); ++v) {
        SCOPED_TRACE(Variants()[v].name);
        hack::ItemPopControl& items = Select(Variants()[v].factory).itemPop;
        // A left-over entry of another dungeon type goes.
        items.AddWithPopNum(12, 5, 300);
        items.dungeonType = 2;
        Run([&] { Current().SetItemPopControlData(); });

        EXPECT_EQ(EntriesByGroup(items), counts[v]);
        EXPECT_EQ(items.dungeonType, kDungeonType);
        EXPECT_EQ(items.mode, 0u);
        EXPECT_TRUE(items.enabled);
        EXPECT_EQ(items.dirty, v != 3);
        EXPECT_EQ(items.deepFloors, v == 3);
        for (const int empty : {8, 11, 12, 14, 24, 26, 27}) {
            EXPECT_TRUE(items.GetTable(empty)->empty()) << empty;
        }

        // 106F's tables are Hard's, entry for entry.
        std::vector<hack::PopTable> tables;
        for (int popType = 0; popType < hack::ItemPopControl::kPopTypeCount; ++popType) {
            if (const hack::PopTable* table = items.GetTable(popType)) tables.push_back(*table);
        }
        if (v == 2) hard = tables;
        if (v == 3) {
            EXPECT_EQ(tables, hard);
        }
    }
}

TEST_F(SmpiItemPop, WeightsWrittenByVariant) {
    struct Case {
        int popType;
        std::uint16_t kind;
        std::uint16_t floor;
        std::array<int, 3> weights;  // Normal, Easy, Hard
    };
    const Case cases[] = {
        // 366: two all-floor rows in Normal's general shop, merged; one in the others.
        {15, 366, 5, {53, 23, 30}},
        {25, 366, 5, {23, 23, 30}},
        // The arrows on the floor change weight at 20 and 41.
        {3, 129, 19, {50, 50, 50}},
        {3, 129, 20, {30, 30, 30}},
        {3, 129, 40, {30, 30, 30}},
        {3, 129, 41, {10, 10, 10}},
        {3, 130, 19, {10, 10, 10}},
        {3, 130, 40, {30, 30, 30}},
        {3, 130, 41, {50, 50, 50}},
        {23, 129, 79, {150, 150, 150}},
        {23, 129, 80, {50, 50, 50}},
        // Kinds 17 and 73 on the floor: 51-99, 31-69 in Easy; 31-99, 11-89 in Easy.
        {0, 17, 30, {0, 0, 0}},
        {0, 17, 31, {0, 10, 0}},
        {0, 17, 51, {10, 10, 10}},
        {0, 17, 69, {10, 10, 10}},
        {0, 17, 70, {10, 0, 10}},
        {0, 17, 99, {10, 0, 10}},
        {1, 73, 10, {0, 0, 0}},
        {1, 73, 11, {0, 30, 0}},
        {1, 73, 31, {30, 30, 30}},
        {1, 73, 89, {30, 30, 30}},
        {1, 73, 90, {30, 0, 30}},
        {17, 73, 69, {30, 30, 30}},
        {17, 73, 70, {0, 30, 30}},
        {15, 17, 31, {0, 5, 0}},
        {15, 17, 51, {10, 10, 10}},
        // Easy's own: 527 from 70, the shops' 6, 42, 50 and 77, no floor 95, 220 or 393.
        {15, 527, 69, {0, 0, 0}},
        {15, 527, 70, {0, 5, 0}},
        {15, 6, 21, {0, 5, 0}},
        {16, 42, 5, {0, 7, 0}},
        {17, 50, 5, {0, 1, 0}},
        {15, 77, 61, {0, 10, 0}},
        {0, 42, 5, {0, 10, 0}},
        {2, 95, 5, {20, 0, 20}},
        {7, 220, 5, {15, 0, 30}},
        {10, 393, 5, {10, 0, 20}},
        // The rice-ball shops.
        {19, 147, 5, {300, 0, 300}},
        {19, 148, 5, {310, 240, 310}},
        {19, 153, 5, {128, 240, 128}},
        {15, 147, 5, {300, 0, 300}},
        {15, 151, 5, {500, 240, 500}},
        // Banded shop rows.
        {15, 1, 20, {100, 100, 100}},
        {15, 1, 21, {50, 50, 50}},
        {15, 1, 99, {20, 20, 20}},
        {16, 10, 20, {0, 0, 0}},
        {16, 10, 21, {15, 50, 15}},
        // Hard's own.
        {7, 222, 5, {0, 0, 14}},
        {25, 377, 40, {2, 2, 0}},
        {25, 377, 41, {7, 7, 5}},
        {22, 393, 5, {25, 0, 50}},
    };
    for (std::size_t v = 0; v < 3; ++v) {
        SCOPED_TRACE(Variants()[v].name);
        Select(Variants()[v].factory);
        for (const Case& c : cases) {
            StartFloor(c.floor);
            EXPECT_EQ(WrittenWeight(c.popType, c.kind), c.weights[v])
                << "kind " << c.kind << " in " << c.popType << " on " << c.floor;
        }
    }
}

TEST_F(SmpiItemPop, TheMergeEndsHardsLongRowsAtFloor100) {
    const std::pair<std::size_t, std::array<std::uint16_t, 4>> cases[] = {
        // {variant, {17's first and last floor, 73's first and last floor}}
        {0, {51, 99, 31, 99}},
        {1, {31, 69, 11, 89}},
        {2, {51, 100, 31, 100}},
    };
    for (const auto& [v, floors] : cases) {
        SCOPED_TRACE(Variants()[v].name);
        Select(Variants()[v].factory);
        StartFloor(60);
        const std::vector<PopData> weapon = EntriesOf(0, 17);
        const std::vector<PopData> shield = EntriesOf(1, 73);
        ASSERT_EQ(weapon.size(), 1u);
        ASSERT_EQ(shield.size(), 1u);
        EXPECT_EQ((std::array<std::uint16_t, 4>{weapon[0].firstFloor, weapon[0].LastFloor(), shield[0].firstFloor,
                                                shield[0].LastFloor()}),
                  floors);
    }
}

TEST_F(SmpiItemPop106F, HardsRowsUnmergedOverTheEndlessFloors) {
    Select(Variants()[3].factory);
    // Kinds 17 and 73 whole to 9949 and 9969; the arrows from 41 on.
    const std::pair<std::uint16_t, std::array<int, 4>> floors[] = {
        // {floor, {17 in table 0, 73 in table 1, 129 in table 3, 366 in table 15}}
        {5, {0, 0, 50, 30}},     {99, {10, 30, 10, 30}},   {100, {10, 30, 10, 30}}, {9949, {10, 30, 10, 30}},
        {9950, {0, 30, 10, 30}}, {9969, {0, 30, 10, 30}}, {9970, {0, 0, 10, 30}},  {9999, {0, 0, 10, 30}},
    };
    for (const auto& [floor, weights] : floors) {
        SCOPED_TRACE("floor " + std::to_string(floor));
        StartFloor(floor);
        EXPECT_EQ((std::array<int, 4>{WrittenWeight(0, 17), WrittenWeight(1, 73), WrittenWeight(3, 129),
                                      WrittenWeight(15, 366)}),
                  weights);
    }
    EXPECT_FALSE(Current().itemPop.dirty);
    EXPECT_EQ(EntriesOf(0, 17).at(0).LastFloor(), 9949);
}

TEST_F(SmpiItemPop106F, DeepShopsOfferOnlyTheirAllFloorRows) {
    Select(Variants()[3].factory);
    StartFloor(99);
    const List staffsOn99 = Written(25);
    StartFloor(120);

    // The general shop: the 104 all-floor rows, from bracelet 81 to scroll 222.
    const List general = Written(15);
    ASSERT_EQ(general.size(), 104u);
    EXPECT_EQ(general.front(), (ListRow{81, 10}));
    EXPECT_EQ(general.back(), (ListRow{222, 19}));
    // Every arrow-shop row is ranged; the staff shop loses 376 and 377.
    EXPECT_TRUE(Written(23).empty());
    List staffs = staffsOn99;
    ASSERT_GE(staffs.size(), 2u);
    EXPECT_EQ(List(staffs.end() - 2, staffs.end()), (List{{376, 10}, {377, 5}}));
    staffs.resize(staffs.size() - 2);
    EXPECT_EQ(Written(25), staffs);
    // The floor tables keep theirs.
    EXPECT_EQ(WrittenWeight(3, 130), 50);
}

}  // namespace
