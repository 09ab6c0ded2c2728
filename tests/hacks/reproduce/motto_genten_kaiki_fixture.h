#pragma once

// MottoGentenKaiki selected as the menu selects it on a deep block of type 16.
//
//   hacks::VeyraHackMottoGentenKaiki& hack = Play(30);

#include "hacks/reproduce/motto_genten_kaiki.h"
#include "ura_hakuja_hack_fixture.h"

namespace sim {

class MottoGentenKaikiTest : public UraHakujaHackTest<hacks::VeyraHackMottoGentenKaiki> {};

}  // namespace sim
