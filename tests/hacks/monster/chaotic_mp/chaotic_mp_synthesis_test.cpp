// ChaoticMP+'s special synthesis: its seal rows as the hack holds them, and
// carried out by a synthesis monster through the per-object pass.

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <vector>

#include "chaotic_mp_fixture.h"
#include "game/records/tokushu_gousei.h"
#include "support/synthesis_monster.h"

namespace {

using game::TokushuGouseiRow;
using RowBytes = std::array<std::uint8_t, sizeof(TokushuGouseiRow)>;

class ChaoticMpSynthesis : public sim::SynthesisMonsterTest<sim::ChaoticMpTest> {
protected:
    // After the floor start, on a later turn of the floor.
    ChaoticMpSynthesis() {
        Play();
        StartFloor(5);
        SetTurns(10);
        Tick();
    }
};

TEST_F(ChaoticMpSynthesis, TheNineSealRows) {
    constexpr std::uint32_t kMonsters = 1;
    constexpr std::uint32_t kMonstersExtraSlot = 5;
    const TokushuGouseiRow expected[] = {
        {kMonsters, 569, {45, 0, 0}, {84, 0, 0}, 0},
        {kMonsters, 100, {35, 35, 35}, {84, 84, 84}, 0},
        {kMonsters, 367, {39, 39, 0}, {83, 83, 0}, 0},
        {kMonsters, 175, {46, 0, 0}, {89, 0, 0}, 0},
        {kMonsters, 109, {44, 0, 0}, {0, 0, 0}, 0},
        {kMonsters, 222, {2, 0, 0}, {0, 0, 0}, 0},
        {kMonsters, 182, {34, 0, 0}, {0, 0, 0}, 0},
        {kMonstersExtraSlot, 401, {153, 0, 0}, {153, 0, 0}, 0},
        {kMonstersExtraSlot, 111, {153, 0, 0}, {153, 0, 0}, 0},
    };
    const game::TokushuGouseiRows& rows = Current().TokushuGouseiRows();
    ASSERT_EQ(rows.size(), std::size(expected));
    for (std::size_t k = 0; k < std::size(expected); ++k) {
        EXPECT_EQ(std::bit_cast<RowBytes>(rows[static_cast<std::uint32_t>(k)]), std::bit_cast<RowBytes>(expected[k]))
            << "row " << k;
    }
    EXPECT_TRUE(Current().TokushuGouseiEntries().empty());
}

// A material after a weapon or shield: its seals added, or a slot more; a
// row without shield seals leaves a shield and its material alone.
TEST_F(ChaoticMpSynthesis, SynthesisMonsterMergesTheMaterial) {
    const SynthesisCase cases[] = {
        {kWeapon, 569, {kCapacity, {kOwnSeal, 45}}},
        {kShield, 100, {kCapacity, {kOwnSeal, 84, 84, 84}}},
        {kWeapon, 222, {kCapacity, {kOwnSeal, 2}}},
        {kWeapon, 401, {kCapacity + 1, {kOwnSeal}}},
        {kShield, 111, {kCapacity + 1, {kOwnSeal}}},
        {kShield, 222, Unchanged()},
    };
    ExpectSynthesis(cases);
}

}  // namespace
