// Mission on a full floor 20 of a type-15 dungeon: the ticks of new turns
// with Mission55 (the kill history on every turn change, a kill every third
// turn) or Mission6 (the worn weapon's record on every tick) running, each
// the whole frozen tick with its game reads and writes; against the base
// hack on the same floor for the mission's share.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <iterator>
#include <optional>
#include <type_traits>

#include "full_floor_bench.h"
#include "game/records/trap_record.h"
#include "game/records/obj_table.h"
#include "hacks/floor/mission/mission.h"

namespace {

using Mission = hacks::VeyraHackMission;

constexpr auto kMissionsHeroBenchMonsters = sim::MonsterIdsOfFamilies(74, 132);
constexpr std::uint16_t kMissionsHeroBenchItems[] = {3, 29, 50, 81, 129, 146, 157, 191, 220, 351, 390, 566};
// 20 traps, and the floor state with the floor marked as started.
constexpr std::uint32_t kMissionsHeroBenchFirstTrap = 340;
constexpr std::uint32_t kMissionsHeroBenchTraps = 20;
constexpr std::uint16_t kMissionsHeroBenchTrapKinds[] = {1, 5, 9, 13, 17};
constexpr std::uint32_t kMissionsHeroBenchFloorState = 380;
constexpr std::uint8_t kMissionsHeroBenchStarted = 0xFF;

void LayMissionsHeroBenchFloor(sim::Game& game) {
    for (std::uint32_t k = 0; k < kMissionsHeroBenchTraps; ++k) {
        game.Trap(kMissionsHeroBenchFirstTrap + k,
                  kMissionsHeroBenchTrapKinds[k % std::size(kMissionsHeroBenchTrapKinds)])
            .At(static_cast<std::uint8_t>(1 + k), 20);
    }
    game.FloorState(kMissionsHeroBenchFloorState)
        .Set(game::FloorStateRecord::kFloorEvent, kMissionsHeroBenchStarted);
}

// A two-handed axe worn.
constexpr sim::FullFloor kMissionsHeroBenchFloor{.type = 15, .floor = 20, .monsterIds = kMissionsHeroBenchMonsters,
                                                 .itemKinds = kMissionsHeroBenchItems, .wornWeapon = 11,
                                                 .wornShield = 49, .layMore = LayMissionsHeroBenchFloor};

// The mission by list index, and whether its watch ran up to the last turn.
struct MissionsHeroBenchRun {
    std::int32_t missionIndex;
    bool (*watched)(const Mission& hack, std::uint16_t lastTurn);
};
constexpr MissionsHeroBenchRun kMissionsHeroKillWindowRun{
    55, [](const Mission& hack, std::uint16_t lastTurn) { return hack.mission55.storedTurn == lastTurn; }};
constexpr MissionsHeroBenchRun kMissionsHeroWornWeaponRun{
    6, [](const Mission& hack, std::uint16_t) { return hack.mission6.state != 0; }};

// The floor started, the mission running as drawn, then a tick at each new
// turn with a kill on every third one, never two within the kill window.
template <typename Hack>
void MissionsHeroBenchTicks(benchmark::State& bench, const MissionsHeroBenchRun& run) {
    const std::int32_t missionIndex = run.missionIndex;
    sim::OnFullFloor(kMissionsHeroBenchFloor, [&](sim::Game& game) {
        std::optional<Hack> hack;
        sim::SelectAsMenu(hack);
        sim::RunTick(*hack);
        if constexpr (std::is_same_v<Hack, Mission>) {
            hack->control.TakeMission(missionIndex);
        }
        std::uint16_t turns = 12;
        std::uint16_t kills = 0;
        game.SetWorkArea(game::GameWorkArea::kFloorTurns, turns);
        sim::RunTick(*hack);
        sim::TimeTicks(bench, game, *hack, [&] {
            game.SetWorkArea(game::GameWorkArea::kFloorTurns, ++turns);
            if (turns % 3 == 0) game.SetWorkArea(game::GameWorkArea::kKilledCount, ++kills);
        });
        if constexpr (std::is_same_v<Hack, Mission>) {
            if (!run.watched(*hack, turns)) bench.SkipWithError("the mission did not watch");
        }
    });
}

template <typename Hack>
void BM_MissionsHeroKillWindow(benchmark::State& bench) {
    MissionsHeroBenchTicks<Hack>(bench, kMissionsHeroKillWindowRun);
}
template <typename Hack>
void BM_MissionsHeroWornWeapon(benchmark::State& bench) {
    MissionsHeroBenchTicks<Hack>(bench, kMissionsHeroWornWeaponRun);
}

BENCHMARK_TEMPLATE(BM_MissionsHeroKillWindow, Mission)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_MissionsHeroWornWeapon, Mission)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_MissionsHeroKillWindow, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

}  // namespace
