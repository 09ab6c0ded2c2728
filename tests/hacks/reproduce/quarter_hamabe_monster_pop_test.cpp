// The QuarterHamabe chain's monster tables: what each class builds in each
// dungeon type, and the rows its floor starts and new turns write into a
// block of the test's own (room for every row of a table, so that the whole
// table is written).

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "game/data/dungeon_types.h"
#include "hack/monster_pop_control.h"
#include "hack/pop_control.h"
#include "quarter_hamabe_fixture.h"
#include "support/dungeon_block_builder.h"
#include "support/synthetic_resource.h"
#include "../monster/written_pop_rows.h"

namespace {

using Weights = sim::PopWeights;

constexpr std::size_t kMonsterRows = 300;
constexpr std::size_t kTrapRows = 30;
constexpr std::uint8_t kUnlistedFloor = 150;
constexpr std::uint8_t kType15 = game::kDungeonHakuja;
constexpr std::uint8_t kType16 = game::kDungeonUraHakuja;
constexpr std::uint8_t kType22 = game::kDungeonChouhi;
constexpr std::uint8_t kType27 = game::kDungeonGachinkoManpokei;

// The block of `type` with room for `kMonsterRows` rows, its own first row
// on floors 1-99.
sim::DungeonBlockSpec OwnBlock(std::uint8_t type) {
    sim::DungeonBlockSpec spec = sim::DeepDungeonSpec(type);
    spec.monsters = {{1, 99, 7, 73, 1}};
    spec.monsters.resize(kMonsterRows, {kUnlistedFloor, 1, 1, 1, 1});
    return spec;
}

// The class as it plays each dungeon type its tables serve (which types it
// accepts is its setup's answer, not the tables').
template <typename Hack>
class InEveryType : public Hack {
public:
    bool CanPlayDungeon(std::uint8_t) const override { return true; }
};

class QuarterHamabeMonsterPop : public sim::WrittenPopRows<sim::QuarterHamabeTest, kMonsterRows, kTrapRows> {
protected:
    // The class selected on `floor` of the test's block of `type`.
    hacks::VeyraHackQuarterHamabe& PlayOwn(Chain hack, std::uint8_t type, std::uint16_t floor = 5) {
        const sim::DungeonBlockSpec spec = OwnBlock(type);
        switch (hack) {
            case Chain::kHard: return SelectIn<InEveryType<hacks::VeyraHackQuarterHamabeHard>>(spec, floor);
            case Chain::kFrightNight: return SelectIn<InEveryType<hacks::VeyraHackQHFrightNight>>(spec, floor);
            case Chain::kQuarterHamabe: break;
        }
        return SelectIn<InEveryType<hacks::VeyraHackQuarterHamabe>>(spec, floor);
    }
    void EnterOwn(std::uint8_t type) { UseDungeon(OwnBlock(type)); }

