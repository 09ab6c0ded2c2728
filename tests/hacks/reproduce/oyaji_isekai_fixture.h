#pragma once

// OyajiIsekai selected as the menu selects it on a deep block of type 16.
//
//   hacks::VeyraHackOyajiIsekai& hack = Play(55);

#include "hacks/reproduce/oyaji_isekai.h"
#include "ura_hakuja_hack_fixture.h"

namespace sim {

class OyajiIsekaiTest : public UraHakujaHackTest<hacks::VeyraHackOyajiIsekai> {
protected:
    using Oyaji = hacks::VeyraHackOyajiIsekai;
};

}  // namespace sim
