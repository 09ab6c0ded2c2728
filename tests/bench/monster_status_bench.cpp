// What a per-object hook does with monster status in one tick: a status
// loaded from the game's live block, then a few edits.

#include <benchmark/benchmark.h>

#include "game/attach/game_process_state.h"
#include "game/records/monster_status.h"
#include "support/bench_game.h"
#include "support/program_records.h"
#include "support/sim_game_builder.h"

using namespace game;

namespace {

void BM_MonsterStatusLoadFromTheGame(benchmark::State& bench) {
    sim::ResetProgramRecords(&sim::SyntheticDataResource());
    sim::BenchGame fixture;
    MonsterStatusAll status;
    for (auto _ : bench) {
        status.Load(Monster(57), DataSource::kGame);
        status.MultiplyAttack(1.5, 999);
        status.AddMaxHp(20, 999);
        status.SetSpeed(4, 8);
        status.CopyRoutine4From(Monster(91, 1));
        benchmark::DoNotOptimize(status.ErekiLevelLimit());
        status.Load(Monster(91, 65), DataSource::kGame);
        benchmark::DoNotOptimize(status.speed);
    }
    sim::ResetProgramRecords(&sim::SyntheticDataResource());
}
BENCHMARK(BM_MonsterStatusLoadFromTheGame);

}  // namespace
