#pragma once

// UraHakuja2 selected as the menu selects it on a deep block of type 16.
//
//   hacks::VeyraHackUraHakuja2& hack = Play(30);

#include "hacks/reproduce/ura_hakuja2.h"
#include "ura_hakuja_hack_fixture.h"

namespace sim {

class UraHakuja2Test : public UraHakujaHackTest<hacks::VeyraHackUraHakuja2> {};

}  // namespace sim
