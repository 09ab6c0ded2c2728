#pragma once

// OomedamaFC selected as the menu selects it on a floor of a dungeon of type
// 16 whose block reaches the deep floors: floor starts and new turns through
// the driver, with scripted random draws.
//
//   hacks::VeyraHackOomedamaFC& hack = Play(30);
//   DriverTick();

#include <cstdint>

#include "hacks/reproduce/oomedama_fc.h"
#include "support/monster_hacks.h"
#include "support/synthetic_resource.h"

namespace sim {

class OomedamaFCTest : public MonsterHackTest {
protected:
    using OomedamaFC = hacks::VeyraHackOomedamaFC;

    OomedamaFCTest() : MonsterHackTest(16, 5) {}

    // The hack selected on `floor`, the floor turn counter at `turns`.
    OomedamaFC& Play(std::uint16_t floor = 5, std::uint16_t turns = 10) {
        return SelectIn<OomedamaFC>(DeepDungeonSpec(16), floor, turns);
    }
    OomedamaFC& Hack() { return Selected<OomedamaFC>(); }
};

}  // namespace sim
