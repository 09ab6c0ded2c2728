// The main window's options tick against the simulated game with every
// option on that acts each tick (run seed, hero status with the shopkeeper
// bytes, resonance and invincibility fixes, blank-scroll flags), without the
// memory dump or the capture, and the floor-start seed write after it.

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>

#include "game/snapshot/game_snapshot.h"
#include "game/records/chara_record.h"
#include "game/records/obj_table.h"
#include "support/bench_game.h"
#include "support/program_records.h"
#include "support/sim_game_builder.h"
#include "ui/veyra_tools_tick.h"

namespace {

void BM_OptionsTick(benchmark::State& bench) {
    sim::ResetProgramRecords(&sim::SyntheticDataResource());
    sim::BenchGame fixture;
    sim::Game& game = fixture.Sim();
    game.Hero().WithExtRecord().Set(game::CharaRecord::kHp, 50).Set(game::CharaRecord::kMaxHp, 40);
    game.Mem().SetU16(game.Record(game::ObjTable::kHeroInventoryRecord) + 348, 7);
    settings::VeyraToolsOption option;
    option.changeRandomNumbers = true;
    option.checkVeyraStatus = true;
    option.killTenshu = true;
    option.dragonSet = true;
    option.mutekiBug = true;
    ui::VeyraToolsTick tick(option);
    ui::OptionsTickSupport support;
    support.equipStrength = [](game::ConstObjView) { return std::array<std::uint16_t, 6>{1, 2, 3, 4, 5, 6}; };
    game::GameSnapshot& snapshot = game::TheGameSnapshot();
    // Weapon and shield on: the resonance fix reads the inventory record every tick.
    snapshot.equippedItems[0] = game.Record(300);
    snapshot.equippedItems[1] = game.Record(301);
    std::uint16_t turn = 0;
    for (auto _ : bench) {
        snapshot.previousFloorTurns = turn;
        turn = static_cast<std::uint16_t>(turn % 4 + 1);
        snapshot.floorTurns = turn;
        option.scrollFlagsRequest = settings::ScrollFlagsRequest::kNormal;
        tick.Update(support);
        tick.WriteFloorSeed(support);
        game.ClearWriteLog();
    }
    sim::ResetProgramRecords(&sim::SyntheticDataResource());
}
BENCHMARK(BM_OptionsTick)->Unit(benchmark::kMicrosecond);

}  // namespace
