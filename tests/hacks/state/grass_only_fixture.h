#pragma once

// GrassOnly or GrassOnlyHard selected as the menu selects it on a floor of a deep block of dungeon type 15, run
// through the driver and the per-object pass with scripted draws.
//
//   class MyTest : public sim::GrassOnlyTest<hacks::VeyraHackGrassOnlyHard> {};
//   StartOn(49);
//   EXPECT_EQ(GameHigiFlags(Mem()), KeptHigi());

#include <cstdint>
#include <vector>

#include "game/data/higi.h"
#include "game/records/monster_status.h"
#include "hacks/reproduce/ura_hakuja_hack_fixture.h"
#include "hacks/state/grass_only.h"
#include "hacks/state/grass_only_hard.h"
#include "support/game_higi.h"
#include "support/section_rows.h"
#include "support/status_in_game.h"

namespace sim {

template <typename Hack>
class GrassOnlyTest : public HakujaHackTest<Hack> {
protected:
    using Words = std::vector<std::uint16_t>;
    using Bytes = std::vector<std::uint8_t>;

    GrassOnlyTest() { this->Play(10); }

    // The status record word or byte of a monster type as the game holds it.
    std::uint16_t StatusWord(int type, std::uint32_t offset) {
        const game::MonsterStatusBuffer record = StatusRecordInGame(this->game, game::Monster(type));
        return static_cast<std::uint16_t>(record[offset] | record[offset + 1] << 8);
    }
    std::uint8_t StatusByte(int type, std::uint32_t offset) {
        return StatusRecordInGame(this->game, game::Monster(type))[offset];
    }
};

}  // namespace sim
