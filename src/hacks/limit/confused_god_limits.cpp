/*
 * Turns a column of the limit table into a kill rule for the current dungeon type and applies it
 * to the hero.
 */
#include "hacks/limit/confused_god_limits.h"

#include "game/snapshot/game_snapshot.h"

namespace hacks {

LimitRule DungeonLimitRule(const DungeonLimitColumn& column) {
    const DungeonLimitRow row = DungeonLimitsOf(game::TheGameSnapshot().dungeonType);
    // The member pointer picks the limit: kGodModeLimit in type 17 gives 7500.
    return {column.counter, row.*column.limit, LimitOutcome::kKillHero};
}

game::WriteBackMask ApplyDungeonLimit(const DungeonLimitColumn& column, game::ObjView hero) {
    return ApplyLimit(DungeonLimitRule(column), hero);
}

}  // namespace hacks