    static std::uint32_t WeightOf(const Weights& weights, int kind, int level) {
        const auto found = weights.find({kind, level});
        return found == weights.end() ? 0 : found->second;
    }
    static std::size_t RowsOfGroup(const hack::MonsterPopControl& monsters, std::uint32_t group) {
        std::size_t count = 0;
        for (const hack::PopData& row : monsters.table) count += row.extra == group ? 1 : 0;
        return count;
    }
};

// The rows each slot appends, by group, and the header it sets; the same
// rows where two types share a table.
TEST_F(QuarterHamabeMonsterPop, RowsByClassAndType) {
    struct Case {
        Chain hack;
        std::uint8_t type;
        std::size_t ordinary;
        std::size_t special;
    };
    const Case cases[] = {
        {Chain::kQuarterHamabe, kType16, 229, 1}, {Chain::kQuarterHamabe, kType22, 229, 1},
        {Chain::kHard, kType15, 236, 1},          {Chain::kHard, kType16, 241, 1},
        {Chain::kHard, kType22, 233, 1},          {Chain::kHard, kType27, 0, 0},
        {Chain::kFrightNight, kType15, 259, 16},  {Chain::kFrightNight, kType27, 259, 16},
        {Chain::kFrightNight, kType16, 260, 16},  {Chain::kFrightNight, kType22, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ChainName(c.hack) + " in type " + std::to_string(c.type));
        hacks::VeyraHackQuarterHamabe& hack = PlayOwn(c.hack, c.type);
        hack.monsterPop.mode = hack::kMonsterPopAll;
        hack.monsterPop.enabled = false;
        hack.monsterPop.AddOnFloorsWithPopNum(1, 2, 3, game::Monster(73, 1), 0);
        Run([&] { hack.SetMonsterPopControlData(); });
        EXPECT_EQ(RowsOfGroup(hack.monsterPop, 0), c.ordinary);
        EXPECT_EQ(RowsOfGroup(hack.monsterPop, 1), c.special);
        EXPECT_EQ(hack.monsterPop.table.size(), c.ordinary + c.special);
        EXPECT_EQ(hack.monsterPop.dungeonType, c.type);
        EXPECT_EQ(hack.monsterPop.mode, hack::kMonsterPopVariant0);
        EXPECT_TRUE(hack.monsterPop.enabled);
    }

    // QuarterHamabe's table whatever the type; QHFrightNight's type-15 table
    // in type 27.
    const auto tableIn = [&](Chain hack, std::uint8_t type) {
        hacks::VeyraHackQuarterHamabe& selected = PlayOwn(hack, type);
        Run([&] { selected.SetMonsterPopControlData(); });
        return selected.monsterPop.table;
    };
    EXPECT_EQ(tableIn(Chain::kQuarterHamabe, kType22), tableIn(Chain::kQuarterHamabe, kType16));
    EXPECT_EQ(tableIn(Chain::kFrightNight, kType27), tableIn(Chain::kFrightNight, kType15));
}

// What the first floor start writes, floor by floor: the whole floor where
// the tables differ by class and type (kinds 115, 123 and 129 on floor 7),
// and neighbouring rows of one monster with their own weights.
TEST_F(QuarterHamabeMonsterPop, FloorStartWritesTheFloorsRows) {
    struct Case {
        Chain hack;
        std::uint8_t type;
        std::uint16_t floor;
        Weights weights;
    };
    const Weights shared7{{{78, 1}, 10}, {{90, 2}, 10}, {{91, 1}, 1}, {{103, 2}, 10}, {{129, 1}, 10}};
    const auto with = [](Weights weights, const Weights& more) {
        for (const auto& [key, weight] : more) weights[key] = weight;
        return weights;
    };
    const Weights quarterHamabe26{{{80, 2}, 10}, {{81, 2}, 10}, {{82, 2}, 1},   {{87, 2}, 10},
                                  {{91, 1}, 1},  {{94, 1}, 10}, {{99, 2}, 10},  {{103, 3}, 10},
                                  {{109, 2}, 10}, {{112, 3}, 10}, {{114, 2}, 10}, {{118, 2}, 10}};
    const Weights frightNight99{{{79, 3}, 5},   {{80, 3}, 10},  {{82, 3}, 5},   {{84, 3}, 5},   {{89, 2}, 10},
                                {{91, 1}, 1},   {{92, 4}, 7},   {{101, 4}, 5},  {{110, 3}, 10}, {{111, 3}, 10},
                                {{113, 3}, 5},  {{116, 1}, 5},  {{118, 3}, 10}, {{121, 3}, 5},  {{131, 3}, 5},
                                {{139, 1}, 10}, {{151, 1}, 3},  {{155, 1}, 5}};
    const Case cases[] = {
        {Chain::kQuarterHamabe, kType16, 7, with(shared7, {{{115, 1}, 5}, {{123, 1}, 2}})},
        {Chain::kHard, kType15, 7, with(shared7, {{{115, 1}, 5}, {{123, 1}, 5}})},
        {Chain::kHard, kType16, 7, with(shared7, {{{123, 1}, 2}})},
        {Chain::kHard, kType22, 7, with(shared7, {{{115, 1}, 5}})},
        {Chain::kFrightNight, kType15, 7, with(shared7, {{{123, 1}, 4}})},
        {Chain::kFrightNight, kType27, 7, with(shared7, {{{123, 1}, 4}})},
        {Chain::kFrightNight, kType16, 7, with(shared7, {{{123, 1}, 2}})},
        {Chain::kHard, kType16, 8,
         {{{86, 1}, 10}, {{90, 2}, 10}, {{91, 1}, 1}, {{103, 2}, 10}, {{121, 1}, 3}, {{123, 1}, 2}, {{129, 1}, 5}}},
        {Chain::kQuarterHamabe, kType16, 26, quarterHamabe26},
        {Chain::kQuarterHamabe, kType16, 27, with(quarterHamabe26, {{{82, 2}, 5}})},
        {Chain::kFrightNight, kType16, 99, frightNight99},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ChainName(c.hack) + " in type " + std::to_string(c.type) + " floor " + std::to_string(c.floor));
        PlayOwn(c.hack, c.type);
        StartFloor(c.floor);
        EXPECT_EQ(MonstersOn(c.floor), c.weights);
    }

