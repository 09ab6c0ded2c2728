// Naraku's monster, trap and item tables and its monster houses as floor
// starts through the driver write them into a block of the test's own (room
// for every row, so that nothing is drawn).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "game/data/dungeon_block_format.h"
#include "game/records/monster_index_table.h"
#include "hack/pop_control.h"
#include "hack/veyra_hack.h"
#include "hacks/monster/written_pop_rows.h"
#include "hacks/reproduce/naraku_fixture.h"
#include "support/house_lists.h"
#include "support/section_rows.h"

namespace {

constexpr std::size_t kMonsterRows = 250;
constexpr std::size_t kTrapRows = 70;
constexpr std::size_t kHouseRows = 25;
constexpr std::uint8_t kUnlistedFloor = 150;
constexpr std::uint8_t kFillerHouseFamily = 73;
// Rows of each item list before its end mark; filler kinds past the item
// kinds, which the merge drops.
constexpr int kListRows = 40;
constexpr int kNormalShopRows = 70;
constexpr std::uint16_t kFillerKind = 1000;
constexpr int kPopTypeWithoutList = 13;

// The block's own item lists by pop type: {weight, kind}.
const std::map<int, std::vector<sim::PopEntrySpec>> kNarakuOwnItems = {
    {0, {{10, 29}, {10, 25}, {10, 28}, {10, 17}, {10, 20}, {10, 26}, {10, 34}, {10, 22}}},
    {1, {{10, 67}, {10, 68}, {10, 71}, {10, 73}}},
    {2, {{10, 103}, {10, 95}, {10, 99}}},
    {7, {{10, 206}, {10, 219}, {10, 220}}},
    {10, {{10, 388}, {10, 398}, {10, 400}}},
    {15, {{10, 388}, {10, 398}, {10, 220}, {10, 25}, {10, 206}, {10, 22}}},
    {16, {{10, 29}}},
    {22, {{10, 388}, {10, 398}, {10, 400}}},
};

sim::DungeonBlockSpec NarakuPopBlock() {
    sim::DungeonBlockSpec spec = sim::DeepDungeonSpec(16);
    spec.monsters = {{1, 99, 7, 73, 1}};
    spec.monsters.resize(kMonsterRows, {kUnlistedFloor, 1, 1, 1, 1});
    spec.traps = {{1, 99, 5, 1}};
    spec.traps.resize(kTrapRows, {kUnlistedFloor, 1, 1, 1});
    for (std::size_t kind = 0; kind < spec.houseLists.size(); ++kind) {
        spec.houseLists[kind].assign(kHouseRows, {10, kFillerHouseFamily, 1});
    }
    sim::AddPaddedItemLists(spec, kNarakuOwnItems, kListRows, kNormalShopRows, kFillerKind);
    return spec;
}

using Weights = sim::PopWeights;
using PerList = std::map<int, std::uint32_t>;  // pop type -> weight

class NarakuPop : public sim::WrittenPopRows<sim::NarakuTest, kMonsterRows, kTrapRows> {
protected:
    Naraku& PlayOwn(std::uint16_t floor = 5) { return SelectIn<Naraku>(NarakuPopBlock(), floor); }

