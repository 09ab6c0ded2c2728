// The ShinsouMPI monster appearance tables as floor starts write them into
// the dungeon block: the script's edits of the dungeon's own rows by
// variant, and 106F's unmerged table with its six-floor blocks past floor 99.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "smpi_pop_fixture.h"

namespace {

using sim::Rows;
using sim::SmpiHack;

constexpr auto& kHacks = sim::kSmpiVariants;
constexpr const char* kHackNames[] = {"Normal", "Easy", "Hard", "106F"};

// The dungeon's own rows: {first floor, floor count, pop number, kind, level}.
const std::vector<sim::MonsterRowSpec> kOwnRows = {
    {1, 99, 4, 85, 1},  // spans floor 47, runs to the end
    {4, 2, 9, 76, 1},  {17, 2, 9, 76, 2}, {30, 10, 9, 76, 3},
    {40, 20, 7, 92, 3},  // 40-59
    {90, 10, 6, 91, 1}, {95, 5, 8, 98, 2},
    {28, 2, 6, 89, 1},  // only Easy removes 89/1
};

using Key = std::pair<std::uint8_t, std::uint8_t>;  // kind, level

class SmpiMonsterPop : public sim::SmpiPopTest {
protected:
    Rows MonsterRows(std::size_t capacity = 60) {
        return SectionRows(game::kMonsterRowSection, kMonsterRowWidth, capacity);
    }
    // Pop numbers by key of the written rows that cover the floor.
    std::map<Key, std::uint32_t> OnFloor(std::uint16_t floor) {
        StartFloor(floor);
        std::map<Key, std::uint32_t> weights;
        for (const std::vector<std::uint8_t>& row : MonsterRows()) {
            if (row[0] <= floor && floor < row[0] + row[1]) weights[{row[4], row[5]}] += row[2];
        }
        return weights;
    }
};

struct KeyCase {
    std::uint16_t floor;
    Key key;
    // Normal, Easy, Hard, 106F; 0: no row of the key covers the floor.
    std::array<std::uint32_t, 4> popNumber;
};

const KeyCase kKeyCases[] = {
    // Floor 47 is cut out of every entry; the spanning ones keep both sides.
    {47, {85, 1}, {0, 0, 0, 0}}, {46, {85, 1}, {4, 4, 4, 4}}, {48, {85, 1}, {4, 4, 4, 4}},
    {46, {92, 3}, {7, 0, 0, 0}}, {48, {92, 3}, {7, 0, 0, 0}}, {47, {92, 3}, {0, 0, 0, 0}},
    {46, {128, 3}, {10, 0, 10, 10}}, {48, {128, 3}, {10, 10, 10, 10}}, {47, {128, 3}, {0, 0, 0, 0}},
    {48, {123, 1}, {0, 5, 0, 0}},
    // Easy keeps the dungeon's 76/1 and 76/2.
    {4, {76, 1}, {3, 9, 3, 3}}, {17, {76, 2}, {5, 9, 5, 5}}, {30, {76, 3}, {0, 0, 0, 0}},
    {44, {76, 3}, {1, 3, 1, 1}},
    {26, {89, 1}, {0, 1, 0, 0}}, {28, {89, 1}, {6, 0, 6, 6}},
    {93, {91, 1}, {6, 6, 6, 6}}, {94, {91, 1}, {0, 0, 0, 0}}, {99, {91, 1}, {0, 0, 0, 0}},
    {95, {98, 2}, {1, 1, 1, 1}},
    // The late monsters of floors 94-99.
    {95, {78, 3}, {2, 1, 3, 3}}, {95, {93, 3}, {2, 1, 3, 3}}, {95, {101, 4}, {2, 1, 3, 3}},
    {95, {107, 3}, {2, 1, 3, 3}}, {95, {109, 3}, {2, 1, 3, 3}}, {95, {111, 3}, {2, 1, 3, 3}},
    {95, {120, 3}, {2, 1, 3, 3}}, {95, {122, 3}, {2, 1, 3, 3}}, {95, {123, 4}, {2, 1, 3, 3}},
    {97, {89, 2}, {10, 5, 10, 10}}, {97, {92, 4}, {10, 5, 10, 10}}, {97, {108, 4}, {5, 5, 10, 10}},
    {97, {110, 3}, {0, 5, 0, 0}}, {75, {92, 4}, {1, 1, 3, 3}}, {71, {104, 3}, {1, 1, 0, 0}},
    {48, {116, 1}, {1, 1, 3, 3}}, {19, {116, 1}, {3, 1, 3, 3}},
};

TEST_F(SmpiMonsterPop, TheDungeonsRowsEditedByVariant) {
    for (std::size_t v = 0; v < std::size(kHacks); ++v) {
        SCOPED_TRACE(kHackNames[v]);
        Play(kHacks[v], {.monsters = kOwnRows});
        for (const KeyCase& c : kKeyCases) {
            SCOPED_TRACE("floor " + std::to_string(c.floor) + ", " + std::to_string(c.key.first) + "/" +
                         std::to_string(c.key.second));
            const std::map<Key, std::uint32_t> weights = OnFloor(c.floor);
            const auto found = weights.find(c.key);
            EXPECT_EQ(found == weights.end() ? 0 : found->second, c.popNumber[v]);
        }
    }
}

TEST_F(SmpiMonsterPop, FloorFortySevenHoldsOnlyTheFourLevelsOfKind123) {
    const std::map<Key, std::uint32_t> only123 = {{{123, 1}, 20}, {{123, 2}, 20}, {{123, 3}, 20}, {{123, 4}, 20}};
    for (std::size_t v = 0; v < std::size(kHacks); ++v) {
        SCOPED_TRACE(kHackNames[v]);
        Play(kHacks[v], {.monsters = kOwnRows});
        EXPECT_EQ(OnFloor(47), only123);
        EXPECT_EQ(WeightTotal(game::DungeonStateRecord::kMonsterPopTotal), WeightOn(MonsterRows(), 47));
    }
}

// 106F writes Hard's table as it stands: the dungeon's rows first, cut at
// floor 99, then the script's rows in their order, each with its own floors.
TEST_F(SmpiMonsterPop, H106FFloorNinetyNineIsHardsTableUnmerged) {
    Play(SmpiHack::k106F, {.monsters = kOwnRows});
    StartFloor(99);
    const Rows expected = {
        {48, 52, 4, 0, 85, 1},   {95, 5, 1, 0, 98, 2},    {94, 6, 3, 0, 78, 3},   {94, 6, 5, 0, 79, 3},
        {94, 6, 5, 0, 81, 3},    {97, 3, 10, 0, 89, 2},   {97, 3, 10, 0, 92, 4},  {94, 6, 3, 0, 93, 3},
        {94, 6, 3, 0, 101, 4},   {97, 3, 10, 0, 108, 4},  {94, 6, 3, 0, 111, 3},  {94, 6, 10, 0, 113, 3},
        {94, 6, 3, 0, 123, 4},   {94, 6, 10, 0, 128, 3},  {94, 6, 3, 0, 107, 3},  {94, 6, 3, 0, 109, 3},
        {94, 6, 3, 0, 120, 3},   {94, 6, 3, 0, 122, 3},   {94, 6, 5, 0, 124, 3},
    };
    EXPECT_EQ(MonsterRows(), expected);
    EXPECT_EQ(WeightTotal(game::DungeonStateRecord::kMonsterPopTotal), WeightOn(expected, 99));
}

// The block's rows in order: kind, level, pop number on its first and on
// its last three floors.
struct BlockRow {
    std::uint8_t kind, level, firstHalf, lastHalf;
};
constexpr BlockRow kBlock[] = {
    {78, 3, 3, 3},    {79, 3, 5, 5},    {80, 3, 10, 10},  {81, 3, 5, 5},    {82, 3, 5, 5},    {89, 2, 5, 10},
    {92, 4, 5, 10},   {93, 3, 3, 3},    {101, 4, 3, 3},   {107, 3, 3, 3},   {108, 4, 5, 10},  {109, 3, 3, 3},
    {110, 3, 5, 10},  {111, 3, 3, 3},   {113, 3, 10, 10}, {118, 3, 10, 10}, {119, 3, 10, 10}, {120, 3, 3, 3},
    {122, 3, 3, 3},   {123, 4, 3, 3},   {128, 3, 10, 10}, {124, 3, 5, 5},
};
// A deep floor's rows, all as floor 99's.
Rows DeepRows(bool lastHalf) {
    Rows rows;
    for (const BlockRow& row : kBlock) rows.push_back({99, 1, lastHalf ? row.lastHalf : row.firstHalf, 0, row.kind, row.level});
    return rows;
}

TEST_F(SmpiMonsterPop, H106FDeepFloorsRepeatTheSixFloorBlock) {
    Play(SmpiHack::k106F, {.monsters = kOwnRows});
    for (const auto& [floor, lastHalf] : {std::pair{100, false}, {102, false}, {103, true}, {105, true}, {106, false},
                                          {5000, true}, {9993, true}, {9994, false}, {9999, true}}) {
        SCOPED_TRACE(floor);
        StartFloor(static_cast<std::uint16_t>(floor));
        EXPECT_EQ(MonsterRows(), DeepRows(lastHalf));
        EXPECT_EQ(WeightTotal(game::DungeonStateRecord::kMonsterPopTotal), WeightOn(DeepRows(lastHalf), 99));
    }
    // A new turn on the last floor writes the floor's rows again.
    const game::GameAddress rows = game::TheGameSnapshot().dungeonSections[game::kMonsterRowSection];
    Mem().SetBytes(rows, std::vector<std::uint8_t>(60 * kMonsterRowWidth, 0));
    NewTurn(1);
    EXPECT_EQ(MonsterRows(), DeepRows(true));
}

TEST_F(SmpiMonsterPop, H106FDeepFloorRowsStopAtTheBlocksCapacity) {
    constexpr std::size_t kCapacity = 20;
    static_assert(kCapacity < std::size(kBlock));
    Play(SmpiHack::k106F, {.monsters = kOwnRows, .monsterRows = kCapacity});
    StartFloor(100);
    const Rows all = DeepRows(false);
    const Rows expected(all.begin(), all.begin() + kCapacity);
    EXPECT_EQ(MonsterRows(kCapacity), expected);
    // The monster rows alone, written again: one write, no end mark.
    hacks::VeyraHackShinsouMPI& hack = Selected<hacks::VeyraHackSMPIH106F>();
    const game::GameAddress section = game::TheGameSnapshot().dungeonSections[game::kMonsterRowSection];
    const std::vector<Write> writes = Run([&] { hack.monsterPop.WriteToGame(hack::PopWriteMoment::kNewTurn); });
    ASSERT_FALSE(writes.empty());
    EXPECT_EQ(writes.front().first, section.Value());
    EXPECT_EQ(writes.front().second.size(), kCapacity * kMonsterRowWidth);
}

}  // namespace
