// ErekiCooperation on a full floor 12 of dungeon type 20: 60 companion
// monsters, 20 of them under the order of a 指示の壺, 200 items of which 40
// are Ereki boxes, and a 強化の壺 with ten contents in the inventory. Ticks
// of new turns after the floor start, each the whole frozen tick with its
// game reads and writes; against the class with the base's object hooks and
// the base hack on the same floor for the hack's own share.

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "full_floor_bench.h"
#include "game/records/chara_record.h"
#include "game/records/item_record.h"
#include "hacks/ereki/ereki_cooperation.h"
#include "support/sim_game_builder.h"

namespace {

using sim::MarkedFloorRun;
using Coop = hacks::VeyraHackErekiCooperation;

constexpr auto kCoopBenchMonsters = sim::MonsterIdsOfFamilies(17, 71);
// One in five a box.
constexpr std::uint16_t kCoopBenchItems[] = {445, 3, 147, 385, 191};
constexpr std::uint32_t kCoopBenchOrdered = 20;
constexpr std::uint32_t kCoopBenchShiji = 410;
constexpr std::uint32_t kCoopBenchKyouka = 411;
constexpr std::uint32_t kCoopBenchFirstContent = 440;
constexpr std::uint32_t kCoopBenchContents = 10;
constexpr std::uint16_t kCoopBenchContentKinds[] = {147, 166, 629, 3, 445};

void LayCoopBenchFloor(sim::Game& game) {
    using game::CharaRecord;
    using game::ItemRecord;
    for (std::uint32_t k = 0; k < kCoopBenchOrdered; ++k) {
        game.Mem().Set(game.Record(sim::FullFloor::kFirstMonster + k) + game::ObjField<std::uint8_t>{5}, 2);
    }
    for (std::uint32_t k = 0; k < sim::FullFloor::kItemCount; ++k) {
        const game::GameAddress item = game.Record(sim::FullFloor::kFirstItem + k);
        game.Mem().Set(item + ItemRecord::kGauge, 20);
        game.Mem().Set(item + ItemRecord::kGaugeMax, 20);
    }
    constexpr std::string_view kMemo = "ふつう";
    const game::GameAddress shiji = game.Item(kCoopBenchShiji).Kind(406).InInventory(2).Address();
    game.Mem().SetBytes(shiji + 364, std::vector<std::uint8_t>(kMemo.begin(), kMemo.end()));
    for (std::uint32_t k = 0; k < kCoopBenchContents; ++k) {
        game.Item(kCoopBenchFirstContent + k)
            .Kind(kCoopBenchContentKinds[k % std::size(kCoopBenchContentKinds)])
            .Set(ItemRecord::kGauge, 20);
    }
    const auto at = [&](std::uint32_t k) { return game.Record(kCoopBenchFirstContent + k); };
    game.Item(kCoopBenchKyouka)
        .Kind(390)
        .InInventory(3)
        .Contents({at(0), at(1), at(2), at(3), at(4), at(5), at(6), at(7), at(8), at(9)});
}

constexpr sim::FullFloor kCoopBenchFullFloor{.type = 20, .floor = 12, .monsterIds = kCoopBenchMonsters,
                                             .itemKinds = kCoopBenchItems, .wornWeapon = 37, .wornShield = 49,
                                             .layMore = LayCoopBenchFloor};

template <typename Hack>
void BM_ErekiCooperationTick(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicksAsCurrent<Hack>(bench, kCoopBenchFullFloor, MarkedFloorRun::kNewTurns);
}

// The floor's first tick: every floor-start hook and the cached statuses.
template <typename Hack>
void BM_ErekiCooperationFloorStartTick(benchmark::State& bench) {
    sim::TimeFullFloorFirstTick<Hack>(bench, kCoopBenchFullFloor);
}

BENCHMARK_TEMPLATE(BM_ErekiCooperationTick, Coop)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ErekiCooperationTick, sim::WithoutObjectRules<Coop>)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ErekiCooperationTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

BENCHMARK_TEMPLATE(BM_ErekiCooperationFloorStartTick, Coop)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ErekiCooperationFloorStartTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

}  // namespace
