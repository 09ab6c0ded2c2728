// IttidannketuVeryHard's per-object rules through the pass on a full floor of
// its dungeon: 60 monsters on their first visit (companions and the types
// with rules among them), 200 new items with the blessing scrolls and the
// protection staff, a new turn; and the steady tick after it, every monster
// marked and every item stamped, on another new turn. Against the hack
// without its object rules for the rules' own share.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <type_traits>

#include "full_floor_bench.h"
#include "game/data/dungeon_types.h"
#include "game/records/monster_index_table.h"
#include "hack/hack_context.h"
#include "hacks/monster/ittidannketu_very_hard.h"

namespace {

using VeryHard = hacks::VeyraHackIttidannketuVeryHard;

constexpr std::uint32_t kMonsterIds[] = {
    game::MonsterIdOfFamilyLevel(5, 1), game::MonsterIdOfFamilyLevel(7, 1), game::MonsterIdOfFamilyLevel(9, 1),
    166, 167, 168, 204, 216, 239, 267, 298, 299, 300, 173, 200, 220, 246, 282,
};
// Weapons, shields, bracelets, grass, scrolls with the two blessed ones,
// staffs with the protection staff, pots.
constexpr std::uint16_t kItemKinds[] = {3, 11, 49, 55, 85, 93, 150, 155, 192, 197, 204, 215, 358, 360, 385, 390};
constexpr sim::FullFloor kFloor{.type = game::kDungeonIttidannketu, .floor = 60, .monsterIds = kMonsterIds,
                                .itemKinds = kItemKinds, .wornWeapon = 13, .wornShield = 49};

template <typename Hack>
void Prepare(Hack& hack) {
    if constexpr (std::is_base_of_v<VeryHard, Hack>) hack.Init();
    hack::TheHackContext().floor = kFloor.floor;
}

template <typename Hack>
void BM_IttidannketuFullFloor(benchmark::State& bench) {
    sim::TimeFullFloorPass<Hack>(bench, kFloor, Prepare<Hack>, sim::PassWrites::kStaged);
}

// Every pass a new turn: the corrections of every monster run each time.
template <typename Hack>
void BM_IttidannketuNewTurnTick(benchmark::State& bench) {
    sim::OnFullFloor(kFloor, [&](sim::Game& game) {
        Hack hack;
        Prepare(hack);
        hack::TheHackContext().turn = 10;
        sim::TimeObjectPass(bench, game, hack);
    });
}

using WithoutRules = sim::WithoutObjectRules<VeryHard>;

BENCHMARK_TEMPLATE(BM_IttidannketuFullFloor, VeryHard)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_IttidannketuFullFloor, WithoutRules)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_IttidannketuNewTurnTick, VeryHard)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_IttidannketuNewTurnTick, WithoutRules)->Unit(benchmark::kMicrosecond);

}  // namespace
