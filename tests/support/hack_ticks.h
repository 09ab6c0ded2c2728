#pragma once

// A hack on a floor of the simulated game, run one tick at a time: the game
// in dungeon type 2 at floor 5, the previous tick at turn 10.
//
//   class MyTraps : public sim::HackTicksTest {};
//   SetTurns(11);                              // the next tick sees a new turn
//   Run(&hack::VeyraHack::UpdateObjects);     // the log holds that step's writes

#include <cstdint>

#include "game/records/obj_table.h"
#include "hack/core/veyra_hack.h"
#include "support/attached_game.h"

namespace sim {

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
