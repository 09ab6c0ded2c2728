// OyajiIsekai's monster, trap and item tables as floor starts through the
// driver write them into a block of the test's own (room for every row of a
// floor, lists long enough that none is reduced).

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/data/dungeon_block_format.h"
#include "game/records/monster.h"
#include "hack/pop_control.h"
#include "hack/veyra_hack.h"
#include "hacks/monster/written_pop_rows.h"
#include "oyaji_isekai_fixture.h"
#include "support/section_rows.h"

namespace {

constexpr std::size_t kMonsterRows = 20;
constexpr std::size_t kTrapRows = 20;
constexpr std::uint8_t kUnlistedFloor = 150;
constexpr int kListRows = 20;
// Past the item kinds: the merge drops them.
constexpr std::uint16_t kFillerKind = 1000;
constexpr int kPopTypeWithoutList = 13;
// The dungeon's own trap row: kind 9 on every floor.
constexpr std::uint8_t kOwnTrapKind = 9;
constexpr std::uint32_t kOwnTrapWeight = 5;

// The block's own lists by pop type: {weight, kind}.
const std::map<int, std::vector<sim::PopEntrySpec>> kOyajiOwnItems = {
    {1, {{10, 57}, {10, 52}}},
    {2, {{10, 109}, {10, 97}, {10, 100}, {10, 80}}},
    {9, {{10, 353}}},
    {10, {{10, 391}, {10, 397}, {10, 401}, {10, 388}}},
    {15, {{10, 57}, {10, 391}, {10, 401}, {10, 109}, {10, 353}}},
    {17, {{10, 57}}},
    {21, {{10, 97}}},
    {22, {{10, 391}, {10, 401}, {10, 397}}},
};

sim::DungeonBlockSpec OyajiPopBlock(std::uint8_t type) {
    sim::DungeonBlockSpec spec = sim::DeepDungeonSpec(type);
    // A dungeon row that the hack's table must not keep.
    spec.monsters = {{1, 99, 7, 73, 1}};
    spec.monsters.resize(kMonsterRows, {kUnlistedFloor, 1, 1, 1, 1});
    spec.traps = {{1, 99, static_cast<std::uint8_t>(kOwnTrapWeight), kOwnTrapKind}};
    spec.traps.resize(kTrapRows, {kUnlistedFloor, 1, 1, 1});
    sim::AddPaddedItemLists(spec, kOyajiOwnItems, kListRows, kListRows, kFillerKind);
    return spec;
}

using sim::TypeKey;

hack::PopData EntryOf(int typeId, std::uint16_t firstFloor, std::uint16_t floorCount, std::uint16_t popNumber) {
    const game::Monster monster(typeId);
    return {firstFloor, floorCount, popNumber, monster.kind, static_cast<std::uint8_t>(monster.level), 0};
}
using Weights = sim::PopWeights;
using PerList = std::map<int, std::uint32_t>;  // pop type -> weight

class OyajiIsekaiPop : public sim::WrittenPopRows<sim::OyajiIsekaiTest, kMonsterRows, kTrapRows> {
protected:
    Oyaji& PlayOwn(std::uint8_t type = 16, std::uint16_t floor = 5) {
        return SelectIn<Oyaji>(OyajiPopBlock(type), floor);
    }
};

// The table as the hack builds it: every row with extra 0, none of the
// dungeon's.
TEST_F(OyajiIsekaiPop, MonsterTableIsItsOwnRows) {
    Oyaji& hack = PlayOwn();
    hack.monsterPop.table.push_back({1, 99, 7, 73, 1, 0});
    hack.monsterPop.dungeonType = 15;
    hack.monsterPop.mode = 1;
    Run(&hack::VeyraHack::SetMonsterPopControlData);
    ASSERT_EQ(hack.monsterPop.table.size(), 149u);
    // マムル on floors 1-2 first, デビルカンガルー on 97-99 last.
    EXPECT_EQ(hack.monsterPop.table.front(), EntryOf(200, 1, 2, 8));
    EXPECT_EQ(hack.monsterPop.table.back(), EntryOf(264, 97, 3, 8));
    for (const hack::PopData& entry : hack.monsterPop.table) {
        EXPECT_EQ(entry.extra, 0u);
        EXPECT_NE(entry.id, 73u);
        EXPECT_GE(entry.firstFloor, 1u);
        EXPECT_LE(entry.LastFloor(), 99u);
    }
    EXPECT_EQ(hack.monsterPop.dungeonType, 16u);
    EXPECT_EQ(hack.monsterPop.mode, 0u);
    EXPECT_TRUE(hack.monsterPop.enabled);
    EXPECT_TRUE(hack.monsterPop.dirty);
}

// What the floor starts write, floor by floor; rows of one monster on one
// floor add up (ヨシツネ丸's two rows on 19).
TEST_F(OyajiIsekaiPop, MonstersWrittenByFloor) {
    struct Case {
        std::uint16_t floor;
        Weights monsters;
    };
    const Case cases[] = {
        {1, {{TypeKey(200), 8}, {TypeKey(201), 4}}},
        {3, {{TypeKey(200), 2}, {TypeKey(201), 8}, {TypeKey(205), 8}, {TypeKey(240), 4}}},
        {19, {{TypeKey(241), 8}, {TypeKey(275), 8}, {TypeKey(286), 8}, {TypeKey(178), 8}, {TypeKey(276), 8},
              {TypeKey(197), 8}, {TypeKey(282), 8}, {TypeKey(181), 8}, {TypeKey(300), 16}}},
        {55, {{TypeKey(307), 8}, {TypeKey(315), 8}, {TypeKey(176), 8}, {TypeKey(173), 8}, {TypeKey(221), 8},
              {TypeKey(182), 8}, {TypeKey(263), 4}}},
        {56, {{TypeKey(307), 8}, {TypeKey(315), 8}, {TypeKey(176), 8}, {TypeKey(173), 8}, {TypeKey(221), 8},
              {TypeKey(182), 8}, {TypeKey(263), 4}, {TypeKey(266), 4}}},
        {62, {{TypeKey(263), 2}, {TypeKey(266), 4}, {TypeKey(245), 8}, {TypeKey(288), 4}, {TypeKey(285), 4},
              {TypeKey(291), 4}, {TypeKey(304), 8}, {TypeKey(324), 8}}},
        {70, {{TypeKey(266), 4}, {TypeKey(246), 16}, {TypeKey(248), 16}, {TypeKey(199), 8}, {TypeKey(239), 8},
              {TypeKey(217), 8}}},
        {99, {{TypeKey(183), 12}, {TypeKey(325), 4}, {TypeKey(246), 4}, {TypeKey(261), 8}, {TypeKey(186), 4},
              {TypeKey(204), 8}, {TypeKey(189), 8}, {TypeKey(264), 8}}},
    };
    PlayOwn();
    for (const Case& c : cases) {
        SCOPED_TRACE("floor " + std::to_string(c.floor));
        StartFloor(c.floor);
        EXPECT_EQ(MonstersOn(c.floor), c.monsters);
    }
}

// The dungeon's own trap row everywhere; the two mines on floor 70 only.
TEST_F(OyajiIsekaiPop, MinesOnFloor70BesideTheDungeonsTraps) {
    const Weights own{{{kOwnTrapKind, 0}, kOwnTrapWeight}};
    struct Case {
        std::uint16_t floor;
        Weights traps;
    };
    const Case cases[] = {
        {5, own},
        {69, own},
        {70, {{{kOwnTrapKind, 0}, kOwnTrapWeight}, {{30, 0}, 90}, {{31, 0}, 90}}},
        {71, own},
    };
    Oyaji& hack = PlayOwn();
    for (const Case& c : cases) {
        SCOPED_TRACE("floor " + std::to_string(c.floor));
        StartFloor(c.floor);
        EXPECT_EQ(TrapsOn(c.floor), c.traps);
    }
    EXPECT_EQ(hack.trapPop.dungeonType, 16u);
    EXPECT_EQ(hack.trapPop.mode, 0u);
}

// Each kind's weight per list after a floor start, by dungeon type.
TEST_F(OyajiIsekaiPop, ItemWeightsByDungeonType) {
    struct Case {
        std::uint8_t type;
        std::uint16_t kind;
        PerList weights;
    };
    const Case cases[] = {
        // Both dungeons: the disposable shield leaves the floor lists only,
        // three bracelets every list; the own bracelet comes in; しあわせの杖
        // becomes クォーターの杖.
        {16, 57, {{15, 10}, {17, 10}}},
        {16, 52, {{1, 10}}},
        {16, 109, {}}, {16, 97, {}}, {16, 100, {}},
        {16, 80, {{2, 10}}},
        {16, 112, {{2, 10}, {15, 10}, {21, 10}}},
        {15, 112, {{2, 10}, {15, 10}, {21, 10}}},
        {15, 57, {{15, 10}, {17, 10}}},
        {15, 109, {}},
        {16, 353, {}},
        {16, 374, {{9, 10}, {15, 10}}},
        {15, 374, {{9, 10}, {15, 10}}},
        // Pots of type 16.
        {16, 391, {{10, 30}, {15, 200}, {22, 200}}},
        {16, 397, {{10, 30}, {22, 10}}},
        {16, 401, {{10, 20}, {15, 30}, {22, 30}}},
        {16, 402, {{10, 30}, {15, 200}, {22, 200}}},
        {16, 388, {{10, 10}}},
        // Pots of type 15.
        {15, 391, {{10, 10}, {15, 200}, {22, 200}}},
        {15, 397, {{10, 10}, {22, 10}}},
        {15, 401, {{10, 10}, {15, 10}, {22, 10}}},
        {15, 402, {{10, 10}, {15, 200}, {22, 200}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type) + " kind " + std::to_string(c.kind));
        PlayOwn(c.type);
        StartFloor(6);
        EXPECT_EQ(ItemWeights(c.kind, kPopTypeWithoutList), c.weights);
    }
}

}  // namespace
