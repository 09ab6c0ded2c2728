/*
 * Pairs a compile-time list of level thresholds with a linear scan that turns an experience into a
 * level. The static asserts at the end run that scan on real entries, so an edit that shifts
 * either end of the table stops the build.
 */
#pragma once

// The hero's experience table: entry n - 1 is the smallest experience of
// level n; level 99 holds everything from its entry up.

#include <array>
#include <cstddef>
#include <cstdint>

namespace game {

inline constexpr int kHighestLevel = 99;

// Values must ascend: the scan in LevelOfExperience stops at the first entry not yet reached.
inline constexpr std::array<std::uint32_t, kHighestLevel> kExperienceTable = {
    0,       10,      30,      60,      100,     160,     250,     370,     530,     730,
    970,     1300,    1600,    2000,    2400,    2900,    3500,    4200,    5000,    6000,
    7000,    8000,    10000,   13000,   17000,   22000,   28000,   35000,   43000,   52000,
    62000,   73000,   85000,   100000,  120000,  150000,  180000,  210000,  240000,  270000,
    300000,  350000,  400000,  450000,  500000,  550000,  600000,  650000,  700000,  750000,
    800000,  850000,  900000,  950000,  1000000, 1050000, 1100000, 1150000, 1200000, 1250000,
    1310000, 1370000, 1430000, 1490000, 1550000, 1610000, 1670000, 1730000, 1790000, 1850000,
    1910000, 1970000, 2030000, 2090000, 2150000, 2210000, 2270000, 2330000, 2390000, 2450000,
    2510000, 2570000, 2630000, 2690000, 2750000, 2810000, 2870000, 2930000, 2990000, 3050000,
    3110000, 3170000, 3230000, 3290000, 3350000, 3410000, 3470000, 3530000, 3590000,
};

constexpr const std::array<std::uint32_t, kHighestLevel>& ExperienceTable() { return kExperienceTable; }

// The level 1-99 of an experience.
constexpr int LevelOfExperience(std::uint32_t experience) {
    // Index level holds the threshold of level + 1. For 35, entries 10 and 30 are reached and 60
    // is not, so the result is 3.
    int level = 1;
    while (level < kHighestLevel && experience >= kExperienceTable[static_cast<std::size_t>(level)]) ++level;
    return level;
}

// Both sides of the first threshold.
static_assert(LevelOfExperience(9) == 1 && LevelOfExperience(10) == 2);
static_assert(LevelOfExperience(3589999) == 98 && LevelOfExperience(3590000) == 99);

}  // namespace game
