#pragma once

// GentenKaiki and GentenKaikiHard selected as the menu selects them on a deep
// block of type 16.
//
//   hacks::VeyraHackGentenKaikiHard& hack = Play(31);

#include "hacks/reproduce/genten_kaiki.h"
#include "hacks/reproduce/genten_kaiki_hard.h"
#include "ura_hakuja_hack_fixture.h"

namespace sim {

class GentenKaikiTest : public UraHakujaHackTest<hacks::VeyraHackGentenKaiki> {};
class GentenKaikiHardTest : public UraHakujaHackTest<hacks::VeyraHackGentenKaikiHard> {};

}  // namespace sim
