#pragma once

// Okezu (or Okezu2, on type 16 only) selected as the menu selects it on a floor of a dungeon whose block
// reaches the deep floors: floor starts and new turns through the driver.
//
//   hacks::VeyraHackOkezu& hack = Play(5);
//   PlaceKnownItem(5, 3);
//   StartFloor(5);
//   NewTurn(6);

#include <cstdint>

#include "game/memory/game_address.h"
#include "game/records/obj_table.h"
#include "hacks/reproduce/okezu.h"
#include "hacks/reproduce/okezu2.h"
#include "support/monster_hacks.h"
#include "support/synthetic_resource.h"

namespace sim {

class OkezuTest : public MonsterHackTest {
protected:
    using Okezu = hacks::VeyraHackOkezu;
    static constexpr std::uint8_t kDungeonType = 16;

    OkezuTest() : MonsterHackTest(kDungeonType, 5) {}

    // The hack selected on `floor` of a dungeon of `type`, the floor turn counter at `turns`.
    Okezu& Play(std::uint16_t floor = 5, std::uint16_t turns = 10, std::uint8_t type = kDungeonType) {
        return SelectIn<Okezu>(DeepDungeonSpec(type), floor, turns);
    }
    Okezu& Hack() { return Selected<Okezu>(); }
    hacks::VeyraHackOkezu2& Play2(std::uint16_t floor = 5, std::uint16_t turns = 10) {
        return SelectIn<hacks::VeyraHackOkezu2>(DeepDungeonSpec(kDungeonType), floor, turns);
    }

    // Record 11's word +338, which holds the conversion with a family-73 monster about.
    void SetRecord11Word(std::uint16_t value) { Mem().SetU16(game.Record(11) + 338, value); }
};

}  // namespace sim
