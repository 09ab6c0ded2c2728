// QHFrightNight's monster hook on a full floor of a type-16 dungeon on floor
// 95 (60 new monsters of the ids its two passes rename, speed up, lower and
// announce, 200 new items): the pass that meets every monster for the first
// time on the same turn, staged as the floor start stages it, and the steady pass of the tick
// after it on the same turn, every monster marked. Against the same hack
// with the base's monster hook for the hook's own share; and the hook alone
// on the 60 marked records inside the tick's view, against their reads.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "full_floor_bench.h"
#include "game/memory/obj_table_view.h"
#include "game/records/obj_record_io.h"
#include "game/snapshot/game_snapshot.h"
#include "game/snapshot/snapshot_reader.h"
#include "hack/hack_context.h"
#include "hack/veyra_hack.h"
#include "hacks/reproduce/quarter_hamabe.h"
#include "tick_timing.h"

namespace {

using FrightNight = hacks::VeyraHackQHFrightNight;

// QHFrightNight with the monster hook of the base hack.
class FrightNightWithoutMonsterHook : public FrightNight {
public:
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override {
        return hack::VeyraHack::ObjConvertMonster(obj, ext, objAddress);
    }
};

// Ids of both passes, monster 216 lowered and announced, 282 among them.
constexpr std::uint32_t kMonsterIds[] = {168, 174, 177, 183, 195, 209, 213, 216, 245, 261,
                                         282, 285, 294, 297, 326, 334, 342, 348, 358, 169};
constexpr std::uint16_t kItemKinds[] = {2, 17, 45, 73, 100, 150, 191, 227, 360, 389};
constexpr sim::FullFloor kFloor{.type = 16, .floor = 95, .monsterIds = kMonsterIds, .itemKinds = kItemKinds,
                                .wornWeapon = 6, .wornShield = 50};

template <typename Hack>
void PrepareFrightNight(Hack& hack) {
    hack.Init();
    hack::TheHackContext().floor = kFloor.floor;
}

// On the same turn, without the new-turn rules.
template <typename Hack>
void PrepareFrightNightSameTurn(Hack& hack) {
    PrepareFrightNight(hack);
    game::GameSnapshot& snapshot = game::TheGameSnapshot();
    snapshot.previousFloorTurns = snapshot.floorTurns;
}

template <typename Hack>
void BM_QHFrightNightMonstersFirstVisit(benchmark::State& bench) {
    sim::TimeFullFloorPass<Hack>(bench, kFloor, PrepareFrightNightSameTurn<Hack>, sim::PassWrites::kStaged);
}

template <typename Hack>
void BM_QHFrightNightMonstersSteady(benchmark::State& bench) {
    sim::TimeFullFloorSecondTick<Hack>(bench, kFloor, PrepareFrightNight<Hack>);
}

enum class FrightNightHook : std::uint8_t { kNone, kMonsters };

template <FrightNightHook hook>
void BM_QHFrightNightMonsterHookSteady(benchmark::State& bench) {
    sim::OnFullFloor(kFloor, [&](sim::Game& game) {
        FrightNight hack;
        PrepareFrightNight(hack);
        hack.UpdateObjects();
        game::ObjRecordBuffer record{};
        game::ObjExtBuffer ext{};
        sim::TimeRuns(bench, game, [] {}, [&] {
            const game::ObjTableView view;
            game::ReadGameSnapshot();
            game::GameSnapshot& snapshot = game::TheGameSnapshot();
            snapshot.previousFloorTurns = snapshot.floorTurns;
            for (std::uint32_t k = 0; k < sim::FullFloor::kMonsterCount; ++k) {
                const game::GameAddress address = game.Record(sim::FullFloor::kFirstMonster + k);
                game::ReadObjRecord(address, game::ObjView(record));
                if (hook == FrightNightHook::kNone) continue;
                benchmark::DoNotOptimize(hack.ObjConvertMonster(game::ObjView(record), game::ObjExtView(ext), address));
            }
        });
    });
}

BENCHMARK_TEMPLATE(BM_QHFrightNightMonstersFirstVisit, FrightNight)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_QHFrightNightMonstersFirstVisit, FrightNightWithoutMonsterHook)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_QHFrightNightMonstersSteady, FrightNight)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_QHFrightNightMonstersSteady, FrightNightWithoutMonsterHook)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_QHFrightNightMonsterHookSteady, FrightNightHook::kMonsters)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_QHFrightNightMonsterHookSteady, FrightNightHook::kNone)->Unit(benchmark::kMicrosecond);

}  // namespace
