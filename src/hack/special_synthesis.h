#pragma once

// The selected hack's special synthesis on one container of the per-object
// pass: a synthesis pot or a placed synthesis monster.

#include "game/memory/game_address.h"
#include "game/records/record_field.h"
#include "game/records/tokushu_gousei.h"

namespace hack {

// The row engine, then the rule engine, with the selected hack's tables;
// nothing while no hack is selected or for a record that is no container.
void ApplySpecialSynthesis(game::ObjView container, game::GameAddress address);

}  // namespace hack
