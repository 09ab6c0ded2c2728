// The QuarterHamabe chain's trap tables as floor starts through the driver
// write them into a block of the test's own (room for every merged trap row
// and every house list, so nothing is drawn), and its house support kinds.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "game/records/monster_index_table.h"
#include "hack/house_pop_support.h"
#include "hack/veyra_hack.h"
#include "hacks/monster/written_pop_rows.h"
#include "hacks/reproduce/quarter_hamabe_fixture.h"
#include "support/house_lists.h"

namespace {

// Monster rows are not read here.
constexpr std::size_t kMonsterRows = 0;
// More than any class's merged trap table.
constexpr std::size_t kTrapRows = 50;
// Room for every entry of a support kind, so that no house write draws.
constexpr std::size_t kHouseRows = 25;
// Filler rows past the block's floors.
constexpr std::uint8_t kUnlistedFloor = 150;
constexpr std::uint8_t kFillerHouseFamily = 73;

sim::DungeonBlockSpec OwnBlock(std::uint8_t type) {
    sim::DungeonBlockSpec spec = sim::DeepDungeonSpec(type);
    // {first floor, floors, weight, kind}: the dungeon's own.
    spec.traps = {{1, 99, 5, 1}, {1, 99, 5, 24}};
    spec.traps.resize(kTrapRows, {kUnlistedFloor, 1, 1, 1});
    for (std::vector<sim::HouseEntrySpec>& list : spec.houseLists) list.assign(kHouseRows, {10, kFillerHouseFamily, 1});
    return spec;
}

using TrapWeights = std::map<int, std::uint32_t>;  // trap kind -> weight

class QuarterHamabeTrapPop : public sim::WrittenPopRows<sim::QuarterHamabeTest, kMonsterRows, kTrapRows> {
protected:
    static constexpr Chain kQuarterHamabe = Chain::kQuarterHamabe;
    static constexpr Chain kHard = Chain::kHard;
    static constexpr Chain kFrightNight = Chain::kFrightNight;

    // The class selected on floor 1 of `type`, over the test's block.
    hacks::VeyraHackQuarterHamabe& PlayOwn(Chain hack, std::uint8_t type) { return PlayIn(hack, OwnBlock(type), 1); }

    // The kinds' weights on the floor; the game's total word must match them.
    TrapWeights TrapKindsOn(std::uint16_t floor) {
        TrapWeights kinds;
        for (const auto& [key, weight] : TrapsOn(floor)) kinds[key.first] = weight;
        return kinds;
    }
};

// The slot alone: the header and the row count of each column.
TEST_F(QuarterHamabeTrapPop, TrapTableByClassAndDungeonType) {
    struct Case {
        Chain hack;
        std::uint8_t type;
        std::size_t rows;  // 0: the table stays empty
    };
    const Case cases[] = {
        {kQuarterHamabe, 16, 31}, {kQuarterHamabe, 15, 31},
        {kHard, 15, 42}, {kHard, 16, 40}, {kHard, 22, 32}, {kHard, 27, 0},
        {kFrightNight, 15, 42}, {kFrightNight, 16, 41}, {kFrightNight, 27, 41}, {kFrightNight, 22, 0},
    };
    std::map<std::pair<Chain, std::uint8_t>, sim::TrapTable> tables;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "class " << static_cast<int>(c.hack) << ", type " << int{c.type});
        hacks::VeyraHackQuarterHamabe& hack = PlayOwn(c.hack, c.type);
        // A table of another type is replaced whole.
        hack.trapPop.AddOnFloorsWithPopNum(1, 99, 7, 3);
        hack.trapPop.lastChoiceFloor = 9;
        hack.trapPop.mode = 2;
        Run(&hack::VeyraHack::SetTrapPopControlData);
        EXPECT_EQ(hack.trapPop.table.size(), c.rows);
        EXPECT_EQ(hack.trapPop.dungeonType, c.type);
        EXPECT_EQ(hack.trapPop.mode, 0u);
        EXPECT_EQ(hack.trapPop.lastChoiceFloor, 0u);
        EXPECT_TRUE(hack.trapPop.enabled);
        tables[{c.hack, c.type}] = sim::TrapTableOf(hack.trapPop);
    }
    EXPECT_EQ((tables[{kFrightNight, 27}]), (tables[{kFrightNight, 16}]));
    EXPECT_NE((tables[{kFrightNight, 15}]), (tables[{kFrightNight, 16}]));
}

