#pragma once

// A hack on a floor of the simulated game, run one tick at a time: the game
// in dungeon type 2 at floor 5, the previous tick at turn 10.
//
//   class MyTraps : public sim::HackTicksTest {};
//   SetTurns(11);                              // the next tick sees a new turn
//   Run(&hack::VeyraHack::UpdateObjects);     // the log holds that step's writes

#include <cstdint>
#include <vector>

#include "game/records/fixed_records.h"
#include "game/records/obj_table.h"
#include "hack/veyra_hack.h"
#include "support/attached_game.h"

namespace sim {

// The hero wears items of these kinds (item records 400 on, listed in the
// inventory), nothing else.
inline void WearKinds(Game& game, const std::vector<std::uint16_t>& kinds) {
    const game::GameAddress inventory = game.Record(game::ObjTable::kHeroInventoryRecord);
    for (std::uint32_t slot = 0; slot < game::HeroInventoryRecord::kEquipment.kCount; ++slot) {
        std::uint32_t worn = 0;
        if (slot < kinds.size()) {
            game.Item(400 + slot).Kind(kinds[slot]).InInventory(slot);
            worn = game.Record(400 + slot).Value();
        }
        game.Mem().Set(inventory + game::HeroInventoryRecord::kEquipment[slot], worn);
    }
}

class HackTicksTest : public AttachedGameTest {
protected:
    HackTicksTest() : AttachedGameTest(Start::kGame) {
        game.EnterDungeon(2, 5);
        SetTurns(10);
        Tick();
    }
    void SetTurns(std::uint16_t turns) { game.SetWorkArea(game::GameWorkArea::kFloorTurns, turns); }
    // One tick that runs `step` of the hack; the write log holds its writes only.
    void Run(void (hack::VeyraHack::*step)()) {
        Tick([&] {
            game.ClearWriteLog();
            (hack.*step)();
        });
    }

    hack::VeyraHack hack;
};

}  // namespace sim
