#pragma once

// What MonsterPlusAllstar's synthesis and item rules share.

#include "game/records/record_field.h"

namespace hacks::NS_VeyraHackMonsterPlusAllstar {

// A new number for a staff by its kind.
void SetNewStaffNumber(game::ObjView item);

}  // namespace hacks::NS_VeyraHackMonsterPlusAllstar
