#pragma once

// Nigeki selected as the menu selects it on a floor of a dungeon of type 15
// whose block reaches the deep floors: floor starts and new turns through
// the driver, and the hero's record at hand.
//
//   hacks::VeyraHackNigeki& hack = Play(30);
//   SetHeroU16(game::CharaRecord::kMaxHp.Offset(), 40);
//   DriverTick();

#include <cstdint>

#include "game/memory/game_address.h"
#include "game/records/obj_table.h"
#include "hacks/reproduce/nigeki.h"
#include "support/monster_hacks.h"
#include "support/synthetic_resource.h"

namespace sim {

class NigekiTest : public MonsterHackTest {
protected:
    using Nigeki = hacks::VeyraHackNigeki;
    static constexpr std::uint8_t kDungeonType = 15;

    NigekiTest() : MonsterHackTest(kDungeonType, 5) {}

    // The hack selected on `floor` of `spec`, the floor turn counter at `turns`.
    Nigeki& Play(std::uint16_t floor = 5, std::uint16_t turns = 10) { return PlayIn(DeepDungeonSpec(kDungeonType), floor, turns); }
    Nigeki& PlayIn(const DungeonBlockSpec& spec, std::uint16_t floor = 5, std::uint16_t turns = 10) {
        return SelectIn<Nigeki>(spec, floor, turns);
    }

    game::GameAddress HeroAt(std::uint16_t offset) { return game.Record(game::ObjTable::kHeroRecord) + offset; }
    std::uint16_t HeroU16(std::uint16_t offset) { return Mem().U16(HeroAt(offset)); }
    void SetHeroU16(std::uint16_t offset, std::uint16_t value) { Mem().SetU16(HeroAt(offset), value); }
};

}  // namespace sim
