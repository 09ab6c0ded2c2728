#pragma once

// The order of work from id 166 to id 235, with the steps and level
// families among those rows.

#include "hacks/monster/monster_plus_allstar/allstar_status_work.h"

namespace hacks::NS_VeyraHackMonsterPlusAllstar::allstar_status {

inline constexpr Token kAllstarWorkFirst[] = {
    Levels(LevelFamily::k91),
    Levels(LevelFamily::k95),
};

}  // namespace hacks::NS_VeyraHackMonsterPlusAllstar::allstar_status
