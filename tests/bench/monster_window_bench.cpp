// One full rebuild of the monster status window's table: 20 appearance rows
// of the current floor read from the simulated game (a hack that asks for
// the game's data runs), each row's status, attribute marks and floor ranges.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "game/snapshot/game_snapshot.h"
#include "game/records/monster.h"
#include "hack/hack_context.h"
#include "hack/veyra_hack.h"
#include "support/bench_game.h"
#include "support/custom_dungeon.h"
#include "support/program_records.h"
#include "support/synthetic_resource.h"
#include "ui/monster/veyra_monster2_window.h"

namespace {

constexpr std::uint8_t kDungeonType = 4;
constexpr int kRows = 20;

class GameDataHack : public hack::VeyraHack {
public:
    bool CanPlayDungeon(std::uint8_t type) const override { return type == kDungeonType; }
    bool UseSwitch(hack::HackSwitch n) const override { return n == hack::HackSwitch::kMonsterListFromGame; }
};

void BM_MonsterTableRebuild(benchmark::State& bench) {
    sim::ResetProgramRecords(&sim::SyntheticDataResource());
    {
        sim::BenchGame fixture;
        sim::DungeonBlockSpec spec = sim::SyntheticDungeonSpec(kDungeonType);
        spec.monsters.clear();
        for (int k = 0; k < kRows; ++k) {
            const game::Monster monster(171 + 3 * k);
            spec.monsters.push_back({static_cast<std::uint8_t>(1 + k % 5), 6, static_cast<std::uint16_t>(5 + k),
                                     static_cast<std::uint8_t>(monster.kind), static_cast<std::uint8_t>(monster.level)});
        }
        sim::CustomDungeon dungeon(fixture.Sim(), spec);
        dungeon.Enter(5);
        hack::TheHackContext().hack = std::make_unique<GameDataHack>();
        // A floor setting of 256 never matches its stored low byte: every
        // call rebuilds.
        game::TheGameSnapshot().floorSettings = {0, 1, 0, 0, 0, 0};

        ui::VeyraMonster2Window window;
        window.Option().printFloor = true;
        for (auto _ : bench) {
            window.BuildTable();
            benchmark::DoNotOptimize(window.Columns());
        }
        if (window.LineCount() != 3 + kRows) bench.SkipWithError("not every row was listed");
        hack::TheHackContext().hack.reset();
    }
    sim::ResetProgramRecords(&sim::SyntheticDataResource());
}
BENCHMARK(BM_MonsterTableRebuild)->Unit(benchmark::kMicrosecond);

}  // namespace
