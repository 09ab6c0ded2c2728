// A per-tick hero hook as the hacks write it, against the simulated game:
// a few buffer operations on the hero's record, handed back by mask, and one
// direct add that writes the game at once.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "game/attach/game_process_state.h"
#include "game/snapshot/game_snapshot.h"
#include "game/records/chara_record.h"
#include "game/records/hero_status.h"
#include "support/bench_game.h"
#include "support/program_records.h"
#include "support/sim_game_builder.h"

using namespace game;

namespace {

void BM_HeroHookOfOneTick(benchmark::State& bench) {
    sim::ResetProgramRecords(&sim::SyntheticDataResource());
    sim::BenchGame fixture;
    sim::Game& game = fixture.Sim();
    GameSnapshot& snapshot = TheGameSnapshot();
    snapshot.hero.hp = 50;
    snapshot.hero.maxHp = 120;
    ObjRecordBuffer buffer{};
    const ObjView hero(buffer);
    int saved = kNothingSaved;
    std::uint16_t turn = 1;
    for (auto _ : bench) {
        snapshot.previousFloorTurns = turn;
        snapshot.floorTurns = ++turn;
        hero.Set(CharaRecord::kHp, 40);
        hero.Set(CharaRecord::kMaxHp, 300);
        hero.Set(CharaRecord::kFullness, 50);
        hero.Set(CharaRecord::kMaxFullness, 100);
        WriteBackMask mask = RegenHp(hero, RegenMode::kAlways, 1002);
        mask |= ChangeManpukuOverTurns(hero, ManpukuMode::kAlways, -100);
        mask |= ApplyHeroStatCaps(hero, -1, 250, 99, -1, 100000);
        mask |= SwitchStatusField(hero, turn % 2 == 0 ? StatusSwitch::kOn : StatusSwitch::kOff, &saved, 418);
        benchmark::DoNotOptimize(mask);
        benchmark::DoNotOptimize(AddHeroHp(turn % 2 == 0 ? 3 : -3, 120, 1));
        game.ClearWriteLog();
    }
    sim::ResetProgramRecords(&sim::SyntheticDataResource());
}
BENCHMARK(BM_HeroHookOfOneTick);

}  // namespace
