// Both special-synthesis engines on a full pot and on a monster holding five
// items, against 20 rows and 20 entries that match nothing (every row and
// window is tried), in the simulated game.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "game/snapshot/game_snapshot.h"
#include "game/records/item_kind.h"
#include "game/records/item_record.h"
#include "game/records/obj_record_io.h"
#include "game/records/tokushu_gousei.h"
#include "support/bench_game.h"
#include "support/program_records.h"

namespace {

// Times one call that applies special synthesis to a container, with rows and entries built so
// that none applies. Two builders make the recipe tables, and a shared runner lays out either a
// pot or a monster in a simulated game, copies its record into a buffer, then times the call over
// that copy. The two registered benchmarks differ only in the container they ask for.
game::TokushuGouseiRows Rows() {
    game::TokushuGouseiRows rows(20);
    for (std::uint16_t k = 0; k < 20; ++k) {
        rows[k].flags = game::TokushuGouseiRow::kInPots | game::TokushuGouseiRow::kInMonsters;
        rows[k].material = static_cast<std::uint16_t>(200 + k);  // scrolls nobody holds
        rows[k].weaponSeals = {5, 0, 0};
    }
    return rows;
}

game::TokushuGouseiEntries Entries() {
    game::TokushuGouseiEntries entries(20);
    for (std::size_t k = 0; k < entries.size(); ++k) {
        auto& entry = entries[k];
        // Odd entries also accept their conditions in any order, so ten of the twenty take that
        // path and ten the ordered one.
        entry.flags = game::TokushuGouseiEntry::kInPots | game::TokushuGouseiEntry::kInMonsters |
                      (k % 2 ? game::TokushuGouseiEntry::kAnyOrder : 0);
        for (std::size_t j = 0; j < 4; ++j) entry.conditions[j].test = game::IsWeaponItem;
        entry.conditions[4].test = game::IsGrassItem;  // never held
        entry.action = game::AddSeals;
        entry.actionArgs = {7};
    }
    return entries;
}

void RunContainer(benchmark::State& bench, bool monster) {
    sim::ResetProgramRecords(&sim::SyntheticDataResource());
    sim::BenchGame fixture;
    sim::Game& g = fixture.Sim();
    game::TheGameSnapshot().floorTurns = 5;
    game::GameAddress container;
    if (monster) {
        container = g.Monster(320, 123).At(3, 4).Address();
        // Five 32-bit item addresses go in side by side, at offsets 224, 228, 232, 236 and 240 of
        // the monster's record.
        for (std::uint32_t k = 0; k < 5; ++k) {
            g.Mem().SetU32(container + 224 + 4 * k, g.Item(330 + k).Kind(5).Address().Value());
        }
    } else {
        container = g.Item(300).Kind(game::ItemKind::kSynthesisPot).Contents({
            g.Item(310).Kind(5).Address(), g.Item(311).Kind(6).Address(), g.Item(312).Kind(7).Address(),
            g.Item(313).Kind(5).Address(), g.Item(314).Kind(6).Address(), g.Item(315).Kind(7).Address(),
            g.Item(316).Kind(5).Address(), g.Item(317).Kind(6).Address(), g.Item(318).Kind(7).Address(),
            g.Item(319).Kind(5).Address()}).Address();
    }
    game::ObjRecordBuffer buffer{};
    // Must follow the filling of the container, since the loop reuses this one copy for every
    // call.
    game::ReadObjRecord(container, buffer);
    const game::TokushuGouseiRows rows = Rows();
    const game::TokushuGouseiEntries entries = Entries();
    int carried = 0;
    // Taken after the setup, so that its reads stay out of the reported figure.
    const auto readsBefore = g.Proc().readCalls;
    for (auto _ : bench) {
        carried += game::ApplyTokushuGousei(game::ObjView(buffer), container, rows, entries) ? 1 : 0;
    }
    // A total over all iterations, expected to stay 0; any other value means a recipe matched and
    // the timing no longer covers the full search.
    bench.counters["carried"] = carried;
    // An average per call: 300 reads over 100 iterations report 3.
    bench.counters["reads"] =
        static_cast<double>(g.Proc().readCalls - readsBefore) / static_cast<double>(bench.iterations());
}

void BM_SynthesisFullPot(benchmark::State& bench) { RunContainer(bench, false); }
void BM_SynthesisMonsterWithFiveItems(benchmark::State& bench) { RunContainer(bench, true); }
BENCHMARK(BM_SynthesisFullPot)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SynthesisMonsterWithFiveItems)->Unit(benchmark::kMicrosecond);

}  // namespace
