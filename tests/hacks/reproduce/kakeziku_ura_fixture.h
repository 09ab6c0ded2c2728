#pragma once

// KakezikuUra selected as the menu selects it on a floor of a dungeon of type
// 16 whose block reaches the deep floors: floor starts and new turns through
// the driver, with scripted random draws.
//
//   hacks::VeyraHackKakezikuUra& hack = Play(99);
//   DriverTick();

#include <cstdint>

#include "game/memory/game_address.h"
#include "game/records/obj_table.h"
#include "hacks/reproduce/kakeziku_ura.h"
#include "support/monster_hacks.h"
#include "support/synthetic_resource.h"

namespace sim {

class KakezikuUraTest : public MonsterHackTest {
protected:
    using Kakeziku = hacks::VeyraHackKakezikuUra;

    KakezikuUraTest() : MonsterHackTest(16, 5) {}

    // The hack selected on `floor`, the floor turn counter at `turns`.
    Kakeziku& Play(std::uint16_t floor = 5, std::uint16_t turns = 10) {
        return SelectIn<Kakeziku>(DeepDungeonSpec(16), floor, turns);
    }
    Kakeziku& Hack() { return Selected<Kakeziku>(); }

    game::GameAddress State() { return game.Record(game::ObjTable::kDungeonStateRecord); }
};

}  // namespace sim
