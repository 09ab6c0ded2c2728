// How many game calls the real tick makes on a full floor: a steady tick of
// a running hack, and a floor's first tick, whose start writes much of the
// table and the master data.

#include <gtest/gtest.h>

#include "game/records/obj_table.h"
#include "hack/current_hack.h"
#include "hack/hack_context.h"
#include "hack/hack_factory.h"
#include "hacks/monster/monsterplus/monster_plus_extreme_insane.h"
#include "hacks/monster/monsterplus/monster_plus_very_hard.h"
#include "support/attached_game.h"
#include "support/shell/full_floor.h"
#include "support/shell/tick_harness.h"

namespace {

// Attach, snapshot, the driver's step and the pass, all in all.
constexpr int kSteadyTickCalls = 12;
constexpr int kFloorStartWrites = 150;

class TickCalls : public sim::AttachedGameTest, public testing::WithParamInterface<sim::ExtLayout> {
protected:
    TickCalls() : AttachedGameTest(sim::Start::kGame) { sim::FillFullFloor(game, GetParam()); }
    ~TickCalls() override { hack::TheHackContext().hack.reset(); }

    void Select(const hack::HackFactory& factory) {
        ASSERT_TRUE(hack::MakeCurrentHack(hack::TheHackContext(), factory, 0));
    }
    sim::Process::Counts Tick() {
        const sim::Process::Counts before = game.Proc().CountsNow();
        sim::HackWindowTick(ticks);
        return game.Proc().CountsNow() - before;
    }

    sim::TickHarness ticks{gameProcess};
};

TEST_P(TickCalls, ASteadyTickMakesFewCallsAndWritesNothingTheGameHolds) {
    Select(hack::MakeFactory<hacks::VeyraHackMonsterPlusVeryHard>());
    for (int k = 0; k < 3; ++k) Tick();

    const sim::Process::Counts steady = Tick();

    EXPECT_LE(steady.reads + steady.writes, kSteadyTickCalls) << steady.reads << " reads, " << steady.writes << " writes";
    EXPECT_EQ(steady.writes, 0);
}

TEST_P(TickCalls, AFloorsFirstTickWritesItsStartAndPassInFewWrites) {
    game.SetWorkArea(game::GameWorkArea::kFloorTurns, 0);
    Select(hack::MakeFactory<hacks::VeyraHackMonsterPlusExtremeInsane>());

    const sim::Process::Counts first = Tick();

    EXPECT_LE(first.writes, kFloorStartWrites);
    EXPECT_GT(first.bytesWritten, 0u);
}

INSTANTIATE_TEST_SUITE_P(Layouts, TickCalls, testing::Values(sim::ExtLayout::kPacked, sim::ExtLayout::kScattered));

}  // namespace
