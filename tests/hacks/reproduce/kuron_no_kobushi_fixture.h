#pragma once

// KuronNoKobushi and OugiSaishokuShugi selected as the menu selects them on a
// deep block of type 16.
//
//   hacks::VeyraHackKuronNoKobushi& hack = Play(20);

#include "hacks/reproduce/kuron_no_kobushi.h"
#include "hacks/reproduce/ougi_saishoku_shugi.h"
#include "ura_hakuja_hack_fixture.h"

namespace sim {

class KuronNoKobushiTest : public UraHakujaHackTest<hacks::VeyraHackKuronNoKobushi> {};
class OugiSaishokuShugiTest : public UraHakujaHackTest<hacks::VeyraHackOugiSaishokuShugi> {};

}  // namespace sim
