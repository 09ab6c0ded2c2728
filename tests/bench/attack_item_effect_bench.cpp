// One received attack of the costliest kind (103: three seals on random
// weapons, three on random shields) against a full inventory of the
// simulated game, as the attack check applies it inside a tick (the writes
// that empty the seals again are timed too).

#include <benchmark/benchmark.h>

#include <cstdint>

#include "game/memory/game_memory.h"
#include "game/memory/obj_table_view.h"
#include "game/snapshot/game_snapshot.h"
#include "game/snapshot/snapshot_reader.h"
#include "game/records/item_data.h"
#include "game/records/item_record.h"
#include "hack/sub_window_message_control.h"
#include "net/coop/attack_item_effect.h"
#include "support/bench_game.h"
#include "support/program_records.h"
#include "support/sim_game_builder.h"

namespace {

constexpr std::uint32_t kFirstItem = 300;
constexpr std::uint32_t kInventoryRows = 20;

void BM_ApplyAttackItemEffectKind103(benchmark::State& bench) {
    sim::ResetProgramRecords(&sim::SyntheticDataResource());
    sim::BenchGame fixture;
    sim::Game& game = fixture.Sim();
    // Ten weapons and ten shields with room for every seal.
    for (std::uint32_t row = 0; row < kInventoryRows; ++row) {
        const std::uint16_t kind = static_cast<std::uint16_t>(row % 2 == 0 ? 10 + row : 50 + row);
        game.Item(kFirstItem + row).Kind(kind).InInventory(row).Set(game::ItemRecord::kSealCapacity, 16);
    }
    game::ReadGameSnapshot();
    game::AttackItemData attack;
    attack.item.kind = 103;
    hack::VeyraHackSubWindowMessageControl messages;
    // As inside the hack's pass: the tick's one read of the table serves the rest.
    const game::ObjTableView view;
    net::ApplyAttackItemEffect(attack, messages);
    sim::Process& process = game.Proc();
    const int readsBefore = process.readCalls;
    const int writesBefore = process.writeCalls;
    std::int64_t attacks = 0;
    for (auto _ : bench) {
        // Through the game, so that the view sees it.
        for (std::uint32_t row = 0; row < kInventoryRows; ++row) {
            game::WriteGameValue(game.Record(kFirstItem + row) + game::ItemRecord::kSealCount, 0);
        }
        net::ApplyAttackItemEffect(attack, messages);
        benchmark::DoNotOptimize(messages.messages.back().data());
        ++attacks;
        process.ClearWriteLog();
    }
    const auto perAttack = [&](int calls) { return static_cast<double>(calls) / static_cast<double>(attacks); };
    bench.counters["reads/attack"] = perAttack(process.readCalls - readsBefore);
    bench.counters["writes/attack"] = perAttack(process.writeCalls - writesBefore) - kInventoryRows;
}
BENCHMARK(BM_ApplyAttackItemEffectKind103)->Unit(benchmark::kMicrosecond);

}  // namespace
