/*
 * Turns a limit rule into its effect on the hero or the run. ApplyLimit reads the chosen counter
 * through LimitCount, then passes count and limit to the game helpers, which do the comparing.
 * IsLimitPassed answers the same question without any effect.
 */
#include "hacks/limit/limit_check.h"

#include <algorithm>
#include <limits>

#include "game/memory/game_memory.h"
#include "game/records/chara_record.h"
#include "game/records/hero_status.h"
#include "game/snapshot/game_snapshot.h"
#include "game/snapshot/snapshot_reader.h"

namespace hacks {

namespace {

constexpr std::uint64_t kPlayUnitsPerSecond = 60;
constexpr std::uint64_t kPenaltyPerSecond = 10;

// Clamps before narrowing, so a sum too large for 32 bits would stay at the top and not wrap to a
// small count.
std::uint32_t Saturated(std::uint64_t value) {
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(value, std::numeric_limits<std::uint32_t>::max()));
}

}  // namespace

std::uint32_t PenaltyCount() {
    return game::ReadGameValue<std::uint32_t>(game::kHigiFlags.address);
}

std::uint32_t LimitCount(LimitCounter counter, game::ConstObjView hero) {
    const game::GameSnapshot& s = game::TheGameSnapshot();
    switch (counter) {
        case LimitCounter::kPlayTime: return s.playTime;
        case LimitCounter::kTotalTurns: return s.totalTurns;
        case LimitCounter::kExperience: return hero[game::CharaRecord::kExperience];
        case LimitCounter::kSecondsAndPenalty:
            // Each part is rounded down before the sum: play time 3650 and penalty 19 give 60 + 1
            // = 61.
            return Saturated(std::uint64_t{s.playTime} / kPlayUnitsPerSecond + PenaltyCount() / kPenaltyPerSecond);
    }
    // Reached for a value outside the enum; a count of 0 is above no limit.
    return 0;
}

bool IsLimitPassed(const LimitRule& rule, game::ConstObjView hero) {
    return LimitCount(rule.counter, hero) > rule.limit;
}

game::WriteBackMask ApplyLimit(const LimitRule& rule, game::ObjView hero) {
    // Read once, so the outcome that both kills and ends the run judges the two by the same count.
    const std::uint32_t count = LimitCount(rule.counter, hero);
    switch (rule.outcome) {
        case LimitOutcome::kKillHero: return game::KillHeroAbove(count, rule.limit, hero);
        case LimitOutcome::kEndRun:
            game::ApplyAdventureLimit(count, rule.limit, game::AdventureHold::kAfterFirstTurn);
            return 0;
        case LimitOutcome::kEndRunWhileCounting:
            game::ApplyAdventureLimit(count, rule.limit, game::AdventureHold::kWhileCounting);
            return 0;
        case LimitOutcome::kKillHeroAndEndRun: {
            // The mask is kept across the next call because the caller still has to write the
            // hero's record back.
            const game::WriteBackMask mask = game::KillHeroAbove(count, rule.limit, hero);
            game::ApplyAdventureLimit(count, rule.limit, game::AdventureHold::kAfterFirstTurn);
            return mask;
        }
    }
    return 0;
}

}  // namespace hacks
