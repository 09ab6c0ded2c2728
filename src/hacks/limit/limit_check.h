#pragma once

// The one limit check of the limit hacks: a counter, the hack's limit and
// what passing it does. A hack keeps its rule as a constexpr LimitRule and
// calls ApplyLimit from its hero hook on every tick.
//
//   inline constexpr LimitRule kRule{LimitCounter::kPlayTime, 216000, LimitOutcome::kKillHero};
//   return ApplyLimit(kRule, hero);

#include <cstdint>

#include "game/records/record_field.h"
#include "game/records/write_back.h"

namespace hacks {

enum class LimitCounter : std::uint8_t {
    kPlayTime,           // play-time units, 60 a second
    kTotalTurns,         // turns since the adventure began
    kExperience,         // the hero's experience
    kSecondsAndPenalty,  // play seconds plus a tenth of PenaltyCount()
};

enum class LimitOutcome : std::uint8_t {
    kKillHero,          // KillHero once the count is above the limit
    kEndRun,            // total turns 10000 above the limit, else held at 1 after the first turn
    kEndRunWhileCounting,  // as kEndRun, held at 1 from the first turn on; nothing at total turns 0
    kKillHeroAndEndRun,    // KillHero and kEndRun above the limit; else as kEndRun
};

struct LimitRule {
    LimitCounter counter = LimitCounter::kPlayTime;
    std::uint32_t limit = 0;
    LimitOutcome outcome = LimitOutcome::kKillHero;
};

// The penalty count: the first 32-bit word of the game's technique block
// (read from the game; 0 without one).
std::uint32_t PenaltyCount();

// The counter's value this tick, at most 0xFFFFFFFF. The hero is record 0
// as the hero hook gets it.
std::uint32_t LimitCount(LimitCounter counter, game::ConstObjView hero);

// True when the count is above the limit (equal still holds).
bool IsLimitPassed(const LimitRule& rule, game::ConstObjView hero);

// Applies the outcome: the mask of KillHero (0 for the forms without it); the
// run-ending forms write the adventure counter into the game themselves.
game::WriteBackMask ApplyLimit(const LimitRule& rule, game::ObjView hero);

}  // namespace hacks
