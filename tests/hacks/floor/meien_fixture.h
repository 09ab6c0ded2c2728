#pragma once

// A Meien hack selected as the menu selects it on the 9,999-floor block of
// dungeon type 23.
//
//   class Meien1_10Test : public MeienTest<hacks::VeyraHackMeien1_10> {};
//   auto& hack = Play(100);
//   StartFloor(101);

#include <cstdint>

#include "hacks/floor/meien1_10.h"
#include "hacks/floor/meien_x10.h"
#include "hacks/reproduce/ura_hakuja_hack_fixture.h"

namespace sim {

template <typename HackClass>
using MeienTest = HakujaHackTest<HackClass, 23>;

}  // namespace sim
