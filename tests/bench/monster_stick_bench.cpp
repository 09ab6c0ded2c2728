// MonsterStick's per-object rules through the pass on a full floor: 60 new
// monsters of families 102, 104, 109, 110 and others on a decided floor deep
// enough for the conversions, 200 new items, a new turn; and the tick after
// it (everything marked and stamped, the same turn). Against the base hack
// for the hack's own share, and against the hack without its object rules.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <type_traits>

#include "full_floor_bench.h"
#include "hack/hack_context.h"
#include "hacks/monster/monster_stick.h"

namespace {

using Stick = hacks::VeyraHackMonsterStick;

// Families 102 (levels 1, 2, 4), 104, 109, 110 (levels 1, 3), 105 at level
// 3, plain ones of families 76 and 79, and 123, which is never converted.
constexpr std::uint32_t kMonsterIds[] = {236, 237, 239, 243, 259, 262, 264, 248, 171, 180, 301};
constexpr std::uint16_t kItemKinds[] = {2, 45, 85, 129, 151, 218, 355, 378, 390};
constexpr sim::FullFloor kFloor{.type = 23, .floor = 60, .monsterIds = kMonsterIds, .itemKinds = kItemKinds,
                                .wornWeapon = 13, .wornShield = 49};

// The floor decided and its staffs drawn.
template <typename Hack>
void Prepare(Hack& hack) {
    if constexpr (std::is_base_of_v<Stick, Hack>) {
        hack.Init();
        hack.staffIndex = {3, 9, 16, 0, 12, 17};
    }
    hack::TheHackContext().floor = kFloor.floor;
    hack::TheHackContext().floorEvent = 0xFF;
}

// The floor's monsters as the game makes them: not yet recorded by the pass.
void MakeMonstersNew(sim::Game& game) {
    for (std::uint32_t k = 0; k < sim::FullFloor::kMonsterCount; ++k) {
        const game::GameAddress record = game.Record(sim::FullFloor::kFirstMonster + k);
        game.Mem().Set(record + game::CharaRecord::kSpeciesAtCreation, 0);
        game.Mem().Set(record + game::CharaRecord::kLevelAtCreation, 0);
    }
}

template <typename Hack, sim::PassWrites writes>
void BM_MonsterStickFullFloor(benchmark::State& bench) {
    sim::OnFullFloor(kFloor, [&](sim::Game& game) {
        MakeMonstersNew(game);
        Hack hack;
        Prepare(hack);
        hack::TheHackContext().turn = 10;
        sim::TimeFirstObjectPass(bench, game, hack, writes);
    });
}

// The ticks after it: the first converts, the next names, then the steady tick.
template <typename Hack>
void BM_MonsterStickSecondTick(benchmark::State& bench) {
    sim::OnFullFloor(kFloor, [&](sim::Game& game) {
        MakeMonstersNew(game);
        Hack hack;
        Prepare(hack);
        hack::TheHackContext().turn = 11;
        sim::TimeSameTurnPass(bench, game, hack);
    });
}

using StickWithoutObjectRules = sim::WithoutObjectRules<Stick>;

using sim::PassWrites;
BENCHMARK_TEMPLATE(BM_MonsterStickFullFloor, Stick, PassWrites::kStaged)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_MonsterStickFullFloor, StickWithoutObjectRules, PassWrites::kStaged)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_MonsterStickFullFloor, hack::VeyraHack, PassWrites::kStaged)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_MonsterStickFullFloor, Stick, PassWrites::kDirect)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_MonsterStickFullFloor, hack::VeyraHack, PassWrites::kDirect)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_MonsterStickSecondTick, Stick)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_MonsterStickSecondTick, StickWithoutObjectRules)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_MonsterStickSecondTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

}  // namespace
