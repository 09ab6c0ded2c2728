#pragma once

// Tetsugoku selected as the menu selects it on a deep block of type 16.
//
//   hacks::VeyraHackTetsugoku& hack = Play(6);

#include "hacks/reproduce/tetsugoku.h"
#include "ura_hakuja_hack_fixture.h"

namespace sim {

class TetsugokuTest : public UraHakujaHackTest<hacks::VeyraHackTetsugoku> {};

}  // namespace sim
