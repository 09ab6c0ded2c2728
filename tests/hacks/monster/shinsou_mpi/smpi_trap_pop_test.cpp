// The ShinsouMPI trap appearance tables as floor starts write them into the
// dungeon block: the rows merged per kind, and 106F's deeper floors, which
// take floor 99's.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "smpi_pop_fixture.h"

namespace {

using sim::Rows;
using sim::SmpiHack;

constexpr SmpiHack kHacks[] = {SmpiHack::kNormal, SmpiHack::kEasy, SmpiHack::kHard, SmpiHack::k106F};
constexpr const char* kHackNames[] = {"Normal", "Easy", "Hard", "106F"};

// A written row of a kind: first floor, floor count, pop number.
using Run = std::array<std::uint8_t, 3>;
using Runs = std::vector<Run>;

struct KindCase {
    std::uint8_t kind;
    // Normal, Easy, Hard (106F's too).
    std::array<Runs, 3> runs;
};

const KindCase kKindCases[] = {
    // Rows from floor 0 start at floor 1.
    {16, {Runs{{1, 24, 20}}, Runs{{1, 50, 20}}, Runs{{1, 24, 40}}}},
    {5, {Runs{{1, 93, 20}}, Runs{{1, 93, 20}}, Runs{{1, 93, 40}}}},
    // Hard's rows reach floor 100.
    {4, {Runs{{1, 99, 20}}, Runs{{1, 99, 20}}, Runs{{1, 100, 40}}}},
    {20, {Runs{{1, 20, 2}, {21, 79, 20}}, Runs{{1, 20, 2}, {21, 79, 20}},
          Runs{{1, 20, 4}, {21, 30, 40}, {51, 43, 10}, {94, 7, 40}}}},
    {38, {Runs{{51, 43, 2}, {94, 6, 20}}, Runs{{51, 43, 2}, {94, 6, 20}}, Runs{{9, 42, 4}, {51, 50, 40}}}},
    {11, {Runs{{1, 50, 20}}, Runs{{1, 50, 20}}, Runs{}}},
    {25, {Runs{{1, 50, 2}, {51, 43, 1}}, Runs{{1, 50, 2}, {51, 43, 1}}, Runs{{1, 50, 4}}}},
    {26, {Runs{{1, 50, 2}, {51, 43, 1}}, Runs{{1, 50, 2}, {51, 43, 1}}, Runs{{51, 43, 2}}}},
};

class SmpiTrapPop : public sim::SmpiPopTest {
protected:
    Rows TrapRows(std::size_t capacity) { return SectionRows(game::kTrapRowSection, kTrapRowWidth, capacity); }
};

// The block holds more rows than any table: the whole merged table is written.
TEST_F(SmpiTrapPop, TheMergedRowsOfAKindByVariant) {
    constexpr std::size_t kCapacity = 60;
    const std::size_t tableRows[] = {45, 45, 44, 44};
    for (std::size_t v = 0; v < std::size(kHacks); ++v) {
        SCOPED_TRACE(kHackNames[v]);
        Play(kHacks[v], {.trapRows = kCapacity});
        StartFloor(30);
        const Rows rows = TrapRows(kCapacity);
        EXPECT_EQ(rows.size(), tableRows[v]);
        EXPECT_EQ(WeightTotal(game::DungeonStateRecord::kTrapPopTotal), WeightOn(rows, 30));
        for (const KindCase& c : kKindCases) {
            SCOPED_TRACE(int{c.kind});
            Runs runs;
            for (const std::vector<std::uint8_t>& row : rows) {
                if (row[3] == c.kind) runs.push_back({row[0], row[1], row[2]});
            }
            EXPECT_EQ(runs, c.runs[std::min<std::size_t>(v, 2)]);
        }
    }
}

// Fewer rows than the table, more than a floor needs: the floor's own rows.
// 106F leaves its traps to floor 99's rows on every deeper floor.
TEST_F(SmpiTrapPop, H106FTrapsOnFloor5000AreFloor99s) {
    constexpr std::size_t kCapacity = 30;
    Play(SmpiHack::k106F, {.trapRows = kCapacity});
    StartFloor(99);
    const Rows floor99 = TrapRows(kCapacity);
    ASSERT_EQ(floor99.size(), 14u);
    for (const std::vector<std::uint8_t>& row : floor99) {
        EXPECT_TRUE(row[0] <= 99 && row[0] + row[1] > 99) << int{row[3]};
    }
    const std::uint16_t total = WeightTotal(game::DungeonStateRecord::kTrapPopTotal);
    for (const std::uint16_t floor : {100, 5000, 9999}) {
        SCOPED_TRACE(floor);
        StartFloor(floor);
        EXPECT_EQ(TrapRows(kCapacity), floor99);
        EXPECT_EQ(WeightTotal(game::DungeonStateRecord::kTrapPopTotal), total);
    }
}

}  // namespace
