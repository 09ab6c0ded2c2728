#pragma once

// Jaguar and Jaguar2 selected as the menu selects them on a deep block of
// type 16.
//
//   hacks::VeyraHackJaguar2& hack = Play(47);

#include "hacks/reproduce/jaguar.h"
#include "hacks/reproduce/jaguar2.h"
#include "ura_hakuja_hack_fixture.h"

namespace sim {

class JaguarTest : public UraHakujaHackTest<hacks::VeyraHackJaguar> {};
class Jaguar2Test : public UraHakujaHackTest<hacks::VeyraHackJaguar2> {};

}  // namespace sim
