#pragma once

// RivaSumoguri selected as the menu selects it in a dungeon of type 16 whose
// block reaches the deep floors and has room for every row of its tables,
// beside a pristine block of type 13 (the tables the hack loads): monster
// and trap rows that end on floor 30 and before it, and item lists with
// kinds the hack removes.
//
//   hacks::VeyraHackRivaSumoguri& hack = Play(31);
//   NewTurn(11);

#include <cstddef>
#include <cstdint>

#include "game/records/obj_table.h"
#include "hacks/monster/written_pop_rows.h"
#include "hacks/reproduce/riva_sumoguri.h"
#include "support/monster_hacks.h"
#include "support/synthetic_resource.h"

namespace sim {

inline constexpr std::size_t kRivaMonsterRows = 30;
inline constexpr std::size_t kRivaTrapRows = 20;

// Type 13: monsters 88/1 (type 200) on 20-30, 92/1 (210) on 25-29, 96/2
// (220) on 1-30, 100/2 (230) on 40-49; traps 7 on 1-30, 8 on 10-19, 9 on 20-30; item table 0 on floors
// 1-30 and table 1 on 31-99.
inline DungeonBlockSpec RivaTablesBlock() {
    DungeonBlockSpec spec = DeepDungeonSpec(13);
    spec.monsters = {{20, 11, 7, 88, 1}, {25, 5, 9, 92, 1}, {1, 30, 4, 96, 2}, {40, 10, 3, 100, 2}};
    spec.traps = {{1, 30, 5, 7}, {10, 10, 6, 8}, {20, 11, 4, 9}};
    for (DungeonFloorSpec& floor : spec.floors) {
        const bool deep = floor.floorNumber > 30;
        floor.itemTable = deep ? 1 : 0;
        floor.shopTable = deep ? 1 : 0;
    }
    spec.items.lists[0] = {{10, 91}, {10, 5}, {10, 395}, {10, 216}};
    return spec;
}

// Type 16 with room for the rows: nothing is drawn.
inline DungeonBlockSpec RivaPlayBlock() {
    constexpr std::uint8_t kUnlistedFloor = 150;
    DungeonBlockSpec spec = DeepDungeonSpec(16);
    spec.monsters.assign(kRivaMonsterRows, {kUnlistedFloor, 1, 1, 1, 1});
    spec.traps.assign(kRivaTrapRows, {kUnlistedFloor, 1, 1, 1});
    return spec;
}

class RivaSumoguriTest : public WrittenPopRows<MonsterHackTest, kRivaMonsterRows, kRivaTrapRows> {
protected:
    // The hack selected on `floor`, the floor turn counter at `turns`.
    hacks::VeyraHackRivaSumoguri& Play(std::uint16_t floor = 5, std::uint16_t turns = 10) {
        const DungeonBlockSpec tables[] = {RivaTablesBlock()};
        UseDungeon(RivaPlayBlock(), tables);
        Dungeon().Enter(floor);
        SetTurns(turns);
        Tick();
        return Select<hacks::VeyraHackRivaSumoguri>();
    }
    hacks::VeyraHackRivaSumoguri& Hack() { return Selected<hacks::VeyraHackRivaSumoguri>(); }

    game::GameAddress HeroAt(std::uint16_t offset) { return game.Record(game::ObjTable::kHeroRecord) + offset; }
    game::GameAddress StateAt(std::uint16_t offset) {
        return game.Record(game::ObjTable::kDungeonStateRecord) + offset;
    }
};

}  // namespace sim
