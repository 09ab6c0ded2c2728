// A floor start's change of all 99 levels of family 91 from the pristine
// block, then the status applied to 60 monster records of the per-object
// pass: both run while the game is frozen.

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>

#include "game/records/chara_record.h"
#include "hack/monster_status_control.h"
#include "support/bench_game.h"
#include "support/program_records.h"

using namespace hack;

namespace {

constexpr std::size_t kMonsters = 60;

void BM_MonsterStatusModifyAndApply(benchmark::State& bench) {
    sim::ResetProgramRecords(&sim::SyntheticDataResource());
    sim::BenchGame fixture;
    std::array<game::ObjRecordBuffer, kMonsters> records{};
    game::ObjExtBuffer ext{};
    for (std::size_t k = 0; k < kMonsters; ++k) {
        const game::ObjView record(records[k]);
        record.Set(game::CharaRecord::kType, 2);
        // Two in three of family 91, the rest of a family without a status.
        record.Set(game::CharaRecord::kSpecies, k % 3 == 2 ? 57 : 91);
        record.Set(game::CharaRecord::kLevel, 1 + k % 99);
        record.Set(game::CharaRecord::kStatusCounters[21], 3);
    }
    MonsterStatusControl control;
    for (auto _ : bench) {
        control.Clear();
        control.Modify(209, [](game::MonsterStatusAll& status) {
            status.SetName("\x83\x6D\x83\x68\x83\x6F\x81\x5B\x83\x58", 4);
            status.MultiplyAttack(1.5, 999);
            status.speed = 1;
            status.counterCap = 1;
        });
        game::WriteBackMask mask = 0;
        for (game::ObjRecordBuffer& buffer : records) {
            mask |= control.ApplyToMonster(game::ObjView(buffer), StatusApply::kAll, game::ObjExtView(ext));
        }
        benchmark::DoNotOptimize(mask);
    }
    sim::ResetProgramRecords(&sim::SyntheticDataResource());
}
BENCHMARK(BM_MonsterStatusModifyAndApply)->Unit(benchmark::kMicrosecond);

}  // namespace
