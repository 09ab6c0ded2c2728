// ShareWeaponShield2020-Shield on a full floor 85 of its dungeon (type 16): 60 monsters with the statuses the
// hack stores for them, 200 items among them weapons, shields and the two carriers, and 40 loose weapons
// holding counted seals. The whole frozen tick (the view, the snapshot and the driver's step) with its game
// reads and writes: ticks of new turns after the floor start, ticks of one turn, the first floor start and a
// later one; against the class without its object rules and the base hack. Beside them the floor, tick and
// new-turn hooks of the pair's base alone, staged as the driver runs them, and that frame without hooks.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>

#include "full_floor_bench.h"
#include "hacks/cooperate/share_weapon_shield/share_weapon_shield2020_shield.h"

namespace {

using sim::MarkedFloorRun;
using Shield = hacks::VeyraHackShareWeaponShield2020Shield;

constexpr auto kShield2020Monsters = sim::MonsterIdsOfFamilies(1, 120);
constexpr std::uint16_t kShield2020Items[] = {3, 15, 50, 72, 100, 130, 160, 208, 352, 395};
constexpr std::uint16_t kShield2020Weapons[] = {3, 15, 20};
constexpr std::uint8_t kShield2020Seals[] = {27, 27, 25, 29, 72, 72};

constexpr sim::FullFloor kShield2020FullFloor{.type = 16, .floor = 85, .monsterIds = kShield2020Monsters,
                                              .itemKinds = kShield2020Items, .wornWeapon = 15, .wornShield = 50,
                                              .sealedWeaponKinds = kShield2020Weapons,
                                              .weaponSeals = kShield2020Seals};

template <typename Hack>
void BM_Shield2020NewTurnTick(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicks<Hack>(bench, kShield2020FullFloor, MarkedFloorRun::kNewTurns);
}

template <typename Hack>
void BM_Shield2020SameTurnTick(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicks<Hack>(bench, kShield2020FullFloor, MarkedFloorRun::kSameTurn);
}

template <typename Hack>
void BM_Shield2020FloorStartTick(benchmark::State& bench) {
    sim::TimeFullFloorFirstTick<Hack>(bench, kShield2020FullFloor);
}

template <typename Hack>
void BM_Shield2020LaterFloorStartTick(benchmark::State& bench) {
    sim::TimeFullFloorLaterFloorStart<Hack>(bench, kShield2020FullFloor);
}

// The hooks of one moment on the full floor after the floor start, with the statuses it stored.
template <void (*Hooks)(Shield&)>
void BM_Shield2020Hooks(benchmark::State& bench) {
    sim::OnFullFloor(kShield2020FullFloor, [&](sim::Game& game) {
        std::optional<Shield> hack;
        sim::SelectAsMenu(hack);
        sim::RunTick(*hack);
        sim::TimeStagedFloorStartHooks(bench, game, [&] { Hooks(*hack); });
        bench.counters["statuses"] = static_cast<double>(hack->monsterStatus.Statuses().size());
    });
}
void FloorStartHooks(Shield& hack) {
    hack.Cds1Veyra();
    hack.Cds1Higi();
    hack.Cds1Trap();
    hack.Cds1Map();
    hack.Cds1MonsterSetting();
    hack.Cds1House();
}
void TickHooks(Shield& hack) {
    hack.Cds2Veyra();
    hack.Cds2Item();
    hack.Cds2MonsterSetting();
}
void NewTurnHooks(Shield& hack) { hack.Cds3Veyra(); }
// The frame alone: the view, the snapshot and the staged scope.
void NoHooks(Shield&) {}

BENCHMARK_TEMPLATE(BM_Shield2020Hooks, FloorStartHooks)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_Shield2020Hooks, TickHooks)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_Shield2020Hooks, NewTurnHooks)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_Shield2020Hooks, NoHooks)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_Shield2020NewTurnTick, Shield)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_Shield2020NewTurnTick, sim::WithoutObjectRules<Shield>)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_Shield2020NewTurnTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_Shield2020SameTurnTick, Shield)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_Shield2020SameTurnTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_Shield2020FloorStartTick, Shield)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_Shield2020FloorStartTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_Shield2020LaterFloorStartTick, Shield)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_Shield2020LaterFloorStartTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

}  // namespace
