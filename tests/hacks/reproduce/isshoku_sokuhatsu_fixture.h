#pragma once

// IsshokuSokuhatsu selected as the menu selects it on a floor of a dungeon of
// type 16 whose block reaches the deep floors: floor starts and new turns
// through the driver, with scripted random draws; the block's tables take the hack's
// without draws.
//
//   hacks::VeyraHackIsshokuSokuhatsu& hack = Play(17);
//   StartFloor(17);
//   PlaceMonster(91, 1);

#include <cstdint>

#include "game/memory/game_address.h"
#include "game/records/obj_table.h"
#include "hacks/reproduce/isshoku_sokuhatsu.h"
#include "nightmare_mp_fixture.h"
#include "support/monster_hacks.h"
#include "support/synthetic_resource.h"

namespace sim {

class IsshokuSokuhatsuTest : public MonsterHackTest {
protected:
    using Isshoku = hacks::VeyraHackIsshokuSokuhatsu;

    IsshokuSokuhatsuTest() : MonsterHackTest(16, 5) {}

    // The hack selected on `floor`, the floor turn counter at `turns`.
    Isshoku& Play(std::uint16_t floor = 5, std::uint16_t turns = 10) {
        return SelectIn<Isshoku>(NightmareMPTablesUndrawnBlock(), floor, turns);
    }
    Isshoku& Hack() { return Selected<Isshoku>(); }

    game::GameAddress HeroAt(std::uint16_t offset) { return game.Record(game::ObjTable::kHeroRecord) + offset; }
    std::uint16_t HeroU16(std::uint16_t offset) { return Mem().U16(HeroAt(offset)); }
    void SetHeroU16(std::uint16_t offset, std::uint16_t value) { Mem().SetU16(HeroAt(offset), value); }
    void SetHeroU8(std::uint16_t offset, std::uint8_t value) { Mem().SetU8(HeroAt(offset), value); }
    game::GameAddress DungeonStateAt(std::uint16_t offset) {
        return game.Record(game::ObjTable::kDungeonStateRecord) + offset;
    }
};

}  // namespace sim
