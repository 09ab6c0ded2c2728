// MonsterPlusExtremeInsane's whole floor start in dungeon type 28 on floor
// 99, as the driver runs it inside one frozen tick: the fixed patches, the
// house tables, every Cds1 hook, and the monster, trap and item tables filled
// and written. Each start finds the game as built and a hack just selected,
// its tables not filled yet. A second start over what the first one wrote
// counts the writes of bytes the game already holds.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <optional>

#include "hacks/monster/monsterplus/monster_plus_extreme_insane.h"
#include "object_pass_timing.h"

namespace {

constexpr std::uint8_t kType = 28;
constexpr std::uint16_t kFloor = 99;

void OnFloor99(sim::Game& game) {
    game.EnterDungeon(kType, kFloor);
    game.SetWorkArea(game::GameWorkArea::kFloorTurns, 0);
}

using Hack = hacks::VeyraHackMonsterPlusExtremeInsane;

// The hack as the menu selects it: created, its custom items registered.
void FreshHack(std::optional<Hack>& hack) {
    hack.emplace();
    hack->Init();
}

void BM_ExtremeInsaneFloorStart(benchmark::State& bench) {
    sim::OnBenchFloor(OnFloor99, [&](sim::Game& game) {
        sim::Process& process = game.Proc();
        const sim::Memory built = game.Mem();
        std::optional<Hack> hack;
        int before = 0;
        int readsBefore = 0;
        for (auto _ : bench) {
            bench.PauseTiming();
            game.Mem() = built;
            FreshHack(hack);
            game.ClearWriteLog();
            before = process.writeCalls;
            readsBefore = process.readCalls;
            bench.ResumeTiming();
            hack->Start();
        }
        // The last start's writes and reads.
        bench.counters["writes"] = process.writeCalls - before;
        bench.counters["reads"] = process.readCalls - readsBefore;
        std::size_t bytes = 0;
        for (const sim::WriteRecord& write : process.writeLog) bytes += write.bytes.size();
        bench.counters["bytes"] = static_cast<double>(bytes);

        // The same start again, with the tables refilled, over the game it left.
        FreshHack(hack);
        before = process.writeCalls;
        hack->Start();
        bench.counters["writes_again"] = process.writeCalls - before;
    });
}
BENCHMARK(BM_ExtremeInsaneFloorStart)->Unit(benchmark::kMicrosecond);

}  // namespace
