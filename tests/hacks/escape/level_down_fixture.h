#pragma once

// LevelDown selected as the menu selects it on a floor of a deep type-15 block, run through the driver and the
// per-object pass with scripted draws.
//
//   class MyTest : public sim::LevelDownTest {};
//   PlaceItem(61);
//   Pass();
//   EXPECT_EQ(ItemValue(ItemRecord::kKind), 631);

#include <cstdint>

#include "game/records/item_record.h"
#include "hacks/escape/level_down.h"
#include "hacks/reproduce/ura_hakuja_hack_fixture.h"

namespace sim {

class LevelDownTest : public HakujaHackTest<hacks::VeyraHackLevelDown> {
protected:
    // Floor 10 started through the driver, then its turn 10.
    LevelDownTest() {
        Play(10);
        StartOn(10);
        NewTurn(10);
    }

    // A new item generated with the floor: place state 80 on the first turn of a floor.
    ItemBuilder PlaceFloorItem(std::uint16_t kind, std::uint32_t index = kRecord) {
        SetTurns(1);
        ClearRecord(index);
        return game.Item(index)
            .Kind(kind)
            .At(4, 4)
            .PlaceState(game::ItemRecord::kPlaceState80)
            .Set(game::ItemRecord::kKindStamp, 0)
            .Set(game::ItemRecord::kKindStampCopy, 0);
    }
};

}  // namespace sim
