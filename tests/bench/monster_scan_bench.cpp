// Scans of the floor against the simulated game, each reading the object
// table once: the monsters of one type, the companions, and the equipment
// bonus with the allies that seal 73 counts. A full floor: 150 monsters,
// 200 items.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "game/attach/game_process_state.h"
#include "game/snapshot/game_snapshot.h"
#include "game/records/item_record.h"
#include "game/records/monster_index_table.h"
#include "game/records/monster_scans.h"
#include "hack/equip_seal_bonus.h"
#include "support/program_records.h"
#include "support/sim_game_builder.h"

using namespace game;

namespace {

void ResetProgramRecords() { sim::ResetProgramRecords(&sim::SyntheticDataResource()); }

// The program-wide records reset around a benchmark.
struct ProgramRecords {
    // The reset runs on both sides of a benchmark, so records left by an earlier one don't reach
    // this one, nor this one's the next.
    ProgramRecords() { ResetProgramRecords(); }
    ~ProgramRecords() { ResetProgramRecords(); }
};

struct Floor {
    // Declared first, so the reset comes before the host and game are built, and again only after
    // both are destroyed.
    ProgramRecords records;
    sim::Host host;
    sim::Game game = sim::GameBuilder().Build(host);

    Floor() {
        for (std::uint32_t k = 0; k < 150; ++k) {
            // Every third monster is of family 5 or 8, since k % 6 is then 0 or 3; the others
            // spread over families 17 to 116.
            const auto family = static_cast<std::uint16_t>(k % 3 == 0 ? 5 + k % 6 : 17 + k % 100);
            game.Monster(100 + k, family).Level(static_cast<std::uint16_t>(1 + k % 3)).At(
                static_cast<std::uint8_t>(1 + k % 50), static_cast<std::uint8_t>(1 + k / 50));
        }
        for (std::uint32_t k = 0; k < 200; ++k) game.Item(300 + k).Kind(static_cast<std::uint16_t>(1 + k % 79));
        // Set after the loop, which would otherwise put kinds 1 and 2 back on these two items.
        game.Item(300).Kind(5).Seals({41, 40, 35});
        game.Item(301).Kind(50).Seals({73, 84, 72});
        // The scans take no game argument, so these program-wide addresses must point at the
        // simulated game before one runs.
        TheGameProcessState().process = host.OpenProcess(game.Pid());
        TheGameProcessState().objTableAddress = game.ObjTable();
        TheGameProcessState().dataBlockAddress = game.DataBlock();
        TheGameSnapshot().equippedItems[0] = game.Record(300);
        TheGameSnapshot().equippedItems[1] = game.Record(301);
    }
};

void BM_CountMonstersOfTypeOnFloor(benchmark::State& bench) {
    Floor floor;
    // One monster matches: k = 40 gives family 17 + 40 = 57 at level 1 + 40 % 3 = 2, while k = 140
    // gives the same family at level 3.
    const auto id = static_cast<std::uint16_t>(MonsterIdOfFamilyLevel(57, 2));
    for (auto _ : bench) benchmark::DoNotOptimize(CountMonstersOfTypeOnFloor(id));
}
BENCHMARK(BM_CountMonstersOfTypeOnFloor)->Unit(benchmark::kMicrosecond);

void BM_CountCompanionsOnFloor(benchmark::State& bench) {
    Floor floor;
    for (auto _ : bench) benchmark::DoNotOptimize(CountCompanionsOnFloor(CompanionCount::kByte61Not1));
}
BENCHMARK(BM_CountCompanionsOnFloor)->Unit(benchmark::kMicrosecond);

void BM_CalcEquipSealBonusWithAllies(benchmark::State& bench) {
    Floor floor;
    ObjRecordBuffer inventory{};
    for (auto _ : bench) {
        // A new result each time, so no iteration starts from the bonus of the one before.
        hack::EquipStrength out;
        hack::CalcEquipSealBonus(out, inventory, hack::PairBonus::kCounted);
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(BM_CalcEquipSealBonusWithAllies)->Unit(benchmark::kMicrosecond);

}  // namespace
