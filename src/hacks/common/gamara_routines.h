#pragma once

// ガマラ's special routines (monster 171), which several hacks give to other
// monsters.

#include "game/records/chara_records.h"
#include "game/records/record_field.h"

namespace hacks {

inline constexpr int kGamaraMonster = 171;
inline constexpr game::CharaChangeMode kGamaraRoutineModes[] = {
    game::CharaChangeMode::kRoutine474From14, game::CharaChangeMode::kRoutine476From14,
    game::CharaChangeMode::kRoutine466, game::CharaChangeMode::kRoutines468To472};

// The four routines in that order; true when the record changed.
inline bool ApplyGamaraRoutines(game::ObjView r) {
    bool changed = false;
    for (const game::CharaChangeMode mode : kGamaraRoutineModes) {
        changed |= game::ApplyMonsterToChara(r, kGamaraMonster, mode);
    }
    return changed;
}

}  // namespace hacks
