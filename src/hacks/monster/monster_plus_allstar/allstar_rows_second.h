#pragma once

// The order of work from id 236 on, with the steps among those rows.

#include "hacks/monster/monster_plus_allstar/allstar_status_work.h"

namespace hacks::NS_VeyraHackMonsterPlusAllstar::allstar_status {

inline constexpr Token kAllstarWorkSecond[] = {
    Step(1),
};

}  // namespace hacks::NS_VeyraHackMonsterPlusAllstar::allstar_status
