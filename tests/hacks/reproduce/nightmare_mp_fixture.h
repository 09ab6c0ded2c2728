#pragma once

// NightmareMP selected as the menu selects it, in a dungeon of type 16 whose
// block reaches the deep floors: floor starts and new turns through the
// driver, with scripted random draws.
//
//   hacks::VeyraHackNightmareMP& hack = Play(20);
//   StartFloor(21);

#include <cstddef>
#include <cstdint>

#include "hacks/reproduce/nightmare_mp.h"
#include "support/monster_hacks.h"
#include "support/synthetic_resource.h"

namespace sim {

// A deep type-16 block with room for every trap row of the hack's table
// and one list per item pop type, so that no write-out of the tables draws
// to reduce them: the draws a test scripts are the hooks' own.
inline DungeonBlockSpec NightmareMPTablesUndrawnBlock() {
    constexpr std::size_t kTrapRows = 40;
    constexpr std::uint8_t kUnlistedFloor = 150;
    DungeonBlockSpec spec = DeepDungeonSpec(16);
    spec.traps.resize(kTrapRows, {kUnlistedFloor, 1, 1, 1});
    OneItemListPerPopType(spec, 1, 1);
    return spec;
}

class NightmareMPTest : public MonsterHackTest {
protected:
    static constexpr std::uint8_t kDungeonType = 16;

    // The hack selected on `floor`, the floor turn counter at `turns`.
    hacks::VeyraHackNightmareMP& Play(std::uint16_t floor = 5, std::uint16_t turns = 10) {
        return SelectIn<hacks::VeyraHackNightmareMP>(NightmareMPTablesUndrawnBlock(), floor, turns);
    }
};

}  // namespace sim
