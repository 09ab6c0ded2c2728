#pragma once

// Onigokko selected as the menu selects it on a floor of a deep block of a dungeon type, run through the driver
// and the per-object pass; the hero, items and monsters at hand, and the game's bytes.
//
//   class MyTest : public sim::OnigokkoTest {};
//   StartIn(15, 70);
//   ExpectWritten([] { game::PatchMainFF79(6); });

#include <cstdint>
#include <functional>
#include <vector>

#include "game/memory/game_address.h"
#include "game/records/fixed_records.h"
#include "hacks/escape/onigokko.h"
#include "hacks/reproduce/ura_hakuja_hack_fixture.h"
#include "support/hero_inventory.h"
#include "support/synthetic_resource.h"

namespace sim {

class OnigokkoTest : public HakujaHackTest<hacks::VeyraHackOnigokko> {
protected:
    using Bytes = std::vector<std::uint8_t>;

    OnigokkoTest() { Play(10); }

    hacks::VeyraHackOnigokko& PlayOn(const DungeonBlockSpec& spec, std::uint16_t floor = 10) {
        return SelectIn<hacks::VeyraHackOnigokko>(spec, floor);
    }
};

}  // namespace sim
