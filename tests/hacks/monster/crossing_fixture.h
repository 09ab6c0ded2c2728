#pragma once

// A Crossing hack selected as the menu selects it, in its own dungeon type
// (16, or 29 for CrossingGhosts) whose block reaches floor 99: floor starts
// and new turns through the driver, with scripted random draws.
//
//   auto& hack = Play<hacks::VeyraHackCrossingMonsters2>(40);
//   StartFloor(41, {draws...});

#include <cstdint>
#include <type_traits>

#include "hacks/monster/crossing_ghosts.h"
#include "hacks/monster/crossing_monsters.h"
#include "hacks/monster/crossing_monsters2.h"
#include "support/monster_hacks.h"
#include "support/synthetic_resource.h"

namespace sim {

class CrossingTest : public MonsterHackTest {
protected:
    // The dungeon type a Crossing class plays in.
    template <typename Hack>
    static constexpr std::uint8_t kTypeOf =
        std::is_same_v<Hack, hacks::VeyraHackCrossingGhosts> ? game::kDungeonMumyouJigoku : game::kDungeonUraHakuja;

    // `Hack` selected on `floor` of its deep dungeon, the floor turn counter at 10.
    template <typename Hack>
    Hack& Play(std::uint16_t floor = 5) {
        return SelectIn<Hack>(DeepDungeonSpec(kTypeOf<Hack>), floor);
    }
};

}  // namespace sim
