// OverKillHard on a full floor 51 of 骨心魔天の挑戦 (type 20): 60 monsters,
// 200 items, 40 weapons with 16 seals. Its floor start as the menu selects it
// (the 157 statuses and every enemy's Ereki box drop among every floor-start
// hook), against the class without the status step for that step's share;
// and ticks at each new turn with two synthesis pots on the floor, a weapon
// with a circuit and a weapon with a morning star, each the whole frozen tick
// with its game reads and writes, against the class without its synthesis
// rows and rules.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <iterator>

#include "full_floor_bench.h"
#include "game/records/item_kind.h"
#include "game/records/item_record.h"
#include "hacks/limit/over_kill_hard.h"
#include "support/sim_game_builder.h"

namespace {

using OverKillHard = hacks::VeyraHackOverKillHard;

class OverKillHardWithoutStatusStep : public OverKillHard {
public:
    void Cds1MonsterStatus() override {}
};

class OverKillHardWithoutSynthesis : public OverKillHard {
public:
    void InitTokushuGouseiTable() override {}
};

constexpr auto kOverKillHardBenchMonsters = sim::MonsterIdsOfFamilies(73, 132);
constexpr std::uint16_t kOverKillHardBenchItems[] = {3, 29, 50, 81, 103, 129, 146, 157, 191, 220, 351, 390, 566};
constexpr std::uint16_t kOverKillHardBenchWeapons[] = {2, 4, 9, 13, 31, 50, 56, 62};
constexpr std::uint8_t kOverKillHardBenchSeals[] = {40, 41, 42, 44, 45, 46, 50, 53, 54, 64, 65, 74, 36, 39, 26, 27};

// Two pots, each holding a weapon and a material, laid anew before each turn.
constexpr std::uint32_t kOverKillHardBenchFirstPot = 460;
constexpr std::uint16_t kOverKillHardBenchMaterials[] = {621, 25};

void LayOverKillHardPots(sim::Game& game) {
    using game::ItemRecord;
    for (std::uint32_t k = 0; k < std::size(kOverKillHardBenchMaterials); ++k) {
        const std::uint32_t pot = kOverKillHardBenchFirstPot + 3 * k;
        game.Item(pot + 1).Kind(2).Number(3).Seals({40}).Set(ItemRecord::kSealCapacity, 8);
        game.Item(pot + 2).Kind(kOverKillHardBenchMaterials[k]);
        game.Item(pot)
            .Kind(game::ItemKind::kSynthesisPot)
            .Number(3)
            .At(static_cast<std::uint8_t>(30 + k), 20)
            .PlaceState(ItemRecord::kPlaceState16)
            .Contents({game.Record(pot + 1), game.Record(pot + 2)});
    }
}

constexpr sim::FullFloor kOverKillHardBenchFloor{.type = 20, .floor = 51,
                                                 .monsterIds = kOverKillHardBenchMonsters,
                                                 .itemKinds = kOverKillHardBenchItems, .wornWeapon = 37,
                                                 .wornShield = 49, .sealedWeaponKinds = kOverKillHardBenchWeapons,
                                                 .weaponSeals = kOverKillHardBenchSeals,
                                                 .layMore = LayOverKillHardPots};

template <typename Hack>
void BM_OverKillHardStatusStep(benchmark::State& bench) {
    sim::TimeFullFloorFirstTick<Hack>(bench, kOverKillHardBenchFloor);
}

template <typename Hack>
void BM_OverKillHardSynthesisTick(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicksAsCurrent<Hack>(bench, kOverKillHardBenchFloor, sim::MarkedFloorRun::kNewTurns,
                                                 LayOverKillHardPots);
}

BENCHMARK_TEMPLATE(BM_OverKillHardStatusStep, OverKillHard)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_OverKillHardStatusStep, OverKillHardWithoutStatusStep)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_OverKillHardSynthesisTick, OverKillHard)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_OverKillHardSynthesisTick, OverKillHardWithoutSynthesis)->Unit(benchmark::kMicrosecond);

}  // namespace
