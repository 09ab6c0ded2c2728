#pragma once

// KakezikuUra selected as the menu selects it on a floor of a dungeon of type
// 16 whose block reaches the deep floors: floor starts and new turns through
// the driver, with scripted random draws.
//
//   hacks::VeyraHackKakezikuUra& hack = Play(99);
//   DriverTick();

#include "game/memory/game_address.h"
#include "hacks/reproduce/kakeziku_ura.h"
#include "ura_hakuja_hack_fixture.h"

namespace sim {

class KakezikuUraTest : public HakujaHackTest<hacks::VeyraHackKakezikuUra, 16> {
protected:
    using Kakeziku = hacks::VeyraHackKakezikuUra;

    game::GameAddress State() { return DungeonStateAt(0); }
};

}  // namespace sim
