#pragma once

// Baika selected as the menu selects it on a floor of a deep block of a dungeon type, run through the driver and
// the per-object pass with scripted draws; the hero, items and monsters at hand, and the game's bytes.
//
//   class MyTest : public sim::BaikaTest {};
//   PlayIn(17, 30);
//   StartOn(94);
//   EXPECT_EQ(Data(0x8AADD, 1), Bytes{52});

#include <algorithm>
#include <cstdint>
#include <vector>

#include "game/memory/game_address.h"
#include "game/records/fixed_records.h"
#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "hacks/reproduce/ura_hakuja_hack_fixture.h"
#include "hacks/state/baika.h"
#include "support/hero_inventory.h"
#include "support/status_in_game.h"
#include "support/synthetic_resource.h"

namespace sim {

class BaikaTest : public HakujaHackTest<hacks::VeyraHackBaika> {
protected:
    using Bytes = std::vector<std::uint8_t>;
    static constexpr std::uint16_t kLastFloor = 99;

    hacks::VeyraHackBaika& hack = PlayIn(15, 10);

    // Baika selected on `floor` of a deep block of dungeon type `type`.
    hacks::VeyraHackBaika& PlayIn(std::uint8_t type, std::uint16_t floor = 10, std::uint16_t turns = 10) {
        return SelectIn<hacks::VeyraHackBaika>(DeepDungeonSpec(type), floor, turns);
    }
    // A floor start on floor number `number` (the current floor at most the last).
    void StartOn(std::uint16_t number) {
        Dungeon().Enter(std::min(number, kLastFloor));
        Mem().SetU16(DungeonStateAt(game::DungeonStateRecord::kFloorIndex.Offset()), number);
        SetTurns(0);
        Tick();
        DriverTick();
    }
    // The current floor `floor` with the floor turn counter at `turns`, no floor start due.
    void OnCurrentFloor(std::uint16_t floor, std::uint16_t turns = 10) {
        StartOn(floor);
        NewTurn(turns);
    }

    template <typename T>
    void SetHero(game::ObjField<T> field, std::int64_t value) {
        SetHeroField(game, field, value);
    }
    template <typename T>
    T Hero(game::ObjField<T> field) {
        return HeroField(game, field);
    }

    game::MonsterStatusBuffer InGame(const game::Monster& key) { return StatusRecordInGame(game, key); }
    Bytes Data(std::uint32_t offset, std::uint32_t count) { return Mem().Bytes(Block() + offset, count); }
};

}  // namespace sim
