// TsuboNoDoukutsu's monster, trap and item tables as floor starts through the
// driver write them into a block of the test's own (room for every row, so
// that nothing is drawn).

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/data/dungeon_block_format.h"
#include "hack/pop_control.h"
#include "hacks/monster/written_pop_rows.h"
#include "support/section_rows.h"
#include "tsubo_no_doukutsu_fixture.h"

namespace {

// Starts floors on a block built here and compares the monster, trap and item weights read back
// with the expected ones. TsuboPopBlock makes the block, PlayOwn selects the hack on it, and
// StartFloor has to run before MonstersOn, TrapsOn or ItemWeights is read, because the floor start
// writes the rows. The two row counts size the block's tables and are also the template arguments
// of the WrittenPopRows base, so both sides change together.
constexpr std::size_t kMonsterRows = 30;
constexpr std::size_t kTrapRows = 20;
// Above floor 98, the highest one started here, so padding rows that begin with it add no weight
// to a compared floor.
constexpr std::uint8_t kUnlistedFloor = 150;
constexpr int kListRows = 40;
constexpr int kNormalShopRows = 40;
constexpr std::uint16_t kFillerKind = 1000;
constexpr int kPopTypeWithoutList = 13;

// The block's own item lists by pop type: {weight, kind}.
const std::map<int, std::vector<sim::PopEntrySpec>> kTsuboOwnItems = {
    {0, {{10, 29}, {10, 25}}},
    {1, {{10, 67}}},
    {2, {{10, 103}}},
    {15, {{10, 388}, {10, 25}}},
};

sim::DungeonBlockSpec TsuboPopBlock() {
    sim::DungeonBlockSpec spec = sim::DeepDungeonSpec(16);
    spec.monsters = {{1, 99, 7, 73, 1}};
    // Growing the vector keeps the block's own row at index 0 and fills the other 29 with padding.
    spec.monsters.resize(kMonsterRows, {kUnlistedFloor, 1, 1, 1, 1});
    spec.traps = {{1, 99, 5, 1}};
    spec.traps.resize(kTrapRows, {kUnlistedFloor, 1, 1, 1});
    sim::AddPaddedItemLists(spec, kTsuboOwnItems, kListRows, kNormalShopRows, kFillerKind);
    return spec;
}

using sim::TypeKey;
using Weights = sim::PopWeights;
using PerList = std::map<int, std::uint32_t>;  // pop type -> weight

class TsuboNoDoukutsuPop : public sim::WrittenPopRows<sim::TsuboNoDoukutsuTest, kMonsterRows, kTrapRows> {
protected:
    // Unlike Play, this selects the hack on TsuboPopBlock, whose own rows and item lists the tests
    // expect to see replaced.
    Tsubo& PlayOwn(std::uint16_t floor = 5) { return SelectIn<Tsubo>(TsuboPopBlock(), floor); }
};

TEST_F(TsuboNoDoukutsuPop, FloorStartWritesTheFloorsMonstersAndTraps) {
    struct Case {
        std::uint16_t floor;
        Weights monsters;
        Weights traps;
    };
    const Weights common{{TypeKey(174), 20}, {TypeKey(181), 10}, {TypeKey(202), 10},
                         {TypeKey(223), 10}, {TypeKey(194), 10}, {TypeKey(280), 10}};
    // Takes the base set by value, so common and shallowTraps stay as they are for the other
    // cases.
    const auto with = [](Weights weights, const Weights& more) {
        weights.insert(more.begin(), more.end());
        return weights;
    };
    const Weights shallowTraps{{{8, 0}, 10}, {{17, 0}, 10}, {{23, 0}, 10}, {{35, 0}, 10}};
    const Weights traps = with(shallowTraps, {{{4, 0}, 10}, {{19, 0}, 10}});
    // The floors stand on both sides of each change: from 9 to 10 types 290 and 275 give way to
    // 291 and 276, and from 30 to 31 type 291 gives way to 323. Traps 4 and 19 are expected on 9
    // to 31 but not on 2 or 98. The comparison is exact, so a row left over from the block or an
    // earlier floor fails it.
    const Case cases[] = {
        {2, with(common, {{TypeKey(290), 10}, {TypeKey(275), 10}}), shallowTraps},
        {9, with(common, {{TypeKey(290), 10}, {TypeKey(275), 10}}), traps},
        {10, with(common, {{TypeKey(291), 10}, {TypeKey(276), 10}}), traps},
        {30, with(common, {{TypeKey(291), 10}, {TypeKey(276), 10}}), traps},
        {31, with(common, {{TypeKey(276), 10}, {TypeKey(323), 10}}), traps},
        {98, with(common, {{TypeKey(276), 10}, {TypeKey(323), 10}}), shallowTraps},
    };
    PlayOwn();
    for (const Case& c : cases) {
        SCOPED_TRACE("floor " + std::to_string(c.floor));
        StartFloor(c.floor);
        EXPECT_EQ(MonstersOn(c.floor), c.monsters);
        EXPECT_EQ(TrapsOn(c.floor), c.traps);
    }
}

// Item table 2 and the shop hold the fifteen kinds; the first two floor
// tables are written empty.
TEST_F(TsuboNoDoukutsuPop, FloorStartWritesTheItemLists) {
    struct Case {
        std::uint16_t floor;
        std::uint16_t kind;
        PerList weights;
    };
    // An empty map means no weight in any list. Kinds 29, 67, 103 and 388 come from the block's
    // own lists of pop types 0, 1, 2 and 15, so their empty maps show those lists were replaced.
    // Kind 89 is there on floor 5 and gone on 10, while 81 is absent on 5 and there on 6.
    const Case cases[] = {
        {5, 391, {{2, 40}, {15, 40}}}, {5, 278, {{2, 2}, {15, 2}}}, {5, 89, {{2, 6}, {15, 6}}},
        {10, 89, {}},                  {5, 81, {}},                 {6, 81, {{2, 6}, {15, 6}}},
        {5, 389, {{2, 10}, {15, 10}}}, {5, 29, {}},                 {5, 67, {}},
        {5, 103, {}},                  {5, 388, {}},
    };
    PlayOwn();
    for (const Case& c : cases) {
        SCOPED_TRACE("floor " + std::to_string(c.floor) + " kind " + std::to_string(c.kind));
        StartFloor(c.floor);
        EXPECT_EQ(ItemWeights(c.kind, kPopTypeWithoutList), c.weights);
    }
}

}  // namespace
