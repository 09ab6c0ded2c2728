#pragma once

// MonsterPlusAllstar on the hack scaffold: its own dungeon (type 16), the
// floor number and the current floor moved together.

#include <cstdint>

#include "game/snapshot/game_snapshot.h"
#include "hacks/monster/monster_plus_allstar/monster_plus_allstar.h"
#include "support/hack_pass.h"

namespace sim {

class AllstarPass : public HackPassTest {
protected:
    using Allstar = hacks::NS_VeyraHackMonsterPlusAllstar::VeyraHackMonsterPlusAllstar;
    static constexpr std::uint8_t kDungeonType = 16;

    AllstarPass() : HackPassTest(kDungeonType, 1) {}

    using HackPassTest::OnFloor;
    void OnFloor(std::uint16_t floor) { OnFloor(kDungeonType, floor); }

    // The hack, selected as the player selects it unless it already is.
    Allstar& Hack() { return Selected<Allstar>(); }
    // The found flag as the tool holds it and as the game does.
    void SetFound(bool found) {
        Hack().goldRoom->found = found;
        Mem().SetU8(hacks::NS_VeyraHackMonsterPlusAllstar::kGoldRoomFoundByte.Value(), found ? 1 : 0);
    }
};

}  // namespace sim
