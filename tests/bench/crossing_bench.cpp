// CrossingMonsters in the driver's tick: the floor start on floor 40 of a
// type-16 dungeon (section rows, floor records, map variants, monster
// bytes and house rows; CrossingMonsters2 with its boss statuses), against
// the base hack for the hack's own share. Then the per-object pass on a
// full floor on a new turn: weapons and shields that evolve by their seals,
// the six kinds whose texts are rewritten and monsters of id 383 changed
// since their creation; and the tick after it (the same turn).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <iterator>

#include "full_floor_bench.h"
#include "game/records/chara_record.h"
#include "hack/hack_context.h"
#include "hacks/monster/crossing_monsters.h"
#include "hacks/monster/crossing_monsters2.h"
#include "tick_timing.h"

namespace {

using CrossingMonsters = hacks::VeyraHackCrossingMonsters;
using CrossingMonsters2 = hacks::VeyraHackCrossingMonsters2;

constexpr std::uint8_t kType = 16;
constexpr std::uint16_t kStartFloor = 40;

template <typename Hack>
void BM_CrossingFloorStartTick(benchmark::State& bench) {
    sim::TimeFloorStartTicks<Hack>(bench, kType, kStartFloor, sim::FloorStartRun::kFirst);
}
BENCHMARK_TEMPLATE(BM_CrossingFloorStartTick, CrossingMonsters)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_CrossingFloorStartTick, CrossingMonsters2)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_CrossingFloorStartTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

// Id 383 among plain monsters.
constexpr std::uint32_t kMonsterIds[] = {383, 171, 173, 189, 200, 218, 383, 246, 260, 300};
// The evolving kinds (3, 6, 50), the six text kinds, and others.
constexpr std::uint16_t kItemKinds[] = {3, 6, 50, 20, 22, 23, 25, 26, 61, 2, 45, 150, 200, 360};
constexpr sim::FullFloor kFloor{.type = kType, .floor = 60, .monsterIds = kMonsterIds, .itemKinds = kItemKinds,
                                .wornWeapon = 3, .wornShield = 50};

// The seals that make kinds 3, 6 and 50 evolve; the monsters changed since
// their creation.
void ReadyFloor(sim::Game& game) {
    for (std::uint32_t k = 0; k < sim::FullFloor::kItemCount; ++k) {
        const std::uint32_t record = sim::FullFloor::kFirstItem + k;
        switch (kItemKinds[k % std::size(kItemKinds)]) {
        case 3: game.Item(record).Seals({37, 37, 37, 37, 37}); break;
        case 6: game.Item(record).Seals({4, 23}); break;
        case 50: game.Item(record).Seals({76}); break;
        default: break;
        }
    }
    for (std::uint32_t k = 0; k < sim::FullFloor::kMonsterCount; ++k) {
        game.Mem().Set(game.Record(sim::FullFloor::kFirstMonster + k) + game::CharaRecord::kSpeciesAtCreation,
                       std::uint16_t{0});
    }
}

template <typename Hack>
void Prepare(Hack& hack) {
    hack.Init();
    hack::TheHackContext().floor = kFloor.floor;
}

template <typename Hack, sim::PassWrites writes>
void BM_CrossingFullFloor(benchmark::State& bench) {
    sim::OnFullFloor(kFloor, [&](sim::Game& game) {
        ReadyFloor(game);
        Hack hack;
        Prepare(hack);
        hack::TheHackContext().turn = 10;
        sim::TimeFirstObjectPass(bench, game, hack, writes);
    });
}

template <typename Hack>
void BM_CrossingSecondTick(benchmark::State& bench) {
    sim::OnFullFloor(kFloor, [&](sim::Game& game) {
        ReadyFloor(game);
        Hack hack;
        Prepare(hack);
        hack::TheHackContext().turn = 11;
        sim::TimeSameTurnPass(bench, game, hack);
    });
}

using WithoutObjectRules = sim::WithoutObjectRules<CrossingMonsters>;

using sim::PassWrites;
BENCHMARK_TEMPLATE(BM_CrossingFullFloor, CrossingMonsters, PassWrites::kDirect)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_CrossingFullFloor, WithoutObjectRules, PassWrites::kDirect)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_CrossingFullFloor, hack::VeyraHack, PassWrites::kDirect)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_CrossingSecondTick, CrossingMonsters)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_CrossingSecondTick, WithoutObjectRules)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_CrossingSecondTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

}  // namespace
