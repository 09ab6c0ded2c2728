#pragma once

// The limits of ConfusedByItem, ConfusedByItem2, GodMode and PerfectGodMode
// by dungeon type. A type without a row has every limit 0.
//
//   return ApplyDungeonLimit(kGodModeLimit, hero);

#include <array>
#include <cstdint>

#include "game/records/record_field.h"
#include "game/records/write_back.h"
#include "hacks/limit/limit_check.h"

namespace hacks {

struct DungeonLimitRow {
    std::uint8_t type = 0;
    std::uint32_t confusedByItemPlayTime = 0;
    std::uint32_t confusedByItem2Turns = 0;
    std::uint32_t godModeTurns = 0;
    std::uint32_t perfectGodModeTurns = 0;
};

namespace dungeon_limit_rows {

inline constexpr std::array<DungeonLimitRow, 14> kRows{{
    {15, 216000, 8000, 8000, 5000},
    {16, 216000, 8000, 8000, 5000},
    {17, 432000, 10000, 7500, 7000},
    {18, 360000, 5000, 2500, 2000},
    {19, 288000, 8000, 7000, 5000},
    {20, 180000, 8000, 4000, 3000},
    {22, 432000, 12000, 10000, 7000},
    {23, 216000, 8000, 240000, 150000},
    {27, 216000, 8000, 7000, 4000},
    {28, 216000, 7000, 7000, 4000},
    {29, 216000, 7000, 7000, 4000},
    {30, 144000, 3500, 1800, 1500},
    {31, 432000, 12000, 12000, 7000},
    {33, 216000, 8000, 7000, 4000},
}};

}  // namespace dungeon_limit_rows

constexpr DungeonLimitRow DungeonLimitsOf(std::uint8_t type) {
    for (const DungeonLimitRow& row : dungeon_limit_rows::kRows) {
        if (row.type == type) return row;
    }
    return DungeonLimitRow{.type = type};
}

// A hack's column of the table and the counter its limit is measured on.
struct DungeonLimitColumn {
    LimitCounter counter;
    std::uint32_t DungeonLimitRow::*limit;
};
inline constexpr DungeonLimitColumn kConfusedByItemLimit{LimitCounter::kPlayTime,
                                                         &DungeonLimitRow::confusedByItemPlayTime};
inline constexpr DungeonLimitColumn kConfusedByItem2Limit{LimitCounter::kTotalTurns,
                                                          &DungeonLimitRow::confusedByItem2Turns};
inline constexpr DungeonLimitColumn kGodModeLimit{LimitCounter::kTotalTurns, &DungeonLimitRow::godModeTurns};
inline constexpr DungeonLimitColumn kPerfectGodModeLimit{LimitCounter::kTotalTurns,
                                                         &DungeonLimitRow::perfectGodModeTurns};

// The column's rule for this tick's dungeon type.
LimitRule DungeonLimitRule(const DungeonLimitColumn& column);

// The hero dies once the counter is above that rule's limit; KillHero's mask.
game::WriteBackMask ApplyDungeonLimit(const DungeonLimitColumn& column, game::ObjView hero);

}  // namespace hacks
