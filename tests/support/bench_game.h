#pragma once

// The typical simulated game of AttachedGameTest for a benchmark: built,
// its handle open and its addresses known, as inside a tick.
//
//   sim::ResetProgramRecords(&sim::SyntheticDataResource());
//   sim::BenchGame fixture;
//   for (auto _ : bench) PatchChr27525(1, 2, 3);

#include "support/attached_game.h"

namespace sim {

class BenchGame : public AttachedGameTest {
public:
    void TestBody() override {}
    Game& Sim() { return game; }
};

}  // namespace sim
