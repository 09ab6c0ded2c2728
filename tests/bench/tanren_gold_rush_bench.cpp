// Tanren's and GoldRush's per-object rules through the pass on a full floor
// at its start (every record new) and on the tick after it (everything
// stamped, the same turn). Tanren: 200 items, a third of them the trained
// sword and shield grown to 1000 kills or stripped kinds. GoldRush: 60
// monsters, a third of them family 89 at level 2 holding an item and a
// sixth family 32 at full HP; 200 items, Ereki boxes among them with their
// gauge below or at its maximum. Against the base hack for the hack's own
// share, and against the hack without its object rules.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "full_floor_bench.h"
#include "game/records/chara_record.h"
#include "game/records/item_kind.h"
#include "game/records/item_record.h"
#include "game/records/monster_index_table.h"
#include "game/snapshot/game_snapshot.h"
#include "hack/hack_context.h"
#include "hacks/monster/gold_rush.h"
#include "hacks/monster/tanren.h"

namespace {

using Tanren = hacks::VeyraHackTanren;
using GoldRush = hacks::VeyraHackGoldRush;
using sim::FullFloor;

constexpr std::uint16_t kFloor = 30;

// ---- Tanren.

constexpr std::uint32_t kPlainMonsters[] = {171, 200, 260, 313};
// The trained sword and shield, stripped kinds and others.
constexpr std::uint16_t kTanrenKinds[] = {29, 47, 4, 13, 30, 49, 62, 75, 3, 20, 157, 191, 360, 388, 566};
constexpr FullFloor kTanrenFloor{.type = 16, .floor = kFloor, .monsterIds = kPlainMonsters,
                                 .itemKinds = kTanrenKinds, .wornWeapon = 29, .wornShield = 47};
constexpr std::uint16_t kKills = 1000;

// ---- GoldRush.

constexpr std::uint32_t kGoldMonster = 204;
constexpr std::uint32_t kGoldRushMonsters[] = {
    kGoldMonster, game::MonsterIdOfFamilyLevel(32, 1), kGoldMonster, 171, 200, 260,
};
constexpr std::uint16_t kGoldRushKinds[] = {449, 497, 566, 449, 2, 157, 191, 360, 530, 13};
constexpr FullFloor kGoldRushFloor{.type = 16, .floor = kFloor, .monsterIds = kGoldRushMonsters,
                                   .itemKinds = kGoldRushKinds, .wornWeapon = 13, .wornShield = 49};
// Held items of the gold monsters.
constexpr std::uint32_t kFirstHeldItem = 300;
constexpr std::uint16_t kGaugeMax = 6;

// The gold monsters hold an item each; every other Ereki box is charged to
// its maximum, the rest below it.
void FillGoldRushFloor(sim::Game& game) {
    using game::CharaRecord;
    using game::ItemRecord;
    for (std::uint32_t k = 0; k < FullFloor::kMonsterCount; ++k) {
        const game::GameAddress monster = game.Record(FullFloor::kFirstMonster + k);
        if (game.Mem().Get(monster + CharaRecord::kSpecies) != 89) continue;
        game.Item(kFirstHeldItem + k).Kind(2).Number(0);
        game.Mem().Set(monster + CharaRecord::kHeldItems[0], game.Record(kFirstHeldItem + k).Value());
    }
    for (std::uint32_t k = 0; k < FullFloor::kItemCount; ++k) {
        const game::GameAddress item = game.Record(FullFloor::kFirstItem + k);
        if (!game::IsErekiBoxKind(game.Mem().Get(item + ItemRecord::kKind))) continue;
        game.Mem().Set(item + ItemRecord::kGaugeMax, kGaugeMax);
        game.Mem().Set(item + ItemRecord::kGauge, static_cast<std::uint16_t>(k % 2 == 0 ? kGaugeMax : 1));
    }
}

// The floor the driver remembers is the one before: the pass runs at the
// floor's start; Tanren's kill count from the snapshot.
template <typename Hack>
void Prepare(Hack&) {
    hack::TheHackContext().floor = kFloor - 1;
    game::TheGameSnapshot().killedCount = kKills;
}

template <typename Hack, sim::PassWrites writes>
void BM_TanrenFloorStartPass(benchmark::State& bench) {
    sim::TimeFullFloorPass<Hack>(bench, kTanrenFloor, Prepare<Hack>, writes);
}

template <typename Hack>
void BM_TanrenSecondTick(benchmark::State& bench) {
    sim::TimeFullFloorSecondTick<Hack>(bench, kTanrenFloor, Prepare<Hack>);
}

// As TimeFullFloorPass and TimeFullFloorSecondTick, over GoldRush's floor.
enum class GoldRushTick : std::uint8_t { kFloorStart, kSecond };

template <typename Hack, GoldRushTick tick>
void BM_GoldRushPass(benchmark::State& bench) {
    sim::OnFullFloor(kGoldRushFloor, [&](sim::Game& game) {
        FillGoldRushFloor(game);
        Hack hack;
        Prepare(hack);
        if constexpr (tick == GoldRushTick::kFloorStart) {
            hack::TheHackContext().turn = 10;
            sim::TimeFirstObjectPass(bench, game, hack, sim::PassWrites::kStaged);
        } else {
            hack::TheHackContext().turn = 11;
            sim::TimeSameTurnPass(bench, game, hack);
        }
    });
}

using TanrenWithoutObjectRules = sim::WithoutObjectRules<Tanren>;
using GoldRushWithoutObjectRules = sim::WithoutObjectRules<GoldRush>;

using sim::PassWrites;
BENCHMARK_TEMPLATE(BM_TanrenFloorStartPass, Tanren, PassWrites::kStaged)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_TanrenFloorStartPass, TanrenWithoutObjectRules, PassWrites::kStaged)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_TanrenFloorStartPass, hack::VeyraHack, PassWrites::kStaged)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_TanrenSecondTick, Tanren)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_TanrenSecondTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

BENCHMARK_TEMPLATE(BM_GoldRushPass, GoldRush, GoldRushTick::kFloorStart)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_GoldRushPass, GoldRushWithoutObjectRules, GoldRushTick::kFloorStart)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_GoldRushPass, hack::VeyraHack, GoldRushTick::kFloorStart)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_GoldRushPass, GoldRush, GoldRushTick::kSecond)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_GoldRushPass, hack::VeyraHack, GoldRushTick::kSecond)->Unit(benchmark::kMicrosecond);

}  // namespace
