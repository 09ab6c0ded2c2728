// QHFrightNight's item data patches on floor 95 of a type-16 dungeon at night
// (total turn 1700), the hero in weapon 10 and bracelet 104 and in weapon 17
// and bracelet 101: the floor start's item hook alone inside the tick's view,
// staged as the floor start stages it; the new turn's item hook once its
// sites hold their values, against the view alone; and the driver's new-turn
// tick against the same class with the base's item hooks, for the hooks' own
// share.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <iterator>
#include <optional>

#include "game/memory/obj_table_view.h"
#include "game/memory/staged_writes.h"
#include "game/records/fixed_records.h"
#include "game/records/obj_table.h"
#include "game/snapshot/snapshot_reader.h"
#include "hacks/reproduce/quarter_hamabe.h"
#include "tick_timing.h"

namespace {

using FrightNight = hacks::VeyraHackQHFrightNight;

constexpr std::uint8_t kItemPatchType = 16;
constexpr std::uint16_t kItemPatchFloor = 95;
constexpr std::uint32_t kItemPatchNightTurns = 1700;
constexpr std::uint32_t kFirstWornRecord = 400;
constexpr std::uint16_t kWornKinds[] = {10, 104, 17, 101};

// The class with the base's item data hooks.
template <typename Hack>
class WithoutItemPatches : public Hack {
public:
    void Cds1Item() override { hack::VeyraHackNormalHackBase::Cds1Item(); }
    void Cds3Item() override { hack::VeyraHackNormalHackBase::Cds3Item(); }
};

// At night, both worn pairs in the hero's first four slots.
void WearItemPatchPairs(sim::Game& game) {
    game.SetWorkArea(game::GameWorkArea::kTotalTurns, kItemPatchNightTurns);
    const game::GameAddress inventory = game.Record(game::ObjTable::kHeroInventoryRecord);
    for (std::uint32_t slot = 0; slot < std::size(kWornKinds); ++slot) {
        game.Item(kFirstWornRecord + slot).Kind(kWornKinds[slot]).InInventory(slot);
        game.Mem().Set(inventory + game::HeroInventoryRecord::kEquipment[slot],
                       game.Record(kFirstWornRecord + slot).Value());
    }
    game.Mem().Set(inventory + game::ObjRecord::kType, game::ObjType::kInventoryPoint);
}

void BM_QHFrightNightItemFloorStartHook(benchmark::State& bench) {
    sim::OnDeepFloor(kItemPatchType, kItemPatchFloor, 0, [&](sim::Game& game) {
        WearItemPatchPairs(game);
        std::optional<FrightNight> hack;
        sim::SelectAsMenu(hack);
        sim::TimeOverBuiltGame(bench, game, [&] {
            const game::ObjTableView view;
            game::ReadGameSnapshot();
            const game::StagedWrites staged;
            hack->Cds1Item();
        });
    });
}
BENCHMARK(BM_QHFrightNightItemFloorStartHook)->Unit(benchmark::kMicrosecond);

// The floor started and its first new turn ticked; `body` gets the game,
// the hack and the turn counter.
template <typename Hack, typename Body>
void AfterFirstNightTurn(Body body) {
    sim::OnDeepFloor(kItemPatchType, kItemPatchFloor, 0, [&](sim::Game& game) {
        WearItemPatchPairs(game);
        std::optional<Hack> hack;
        sim::SelectAsMenu(hack);
        sim::RunTick(*hack);
        std::uint16_t turns = 1;
        game.SetWorkArea(game::GameWorkArea::kFloorTurns, turns);
        sim::RunTick(*hack);
        body(game, *hack, turns);
    });
}

// Inside the tick's view with the snapshot read: the hook, or nothing.
enum class NewTurnRun : std::uint8_t { kHook, kViewAlone };

template <NewTurnRun run>
void BM_QHFrightNightItemNewTurnHook(benchmark::State& bench) {
    AfterFirstNightTurn<FrightNight>([&](sim::Game& game, FrightNight& hack, std::uint16_t& turns) {
        sim::TimeRuns(
            bench, game, [&] { game.SetWorkArea(game::GameWorkArea::kFloorTurns, ++turns); },
            [&] {
                const game::ObjTableView view;
                game::ReadGameSnapshot();
                if (run == NewTurnRun::kHook) hack.Cds3Item();
            });
    });
}
BENCHMARK_TEMPLATE(BM_QHFrightNightItemNewTurnHook, NewTurnRun::kHook)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_QHFrightNightItemNewTurnHook, NewTurnRun::kViewAlone)->Unit(benchmark::kMicrosecond);

template <typename Hack>
void BM_QHFrightNightItemNewTurnTick(benchmark::State& bench) {
    AfterFirstNightTurn<Hack>([&](sim::Game& game, Hack& hack, std::uint16_t& turns) {
        sim::TimeTicks(bench, game, hack, [&] { game.SetWorkArea(game::GameWorkArea::kFloorTurns, ++turns); });
    });
}
BENCHMARK_TEMPLATE(BM_QHFrightNightItemNewTurnTick, FrightNight)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_QHFrightNightItemNewTurnTick, WithoutItemPatches<FrightNight>)->Unit(benchmark::kMicrosecond);

}  // namespace
