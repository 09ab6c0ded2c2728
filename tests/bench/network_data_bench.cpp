// The co-op records over a full floor: NetworkData::ObjConvert on the 512
// records the pass has read, every record enabled, once between turns and
// once on a new turn with nothing waiting to arrive.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "app/memory/obj_table_view.h"
#include "app/snapshot/game_snapshot.h"
#include "game/records/obj_table.h"
#include "hack/core/veyra_hack_network_data.h"
#include "object_pass_timing.h"

namespace {

// Items on every record but the fixed ones; every third one followed since
// the floor started.
void FillItems(sim::Game& game) {
    game.EnterDungeon(2, 5);
    game.SetWorkArea(game::GameWorkArea::kFloorTurns, 11);
    for (std::uint32_t k = 1; k < game::ObjTable::kRecordCount; ++k) {
        if (k == game::ObjTable::kHeroInventoryRecord || k == game::ObjTable::kDungeonStateRecord) continue;
        game.Item(k).Kind(static_cast<std::uint16_t>(1 + k % 40)).PlaceState(k % 3 == 0 ? 0x50 : 16);
    }
}

enum class Turn { kSteady, kNew };

void BM_NetworkObjConvert(benchmark::State& bench, Turn turn) {
    sim::OnBenchFloor(FillItems, [&](sim::Game& game) {
        game::GameSnapshot& s = game::TheGameSnapshot();
        s.previousFloorTurns = turn == Turn::kNew ? s.floorTurns - 1 : s.floorTurns;
        hack::VeyraHackNetwork::NetworkData data;
        data.Reset(3);
        for (hack::VeyraHackNetwork::NetworkDataBase* record : data.Records()) record->enabled = true;
        data.sendItemData.itemId = 411;
        data.attackData.itemId = 410;
        sim::BufferedFloor floor(game);
        const game::ObjTableView view;
        const auto pass = [&] {
            game::WriteBackMask all = 0;
            for (std::uint32_t k = 0; k < game::ObjTable::kRecordCount; ++k) {
                all |= data.ObjConvert(floor.records[k], floor.addresses[k]);
            }
            return all;
        };
        pass();
        for (auto _ : bench) benchmark::DoNotOptimize(pass());
    });
}
BENCHMARK_CAPTURE(BM_NetworkObjConvert, steady, Turn::kSteady)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_NetworkObjConvert, new_turn, Turn::kNew)->Unit(benchmark::kMicrosecond);

}  // namespace
