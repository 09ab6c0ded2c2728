#pragma once

// The game before each tick of the technique-learning benchmarks: a monster
// of family 73 at level 3 recorded in the hero's record and no technique
// known, so that the tick learns 312.

#include <cstdint>

#include "game/records/chara_record.h"
#include "game/records/obj_table.h"
#include "support/game_higi.h"
#include "support/sim_game_builder.h"

namespace sim {

inline void RecordMonsterForgetTechniques(Game& game) {
    constexpr std::uint16_t kRecorded = 73 << 8 | 3;
    game.Mem().Set(game.Record(game::ObjTable::kHeroRecord) + game::CharaRecord::kWord398, kRecorded);
    SetGameHigiFlags(game.Mem(), {});
}

}  // namespace sim
