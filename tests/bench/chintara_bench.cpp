// Chintara's per-object pass on a full floor at a new turn: 60 monsters to
// tint (families 73-132 and bosses), 200 new items among them weapons and
// shields carrying five seals of one id, bracelets and pots; against the
// hack without its object rules and the base hack for the hack's own share.
// Then its floor-start tick (the statuses stored and written, the item
// sections, the houses) against the base hack's, first and repeated.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "full_floor_bench.h"
#include "game/records/item_kind.h"
#include "game/records/item_record.h"
#include "game/records/seals.h"
#include "hack/hack_context.h"
#include "hacks/monster/chintara.h"
#include "tick_timing.h"

namespace {

using Chintara = hacks::VeyraHackChintara;

constexpr std::uint8_t kType = 16;
constexpr std::uint16_t kFloor = 42;

// Families 73-132 at several levels, a boss, the synthesis family left out.
constexpr std::uint32_t kMonsterIds[] = {171, 173, 180, 189, 200, 204, 209, 218, 232, 246, 260, 282, 313};
// Weapons and shields (sealed below), bracelets, pots, grasses, scrolls.
constexpr std::uint16_t kItemKinds[] = {2, 22, 46, 50, 85, 90, 101, 150, 166, 200, 389, 390, 401, 403};
constexpr sim::FullFloor kFullFloor{.type = kType, .floor = kFloor, .monsterIds = kMonsterIds,
                                    .itemKinds = kItemKinds, .wornWeapon = 13, .wornShield = 49};

// Weapons and shields of the floor carry five seals 50 or 92.
void SealWeaponsAndShields(sim::Game& game) {
    using game::ItemRecord;
    for (std::uint32_t k = 0; k < sim::FullFloor::kItemCount; ++k) {
        const game::GameAddress record = game.Record(sim::FullFloor::kFirstItem + k);
        const std::uint16_t kind = game.Mem().U16(record + ItemRecord::kKind.Offset());
        if (!game::IsWeaponKind(kind) && !game::IsShieldKind(kind)) continue;
        const std::uint8_t seal = k % 2 == 0 ? 50 : 92;
        game.Mem().Fill(record + ItemRecord::kSealIds.Offset(), 5, seal);
        game.Mem().Set(record + ItemRecord::kSealCount, 5);
    }
}

// Whether the floor's weapons and shields carry the five seals.
enum class Seals : std::uint8_t { kFive, kNone };

template <typename Hack, sim::PassWrites writes, Seals seals = Seals::kFive>
void BM_ChintaraFullFloor(benchmark::State& bench) {
    sim::OnFullFloor(kFullFloor, [&](sim::Game& game) {
        if (seals == Seals::kFive) SealWeaponsAndShields(game);
        Hack hack;
        hack.Init();
        hack::TheHackContext().turn = 10;
        sim::TimeFirstObjectPass(bench, game, hack, writes);
    });
}

// The tick after it: everything stamped and tinted, the same turn.
template <typename Hack>
void BM_ChintaraSecondTick(benchmark::State& bench) {
    sim::OnFullFloor(kFullFloor, [&](sim::Game& game) {
        SealWeaponsAndShields(game);
        Hack hack;
        hack.Init();
        hack::TheHackContext().turn = 11;
        sim::TimeSameTurnPass(bench, game, hack);
    });
}

using ChintaraWithoutObjectRules = sim::WithoutObjectRules<Chintara>;
using sim::PassWrites;

BENCHMARK_TEMPLATE(BM_ChintaraFullFloor, Chintara, PassWrites::kStaged)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ChintaraFullFloor, ChintaraWithoutObjectRules, PassWrites::kStaged)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ChintaraFullFloor, hack::VeyraHack, PassWrites::kStaged)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ChintaraFullFloor, Chintara, PassWrites::kDirect)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ChintaraFullFloor, ChintaraWithoutObjectRules, PassWrites::kDirect)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ChintaraFullFloor, hack::VeyraHack, PassWrites::kDirect)->Unit(benchmark::kMicrosecond);
// Without seals: bracelets, pots and tints alone.
BENCHMARK_TEMPLATE(BM_ChintaraFullFloor, Chintara, PassWrites::kStaged, Seals::kNone)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ChintaraFullFloor, ChintaraWithoutObjectRules, PassWrites::kStaged, Seals::kNone)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ChintaraSecondTick, Chintara)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ChintaraSecondTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

// The first tick after the menu selects the hack, and the ticks that
// repeat the floor start while the turn counter stays 0.
template <typename Hack, sim::FloorStartRun run>
void BM_ChintaraFloorStartTick(benchmark::State& bench) {
    sim::TimeFloorStartTicks<Hack>(bench, kType, kFloor, run);
}
using sim::FloorStartRun;
BENCHMARK_TEMPLATE(BM_ChintaraFloorStartTick, Chintara, FloorStartRun::kFirst)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ChintaraFloorStartTick, hack::VeyraHack, FloorStartRun::kFirst)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ChintaraFloorStartTick, Chintara, FloorStartRun::kRepeated)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ChintaraFloorStartTick, hack::VeyraHack, FloorStartRun::kRepeated)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
