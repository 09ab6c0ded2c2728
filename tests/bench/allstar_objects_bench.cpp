// MonsterPlusAllstar's per-object rules through the pass: a full floor seen
// for the first time on a new turn (60 unmarked monsters with their stored
// statuses, 200 new items of every ruled class, the equipment block), and the
// plain tick after it (all marked and stamped, the same turn). Each against
// the hack with the base's object hooks (the rules' share) and against a hack
// without anything (the whole hack's share).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <type_traits>

#include "full_floor_bench.h"
#include "hack/hack_context.h"
#include "hacks/monster/monster_plus_allstar/monster_plus_allstar.h"
#include "object_pass_timing.h"

namespace {

using Allstar = hacks::NS_VeyraHackMonsterPlusAllstar::VeyraHackMonsterPlusAllstar;

constexpr std::uint32_t kMonsterIds[] = {173, 189, 200, 218, 246, 260, 282, 300, 150, 220, 20, 40, 60, 90};
// Weapons, shields, bracelets, thrown items, staffs, pots, scrolls and the kinds with turn rules.
constexpr std::uint16_t kItemKinds[] = {3,   11,  26,  49,  55,  18,  85,  93,  84,  129, 131, 133, 360,
                                        388, 403, 397, 198, 396, 215, 225, 227, 567, 150, 170, 210};
constexpr sim::FullFloor kFloor{.type = 16, .floor = 13, .monsterIds = kMonsterIds, .itemKinds = kItemKinds,
                                .wornWeapon = 13, .wornShield = 49};

void FillFloor(sim::Game& game) { sim::FillFullFloor(game, kFloor); }

// The hack as the floor start leaves it: the monsters' statuses stored.
void StoreStatuses(Allstar& hack) {
    hack.Init();
    sim::StorePristineStatuses(hack, kFloor);
}

// Every pass sees the floor as built, on a new turn.
void TimeFullFloor(benchmark::State& bench, sim::Game& game, hack::VeyraHack& hack) {
    hack::TheHackContext().floor = kFloor.floor;
    hack::TheHackContext().turn = 10;
    sim::TimeFirstObjectPass(bench, game, hack);
}

// After a first pass that marks and stamps everything, the same turn.
void TimePlainTick(benchmark::State& bench, sim::Game& game, hack::VeyraHack& hack) {
    hack::TheHackContext().floor = kFloor.floor;
    hack::TheHackContext().turn = 11;
    sim::TimeSameTurnPass(bench, game, hack);
}

using AllstarWithoutObjectRules = sim::WithoutObjectRules<Allstar>;

template <typename Hack>
void Prepare(Hack& hack) {
    if constexpr (std::is_base_of_v<Allstar, Hack>) StoreStatuses(hack);
}

template <typename Hack>
void BM_AllstarObjectsFullFloor(benchmark::State& bench) {
    sim::OnBenchFloor(FillFloor, [&](sim::Game& game) {
        Hack hack;
        Prepare(hack);
        TimeFullFloor(bench, game, hack);
    });
}

template <typename Hack>
void BM_AllstarObjectsPlainTick(benchmark::State& bench) {
    sim::OnBenchFloor(FillFloor, [&](sim::Game& game) {
        Hack hack;
        Prepare(hack);
        TimePlainTick(bench, game, hack);
    });
}

BENCHMARK_TEMPLATE(BM_AllstarObjectsFullFloor, Allstar)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_AllstarObjectsFullFloor, AllstarWithoutObjectRules)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_AllstarObjectsFullFloor, hack::VeyraHack)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_AllstarObjectsPlainTick, Allstar)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_AllstarObjectsPlainTick, AllstarWithoutObjectRules)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_AllstarObjectsPlainTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

}  // namespace
