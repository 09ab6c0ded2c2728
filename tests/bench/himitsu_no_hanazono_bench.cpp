// HimitsuNoHanazono's first tick on a full floor of type 16 through the pass:
// 60 new monsters, those of the table's families with their rows, 200 new
// items of the converted classes and of the others; and the tick after it
// (everything marked and stamped, the same turn). Against the base hack for
// the hack's own share, and against the hack without its object rules.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <type_traits>

#include "full_floor_bench.h"
#include "hack/hack_context.h"
#include "hacks/monster/himitsu_no_hanazono.h"

namespace {

using Himitsu = hacks::VeyraHackHimitsuNoHanazono;

// The twenty types of the monster table and two without a row.
constexpr std::uint32_t kMonsterIds[] = {177, 180, 189, 192, 199, 200, 204, 206, 209, 213, 217, 248,
                                         252, 260, 261, 271, 288, 294, 264, 219, 174, 230};
// Weapons, shields, bracelets, grass, status grass, rice balls, thrown
// items, scrolls, staffs, pots, gitan and ンドゥバ.
constexpr std::uint16_t kItemKinds[] = {2, 13, 45, 60, 85, 109, 150, 160, 173, 130, 200, 215, 360, 377, 390, 566, 569};
constexpr sim::FullFloor kFloor{.type = 16, .floor = 30, .monsterIds = kMonsterIds, .itemKinds = kItemKinds,
                                .wornWeapon = 13, .wornShield = 49};

template <typename Hack>
void Prepare(Hack& hack) {
    hack::HackContext& context = hack::TheHackContext();
    context.askYesNo = [](const std::string&, const std::string&) { return true; };
    if constexpr (std::is_base_of_v<Himitsu, Hack>) hack.Init();
    context.floor = kFloor.floor;
}

template <typename Hack, sim::PassWrites writes>
void BM_HimitsuFullFloor(benchmark::State& bench) {
    sim::TimeFullFloorPass<Hack>(bench, kFloor, Prepare<Hack>, writes);
}

template <typename Hack>
void BM_HimitsuSecondTick(benchmark::State& bench) {
    sim::TimeFullFloorSecondTick<Hack>(bench, kFloor, Prepare<Hack>);
}

using HimitsuWithoutObjectRules = sim::WithoutObjectRules<Himitsu>;

using sim::PassWrites;
BENCHMARK_TEMPLATE(BM_HimitsuFullFloor, Himitsu, PassWrites::kStaged)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_HimitsuFullFloor, HimitsuWithoutObjectRules, PassWrites::kStaged)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_HimitsuFullFloor, hack::VeyraHack, PassWrites::kStaged)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_HimitsuFullFloor, Himitsu, PassWrites::kDirect)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_HimitsuFullFloor, HimitsuWithoutObjectRules, PassWrites::kDirect)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_HimitsuFullFloor, hack::VeyraHack, PassWrites::kDirect)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_HimitsuSecondTick, Himitsu)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_HimitsuSecondTick, HimitsuWithoutObjectRules)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_HimitsuSecondTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

}  // namespace