// What the floor starts write: each floor's total over all kinds (the game's
// total word and the rows agree), and the kinds at the edges of their rows.
TEST_F(QuarterHamabeTrapPop, TrapWeightsWrittenByFloor) {
    struct FloorCase {
        std::uint16_t floor;
        std::uint32_t total;
        TrapWeights kinds;  // 0: no row of the kind on the floor
    };
    struct Case {
        Chain hack;
        std::uint8_t type;
        std::vector<FloorCase> floors;
    };
    const Case cases[] = {
        {kQuarterHamabe, 16, {{1, 180, {{5, 0}, {16, 10}, {28, 8}}}, {5, 190, {{6, 10}}},
                              {6, 224, {{5, 10}, {20, 1}, {28, 10}}}, {21, 253, {{20, 10}}},
                              {76, 223, {{38, 10}, {16, 0}}}, {99, 223, {{24, 0}, {4, 10}}}}},
        // Kind 20's row of floors 6-20 weighs nothing; rows from floor 0 weigh
        // from floor 1.
        {kHard, 15, {{1, 50, {{25, 10}, {10, 10}, {8, 0}, {4, 0}}}, {3, 60, {{16, 10}}}, {4, 180, {{4, 10}, {26, 10}}},
                     {6, 230, {{20, 0}}}, {20, 250, {{20, 0}}}, {21, 270, {{20, 10}, {11, 10}}},
                     {25, 243, {{25, 1}, {26, 1}}}, {26, 213, {{16, 0}}}, {76, 165, {{10, 10}, {28, 5}}},
                     {90, 131, {{10, 5}, {24, 10}, {28, 1}}}, {99, 131, {{31, 10}}}}},
        {kHard, 16, {{1, 180, {{8, 10}, {25, 1}}}, {6, 224, {{20, 1}}}, {26, 223, {{38, 10}}},
                     {90, 151, {{24, 30}}}}},
        {kHard, 22, {{1, 160, {{28, 8}, {11, 0}}}, {21, 203, {{20, 0}, {37, 0}, {39, 0}}},
                     {90, 111, {{24, 0}}}, {91, 121, {{24, 10}}}, {99, 111, {{24, 0}}}}},
        {kFrightNight, 15, {{1, 50, {{25, 10}, {10, 10}}}, {4, 190, {{28, 10}}}, {6, 230, {{20, 0}}},
                            {25, 270, {{25, 10}, {26, 10}}}, {26, 213, {{25, 1}}}, {75, 223, {{10, 10}}},
                            {76, 160, {{10, 5}}}, {90, 156, {{10, 10}, {24, 30}}}}},
        {kFrightNight, 16, {{1, 180, {{28, 8}}}, {76, 160, {{10, 5}}}, {90, 156, {{10, 10}}}}},
        {kFrightNight, 27, {{1, 180, {{28, 8}}}, {6, 224, {{20, 1}}}, {76, 160, {{10, 5}}}, {90, 156, {{24, 30}}}}},
    };
    for (const Case& c : cases) {
        PlayOwn(c.hack, c.type);
        for (const FloorCase& f : c.floors) {
            SCOPED_TRACE(testing::Message() << "class " << static_cast<int>(c.hack) << ", type " << int{c.type}
                                            << ", floor " << f.floor);
            StartFloor(f.floor);
            const TrapWeights on = TrapKindsOn(f.floor);
            std::uint32_t total = 0;
            for (const auto& [kind, weight] : on) total += weight;
            EXPECT_EQ(total, f.total);
            for (const auto& [kind, weight] : f.kinds) {
                const auto found = on.find(kind);
                EXPECT_EQ(found == on.end() ? 0u : found->second, weight) << "kind " << kind;
            }
        }
    }
}

// Rows that run to floor 100 are written up to it: the merged table is
// written whole, its rows carrying their floors.
TEST_F(QuarterHamabeTrapPop, RowsToFloor100) {
    const std::pair<Chain, std::uint8_t> columns[] = {{kQuarterHamabe, 16}, {kHard, 15}, {kHard, 16}};
    const std::uint32_t totals[] = {51, 80, 0};
    for (std::size_t k = 0; k < std::size(columns); ++k) {
        SCOPED_TRACE(testing::Message() << "case " << k);
        PlayOwn(columns[k].first, columns[k].second);
        StartFloor(99);
        EXPECT_EQ(sim::WeightOn(TrapRowsHeld(), 100), totals[k]);
    }
}

// A class without a column for the dungeon type leaves the dungeon's own
// rows in the game.
TEST_F(QuarterHamabeTrapPop, NoColumnKeepsTheDungeonsRows) {
    const std::pair<Chain, std::uint8_t> cases[] = {{kHard, 27}, {kFrightNight, 22}};
    for (const auto& [hack, type] : cases) {
        SCOPED_TRACE(testing::Message() << "class " << static_cast<int>(hack) << ", type " << int{type});
        hacks::VeyraHackQuarterHamabe& selected = PlayOwn(hack, type);
        const sim::PopRows own = TrapRowsHeld();
        StartFloor(2);
        StartFloor(3);
        EXPECT_TRUE(selected.trapPop.table.empty());
        EXPECT_EQ(selected.trapPop.dungeonType, type);
        EXPECT_EQ(TrapRowsHeld(), own);
    }
}

