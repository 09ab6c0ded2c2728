// SuddenDeath's per-object rules through the pass on a full floor at its
// start: the hero's counter loaded with +438 running, 60 monsters heading
// for the hero's cell (family 120 among them, new), 200 new items of which
// scrolls, stones and pots draw; and the tick after it (everything stamped,
// the same turn, the targets already moved). Against the base hack for the
// hack's own share, and against the hack without its object rules.
// SpecialFloor's floor start through the driver: its monster table rebuilt
// and written, against the base hack.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "full_floor_bench.h"
#include "game/records/chara_record.h"
#include "hack/hack_context.h"
#include "hacks/monster/special_floor.h"
#include "hacks/monster/sudden_death100.h"
#include "tick_timing.h"

namespace {

using SuddenDeath = hacks::VeyraHackSuddenDeath100;
using SpecialFloor = hacks::VeyraHackSpecialFloor;

// Families 76 to 132, and family 120 at its three levels.
constexpr std::uint32_t kMonsterIds[] = {171, 173, 180, 189, 197, 200, 218, 230, 246, 260, 292, 293, 294};
// Scrolls, the stone, pots and others.
constexpr std::uint16_t kItemKinds[] = {191, 200, 210, 142, 388, 390, 2, 45, 150, 360};
constexpr sim::FullFloor kFloor{.type = 16, .floor = 30, .monsterIds = kMonsterIds, .itemKinds = kItemKinds,
                                .wornWeapon = 13, .wornShield = 49};
constexpr std::uint8_t kHeroX = 30;
constexpr std::uint8_t kHeroY = 12;

// The hero marked at his cell, every monster heading for it.
void MarkHero(sim::Game& game) {
    using game::CharaRecord;
    game.Hero().At(kHeroX, kHeroY).Set(CharaRecord::kInvisibleCounter, 5).Set(CharaRecord::kParalysisCounter, 5);
    for (std::uint32_t k = 0; k < sim::FullFloor::kMonsterCount; ++k) {
        game.Mem().Set(game.Record(sim::FullFloor::kFirstMonster + k) + CharaRecord::kWord454,
                       static_cast<std::uint16_t>(kHeroY | kHeroX << 8));
    }
}

// Selected as the menu does; the driver remembers the floor before.
template <typename Hack>
void Prepare(Hack& hack) {
    hack.Init();
    hack::TheHackContext().floor = kFloor.floor - 1;
}

template <typename Hack, sim::PassWrites writes>
void BM_SuddenDeathFullFloor(benchmark::State& bench) {
    sim::OnFullFloor(kFloor, [&](sim::Game& game) {
        sim::ForgetMonsters(game);
        MarkHero(game);
        Hack hack;
        Prepare(hack);
        hack::TheHackContext().turn = 10;
        sim::TimeFirstObjectPass(bench, game, hack, writes);
    });
}

template <typename Hack>
void BM_SuddenDeathSecondTick(benchmark::State& bench) {
    sim::OnFullFloor(kFloor, [&](sim::Game& game) {
        sim::ForgetMonsters(game);
        MarkHero(game);
        Hack hack;
        Prepare(hack);
        hack::TheHackContext().turn = 11;
        sim::TimeSameTurnPass(bench, game, hack);
    });
}

template <typename Hack, sim::FloorStartRun run>
void BM_SpecialFloorFloorStartTick(benchmark::State& bench) {
    sim::TimeFloorStartTicks<Hack>(bench, kFloor.type, 60, run);
}

using SuddenDeathWithoutObjectRules = sim::WithoutObjectRules<SuddenDeath>;

using sim::PassWrites;
BENCHMARK_TEMPLATE(BM_SuddenDeathFullFloor, SuddenDeath, PassWrites::kStaged)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_SuddenDeathFullFloor, SuddenDeathWithoutObjectRules, PassWrites::kStaged)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_SuddenDeathFullFloor, hack::VeyraHack, PassWrites::kStaged)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_SuddenDeathFullFloor, SuddenDeath, PassWrites::kDirect)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_SuddenDeathFullFloor, hack::VeyraHack, PassWrites::kDirect)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_SuddenDeathSecondTick, SuddenDeath)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_SuddenDeathSecondTick, SuddenDeathWithoutObjectRules)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_SuddenDeathSecondTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

using sim::FloorStartRun;
BENCHMARK_TEMPLATE(BM_SpecialFloorFloorStartTick, SpecialFloor, FloorStartRun::kFirst)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_SpecialFloorFloorStartTick, hack::VeyraHack, FloorStartRun::kFirst)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
