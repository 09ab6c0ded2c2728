/*
 * Fills eight tables while the program is being compiled, four of maximum HP and four of slower
 * growing values that differ only in their starting number. The public functions each read one
 * table through ValueAt, which holds the single range check, so a lookup does no growth arithmetic
 * and keeps no state. Row 0 stands for level 1.
 */
#pragma once

// Per-level values of the companions (levels 1-99), built into the program.
// Every lookup answers 0 for a level outside 1-99.

#include <array>
#include <cstddef>
#include <cstdint>

namespace game {

inline constexpr int kCompanionTopLevel = 99;
using CompanionLevelTable = std::array<std::uint16_t, kCompanionTopLevel>;

namespace detail {

// base + 5 L.
constexpr CompanionLevelTable MaxHpRows(int base) {
    CompanionLevelTable rows{};
    for (int level = 1; level <= kCompanionTopLevel; ++level)
        rows[static_cast<std::size_t>(level - 1)] = static_cast<std::uint16_t>(base + 5 * level);
    return rows;
}

// Up by 5 every 4 levels, stopping at 99.
constexpr CompanionLevelTable SlowRows(int base) {
    CompanionLevelTable rows{};
    for (int level = 1; level <= kCompanionTopLevel; ++level) {
        // Adding 2 before the division by 4 rounds 1.25 per level to the nearest whole number,
        // halves upward. With base 8, levels 1 to 5 give 8, 9, 11, 12 and 13; with base 12, level
        // 70 gives 98 and level 71 would give 100, so it is held at 99.
        const int value = base + (5 * (level - 1) + 2) / 4;
        rows[static_cast<std::size_t>(level - 1)] = static_cast<std::uint16_t>(value < 99 ? value : 99);
    }
    return rows;
}

constexpr std::uint16_t ValueAt(const CompanionLevelTable& rows, int level) {
    // Must come before the cast below: level 0 would turn into a huge unsigned index.
    if (level < 1 || level > kCompanionTopLevel) return 0;
    return rows[static_cast<std::size_t>(level - 1)];
}

inline constexpr CompanionLevelTable kMaxHpMinamo = MaxHpRows(20);
inline constexpr CompanionLevelTable kMaxHpZinpachi = MaxHpRows(40);
inline constexpr CompanionLevelTable kMaxHpHeizi = MaxHpRows(30);
inline constexpr CompanionLevelTable kMaxHpKihachi = MaxHpRows(25);
inline constexpr CompanionLevelTable kValue8 = SlowRows(8);
inline constexpr CompanionLevelTable kValue12 = SlowRows(12);
inline constexpr CompanionLevelTable kValue10 = SlowRows(10);
inline constexpr CompanionLevelTable kValue6 = SlowRows(6);

}  // namespace detail

// Maximum HP of the companion at the hero's level.
constexpr std::uint16_t MimicryMaxHpMinamo(int level) { return detail::ValueAt(detail::kMaxHpMinamo, level); }
constexpr std::uint16_t MimicryMaxHpZinpachi(int level) { return detail::ValueAt(detail::kMaxHpZinpachi, level); }
constexpr std::uint16_t MimicryMaxHpHeizi(int level) { return detail::ValueAt(detail::kMaxHpHeizi, level); }
constexpr std::uint16_t MimicryMaxHpKihachi(int level) { return detail::ValueAt(detail::kMaxHpKihachi, level); }

constexpr std::uint16_t CompanionLevelValue8(int level) { return detail::ValueAt(detail::kValue8, level); }
constexpr std::uint16_t CompanionLevelValue12(int level) { return detail::ValueAt(detail::kValue12, level); }
constexpr std::uint16_t CompanionLevelValue10(int level) { return detail::ValueAt(detail::kValue10, level); }
constexpr std::uint16_t CompanionLevelValue6(int level) { return detail::ValueAt(detail::kValue6, level); }

}  // namespace game