    // Kind 82 level 2 on floors 26 and 27 in the other two classes' tables.
    for (const Chain hack : {Chain::kHard, Chain::kFrightNight}) {
        SCOPED_TRACE(ChainName(hack));
        PlayOwn(hack, kType16);
        StartFloor(26);
        EXPECT_EQ(WeightOf(MonstersOn(26), 82, 2), 1u);
        StartFloor(27);
        EXPECT_EQ(WeightOf(MonstersOn(27), 82, 2), 5u);
    }
}

// Mode 2 writes the ordinary rows alone; mode 0 (the monster setting's
// switch, set here as it sets it: a long stay on the floor, or the night)
// adds the special rows on the next new turn.
TEST_F(QuarterHamabeMonsterPop, SpecialRowsOnlyInMode0) {
    struct Case {
        Chain hack;
        std::uint16_t floor;
        std::uint16_t turns;        // the floor turn counter of the new turn
        std::uint32_t totalTurns;   // in the night from 501 of every thousand
        Weights special;
    };
    const Case cases[] = {
        {Chain::kQuarterHamabe, 40, 1000, 100, {{{124, 1}, 10}}},
        {Chain::kHard, 40, 1000, 100, {{{153, 1}, 10}}},
        {Chain::kFrightNight, 20, 11, 1600, {{{147, 1}, 2}}},
        {Chain::kFrightNight, 99, 11, 1600, {{{149, 1}, 7}, {{163, 1}, 5}, {{147, 1}, 3}, {{137, 1}, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ChainName(c.hack) + " floor " + std::to_string(c.floor));
        hacks::VeyraHackQuarterHamabe& hack = PlayOwn(c.hack, kType16);
        SetTotalTurns(100);
        StartFloor(c.floor);
        const Weights ordinary = MonstersOn(c.floor);
        for (const auto& [key, weight] : c.special) EXPECT_EQ(WeightOf(ordinary, key.first, key.second), 0u);

        hack.monsterPop.mode = hack::kMonsterPopAll;
        SetTotalTurns(c.totalTurns);
        NewTurn(c.turns);
        Weights expected = ordinary;
        for (const auto& [key, weight] : c.special) expected[key] = weight;
        EXPECT_EQ(MonstersOn(c.floor), expected);
    }
}

// In mode 0 QHFrightNight's night rows follow the merged ordinary rows as
// they stand, in their order, whatever floor they are on.
TEST_F(QuarterHamabeMonsterPop, NightRowsFollowTheOrdinaryRowsInTheirOrder) {
    hacks::VeyraHackQuarterHamabe& hack = PlayOwn(Chain::kFrightNight, kType16);
    SetTotalTurns(100);
    StartFloor(40);
    const sim::PopRows ordinary = MonsterRowsHeld();

    hack.monsterPop.mode = hack::kMonsterPopAll;
    SetTotalTurns(1600);
    NewTurn(11);
    // {first floor, floors, weight (u16), kind, level}
    const sim::PopRows night = {
        {79, 3, 5, 0, 132, 1},  {94, 6, 7, 0, 149, 1}, {94, 6, 5, 0, 163, 1},  {91, 3, 5, 0, 93, 3},
        {76, 3, 10, 0, 126, 1}, {87, 4, 5, 0, 77, 1},  {82, 5, 5, 0, 143, 1},  {11, 15, 2, 0, 147, 1},
        {26, 25, 3, 0, 147, 1}, {51, 25, 4, 0, 147, 1}, {94, 6, 3, 0, 147, 1}, {91, 3, 10, 0, 117, 3},
        {82, 5, 5, 0, 120, 3},  {79, 3, 5, 0, 141, 1}, {94, 6, 1, 0, 137, 1},  {87, 4, 10, 0, 133, 1},
    };
    const sim::PopRows rows = MonsterRowsHeld();
    ASSERT_EQ(rows.size(), ordinary.size() + night.size());
    const auto ordinaryEnd = rows.begin() + static_cast<std::ptrdiff_t>(ordinary.size());
    EXPECT_EQ(sim::PopRows(rows.begin(), ordinaryEnd), ordinary);
    EXPECT_EQ(sim::PopRows(ordinaryEnd, rows.end()), night);
}

// Without a table for the type, Hard and QHFrightNight leave the block's
// own rows, and their slot runs again at the next floor start (the header
// set anew); a built table is kept from floor to floor until the type
// changes, when it is built afresh.
TEST_F(QuarterHamabeMonsterPop, TableKeptOrBuiltAgain) {
    struct Case {
        Chain hack;
        std::uint8_t type;
        bool built;
    };
    const Case cases[] = {
        {Chain::kQuarterHamabe, kType22, true},
        {Chain::kHard, kType27, false},
        {Chain::kFrightNight, kType22, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ChainName(c.hack) + " in type " + std::to_string(c.type));
        hacks::VeyraHackQuarterHamabe& selected = PlayOwn(c.hack, c.type);
        const sim::PopRows own = MonsterRowsHeld();
        StartFloor(30);
        EXPECT_EQ(selected.monsterPop.table.empty(), !c.built);
        EXPECT_EQ(selected.monsterPop.dungeonType, c.type);
        EXPECT_EQ(MonsterRowsHeld() == own, !c.built);

        selected.monsterPop.mode = hack::kMonsterPopAll;
        StartFloor(31);
        EXPECT_EQ(selected.monsterPop.mode, c.built ? hack::kMonsterPopAll : hack::kMonsterPopVariant0);
        EXPECT_EQ(MonsterRowsHeld() == own, !c.built);
    }

    // QHFrightNight from type 27 into type 16: the type-16 weights alone.
    hacks::VeyraHackQuarterHamabe& frightNight = PlayOwn(Chain::kFrightNight, kType27);
    StartFloor(7);
    EXPECT_EQ(WeightOf(MonstersOn(7), 123, 1), 4u);
    frightNight.monsterPop.mode = hack::kMonsterPopAll;
    EnterOwn(kType16);
    StartFloor(7);
    EXPECT_EQ(frightNight.monsterPop.mode, hack::kMonsterPopVariant0);
    EXPECT_EQ(frightNight.monsterPop.dungeonType, kType16);
    EXPECT_EQ(WeightOf(MonstersOn(7), 123, 1), 2u);
    EXPECT_EQ(WeightOf(MonstersOn(7), 129, 1), 10u);
}

}  // namespace
