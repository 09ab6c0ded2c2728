#pragma once

// TsuboNoDoukutsu selected as the menu selects it on a floor of a dungeon of
// type 16 whose block reaches the deep floors: floor starts and new turns
// through the driver, with scripted random draws, and the hero's record at hand.
//
//   hacks::VeyraHackTsuboNoDoukutsu& hack = Play(30);
//   SetHeroU16(game::CharaRecord::kMaxHp.Offset(), 40);
//   DriverTick();

#include <cstdint>

#include "game/memory/game_address.h"
#include "game/records/obj_table.h"
#include "hacks/reproduce/tsubo_no_doukutsu.h"
#include "support/monster_hacks.h"
#include "support/synthetic_resource.h"

namespace sim {

class TsuboNoDoukutsuTest : public MonsterHackTest {
protected:
    using Tsubo = hacks::VeyraHackTsuboNoDoukutsu;

    TsuboNoDoukutsuTest() : MonsterHackTest(16, 5) {}

    // The hack selected on `floor`, the floor turn counter at `turns`.
    Tsubo& Play(std::uint16_t floor = 5, std::uint16_t turns = 10) {
        return SelectIn<Tsubo>(DeepDungeonSpec(16), floor, turns);
    }
    Tsubo& Hack() { return Selected<Tsubo>(); }

    game::GameAddress HeroAt(std::uint16_t offset) { return game.Record(game::ObjTable::kHeroRecord) + offset; }
    std::uint16_t HeroU16(std::uint16_t offset) { return Mem().U16(HeroAt(offset)); }
    std::uint8_t HeroU8(std::uint16_t offset) { return Mem().U8(HeroAt(offset)); }
    void SetHeroU16(std::uint16_t offset, std::uint16_t value) { Mem().SetU16(HeroAt(offset), value); }
    void SetHeroU8(std::uint16_t offset, std::uint8_t value) { Mem().SetU8(HeroAt(offset), value); }
    game::GameAddress State() { return game.Record(game::ObjTable::kDungeonStateRecord); }
};

}  // namespace sim
