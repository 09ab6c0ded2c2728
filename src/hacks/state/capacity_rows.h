#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "hacks/common/floor_start_bodies.h"

namespace hacks::capacity_rows {

// Which class's column of the weight tables a body takes.
enum class CapacityVariant : std::uint8_t { kCapacity, kYokeinaOsewa, kYokeinaOsewaHard };
inline constexpr std::size_t kVariantCount = 3;

// How an item's weight follows from its number n.
enum class WeightKind : std::uint8_t {
    kFixed,       // a
    kPerNumber,   // a n + b for n > 0, else 0
    kShieldPlus,  // ShieldPlusWeight(n) + a
    kScaled,      // n a / b, truncated toward zero
    kCharges,     // a (n - 2) for n > 7, else 5 a
};
struct Weight {
    WeightKind kind = WeightKind::kFixed;
    std::int32_t a = 0;
    std::int32_t b = 0;
};
constexpr Weight Fixed(std::int32_t a) { return {WeightKind::kFixed, a, 0}; }
constexpr Weight PerNumber(std::int32_t a, std::int32_t b = 0) { return {WeightKind::kPerNumber, a, b}; }
constexpr Weight ShieldPlus(std::int32_t a = 0) { return {WeightKind::kShieldPlus, a, 0}; }
constexpr Weight Half() { return {WeightKind::kScaled, 1, 2}; }
constexpr Weight Number() { return {WeightKind::kScaled, 1, 1}; }
constexpr Weight Charges(std::int32_t a) { return {WeightKind::kCharges, a, 0}; }
using Weights = std::array<Weight, kVariantCount>;

// A shield's number: nothing up to +10, then 10 per point less 100.
inline constexpr std::int64_t kFreeShieldNumber = 10;
inline constexpr std::int64_t kWeightPerShieldNumber = 10;
constexpr std::int64_t ShieldPlusWeight(std::int64_t n) {
    return n <= kFreeShieldNumber ? 0 : kWeightPerShieldNumber * (n - kFreeShieldNumber);
}

// Kinds first to last; first 0 ends a row's list.
struct KindRange {
    std::uint16_t first = 0;
    std::uint16_t last = 0;
};
constexpr KindRange K(std::uint16_t kind) { return {kind, kind}; }
constexpr KindRange K(std::uint16_t first, std::uint16_t last) { return {first, last}; }

struct WeightRow {
    std::array<KindRange, 8> kinds;
    Weights weights;
};

// Weapons, shields and other kinds; a kind of no row weighs 0.
inline constexpr WeightRow kItemWeights[] = {
    {{K(1, 2), K(9, 11), K(13), K(15, 27), K(29), K(32), K(35, 37), K(39)},
     {Fixed(0), PerNumber(2), PerNumber(3)}},
    {{K(3), K(8), K(12)}, {Fixed(10), PerNumber(2, 10), PerNumber(3, 10)}},
    {{K(7), K(14)}, {Fixed(15), PerNumber(2, 10), PerNumber(3, 10)}},
    {{K(28)}, {Fixed(5), PerNumber(2, 10), PerNumber(3, 10)}},
    {{K(4)}, {Fixed(5), PerNumber(2, 20), PerNumber(3, 20)}},
    {{K(5, 6)}, {Fixed(20), PerNumber(2, 20), PerNumber(3, 20)}},
    {{K(34)}, {Fixed(0), PerNumber(2, 20), PerNumber(3, 20)}},
    {{K(40)}, {Fixed(10), PerNumber(2, 20), PerNumber(3, 20)}},
    {{K(30)}, {Fixed(40), PerNumber(2, 40), PerNumber(3, 40)}},
    {{K(31)}, {Fixed(5), PerNumber(2, 5), PerNumber(3, 5)}},
    {{K(33), K(38), K(41, 43)}, {Fixed(0), Fixed(0), Fixed(0)}},

    {{K(45, 47), K(53, 54), K(57, 65), K(67, 69), K(71, 72), K(75)}, {ShieldPlus(), PerNumber(5), PerNumber(8)}},
    {{K(51), K(66)}, {ShieldPlus(), PerNumber(5, 10), PerNumber(8, 10)}},
    {{K(55)}, {ShieldPlus(), PerNumber(5, 20), PerNumber(8, 20)}},
    {{K(48), K(52), K(73)}, {ShieldPlus(20), PerNumber(5, 20), PerNumber(8, 20)}},
    {{K(49)}, {ShieldPlus(30), PerNumber(5, 20), PerNumber(8, 20)}},
    {{K(50), K(56)}, {ShieldPlus(40), PerNumber(5, 40), PerNumber(8, 40)}},
    {{K(44), K(70), K(74), K(76, 79)}, {Fixed(0), Fixed(0), Fixed(0)}},

    {{K(81), K(97), K(108)}, {Fixed(10), Fixed(10), Fixed(10)}},
    {{K(87)}, {Fixed(5), Fixed(10), Fixed(10)}},
    {{K(94)}, {Fixed(5), Fixed(0), Fixed(0)}},
    {{K(107)}, {Fixed(0), Fixed(10), Fixed(10)}},
    {{K(89), K(105, 106)}, {Fixed(80), Fixed(80), Fixed(80)}},
    {{K(93), K(99), K(401)}, {Fixed(100), Fixed(100), Fixed(100)}},
    {{K(390)}, {Fixed(100), Fixed(0), Fixed(0)}},
    {{K(103)}, {Fixed(150), Fixed(150), Fixed(150)}},
    {{K(130)}, {Half(), Half(), Half()}},
    {{K(145)}, {Number(), Number(), Number()}},
    {{K(192), K(195, 200), K(214), K(225)}, {Fixed(10), Fixed(10), Fixed(10)}},
    {{K(215)}, {Fixed(20), Fixed(20), Fixed(20)}},
    {{K(354), K(356, 358), K(360)}, {Charges(1), Charges(1), Charges(2)}},
    {{K(355)}, {Charges(2), Charges(1), Charges(2)}},
    {{K(394)}, {Fixed(30), Fixed(30), Fixed(30)}},
    {{K(404)}, {Fixed(0), Fixed(-50), Fixed(-50)}},
    {{K(607)}, {Fixed(0), Fixed(-10), Fixed(-10)}},
};

// Seal ids; 0 ends a row's list; an id of no row weighs 0.
struct SealWeightRow {
    std::array<std::uint8_t, 5> ids;
    std::array<std::int32_t, kVariantCount> weights;
};
inline constexpr SealWeightRow kSealWeights[] = {
    {{2, 11, 12, 56, 60}, {0, 10, 10}},
    {{3, 53}, {40, 40, 40}},
    {{4, 35, 83}, {30, 30, 30}},
    {{10}, {30, 10, 10}},
    {{14, 46}, {20, 10, 10}},
    {{20, 34, 54, 64}, {60, 60, 60}},
    {{25, 27, 29, 71}, {0, 80, 80}},
    {{26, 28, 65, 72, 77}, {0, 60, 60}},
    {{38}, {5, 0, 0}},
    {{39, 55, 82, 89, 90}, {10, 10, 10}},
    {{61}, {10, 0, 0}},
    {{62, 63, 66, 84, 95}, {20, 20, 20}},
    {{80}, {15, 10, 10}},
    {{85}, {0, 10, 0}},
};

// The limit on current floors first to last; kDefaultLimit elsewhere.
struct LimitRow {
    std::uint16_t first;
    std::uint16_t last;
    std::int32_t limit;
};
inline constexpr LimitRow kLimits[] = {{70, 79, 950}, {80, 89, 900}, {90, 9999, 850}};
inline constexpr std::int32_t kDefaultLimit = 1000;

// Which strength a base counts.
enum class BaseStrength : std::uint8_t { kMaximum, kCurrent };
// level x perLevel + maximum HP / hpDivisor + maximum fullness x fullnessTimes / fullnessDivisor
// + strength x perStrength, every division truncated.
struct BaseRow {
    std::int32_t perLevel;
    std::int32_t hpDivisor;
    std::int32_t fullnessTimes;
    std::int32_t fullnessDivisor;
    std::int32_t perStrength;
    BaseStrength strength;
};

// What else the classes differ in.
struct VariantRules {
    BaseRow base;
    // A balloon pot's row (the pot and its contents) weighs nothing.
    bool skipsBalloonPot;
    // Seals on the trained kinds weigh half.
    bool halvesTrainedSeals;
};
inline constexpr std::array<VariantRules, kVariantCount> kVariantRules{{
    {.base = {.perLevel = 2, .hpDivisor = 3, .fullnessTimes = 1, .fullnessDivisor = 1, .perStrength = 10,
              .strength = BaseStrength::kMaximum},
     .skipsBalloonPot = false,
     .halvesTrainedSeals = false},
    {.base = {.perLevel = 3, .hpDivisor = 4, .fullnessTimes = 1, .fullnessDivisor = 1, .perStrength = 4,
              .strength = BaseStrength::kCurrent},
     .skipsBalloonPot = true,
     .halvesTrainedSeals = true},
    {.base = {.perLevel = 5, .hpDivisor = 3, .fullnessTimes = 3, .fullnessDivisor = 2, .perStrength = 6,
              .strength = BaseStrength::kCurrent},
     .skipsBalloonPot = true,
     .halvesTrainedSeals = true},
}};
constexpr const VariantRules& RulesOf(CapacityVariant v) { return kVariantRules[static_cast<std::size_t>(v)]; }

inline constexpr std::uint16_t kBalloonPot = 403;
inline constexpr std::uint16_t kTrainedKinds[] = {29, 34, 47, 55};

// The hero's +414 and +400 held on.
inline constexpr std::uint16_t kCounterHeld = 0xFFFF;

// The excess rule: over-strong from any of these.
inline constexpr std::uint16_t kOverStrongLevel = 76;
inline constexpr std::uint16_t kOverStrongMaxHp = 401;
inline constexpr std::uint16_t kOverStrongStrength = 31;
inline constexpr std::uint16_t kOverStrongMaxFullness = 200;
// An equipped weapon's or shield's number above this.
inline constexpr std::int32_t kOverStrongEquipNumber = 30;

// The starting storage pot and its room by class.
inline constexpr std::uint16_t kStartingPot = 388;
inline constexpr IdentifiedItem kCapacityStartingItems[] = {{kStartingPot, 6}};
inline constexpr IdentifiedItem kYokeinaOsewaStartingItems[] = {{kStartingPot, 4}};
// The trap kind Capacity leaves out.
inline constexpr std::uint16_t kCapacityRemovedTrap = 10;

// The weight of a kind of the table for number n in the variant's column, wide enough for any number the game
// holds.
std::int64_t TableWeight(CapacityVariant variant, std::uint16_t kind, std::int32_t number);
// The weight of one seal id in the variant's column.
std::int32_t SealWeight(CapacityVariant variant, std::uint8_t sealId);

}  // namespace hacks::capacity_rows
