// OyajiIsekai's driver tick on a full floor 62 of a type-16 dungeon (60
// monsters of named, coloured and plain types, 200 items among them
// bracelets, the own-seal kinds and gitan, the bracelet and a disposable
// sword worn): a steady tick of the same turn, against the class with the
// base's object hooks for their own share; and the first floor-start tick.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>

#include "full_floor_bench.h"
#include "hacks/reproduce/oyaji_isekai.h"
#include "tick_timing.h"

namespace {

constexpr std::uint32_t kOyajiBenchMonsters[] = {324, 288, 266, 215, 246, 276, 320, 200, 182, 140};
constexpr std::uint16_t kOyajiBenchItems[] = {112, 19, 57, 52, 90, 397, 566, 130, 5, 200};
constexpr std::uint16_t kOyajiBenchFloor = 62;

using Oyaji = hacks::VeyraHackOyajiIsekai;
using OyajiWithoutObjectHooks = sim::WithoutObjectRules<Oyaji>;

template <typename Hack>
void BM_OyajiIsekaiSteadyTick(benchmark::State& bench) {
    const sim::FullFloor full{.type = 16, .floor = kOyajiBenchFloor, .monsterIds = kOyajiBenchMonsters,
                              .itemKinds = kOyajiBenchItems, .wornWeapon = 19, .wornShield = 112};
    sim::OnFullFloor(full, [&](sim::Game& game) {
        std::optional<Hack> hack;
        sim::SelectAsMenu(hack);
        sim::RunTick(*hack);
        sim::TimeTicks(bench, game, *hack, [] {});
    });
}

BENCHMARK_TEMPLATE(BM_OyajiIsekaiSteadyTick, Oyaji)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_OyajiIsekaiSteadyTick, OyajiWithoutObjectHooks)->Unit(benchmark::kMicrosecond);

void BM_OyajiIsekaiFloorStart(benchmark::State& bench) {
    sim::TimeFloorStartTicks<Oyaji>(bench, 16, kOyajiBenchFloor, sim::FloorStartRun::kFirst);
}
BENCHMARK(BM_OyajiIsekaiFloorStart)->Unit(benchmark::kMicrosecond);

}  // namespace
