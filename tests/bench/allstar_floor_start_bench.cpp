// MonsterPlusAllstar's whole floor-start tick, as the driver runs it while the
// game is frozen: the custom definitions, every Cds1 hook (the statuses with
// their routine links and patches), the three tables filled and written, the
// every-tick hooks, the store's write into the game and the per-object pass.
// The driver repeats the floor start at every tick while the floor's turn
// counter is 0: the first start finds the game as built and the hack just
// selected, the repeats find what the start before wrote.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <optional>

#include "game/memory/obj_table_view.h"
#include "game/snapshot/snapshot_reader.h"
#include "hack/hack_context.h"
#include "hacks/monster/monster_plus_allstar/monster_plus_allstar.h"
#include "object_pass_timing.h"

namespace {

using Allstar = hacks::NS_VeyraHackMonsterPlusAllstar::VeyraHackMonsterPlusAllstar;

constexpr std::uint8_t kType = 16;
// A search floor of the first golden room.
constexpr std::uint16_t kFloor = 13;

void OnFloorStart(sim::Game& game) {
    game.EnterDungeon(kType, kFloor);
    game.SetWorkArea(game::GameWorkArea::kFloorTurns, 0);
}

// The hack as the menu selects it.
void FreshHack(std::optional<Allstar>& hack) {
    hack.emplace();
    hack->Init();
    hack->InitTokushuGouseiTable();
}

// As the tick runs it: the snapshot read inside the tick's view.
void Tick(Allstar& hack) {
    const game::ObjTableView view;
    game::ReadGameSnapshot();
    hack.Update();
}

void BM_AllstarFloorStartTick(benchmark::State& bench) {
    sim::OnBenchFloor(OnFloorStart, [&](sim::Game& game) {
        sim::Process& process = game.Proc();
        const sim::Memory built = game.Mem();
        std::optional<Allstar> hack;
        int writes = 0;
        int reads = 0;
        for (auto _ : bench) {
            bench.PauseTiming();
            game.Mem() = built;
            FreshHack(hack);
            hack::TheHackContext().floorNumberAtStart = 0;
            game.ClearWriteLog();
            writes = process.writeCalls;
            reads = process.readCalls;
            bench.ResumeTiming();
            Tick(*hack);
        }
        bench.counters["writes"] = process.writeCalls - writes;
        bench.counters["reads"] = process.readCalls - reads;
        std::size_t bytes = 0;
        for (const sim::WriteRecord& write : process.writeLog) bytes += write.bytes.size();
        bench.counters["bytes"] = static_cast<double>(bytes);
        bench.counters["statuses"] = static_cast<double>(hack->monsterStatus.Statuses().size());
    });
}
BENCHMARK(BM_AllstarFloorStartTick)->Unit(benchmark::kMicrosecond);

void BM_AllstarRepeatedFloorStartTick(benchmark::State& bench) {
    sim::OnBenchFloor(OnFloorStart, [&](sim::Game& game) {
        sim::Process& process = game.Proc();
        std::optional<Allstar> hack;
        FreshHack(hack);
        Tick(*hack);
        const int writes = process.writeCalls;
        const int reads = process.readCalls;
        std::int64_t ticks = 0;
        for (auto _ : bench) {
            Tick(*hack);
            game.ClearWriteLog();
            ++ticks;
        }
        const double n = static_cast<double>(ticks > 0 ? ticks : 1);
        bench.counters["writes/tick"] = (process.writeCalls - writes) / n;
        bench.counters["reads/tick"] = (process.readCalls - reads) / n;
    });
}
BENCHMARK(BM_AllstarRepeatedFloorStartTick)->Unit(benchmark::kMicrosecond);

}  // namespace