// Support kinds 9-15 and their messages after the floor start; a return to
// a dungeon type fills them again, each row once.
TEST_F(QuarterHamabeTrapPop, HouseSupportKindsFilledOnce) {
    const std::vector<std::string> messages = {"嫌がらせハウスだ！", "パワーハウスだ！", "爆炎ハウスだ！",
                                               "水棲ハウスだ！",     "スカイハウスだ！", "投げ物ハウスだ！",
                                               "物欲ハウスだ！"};
    struct Case {
        Chain hack;
        std::vector<std::size_t> rows;  // kinds 9-15
        std::size_t total;
    };
    const Case cases[] = {
        {kQuarterHamabe, {25, 22, 14, 10, 18, 19, 17}, 125},
        {kHard, {23, 22, 13, 12, 18, 19, 16}, 123},
        {kFrightNight, {24, 21, 14, 13, 18, 19, 17}, 126},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "class " << static_cast<int>(c.hack));
        hacks::VeyraHackQuarterHamabe& hack = PlayOwn(c.hack, 16);
        const auto check = [&] {
            std::vector<std::size_t> rows;
            std::vector<std::string> texts;
            std::size_t total = 0;
            for (const auto& [kind, table] : hack.housePop.tables) {
                rows.push_back(table.size());
                total += table.size();
                texts.push_back(hack.housePop.messages[kind]);
            }
            EXPECT_EQ(hack.housePop.tables.begin()->first, 9);
            EXPECT_EQ(rows, c.rows);
            EXPECT_EQ(total, c.total);
            EXPECT_EQ(texts, messages);
        };
        StartFloor(2);
        check();
        UseDungeon(OwnBlock(15));
        StartFloor(3);
        EXPECT_EQ(hack.housePop.dungeonType, 15u);
        check();
        UseDungeon(OwnBlock(16));
        StartFloor(4);
        EXPECT_EQ(hack.housePop.dungeonType, 16u);
        EXPECT_TRUE(hack.housePop.enabled);
        check();
    }
}

// Support kind 12 written over a house kind of the game on floors 75 and 76:
// rows of floors 1-75 end on 75, rows of floors 76 on start there.
TEST_F(QuarterHamabeTrapPop, HouseRowsWrittenOnFloors75And76) {
    constexpr int kHouseKind = 4;
    constexpr int kSupportKind = 12;
    using Monsters = std::vector<std::pair<std::uint16_t, std::uint16_t>>;  // family, level
    struct Case {
        Chain hack;
        std::uint16_t floor;
        Monsters monsters;
    };
    const Case cases[] = {
        {kQuarterHamabe, 75,
         {{128, 1}, {128, 2}, {128, 3}, {121, 1}, {121, 2}, {121, 3}, {115, 3}, {115, 4}, {107, 2}}},
        {kQuarterHamabe, 76, {{128, 1}, {128, 2}, {128, 3}, {121, 1}, {121, 2}, {115, 3}, {115, 4}, {107, 3}}},
        {kHard, 75, {{128, 1}, {128, 2}, {128, 3}, {121, 1}, {121, 2}, {115, 3}, {115, 4}, {107, 2}, {107, 3}}},
        {kHard, 76, {{128, 2}, {128, 3}, {115, 2}, {115, 3}, {115, 4}, {107, 2}, {107, 3}, {102, 4}, {83, 3}}},
        {kFrightNight, 75,
         {{128, 1}, {128, 2}, {128, 3}, {121, 1}, {121, 2}, {115, 1}, {115, 2}, {107, 2}, {107, 3}}},
        {kFrightNight, 76, {{128, 3}, {115, 2}, {115, 3}, {115, 4}, {107, 2}, {107, 3}, {102, 4}, {83, 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "class " << static_cast<int>(c.hack) << ", floor " << c.floor);
        hacks::VeyraHackQuarterHamabe& hack = PlayOwn(c.hack, 16);
        StartFloor(c.floor);
        Run([&] { EXPECT_TRUE(hack.housePop.WriteHouse(kHouseKind, kSupportKind, hack::HouseLastFloor::kExact)); });
        std::vector<sim::HouseMonster> expected;
        for (const auto& [family, level] : c.monsters) {
            expected.push_back({static_cast<std::uint16_t>(game::MonsterIdOfFamilyLevel(family, level))});
        }
        EXPECT_EQ(sim::HouseListRows(Mem(), kHouseKind), sim::HouseRowsOf(expected, kHouseRows));
        EXPECT_EQ(sim::HouseMessageText(Mem(), Block(), kHouseKind), "水棲ハウスだ！");
    }
}

}  // namespace
