#pragma once

// Treasure selected as the menu selects it on a floor of a dungeon of type
// 16 whose block reaches the deep floors: floor starts and new turns through
// the driver, with scripted random draws; the block's tables take the hack's
// without draws.
//
//   hacks::VeyraHackTreasure& hack = Play(5);
//   StartFloor(8, {0});                  // draw 0: golden stairs due
//   PlaceTrap(12);
//   Pass();

#include <cstdint>

#include "game/records/obj_record.h"
#include "game/records/obj_table.h"
#include "game/records/trap_record.h"
#include "hacks/reproduce/treasure.h"
#include "nightmare_mp_fixture.h"
#include "support/monster_hacks.h"
#include "support/synthetic_resource.h"

namespace sim {

class TreasureTest : public MonsterHackTest {
protected:
    using Treasure = hacks::VeyraHackTreasure;
    static constexpr std::uint32_t kFirstTrap = 300;

    TreasureTest() : MonsterHackTest(16, 5) {}

    // The hack selected on `floor`, the floor turn counter at `turns`.
    Treasure& Play(std::uint16_t floor = 5, std::uint16_t turns = 10) {
        return SelectIn<Treasure>(NightmareMPTablesUndrawnBlock(), floor, turns);
    }
    Treasure& Hack() { return Selected<Treasure>(); }

    // A new active trap of the kind at record kFirstTrap + i (+492 = 0).
    void PlaceTrap(std::uint16_t kind, std::uint32_t i = 0) {
        ClearRecord(kFirstTrap + i);
        game.Trap(kFirstTrap + i, kind).At(static_cast<std::uint8_t>(3 + i), 4);
    }
    std::uint16_t TrapKind(std::uint32_t i = 0) {
        return Mem().U16(game.Record(kFirstTrap + i) + game::ObjRecord::kKind.Offset());
    }
    game::GameAddress DungeonStateAt(std::uint16_t offset) {
        return game.Record(game::ObjTable::kDungeonStateRecord) + offset;
    }
    std::uint8_t HeroU8(std::uint16_t offset) {
        return Mem().U8(game.Record(game::ObjTable::kHeroRecord) + offset);
    }
};

}  // namespace sim
