// MonsterOneKind's monster rows as floor starts and new turns write them into
// a block of the test's own: one entry of the table drawn by weight for each
// floor, the same one again on the floor's new turns, never family 104.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "hacks/monster/monster_one_kind.h"
#include "support/dungeon_block_builder.h"
#include "support/monster_hacks.h"
#include "support/synthetic_resource.h"
#include "written_pop_rows.h"

namespace {

using sim::PopKey;
using sim::PopWeights;

constexpr std::size_t kMonsterRows = 12;
constexpr std::size_t kTrapRows = 10;
constexpr std::uint8_t kUnlistedFloor = 150;

// Valid on floor 5: 80/1 (3), 84/2 (5) and 90/1 (2), between 104/1 and 104/3.
sim::DungeonBlockSpec OwnBlock() {
    sim::DungeonBlockSpec spec = sim::DeepDungeonSpec(15);
    // {first floor, floors, weight, family, level}.
    spec.monsters = {{1, 99, 3, 80, 1},  {1, 99, 40, 104, 1}, {1, 99, 5, 84, 2},
                     {10, 5, 9, 88, 1},  {1, 99, 40, 104, 3}, {1, 99, 2, 90, 1}};
    spec.monsters.resize(kMonsterRows, {kUnlistedFloor, 1, 1, 1, 1});
    return spec;
}

class OneKindTest : public sim::WrittenPopRows<sim::MonsterHackTest, kMonsterRows, kTrapRows> {
protected:
    void Play() {
        SelectIn<hacks::VeyraHackMonsterOneKind>(OwnBlock(), 4);
        DriverTick();
    }
};

// Each draw r picks the entry in which r % 10 + 1 ends, in table order.
TEST_F(OneKindTest, OneEntryDrawnByWeightWithoutFamily104) {
    std::map<PopKey, int> picks;
    for (int draw = 0; draw < 10; ++draw) {
        SCOPED_TRACE("draw " + std::to_string(draw));
        Play();
        StartFloor(5, {draw + 10});
        const PopWeights rows = MonstersOn(5);
        ASSERT_EQ(rows.size(), 1u);
        ++picks[rows.begin()->first];
    }
    EXPECT_EQ(picks, (std::map<PopKey, int>{{{80, 1}, 3}, {{84, 2}, 5}, {{90, 1}, 2}}));
}

TEST_F(OneKindTest, TheFloorsEntryWrittenAgainUntilTheNextFloor) {
    Play();
    StartFloor(5, {3});
    const PopWeights first{{{84, 2}, 5}};
    EXPECT_EQ(MonstersOn(5), first);
    NewTurn(11, {0});
    EXPECT_EQ(MonstersOn(5), first);
    NewTurn(12, {9});
    EXPECT_EQ(MonstersOn(5), first);
    // Floor 12 adds 88/1: draw 10 ends in it.
    StartFloor(12, {9});
    EXPECT_EQ(MonstersOn(12), (PopWeights{{{88, 1}, 9}}));
}

}  // namespace
