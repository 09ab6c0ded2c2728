#pragma once

// IsshokuSokuhatsu selected as the menu selects it on a deep block of type 16.
//
//   hacks::VeyraHackIsshokuSokuhatsu& hack = Play(17);

#include "hacks/reproduce/isshoku_sokuhatsu.h"
#include "ura_hakuja_hack_fixture.h"

namespace sim {

class IsshokuSokuhatsuTest : public UraHakujaHackTest<hacks::VeyraHackIsshokuSokuhatsu> {
protected:
    using Isshoku = hacks::VeyraHackIsshokuSokuhatsu;
};

}  // namespace sim
