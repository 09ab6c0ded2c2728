// Baika's pop tables as the floor start writes them into the dungeon block: a block of the test's own with room
// for every row, so that nothing is drawn.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "baika_fixture.h"
#include "hacks/monster/written_pop_rows.h"
#include "support/dungeon_block_builder.h"
#include "support/synthetic_resource.h"

namespace {

using sim::PopWeights;
using sim::TypeKey;
using PerList = std::map<int, std::uint32_t>;

// Plays one hack on hand-built dungeon blocks and compares the monster, trap and item weights
// after a floor start with fixed expectations. BaikaPopBlock supplies the block's own rows plus
// padding, PlayOwn selects the hack on it, and StartOn moves to the floor whose weights are read.
// Selection has to come first, and a change of dungeon type needs a new one.
constexpr std::size_t kMonsterRows = 30;
constexpr std::size_t kTrapRows = 20;
// Beyond floor 100, the highest one started here, so padding rows that begin at this floor add
// nothing to the weights compared.
constexpr std::uint8_t kUnlistedFloor = 150;
constexpr int kListRows = 12;
constexpr std::uint16_t kFillerKind = 1000;
constexpr int kPopTypeWithoutList = 13;
constexpr int kFirstShopList = 15;
constexpr int kShopList = 16;

// The block's own weights: the changed kinds in a floor list and a shop list.
const std::map<int, std::vector<sim::PopEntrySpec>> kBaikaOwnItems = {
    {0, {{10, 37}, {10, 10}}},
    {3, {{10, 45}, {12, 197}}},
    {7, {{10, 219}}},
    {kShopList, {{10, 37}, {10, 45}, {10, 219}}},
};

sim::DungeonBlockSpec BaikaPopBlock(std::uint8_t type) {
    sim::DungeonBlockSpec spec = sim::DeepDungeonSpec(type);
    // {first floor, floors, weight, family, level}: rows of 1-99 run to 9999.
    spec.monsters = {{1, 99, 5, 123, 1}, {1, 99, 6, 123, 2}, {1, 99, 7, 123, 3}, {1, 99, 8, 80, 1}};
    spec.monsters.resize(kMonsterRows, {kUnlistedFloor, 1, 1, 1, 1});
    spec.traps = {{1, 99, 5, 30}, {1, 99, 6, 31}, {1, 99, 4, 4}};
    spec.traps.resize(kTrapRows, {kUnlistedFloor, 1, 1, 1});
    sim::AddPaddedItemLists(spec, kBaikaOwnItems, kListRows, kListRows, kFillerKind);
    return spec;
}

class BaikaPopTest : public sim::WrittenPopRows<sim::BaikaTest, kMonsterRows, kTrapRows> {
protected:
    void PlayOwn(std::uint8_t type) { SelectIn<hacks::VeyraHackBaika>(BaikaPopBlock(type), 10); }
};

TEST_F(BaikaPopTest, PotMonstersByDungeonType) {
    const PopWeights own{{{123, 1}, 5}, {{123, 2}, 6}, {{123, 3}, 7}, {{80, 1}, 8}};
    const PopWeights withoutPots{{{80, 1}, 8}};
    const PopWeights only123Level1Gone{{{123, 2}, 6}, {{123, 3}, 7}, {{80, 1}, 8}};
    // Takes the weights by value, so the shared base set stays as it is. An id without an entry
    // starts from 0: adding 5 for 301 gives exactly 5.
    auto with = [](PopWeights weights, int id, std::uint32_t pop) {
        weights[TypeKey(id)] += pop;
        return weights;
    };
    struct Case {
        std::uint8_t type;
        std::uint16_t floor;
        PopWeights want;
    };
    // Types 15 and 29 lose 123 at level 1 only, 16 and 33 lose all three levels, 17 keeps its
    // rows. The floors probe the ends of the ranges: for type 16, 301 is there on 5 and 9 but not
    // on 4 or 10.
    const Case cases[] = {
        {15, 4, only123Level1Gone},   {15, 5, with(only123Level1Gone, 301, 5)},
        {15, 9, with(only123Level1Gone, 301, 5)}, {15, 10, only123Level1Gone},
        {29, 5, with(only123Level1Gone, 301, 5)},
        {16, 4, withoutPots},         {16, 5, with(withoutPots, 301, 4)}, {16, 9, with(withoutPots, 301, 4)},
        {16, 10, withoutPots},        {16, 12, with(withoutPots, 302, 4)}, {16, 16, with(withoutPots, 302, 4)},
        {16, 17, withoutPots},        {16, 20, with(withoutPots, 303, 4)}, {16, 24, with(withoutPots, 303, 4)},
        {16, 25, withoutPots},        {33, 12, with(withoutPots, 302, 4)},
        {17, 5, own},
    };
    // No case has type 0, so the first one selects. Equal types stand together, which gives one
    // selection per run of them.
    std::uint8_t played = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type) + " floor " + std::to_string(c.floor));
        if (c.type != played) PlayOwn(c.type);
        played = c.type;
        StartOn(c.floor);
        EXPECT_EQ(MonstersOn(c.floor), c.want);
    }
}

TEST_F(BaikaPopTest, Traps30And31LeaveFloor50OnAnd31ComesBackAtPopNumber20) {
    const PopWeights own{{{30, 0}, 5}, {{31, 0}, 6}, {{4, 0}, 4}};
    // The 20 replaces the block's own 6 for trap 31; adding to it would give 26.
    const PopWeights late{{{31, 0}, 20}, {{4, 0}, 4}};
    PlayOwn(15);
    for (const auto& [floor, want] : std::vector<std::pair<std::uint16_t, PopWeights>>{
             {49, own}, {50, late}, {99, late}, {100, late}}) {
        SCOPED_TRACE("floor number " + std::to_string(floor));
        StartOn(floor);
        EXPECT_EQ(TrapsOn(floor), want);
    }
}

TEST_F(BaikaPopTest, ItemWeightsInTheWrittenLists) {
    // Own weights are 10, or 12 for 197: halving takes 10 to 5 and 12 to 6, raising takes 10 to
    // 25. Kind 218 has no own row, so its three entries are new.
    const std::vector<std::pair<std::uint16_t, PerList>> cases = {
        // Halved and raised by 15 in every list.
        {37, {{0, 5}, {kShopList, 5}}},
        {10, {{0, 25}}},
        {45, {{3, 25}, {kShopList, 25}}},
        {197, {{3, 6}}},
        // Added to lists 7, 15 and 18.
        {218, {{7, 5}, {kFirstShopList, 5}, {18, 5}}},
        // 22 in the floor lists only.
        {219, {{7, 22}, {kShopList, 10}}},
    };
    PlayOwn(15);
    StartOn(12);
    for (const auto& [kind, weights] : cases) {
        EXPECT_EQ(ItemWeights(kind, kPopTypeWithoutList), weights) << "kind " << kind;
    }
}

}  // namespace
