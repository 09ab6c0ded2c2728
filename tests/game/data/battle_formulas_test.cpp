#include "game/data/battle_formulas.h"

#include <climits>

#include <gtest/gtest.h>

#include "game/snapshot/game_snapshot.h"

using namespace game;

namespace {

TEST(BattleFormulas, AttackValue) {
    struct Case {
        int w, m, l, s;
        int expected;
    };
    const Case cases[] = {
        {0, 0, 1, 8, 5},     // L(3) = 5.46
        {10, 3, 20, 8, 39},  // 26.03 + 5.46 + 7.03
        {20, -5, 7, 5, 21},  // a negative modifier scales C by (w + m) / w
        {0, 0, 0, 4, 3},     // s below 8: L(3) * s / 8 = 2.73
        // Guarded: no weapon with a negative modifier, and logarithms of 0 or less, count 0.
        {0, -3, 9, 12, 23},
        {-10, 2, 1, 8, 5},
        {-10, -2, 1, 8, 5},
        {0, 0, -4, 8, 5},
        {INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX},
        {INT_MIN, -1, INT_MIN, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AttackValueOf(c.w, c.m, c.l, c.s), c.expected) << c.w << " " << c.m << " " << c.l << " " << c.s;
    }
}

TEST(BattleFormulas, DefenceValue) {
    struct Case {
        int d, m;
        int expected;
    };
    const Case cases[] = {
        {10, 1, 10},  // 10.75 truncated: odd modifiers truncate
        {10, 2, 12},  // 11.77 rounded: even modifiers round
        {25, 3, 26},  // 26.97 truncated
        {25, 4, 28},  // 28.43 rounded
        {10, -4, 6},
        {10, 0, 10},
        // Guarded.
        {0, -2, 0},
        {-3, 0, 0},
        {-3, -1, 0},
        {INT_MAX, INT_MAX, INT_MAX},
    };
    for (const Case& c : cases) EXPECT_EQ(DefenceValueOf(c.d, c.m), c.expected) << c.d << " " << c.m;
}

TEST(BattleFormulas, FromEquipmentAndTheHero) {
    GameSnapshot& snapshot = TheGameSnapshot();
    snapshot.hero.level = 20;
    snapshot.hero.strength = 8;
    const EquipValues equip{.attackBase = 6, .attackModifier = 3, .attackExtra = 4,
                            .defenceBase = 7, .defenceModifier = 2, .defenceExtra = 3};
    EXPECT_EQ(HeroAttackValue(equip), 39);     // w = 6 + 4
    EXPECT_EQ(DefenceValueOfRecord(equip), 12);  // d = 7 + 3
    snapshot.hero.level = 255;
    snapshot.hero.strength = 0xFFFF;
    EXPECT_EQ(HeroAttackValue(equip), AttackValueOf(10, 3, 255, 0xFFFF));
}

}  // namespace
