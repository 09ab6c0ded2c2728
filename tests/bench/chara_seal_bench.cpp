// Character changes and seal effects as the hooks use them inside the tick:
// fifty monsters of a floor changed into another monster type, and the
// sites of one seal switched on and back.

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>

#include "game/attach/game_process_state.h"
#include "game/patches/seal_effect_patches.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/obj_table.h"
#include "support/bench_game.h"
#include "support/program_records.h"
#include "support/sim_game_builder.h"

using namespace game;

namespace {

void BM_FiftyMonstersChangedOnAFloor(benchmark::State& bench) {
    sim::ResetProgramRecords(&sim::SyntheticDataResource());
    std::array<ObjRecordBuffer, 50> monsters{};
    for (auto _ : bench) {
        bool changed = false;
        for (ObjRecordBuffer& buffer : monsters) {
            const ObjView monster(buffer);
            monster.Set(ObjRecord::kType, ObjType::kChara);
            monster.Set(CharaRecord::kSpecies, 80);
            changed |= ApplyMonsterToChara(monster, 200, CharaChangeMode::kFull);
        }
        benchmark::DoNotOptimize(changed);
    }
    sim::ResetProgramRecords(&sim::SyntheticDataResource());
}
BENCHMARK(BM_FiftyMonstersChangedOnAFloor);

void BM_SealSitesOnAndBack(benchmark::State& bench) {
    sim::ResetProgramRecords(&sim::SyntheticDataResource());
    sim::BenchGame fixture;
    sim::Game& game = fixture.Sim();
    for (auto _ : bench) {
        benchmark::DoNotOptimize(ApplySealPatches(5, 1) + ApplySealPatches(5, -1));
        game.ClearWriteLog();
    }
    sim::ResetProgramRecords(&sim::SyntheticDataResource());
}
BENCHMARK(BM_SealSitesOnAndBack);

}  // namespace