    // A written house row: {pop number, 0, family, level}.
    static std::vector<std::uint8_t> HouseRow(std::uint8_t popNumber, std::uint8_t family, std::uint8_t level) {
        return {popNumber, 0, family, level};
    }
    static std::vector<std::uint8_t> WrittenHouseRows(const std::vector<std::vector<std::uint8_t>>& rows) {
        std::vector<std::uint8_t> bytes;
        for (const auto& row : rows) bytes.insert(bytes.end(), row.begin(), row.end());
        bytes.resize(kHouseRows * game::kPopEntrySize, 0);
        return bytes;
    }
};

// The built table: 203 rows for dungeon type 16, mode 0, enabled, and the
// levels of families 137-167 above 1 as keys of their own.
TEST_F(NarakuPop, MonsterTableBuiltAfresh) {
    Naraku& hack = PlayOwn();
    hack.monsterPop.table.push_back({1, 99, 7, 73, 1, 0});
    hack.monsterPop.dungeonType = 15;
    hack.monsterPop.mode = 2;
    Run(&hack::VeyraHack::SetMonsterPopControlData);
    EXPECT_EQ(hack.monsterPop.table.size(), 203u);
    EXPECT_EQ(hack.monsterPop.dungeonType, 16u);
    EXPECT_EQ(hack.monsterPop.mode, 0u);
    EXPECT_TRUE(hack.monsterPop.enabled);
    EXPECT_TRUE(hack.monsterPop.dirty);
    std::vector<int> levels153;
    for (const hack::PopData& row : hack.monsterPop.table) {
        EXPECT_EQ(row.extra, 0u);
        if (row.id == 153) levels153.push_back(row.level);
    }
    EXPECT_EQ(levels153, (std::vector<int>{1, 2, 3, 4}));
}

// What the floor starts write into the game's monster rows.
TEST_F(NarakuPop, FloorStartWritesTheFloorsMonsters) {
    struct Case {
        std::uint16_t floor;
        Weights weights;
    };
    const Case cases[] = {
        {1, {{{88, 1}, 10}, {{88, 2}, 10}, {{125, 1}, 7}, {{157, 1}, 10}}},
        {5, {{{76, 1}, 3}, {{78, 1}, 8}, {{91, 1}, 5}, {{119, 1}, 10}, {{124, 1}, 10}, {{157, 2}, 5}}},
        {30, {{{78, 2}, 5}, {{101, 3}, 5}, {{103, 3}, 10}, {{112, 2}, 5}, {{117, 2}, 5}, {{122, 2}, 5},
              {{123, 1}, 5}, {{137, 2}, 5}, {{151, 1}, 2}}},
        {64, {{{87, 1}, 10}, {{94, 1}, 10}, {{81, 3}, 10}, {{102, 3}, 5}, {{105, 3}, 10}, {{110, 1}, 3},
              {{110, 2}, 2}, {{127, 3}, 7}, {{129, 3}, 5}, {{159, 1}, 2}}},
    };
    PlayOwn();
    for (const Case& c : cases) {
        SCOPED_TRACE("floor " + std::to_string(c.floor));
        StartFloor(c.floor);
        EXPECT_EQ(MonstersOn(c.floor), c.weights);
    }
}

// Family 151 is drawn on floor 30 alone.
TEST_F(NarakuPop, Family151OnlyOnFloor30) {
    PlayOwn();
    for (std::uint16_t floor = 1; floor <= 99; ++floor) {
        SCOPED_TRACE("floor " + std::to_string(floor));
        StartFloor(floor);
        EXPECT_EQ(MonstersOn(floor).contains({151, 1}), floor == 30);
    }
}

// The trap rows of a floor in the table's order as built (the merge orders
// the written rows by kind), and what the floor start writes; none on floors
// 1 and 2.
TEST_F(NarakuPop, TrapRowsByFloor) {
    struct Case {
        std::uint16_t floor;
        std::vector<int> kinds;
        std::uint32_t total;
    };
    const Case cases[] = {
        {1, {}, 0},
        {2, {}, 0},
        {3, {16, 34, 35, 4, 30, 23, 8, 17, 33, 10, 25}, 120},
        {60, {30, 31, 29}, 100},
        {69, {30, 31, 29}, 100},
        {84, {4, 30, 23, 8, 17, 33, 10, 25, 19, 37, 32, 21, 29, 26, 5, 27, 7, 31, 20, 38}, 201},
        {99, {4, 30, 23, 8, 17, 33, 10, 19, 37, 21, 29, 31, 20, 38}, 121},
    };
    Naraku& hack = PlayOwn();
    Run(&hack::VeyraHack::SetTrapPopControlData);
    EXPECT_EQ(hack.trapPop.table.size(), 61u);
    for (const Case& c : cases) {
        std::vector<int> kinds;
        for (const hack::PopData& row : hack.trapPop.table) {
            if (row.firstFloor <= c.floor && c.floor <= row.LastFloor()) kinds.push_back(row.id);
        }
        EXPECT_EQ(kinds, c.kinds) << "floor " << c.floor;
    }
    for (const Case& c : cases) {
        SCOPED_TRACE("floor " + std::to_string(c.floor));
        StartFloor(c.floor);
        std::vector<int> written;
        std::uint32_t total = 0;
        for (const auto& [key, weight] : TrapsOn(c.floor)) {
            written.push_back(key.first);
            total += weight;
        }
        std::vector<int> kinds = c.kinds;
        std::ranges::sort(kinds);
        EXPECT_EQ(written, kinds);
        EXPECT_EQ(total, c.total);
    }
}

// Kind 220 is added three times to each of its tables, before any merge.
TEST_F(NarakuPop, ItemTablesAdd220ThreeTimes) {
    Naraku& hack = PlayOwn();
    Run(&hack::VeyraHack::SetItemPopControlData);
    for (const int popType : {7, 15, 18}) {
        std::size_t rows = 0;
        for (const hack::PopData& row : *hack.itemPop.GetTable(popType)) rows += row.id == 220 ? 1 : 0;
        EXPECT_EQ(rows, 3u) << "pop type " << popType;
    }
}

// The kinds' weights in each list after the floor start.
TEST_F(NarakuPop, FloorStartWritesTheEditedItems) {
    struct Case {
        std::uint16_t floor;
        std::uint16_t kind;
        PerList weights;
    };
    const Case cases[] = {
        {5, 388, {{10, 210}, {15, 210}, {22, 210}}},
        // Only its shop rows leave.
        {5, 398, {{10, 10}}},
        {5, 220, {{7, 33}, {15, 112}, {18, 112}}},
        // Removed, then added by floors.
        {5, 29, {{0, 140}, {15, 88}, {16, 88}}},
        {30, 29, {{0, 140}, {15, 44}, {16, 44}}},
        {60, 29, {{0, 140}, {15, 26}, {16, 26}}},
        // The dungeon's own row at 5.
        {5, 22, {{0, 5}, {15, 5}}},
        // Changed kinds.
        {5, 60, {{1, 10}}},
        {5, 89, {{2, 10}}},
        {5, 67, {}},
        {5, 99, {}},
    };
    PlayOwn();
    for (const Case& c : cases) {
        SCOPED_TRACE("floor " + std::to_string(c.floor) + " kind " + std::to_string(c.kind));
        StartFloor(c.floor);
        EXPECT_EQ(ItemWeights(c.kind, kPopTypeWithoutList), c.weights);
    }
    for (const std::uint16_t removed : {25, 28, 17, 34, 20, 26, 68, 71, 73, 103, 95, 206, 219, 400}) {
        EXPECT_EQ(ItemWeights(removed, kPopTypeWithoutList), PerList{}) << "kind " << removed;
    }
}

// House kinds 1, 2, 3, 6, 7 and 8 take tables 9, 10, 11, 14, 12 and 13, kind
// 4 table 15 below floor 60 and 16 from there; each with its message.
TEST_F(NarakuPop, FloorStartWritesTheHouses) {
    const std::map<int, std::string> messages = {
        {1, "ゴーストハウスだ！"}, {2, "パワーハウスだ！"}, {3, "ドレインハウスだ！"},
        {4, "泥棒ハウスだ！"},     {6, "動物ハウスだ！"},   {7, "投げ物ハウスだ！"},
        {8, "マジックハウスだ！"},
    };
    const auto idOf = [](std::uint16_t family, std::uint16_t level) {
        return static_cast<std::uint16_t>(game::MonsterIdOfFamilyLevel(family, level));
    };
    PlayOwn();
    StartFloor(31);
    for (const auto& [kind, text] : messages) {
        EXPECT_EQ(sim::HouseMessageText(Mem(), Block(), kind), text) << "house kind " << kind;
    }
    // Family 132 at level 2 and 125 at level 3 from floor 31 on.
    std::vector<sim::HouseMonster> animals;
    for (const std::uint16_t family : {103, 106, 80, 128, 119}) {
        for (std::uint16_t level = 1; level <= 3; ++level) animals.push_back({idOf(family, level)});
    }
    animals.push_back({idOf(116, 1)});
    animals.push_back({idOf(132, 2)});
    animals.push_back({idOf(125, 3)});
    EXPECT_EQ(sim::HouseListRows(Mem(), 6), sim::HouseRowsOf(animals, kHouseRows));
    EXPECT_EQ(sim::HouseListRows(Mem(), 4),
              WrittenHouseRows({HouseRow(20, 123, 1), HouseRow(20, 123, 2), HouseRow(20, 123, 3), HouseRow(20, 76, 1),
                           HouseRow(20, 76, 2), HouseRow(20, 76, 3), HouseRow(20, 83, 1), HouseRow(20, 83, 2),
                           HouseRow(20, 83, 3)}));

    // The desert castle, 168 at level 2 as a key of its own.
    StartFloor(60);
    EXPECT_EQ(sim::HouseMessageText(Mem(), Block(), 4), "砂漠の魔城だ！");
    EXPECT_EQ(sim::HouseListRows(Mem(), 4),
              WrittenHouseRows({HouseRow(20, 165, 1), HouseRow(20, 141, 1), HouseRow(20, 147, 1), HouseRow(20, 126, 1),
                           HouseRow(20, 149, 1), HouseRow(20, 151, 1), HouseRow(2, 170, 1), HouseRow(2, 168, 1),
                           HouseRow(2, 168, 2)}));
    // Family 132 at level 1 up to floor 30, 125 at level 1 on floors 1-2.
    StartFloor(2);
    const std::vector<std::uint8_t> shallow = sim::HouseListRows(Mem(), 6);
    ASSERT_EQ(shallow.size(), kHouseRows * game::kPopEntrySize);
    const auto afterAnimals = shallow.begin() + 16 * game::kPopEntrySize;
    EXPECT_EQ(std::vector<std::uint8_t>(afterAnimals, afterAnimals + 3 * game::kPopEntrySize),
              (std::vector<std::uint8_t>{20, 0, 132, 1, 20, 0, 125, 1, 0, 0, 0, 0}));
}

// Tables 9-16 hold each row once after a second build, as a return to the
// dungeon type runs it.
TEST_F(NarakuPop, HouseTablesFilledAfresh) {
    const std::map<int, std::size_t> rows = {{9, 17}, {10, 15}, {11, 13}, {12, 17},
                                             {13, 15}, {14, 21}, {15, 9},  {16, 9}};
    Naraku& hack = PlayOwn();
    const auto check = [&] {
        std::map<int, std::size_t> held;
        for (const auto& [kind, table] : hack.housePop.tables) {
            if (!table.empty()) held[kind] = table.size();
        }
        EXPECT_EQ(held, rows);
        EXPECT_EQ(hack.housePop.messages.size(), 8u);
        EXPECT_EQ(hack.housePop.dungeonType, 16u);
        EXPECT_TRUE(hack.housePop.enabled);
    };
    StartFloor(2);
    check();
    Run(&hack::VeyraHack::SetMonsterHousePopData);
    check();
    StartFloor(3);
    EXPECT_EQ(sim::HouseListRows(Mem(), 7).size(), kHouseRows * game::kPopEntrySize);
    EXPECT_EQ(sim::HouseListRows(Mem(), 7)[17 * game::kPopEntrySize], 0u);
}

}  // namespace
