// Every value-list member of the character scripts, as the per-tick monster
// hooks call them, against the simulated game: one write per site and no
// reads from the game.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <vector>

#include "game/attach/game_process_state.h"
#include "game/patches/chr_patches.h"
#include "support/bench_game.h"
#include "support/program_records.h"
#include "support/sim_game_builder.h"

using namespace game;

namespace {

// The expected site count is summed up front from the member table, then each iteration's write
// log is compared with it, so the timing only counts when every site was written once.
void BM_ChrValueListMembers(benchmark::State& bench) {
    sim::ResetProgramRecords(&sim::SyntheticDataResource());
    sim::BenchGame fixture;
    sim::Game& game = fixture.Sim();

    // Holds pointers to the table's rows, so the rows must outlive the timed loop that
    // dereferences them.
    std::vector<const PristineValueMember*> lists;
    std::size_t sites = 0;
    for (const PristineValueMember& row : ChrValueMembers()) {
        if (row.member->writes != SiteWrites::kValueList) continue;
        lists.push_back(&row);
        sites += row.member->sites.size();
    }
    // The pick members: two of three sites, six of one.
    constexpr std::size_t kPickMembers = 8;
    // The two Random calls count three sites each and the six Level calls one each, so 6 + 6 = 12
    // is added to the table's sum.
    sites += 2 * 3 + 6 * 1;
    const std::vector<int> values(12, 50);
    const Data::Array<int> kinds{357, 360, 361};

    // Taken after the setup, so that reads made while building the game don't count.
    const int readsBefore = game.Proc().readCalls;
    std::size_t writes = 0;
    bool oneWritePerSite = true;
    for (auto _ : bench) {
        for (const PristineValueMember* row : lists) ApplyValueMember(*row->member, values);
        PatchChr27525Random(kinds, kinds, kinds);
        PatchChr27525Level1(kinds);
        PatchChr27540Level2(kinds);
        PatchChr27551Level3(kinds);
        PatchChr27A9ERandom(kinds, kinds, kinds);
        PatchChr27A9ELevel1(kinds);
        PatchChr27AB9Level2(kinds);
        PatchChr27ACALevel3(kinds);
        // Checking and clearing the log stays out of the timing; without the clear, a second
        // iteration would count twice the sites.
        bench.PauseTiming();
        writes = game.WriteLog().size();
        game.ClearWriteLog();
        // Once false it stays false, while writes keeps only the last iteration's count.
        oneWritePerSite = oneWritePerSite && writes == sites;
        bench.ResumeTiming();
    }
    const int reads = game.Proc().readCalls - readsBefore;
    if (!oneWritePerSite) bench.SkipWithError("not one write per site");
    if (reads != 0) bench.SkipWithError("read from the game");
    bench.counters["members"] = static_cast<double>(lists.size() + kPickMembers);
    bench.counters["writes"] = static_cast<double>(writes);
    bench.counters["sites"] = static_cast<double>(sites);
    bench.counters["reads"] = static_cast<double>(reads);
    sim::ResetProgramRecords(&sim::SyntheticDataResource());
}
BENCHMARK(BM_ChrValueListMembers);

}  // namespace
