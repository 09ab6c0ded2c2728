#pragma once

// DatteOnnnanokoDamon selected as the menu selects it on a floor of a deep type-16 block, run through the driver
// and the per-object pass with scripted draws; the hero, items and monsters at hand, and the game's bytes.
//
//   class MyTest : public sim::DatteOnnnanokoDamonTest {};
//   PlaceKnownItem(131, 5);
//   NewTurn(11);
//   EXPECT_EQ(ItemValue(game::ItemRecord::kNumber), 1);

#include <cstdint>
#include <vector>

#include "game/memory/game_address.h"
#include "game/records/fixed_records.h"
#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "hacks/reproduce/ura_hakuja_hack_fixture.h"
#include "hacks/state/datte_onnnanoko_damon.h"
#include "support/status_in_game.h"

namespace sim {

class DatteOnnnanokoDamonTest : public UraHakujaHackTest<hacks::VeyraHackDatteOnnnanokoDamon> {
protected:
    using Bytes = std::vector<std::uint8_t>;

    hacks::VeyraHackDatteOnnnanokoDamon& hack = Play(10);

    game::MonsterStatusBuffer InGame(const game::Monster& key) { return StatusRecordInGame(game, key); }
    Bytes Data(std::uint32_t offset, std::uint32_t count) { return Mem().Bytes(Block() + offset, count); }
};

}  // namespace sim
