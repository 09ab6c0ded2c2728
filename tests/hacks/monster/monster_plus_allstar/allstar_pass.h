#pragma once

// MonsterPlusAllstar on the hack scaffold: its own dungeon (type 16), the
// floor number and the current floor moved together. AllstarDeepPass has
// the 99 floors the hack plays (the synthetic type 16 has 14), so that the
// per-object pass runs on every floor.

#include <cstdint>

#include "game/snapshot/game_snapshot.h"
#include "hacks/monster/monster_plus_allstar/monster_plus_allstar.h"
#include "support/custom_dungeon.h"
#include "support/hack_pass.h"
#include "support/synthetic_resource.h"

namespace sim {

inline constexpr std::uint8_t kAllstarDungeonType = 16;

class AllstarPass : public HackPassTest {
protected:
    using Allstar = hacks::NS_VeyraHackMonsterPlusAllstar::VeyraHackMonsterPlusAllstar;
    static constexpr std::uint8_t kDungeonType = kAllstarDungeonType;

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

class AllstarDeepPass : public AllstarPass {
protected:
    // Enters the floor of the deep dungeon and ticks once at `turns`.
    void OnFloor(std::uint16_t floor, std::uint16_t turns = 10) {
        dungeon.Enter(floor);
        SetTurns(turns);
        Tick();
    }

    CustomDungeon dungeon{game, DeepDungeonSpec(kAllstarDungeonType)};
};

}  // namespace sim
