#pragma once

// NightmareMP selected as the menu selects it, in a dungeon of type 16 whose
// block reaches the deep floors: floor starts and new turns through the
// driver, with scripted random draws.
//
//   hacks::VeyraHackNightmareMP& hack = Play(20);
//   StartFloor(21);

#include <cstdint>

#include "hacks/reproduce/nightmare_mp.h"
#include "support/monster_hacks.h"
#include "support/synthetic_resource.h"

namespace sim {

class NightmareMPTest : public MonsterHackTest {
protected:
    static constexpr std::uint8_t kDungeonType = 16;

    // The hack selected on `floor`, the floor turn counter at `turns`.
    hacks::VeyraHackNightmareMP& Play(std::uint16_t floor = 5, std::uint16_t turns = 10) {
        return SelectIn<hacks::VeyraHackNightmareMP>(DeepDungeonSpec(kDungeonType), floor, turns);
    }
};

}  // namespace sim
