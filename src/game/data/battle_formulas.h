#pragma once

// The game's attack and defence values, predicted from equipment, level and
// strength. Every result is a finite int: a term whose logarithm would take
// a value of 0 or less, or that would divide by a zero base, counts 0, and
// results past the int range stop at its ends.

#include <cstdint>

namespace game {

// Equipment as the game sums it: six s16 values.
struct EquipValues {
    std::int16_t attackBase = 0;
    std::int16_t attackModifier = 0;
    std::int16_t attackExtra = 0;
    std::int16_t defenceBase = 0;
    std::int16_t defenceModifier = 0;
    std::int16_t defenceExtra = 0;
};

// Weapon strength w, modifier m, level l, strength s.
int AttackValueOf(int w, int m, int l, int s);
// With the hero's level and strength of this tick's snapshot.
int HeroAttackValue(const EquipValues& equip);
// Shield strength d, modifier m.
int DefenceValueOf(int d, int m);
int DefenceValueOfRecord(const EquipValues& equip);

}  // namespace game
