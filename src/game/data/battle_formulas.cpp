#include "game/data/battle_formulas.h"

#include <cmath>

#include "game/snapshot/game_snapshot.h"
#include "game/util/bytes.h"

namespace game {

namespace {

// The square of the logarithm to base 1.6; 0 for x of 0 or less.
double L(double x) {
    if (!(x > 0.0)) return 0.0;
    const double log = std::log(x) / std::log(1.6);
    return log * log;
}

// floor(x + 0.5), or x truncated, within the int range.
int RoundHalfUp(double x) { return TruncateToInt(std::floor(x + 0.5)); }
int Truncate(double x) { return TruncateToInt(x); }

// (base + m) * C / base for a negative modifier; 0 for a zero base.
double Weakened(int base, int m, double c) {
    if (base == 0) return 0.0;
    return (static_cast<double>(base) + m) * c / base;
}

}  // namespace

int AttackValueOf(int w, int m, int l, int s) {
    const double a = L(static_cast<double>(l / 2) + 1);
    const double b = s < 8 ? L(3) * s / 8 : L(s * 0.5 - 1);
    const double c = L(w / 5.0 + 1);
    const double d = m >= 0 ? c + m * L(static_cast<double>(w) + 1) / 50 : Weakened(w, m, c);
    return RoundHalfUp(a + b + d);
}

int HeroAttackValue(const EquipValues& equip) {
    const GameSnapshot& snapshot = TheGameSnapshot();
    return AttackValueOf(equip.attackBase + equip.attackExtra, equip.attackModifier, snapshot.hero.level,
                         snapshot.hero.strength);
}

int DefenceValueOf(int d, int m) {
    const double c = L(d / 3.0 + 1);
    if (m < 0) return RoundHalfUp(Weakened(d, m, c));
    const double r = (L(static_cast<double>(d) + 1) / 50 + 0.5) * m + c;
    return m % 2 == 0 ? RoundHalfUp(r) : Truncate(r);
}

int DefenceValueOfRecord(const EquipValues& equip) {
    return DefenceValueOf(equip.defenceBase + equip.defenceExtra, equip.defenceModifier);
}

}  // namespace game
