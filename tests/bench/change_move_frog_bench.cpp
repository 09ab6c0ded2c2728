// The monster hooks of ChangeMove (Pakorepu, the widest movement), CharSenyou
// and DevilKangaroo through the pass on a fresh full floor (60 monsters the
// pass has never stamped, 200 new items), deep enough for DevilKangaroo;
// and Frog's new-turn pass on a full floor past 94 (every monster draws,
// the Nedayashi word held). Against the base hack for the hack's own share.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "full_floor_bench.h"
#include "hack/hack_context.h"
#include "hacks/monster/change_move_pakorepu.h"
#include "hacks/monster/char_senyou.h"
#include "hacks/monster/devil_kangaroo.h"
#include "hacks/monster/frog.h"

namespace {

// Families 74 to 127, the ghost (222) among them; 179, 213, 231 and 275 are
// CharSenyou's.
constexpr std::uint32_t kMonsterIds[] = {169, 171, 173, 179, 189, 197, 200, 213, 218, 222, 231, 246, 260, 275, 300, 313};
constexpr std::uint16_t kItemKinds[] = {2, 6, 22, 45, 50, 85, 150, 166, 178, 200, 212, 218, 360, 569};
constexpr sim::FullFloor kFreshFloor{.type = 15, .floor = 60, .monsterIds = kMonsterIds, .itemKinds = kItemKinds,
                                     .wornWeapon = 13, .wornShield = 49};
constexpr sim::FullFloor kFrogFloor{.type = 16, .floor = 95, .monsterIds = kMonsterIds, .itemKinds = kItemKinds,
                                    .wornWeapon = 13, .wornShield = 49};

template <typename Hack, sim::PassWrites writes>
void BM_FreshFloorPass(benchmark::State& bench) {
    sim::OnFullFloor(kFreshFloor, [&](sim::Game& game) {
        sim::ForgetMonsters(game);
        Hack hack;
        hack::TheHackContext().floor = kFreshFloor.floor;
        hack::TheHackContext().turn = 10;
        sim::TimeFirstObjectPass(bench, game, hack, writes);
    });
}

template <typename Hack>
void BM_FrogNewTurnPass(benchmark::State& bench) {
    sim::OnFullFloor(kFrogFloor, [&](sim::Game& game) {
        Hack hack;
        hack::TheHackContext().floor = kFrogFloor.floor;
        hack::TheHackContext().turn = 10;
        sim::TimeObjectPass(bench, game, hack);
    });
}

using sim::PassWrites;
BENCHMARK_TEMPLATE(BM_FreshFloorPass, hacks::VeyraHackChangeMovePakorepu, PassWrites::kStaged)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_FreshFloorPass, hacks::VeyraHackChangeMovePakorepu, PassWrites::kDirect)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_FreshFloorPass, hacks::VeyraHackCharSenyou, PassWrites::kDirect)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_FreshFloorPass, hacks::VeyraHackDevilKangaroo, PassWrites::kDirect)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_FreshFloorPass, hack::VeyraHack, PassWrites::kStaged)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_FreshFloorPass, hack::VeyraHack, PassWrites::kDirect)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_FrogNewTurnPass, hacks::VeyraHackFrog)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_FrogNewTurnPass, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

}  // namespace
