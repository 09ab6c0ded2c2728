#pragma once

// Baika selected as the menu selects it on a floor of a deep block of a dungeon type, run through the driver and
// the per-object pass with scripted draws; the hero, items and monsters at hand, and the game's bytes. Hack() is
// the selected one.
//
//   class MyTest : public sim::BaikaTest {};
//   PlayIn(17, 30);
//   StartOn(94);
//   EXPECT_EQ(Data(0x8AADD, 1), Bytes{52});

#include <cstdint>
#include <vector>

#include "game/memory/game_address.h"
#include "game/records/fixed_records.h"
#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "hacks/reproduce/ura_hakuja_hack_fixture.h"
#include "hacks/state/baika.h"
#include "support/hero_inventory.h"
#include "support/synthetic_resource.h"

namespace sim {

class BaikaTest : public HakujaHackTest<hacks::VeyraHackBaika> {
protected:
    using Bytes = std::vector<std::uint8_t>;

    BaikaTest() { PlayIn(15, 10); }

    // Baika selected on `floor` of a deep block of dungeon type `type`.
    hacks::VeyraHackBaika& PlayIn(std::uint8_t type, std::uint16_t floor = 10, std::uint16_t turns = 10) {
        return SelectIn<hacks::VeyraHackBaika>(DeepDungeonSpec(type), floor, turns);
    }
};

}  // namespace sim
