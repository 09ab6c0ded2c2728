// One step of the hack driver on a full floor (512 records, each with its
// extension record) on a new turn, for the base hack and for a hack whose
// per-object hooks answer write-back masks; the game is frozen throughout.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "game/snapshot/game_snapshot.h"
#include "game/records/obj_table.h"
#include "game/records/write_back.h"
#include "hack/hack_context.h"
#include "hack/veyra_hack.h"
#include "support/bench_game.h"
#include "support/program_records.h"

namespace {

constexpr std::uint8_t kDungeonType = 2;
constexpr std::uint16_t kFloor = 3;
constexpr std::uint16_t kFirstTurn = 10;

class MaskingHack : public hack::VeyraHack {
public:
    bool CanPlayDungeon(std::uint8_t) const override { return true; }
    Mask ObjConvertMonster(ObjView, ObjExtView, GameAddress) override { return game::WriteBack::kCharaBlock; }
    Mask ObjConvertItem(ObjView, ObjExtView, GameAddress) override { return game::WriteBack::kMainFields; }
};

// Every record but the fixed ones used: monsters and items, all with
// extension records, and the floor state.
void FillFloor(sim::Game& game) {
    game.EnterDungeon(kDungeonType, kFloor);
    game.FloorState(11);
    for (std::uint32_t index = 12; index < game::ObjTable::kRecordCount; ++index) {
        const auto x = static_cast<std::uint8_t>(1 + index % 60);
        const auto y = static_cast<std::uint8_t>(1 + index / 60);
        if (index % 2 == 0) {
            game.Monster(index, static_cast<std::uint16_t>(1 + index % 200)).Level(1).Hp(10).At(x, y).WithExtRecord();
        } else {
            game.Item(index).Kind(static_cast<std::uint16_t>(1 + index % 300)).At(x, y).WithExtRecord();
        }
    }
}

template <typename Hack>
void BM_DriverTickOnAFullFloor(benchmark::State& bench) {
    sim::ResetProgramRecords(&sim::SyntheticDataResource());
    sim::BenchGame fixture;
    sim::Game& game = fixture.Sim();
    FillFloor(game);
    game::GameSnapshot& s = game::TheGameSnapshot();
    s.dungeonType = kDungeonType;
    s.currentFloor = kFloor;
    s.floorIndex = kFloor;
    s.floorTurns = kFirstTurn;
    Hack hack;
    hack.Update();  // the floor started

    const int readsBefore = game.Proc().readCalls;
    const int writesBefore = game.Proc().writeCalls;
    for (auto _ : bench) {
        s.previousFloorTurns = s.floorTurns;
        ++s.floorTurns;
        hack.Update();
        game.ClearWriteLog();
    }
    const double ticks = static_cast<double>(bench.iterations());
    bench.counters["reads"] = static_cast<double>(game.Proc().readCalls - readsBefore) / ticks;
    bench.counters["writes"] = static_cast<double>(game.Proc().writeCalls - writesBefore) / ticks;
    sim::ResetProgramRecords(&sim::SyntheticDataResource());
}
BENCHMARK(BM_DriverTickOnAFullFloor<hack::VeyraHack>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DriverTickOnAFullFloor<MaskingHack>)->Unit(benchmark::kMicrosecond);

}  // namespace
