// GinnekoHardest on a full floor 76 of a type-17 dungeon: 60 monsters and
// 200 items, all new. The floor start (table B and the attack patches) and
// ticks at each new turn (the drawn trap, item and status-attack values),
// each the whole frozen tick with its game reads and writes; against the
// class without its status, attack and per-turn hooks (the share of those)
// and against the base hack.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "full_floor_bench.h"
#include "hacks/trap/ginneko_hard.h"

namespace {

using sim::MarkedFloorRun;
using Hardest = hacks::VeyraHackGinnekoHardest;

// The class with the base's status table, attack patches and per-turn values.
class HardestWithoutStatusHooks : public Hardest {
public:
    void Cds1MonsterStatus() override { hack::VeyraHack::Cds1MonsterStatus(); }
    void Cds1MonsterAttack() override { hack::VeyraHack::Cds1MonsterAttack(); }
    void Cds3Trap() override { hack::VeyraHack::Cds3Trap(); }
    void Cds3Item() override { hack::VeyraHack::Cds3Item(); }
    void Cds3MonsterAttack() override { hack::VeyraHack::Cds3MonsterAttack(); }
};

constexpr auto kGinnekoBenchMonsters = sim::MonsterIdsOfFamilies(73, 132);
constexpr std::uint16_t kGinnekoBenchItems[] = {3, 29, 50, 81, 89, 103, 129, 130, 146, 157, 191, 220, 351, 390};

constexpr sim::FullFloor kGinnekoBenchFloor{.type = 17, .floor = 76,
                                            .monsterIds = kGinnekoBenchMonsters,
                                            .itemKinds = kGinnekoBenchItems, .wornWeapon = 37,
                                            .wornShield = 49};

template <typename Hack>
void BM_GinnekoFloorStart(benchmark::State& bench) {
    sim::TimeFullFloorFirstTick<Hack>(bench, kGinnekoBenchFloor);
}

template <typename Hack>
void BM_GinnekoNewTurn(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicks<Hack>(bench, kGinnekoBenchFloor, MarkedFloorRun::kNewTurns);
}

BENCHMARK_TEMPLATE(BM_GinnekoFloorStart, Hardest)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_GinnekoFloorStart, HardestWithoutStatusHooks)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_GinnekoFloorStart, hack::VeyraHack)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_GinnekoNewTurn, Hardest)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_GinnekoNewTurn, HardestWithoutStatusHooks)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_GinnekoNewTurn, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

}  // namespace
