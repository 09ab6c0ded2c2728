#pragma once

// DatteOnnnanokoDamon selected as the menu selects it on a floor of a deep type-16 block, run through the driver
// and the per-object pass with scripted draws; the hero, items and monsters at hand, and the game's bytes.
//
//   class MyTest : public sim::DatteOnnnanokoDamonTest {};
//   PlaceKnownItem(131, 5);
//   NewTurn(11);
//   EXPECT_EQ(ItemValue(game::ItemRecord::kNumber), 1);

#include <algorithm>
#include <cstdint>
#include <vector>

#include "game/memory/game_address.h"
#include "game/records/fixed_records.h"
#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "hacks/reproduce/ura_hakuja_hack_fixture.h"
#include "hacks/state/datte_onnnanoko_damon.h"
#include "support/hero_inventory.h"
#include "support/status_in_game.h"

namespace sim {

class DatteOnnnanokoDamonTest : public UraHakujaHackTest<hacks::VeyraHackDatteOnnnanokoDamon> {
protected:
    using Bytes = std::vector<std::uint8_t>;
    static constexpr std::uint16_t kLastFloor = 99;

    hacks::VeyraHackDatteOnnnanokoDamon& hack = Play(10);

    // A floor start on floor number `number` (the current floor at most the last).
    void StartOn(std::uint16_t number) {
        Dungeon().Enter(std::min(number, kLastFloor));
        Mem().SetU16(DungeonStateAt(game::DungeonStateRecord::kFloorIndex.Offset()), number);
        SetTurns(0);
        Tick();
        DriverTick();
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
