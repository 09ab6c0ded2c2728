#pragma once

// Isekai selected as the menu selects it on a deep block of type 16.
//
//   hacks::VeyraHackIsekai& hack = Play(30);

#include "hacks/reproduce/isekai.h"
#include "ura_hakuja_hack_fixture.h"

namespace sim {

class IsekaiTest : public UraHakujaHackTest<hacks::VeyraHackIsekai> {
protected:
    using Isekai = hacks::VeyraHackIsekai;
};

}  // namespace sim
