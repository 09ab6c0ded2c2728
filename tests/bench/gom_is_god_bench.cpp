// The GomIsGod hack on a full floor 50 of a type-15 dungeon: 60 monsters, a third of them rubber monsters that
// hold items, 200 items among them shields of the chain, and 40 loose shields of the chain holding eight rubber
// seals. The whole frozen tick (the view, the snapshot and the driver's step) with its game reads and writes:
// ticks of new turns after the floor start, ticks of one turn, and the floor start; against the class without
// its object rules and the base hack.

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>

#include "full_floor_bench.h"
#include "hacks/special_attack/gom_is_god.h"

namespace {

using sim::MarkedFloorRun;
using GomIsGod = hacks::VeyraHackGomIsGod;

constexpr auto kGomBenchMonsters = [] {
    std::array<std::uint32_t, sim::FullFloor::kMonsterCount> ids{};
    const auto others = sim::MonsterIdsOfFamilies(73, 132);
    // Every third a rubber monster, the three types in turn.
    for (std::size_t k = 0; k < ids.size(); ++k) {
        ids[k] = k % 3 == 0 ? 295 + static_cast<std::uint32_t>(k % 9 / 3) : others[k];
    }
    return ids;
}();
constexpr std::uint16_t kGomBenchItems[] = {71, 73, 46, 60, 50, 3, 366, 100, 208, 352};
constexpr std::uint16_t kGomBenchShields[] = {71, 73, 46};
constexpr std::uint8_t kGomBenchSeals[] = {76, 76, 76, 76, 76, 76, 76, 76};

// The rubber monsters hold items of the floor's.
void HoldItems(sim::Game& game) {
    using sim::FullFloor;
    for (std::uint32_t k = 0; k < FullFloor::kMonsterCount; k += 3) {
        game.Mem().Set(game.Record(FullFloor::kFirstMonster + k) + game::CharaRecord::kHeldItems[0],
                       game.Record(FullFloor::kFirstItem + k).Value());
    }
}

constexpr sim::FullFloor kGomBenchFullFloor{.type = 15, .floor = 50, .monsterIds = kGomBenchMonsters,
                                            .itemKinds = kGomBenchItems, .wornWeapon = 3, .wornShield = 71,
                                            .sealedWeaponKinds = kGomBenchShields, .weaponSeals = kGomBenchSeals,
                                            .layMore = HoldItems};

template <typename Hack>
void BM_GomIsGodNewTurnTick(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicks<Hack>(bench, kGomBenchFullFloor, MarkedFloorRun::kNewTurns);
}

template <typename Hack>
void BM_GomIsGodSameTurnTick(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicks<Hack>(bench, kGomBenchFullFloor, MarkedFloorRun::kSameTurn);
}

template <typename Hack>
void BM_GomIsGodFloorStartTick(benchmark::State& bench) {
    sim::TimeFullFloorFirstTick<Hack>(bench, kGomBenchFullFloor);
}

BENCHMARK_TEMPLATE(BM_GomIsGodNewTurnTick, GomIsGod)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_GomIsGodNewTurnTick, sim::WithoutObjectRules<GomIsGod>)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_GomIsGodNewTurnTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_GomIsGodSameTurnTick, GomIsGod)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_GomIsGodSameTurnTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_GomIsGodFloorStartTick, GomIsGod)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_GomIsGodFloorStartTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

}  // namespace
