// SpecialFloor against the simulated game, selected as the menu selects it:
// the monster rows each floor start writes, over a block of the test's own
// that reaches floor 100.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>

#include "hacks/monster/special_floor.h"
#include "written_pop_rows.h"
#include "support/monster_hacks.h"
#include "support/synthetic_resource.h"

namespace {

constexpr std::uint8_t kType = 16;
constexpr std::size_t kMonsterRows = 60;
constexpr std::size_t kTrapRows = 10;

// Two types no floor features, on every floor to 100.
constexpr int kOwnType = 171;
constexpr int kOtherOwnType = 230;

sim::DungeonBlockSpec OwnBlock() {
    sim::DungeonBlockSpec spec = sim::DeepDungeonSpec(kType);
    spec.floors = sim::SyntheticDungeonSpec(5).floors;
    const sim::PopKey own = sim::TypeKey(kOwnType);
    const sim::PopKey other = sim::TypeKey(kOtherOwnType);
    spec.monsters = {{1, 100, 5, static_cast<std::uint8_t>(own.first), static_cast<std::uint8_t>(own.second)},
                     {1, 100, 7, static_cast<std::uint8_t>(other.first), static_cast<std::uint8_t>(other.second)}};
    spec.monsters.resize(kMonsterRows, {150, 1, 1, 1, 1});
    spec.traps.resize(kTrapRows, {150, 1, 1, 1});
    return spec;
}

class SpecialFloorTest : public sim::WrittenPopRows<sim::MonsterHackTest, kMonsterRows, kTrapRows> {
protected:
    void Play() { SelectIn<hacks::VeyraHackSpecialFloor>(OwnBlock(), 1); }

    const sim::PopWeights own_{{sim::TypeKey(kOwnType), 5}, {sim::TypeKey(kOtherOwnType), 7}};
};

// Floors 30 to 99 keep the block's rows and gain 240 in featured rows;
// floors 29 and 100 hold the block's rows alone.
TEST_F(SpecialFloorTest, FeaturedFloorsGain240) {
    Play();
    for (std::uint16_t floor = 29; floor <= 100; ++floor) {
        SCOPED_TRACE("floor " + std::to_string(floor));
        StartFloor(floor);
        sim::PopWeights featured = MonstersOn(floor);
        for (const auto& [key, weight] : own_) {
            EXPECT_EQ(featured[key], weight);
            featured.erase(key);
        }
        std::uint32_t total = 0;
        for (const auto& [key, weight] : featured) total += weight;
        EXPECT_EQ(total, floor == 29 || floor == 100 ? 0u : 240u);
    }
}

// Featured monsters by floor, one entry per floor: type 250 on 39, 51 and
// 55, and the floors of two to four monsters.
TEST_F(SpecialFloorTest, FeaturedMonstersByFloor) {
    const auto featuring = [&](std::initializer_list<std::pair<int, std::uint32_t>> types) {
        sim::PopWeights weights = own_;
        for (const auto& [type, weight] : types) weights[sim::TypeKey(type)] += weight;
        return weights;
    };
    const std::pair<std::uint16_t, sim::PopWeights> cases[] = {
        {30, featuring({{174, 240}})},
        {38, featuring({{282, 240}})},
        {39, featuring({{250, 240}})},
        {40, featuring({{300, 240}})},
        {44, featuring({{282, 240}})},
        {50, featuring({{208, 240}})},
        {51, featuring({{250, 240}})},
        {52, featuring({{261, 240}})},
        {55, featuring({{262, 120}, {250, 60}, {202, 60}})},
        {94, featuring({{214, 60}, {215, 60}, {216, 120}})},
        {98, featuring({{192, 60}, {239, 60}, {274, 60}, {216, 60}})},
        {99, featuring({{170, 60}, {169, 60}, {350, 120}})},
    };
    Play();
    for (const auto& [floor, weights] : cases) {
        SCOPED_TRACE(floor);
        StartFloor(floor);
        EXPECT_EQ(MonstersOn(floor), weights);
    }
}

}  // namespace
