#pragma once

// A hack of dungeon type 15 or 16 selected as the menu selects it on a floor
// of a block that reaches the deep floors: floor starts and new turns through
// the driver, with scripted random draws, and the hero's record at hand.
//
//   class ZokuseiTest : public HakujaHackTest<hacks::VeyraHackZokusei> {};
//   auto& hack = Play(30);
//   NewTurn(11);

#include <cstdint>

#include "game/memory/game_address.h"
#include "game/records/obj_table.h"
#include "support/monster_hacks.h"
#include "support/synthetic_resource.h"

namespace sim {

template <typename HackClass, std::uint8_t kType = 15>
class HakujaHackTest : public MonsterHackTest {
protected:
    HakujaHackTest() : MonsterHackTest(kType, 5) {}

    // The hack selected on `floor`, the floor turn counter at `turns`.
    HackClass& Play(std::uint16_t floor = 5, std::uint16_t turns = 10) {
        return SelectIn<HackClass>(DeepDungeonSpec(kType), floor, turns);
    }
    HackClass& Hack() { return Selected<HackClass>(); }

    game::GameAddress HeroAt(std::uint16_t offset) { return game.Record(game::ObjTable::kHeroRecord) + offset; }
    std::uint16_t HeroU16(std::uint16_t offset) { return Mem().U16(HeroAt(offset)); }
    void SetHeroU16(std::uint16_t offset, std::uint16_t value) { Mem().SetU16(HeroAt(offset), value); }
    game::GameAddress DungeonStateAt(std::uint16_t offset) {
        return game.Record(game::ObjTable::kDungeonStateRecord) + offset;
    }
};

}  // namespace sim
