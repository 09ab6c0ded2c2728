#pragma once

// A full floor of dungeon type 15 and the hack window's step of a tick, as the
// tick benchmark and the tests of a tick's game calls run them:
//
//   sim::FillFullFloor(game, sim::ExtLayout::kPacked);
//   sim::HackWindowTick(ticks);   // one real tick, the current hack's driver step in it

#include <cstdint>

#include "support/sim_game_builder.h"

namespace sim {

class TickHarness;

inline constexpr std::uint8_t kFullFloorDungeonType = 15;
inline constexpr std::uint16_t kFullFloorFirstTurn = 10;

// The hero, 60 monsters, 200 items, 7 traps and the floor state, each with
// its extension record laid out as `layout` says, on floor 5 at turn 10.
void FillFullFloor(Game& game, ExtLayout layout);

// One tick through the tool's loop, the hack window's driver step in it; the
// quit the harness leaves behind is taken.
void HackWindowTick(TickHarness& ticks);

}  // namespace sim
