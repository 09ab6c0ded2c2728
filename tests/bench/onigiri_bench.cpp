// Onigiri's per-object rules through the pass on a full floor on a new
// turn: 60 monsters changed since their creation (the four tinted types
// among them), 200 new items (weapons and shields that take the look, the
// sword and the custom shield, others left alone); and the tick after it
// (everything stamped, the same turn). Against the base hack for the hack's
// own share, and against the hack without its object rules. Then its floor
// start through the driver: the script bytes, 59 statuses, the pop tables.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <type_traits>

#include "full_floor_bench.h"
#include "game/records/chara_record.h"
#include "hack/hack_context.h"
#include "hacks/monster/onigiri.h"
#include "tick_timing.h"

namespace {

using Onigiri = hacks::VeyraHackOnigiri;

constexpr std::uint32_t kMonsterIds[] = {238, 239, 270, 271, 166, 200, 205, 208, 223, 264, 286};
constexpr std::uint16_t kItemKinds[] = {2, 6, 17, 22, 43, 45, 50, 77, 79, 85, 121, 146, 200, 360, 400};
constexpr sim::FullFloor kFloor{.type = 16, .floor = 42, .monsterIds = kMonsterIds, .itemKinds = kItemKinds,
                                .wornWeapon = 17, .wornShield = 77};

// With its custom items, as its selection leaves it.
template <typename Hack>
void Prepare(Hack& hack) {
    if constexpr (std::is_base_of_v<Onigiri, Hack>) hack.Init();
    hack::TheHackContext().floor = kFloor.floor;
}

// Every monster changed since its creation.
void ChangeMonsters(sim::Game& game) {
    for (std::uint32_t k = 0; k < sim::FullFloor::kMonsterCount; ++k) {
        const game::GameAddress record = game.Record(sim::FullFloor::kFirstMonster + k);
        game.Mem().Set(record + game::CharaRecord::kSpeciesAtCreation, 0);
        game.Mem().Set(record + game::CharaRecord::kLevelAtCreation, 0);
    }
}

template <typename Hack>
void BM_OnigiriFullFloor(benchmark::State& bench) {
    sim::OnFullFloor(kFloor, [&](sim::Game& game) {
        ChangeMonsters(game);
        Hack hack;
        Prepare(hack);
        hack::TheHackContext().turn = 10;
        sim::TimeFirstObjectPass(bench, game, hack, sim::PassWrites::kStaged);
    });
}

template <typename Hack>
void BM_OnigiriSecondTick(benchmark::State& bench) {
    sim::TimeFullFloorSecondTick<Hack>(bench, kFloor, Prepare<Hack>);
}

template <typename Hack>
void BM_OnigiriFloorStartTick(benchmark::State& bench) {
    sim::TimeFloorStartTicks<Hack>(bench, kFloor.type, kFloor.floor, sim::FloorStartRun::kFirst);
}

using OnigiriWithoutObjectRules = sim::WithoutObjectRules<Onigiri>;

BENCHMARK_TEMPLATE(BM_OnigiriFullFloor, Onigiri)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_OnigiriFullFloor, OnigiriWithoutObjectRules)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_OnigiriFullFloor, hack::VeyraHack)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_OnigiriSecondTick, Onigiri)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_OnigiriSecondTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_OnigiriFloorStartTick, Onigiri)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_OnigiriFloorStartTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

}  // namespace
