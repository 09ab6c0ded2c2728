// MoneyNoTora on a full floor 20 of a type-16 dungeon: 60 monsters, 200
// items among them weapons, shields, the money staffs and pots, the
// treasure pot and kind 173, and 40 weapons with two gold seals each; the
// hero with 120,000 gitan. Ticks of the same turn and of new turns after the
// floor start, each the whole frozen tick (the view, the snapshot and the
// driver's step) with its game reads and writes; against the class with the
// base's object hooks and the base hack on the same floor for the hack's own
// share.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "full_floor_bench.h"
#include "game/records/chara_record.h"
#include "game/records/obj_table.h"
#include "hacks/shop/money_no_tora.h"
#include "support/sim_game_builder.h"

namespace {

using sim::MarkedFloorRun;
using Money = hacks::VeyraHackMoneyNoTora;

constexpr auto kMoneyBenchMonsters = sim::MonsterIdsOfFamilies(73, 132);
constexpr std::uint16_t kMoneyBenchItems[] = {3,   29,  50,  67,  81,  129, 146, 173, 191,
                                              352, 364, 375, 393, 403, 404, 406, 566};
constexpr std::uint16_t kMoneyBenchSealedWeapons[] = {2, 5, 12, 37};
constexpr std::uint8_t kMoneyBenchSeals[] = {12, 3, 12};
constexpr std::uint32_t kMoneyBenchGitan = 120000;

void LayMoneyHero(sim::Game& game) {
    game.Mem().Set(game.Record(game::ObjTable::kHeroRecord) + game::CharaRecord::kGitan, kMoneyBenchGitan);
}

constexpr sim::FullFloor kMoneyBenchFullFloor{.type = 16, .floor = 20,
                                              .monsterIds = kMoneyBenchMonsters, .itemKinds = kMoneyBenchItems,
                                              .wornWeapon = 37, .wornShield = 49,
                                              .sealedWeaponKinds = kMoneyBenchSealedWeapons,
                                              .weaponSeals = kMoneyBenchSeals, .layMore = LayMoneyHero};

template <typename Hack, MarkedFloorRun run>
void BM_MoneyNoToraTick(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicks<Hack>(bench, kMoneyBenchFullFloor, run);
}

BENCHMARK_TEMPLATE(BM_MoneyNoToraTick, Money, MarkedFloorRun::kSameTurn)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_MoneyNoToraTick, sim::WithoutObjectRules<Money>, MarkedFloorRun::kSameTurn)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_MoneyNoToraTick, hack::VeyraHack, MarkedFloorRun::kSameTurn)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_MoneyNoToraTick, Money, MarkedFloorRun::kNewTurns)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_MoneyNoToraTick, sim::WithoutObjectRules<Money>, MarkedFloorRun::kNewTurns)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_MoneyNoToraTick, hack::VeyraHack, MarkedFloorRun::kNewTurns)->Unit(benchmark::kMicrosecond);

}  // namespace
