// Linking a generated routine of 1,400 tokens over the game's longest CHR
// routine, and generated routines built and linked, against the simulated
// game: one write per link; and the one per-tick patch of a linked routine.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "game/script/chr_breath_fragments.h"
#include "game/script/chr_chance_routines.h"
#include "game/script/item_staff_routines.h"
#include "game/script/script_emitters.h"
#include "game/script/script_tokens.h"
#include "game/script/trap_routines.h"
#include "support/bench_game.h"
#include "support/program_records.h"
#include "support/sim_game_builder.h"

using namespace game;

namespace {

// Length in tokens of the routine that GeneratedRoutine returns; its loop bound and its final
// padding both depend on it.
constexpr std::uint32_t kTokens = 1400;

// Calls, tests and jumps with references of every kind, then no-ops.
ScriptTokens GeneratedRoutine() {
    std::vector<std::uint32_t> tokens;
    const auto add = [&tokens](const ScriptTokens& part) { tokens.insert(tokens.end(), part.begin(), part.end()); };
    // The margin of 64 keeps the last pass from running past kTokens: a pass starts only at 1335
    // tokens or fewer, so one that adds up to 65 still fits. A longer pass could be cut off in
    // mid-command by the resize below.
    while (tokens.size() + 64 < kTokens) {
        // Taken before the pass adds anything, so the closing jump leads back to this pass's own
        // call: token 0 in the first pass, and in later ones the count reached so far.
        const auto here = static_cast<std::uint32_t>(tokens.size());
        add(EmitCallRoutine(0x8800, 0x8C9AD, {{OperandType::kU8, 1}, {OperandType::kU16, 0x8001}}));
        add(EmitIf10(0x8800, 0x0002, static_cast<std::int32_t>(kScriptRefFromEnd + 3)));
        add(EmitCommand34(0x8801, 0xB800, 0x0742, {{OperandType::kU8, 10}}));
        add(EmitText("AB", {0x8801}, MessageStyle::kFramed1));
        add(EmitJump(kScriptRefFromStart + here));
    }
    // Brings the routine to exactly kTokens: had the loop stopped at 1340, 60 no-ops would follow.
    tokens.resize(kTokens, 0x06);
    return ScriptTokens(tokens);
}

// Times the link alone, since the tokens are built once before the loop. A first link outside the
// timing checks that the whole routine goes out as one write.
void BM_LinkScriptRoutine1400Tokens(benchmark::State& bench) {
    sim::ResetProgramRecords(&sim::SyntheticDataResource());
    sim::BenchGame fixture;
    sim::Game& game = fixture.Sim();
    const ScriptTokens tokens = GeneratedRoutine();
    LinkScriptRoutine(tokens, 2, 3475);
    // After SkipWithError the timed loop runs no pass, but the function still goes on to the reset
    // at its end.
    if (game.WriteLog().size() != 1) bench.SkipWithError("the routine was not written");
    game.ClearWriteLog();
    for (auto _ : bench) {
        LinkScriptRoutine(tokens, 2, 3475);
        // Cleared on each pass so that the log does not grow with the iteration count; the
        // clearing is part of the measured time.
        game.ClearWriteLog();
    }
    // Leaves the program records reset for whichever benchmark runs next in the same process.
    sim::ResetProgramRecords(&sim::SyntheticDataResource());
}
BENCHMARK(BM_LinkScriptRoutine1400Tokens);

// The largest generated TRAP routine (498 bytes), built and linked.
void BM_WriteSuberiTrapRoutine(benchmark::State& bench) {
    sim::ResetProgramRecords(&sim::SyntheticDataResource());
    sim::BenchGame fixture;
    sim::Game& game = fixture.Sim();
    WriteSuberiTrapRoutine(4937, 7, 5);
    if (game.WriteLog().size() != 1) bench.SkipWithError("the routine was not written");
    game.ClearWriteLog();
    for (auto _ : bench) {
        // Unlike the 1,400-token link, each pass also generates the routine's tokens, so the time
        // covers both building and linking.
        WriteSuberiTrapRoutine(4937, 7, 5);
        game.ClearWriteLog();
    }
    sim::ResetProgramRecords(&sim::SyntheticDataResource());
}
BENCHMARK(BM_WriteSuberiTrapRoutine);

// The fixed CHR routine 3419 (278 bytes), built and linked.
void BM_WriteChrRoutine3419(benchmark::State& bench) {
    sim::ResetProgramRecords(&sim::SyntheticDataResource());
    sim::BenchGame fixture;
    sim::Game& game = fixture.Sim();
    WriteChrRoutine3419(3419);
    if (game.WriteLog().size() != 1) bench.SkipWithError("the routine was not written");
    game.ClearWriteLog();
    for (auto _ : bench) {
        WriteChrRoutine3419(3419);
        game.ClearWriteLog();
    }
    sim::ResetProgramRecords(&sim::SyntheticDataResource());
}
BENCHMARK(BM_WriteChrRoutine3419);

// The Ouen staff's patch of its linked routine, on every tick: 18 bytes.
void BM_PatchStaffOuenTick(benchmark::State& bench) {
    sim::ResetProgramRecords(&sim::SyntheticDataResource());
    sim::BenchGame fixture;
    sim::Game& game = fixture.Sim();
    const Data::Array<std::uint8_t> states{86, 87, 88};
    const Data::Array<std::uint16_t> values{50, 60, 70};
    const StaffOuenRoutine linked = WriteStaffOuenRoutine(4063, states, values, states, values);
    // Drops the writes of the link itself, so that the count below covers the patch alone.
    game.ClearWriteLog();
    PatchStaffOuenTick(linked, states, values, states, values);
    // Two sets of three one-byte states and three two-byte values make 2 * (3 + 6) = 18.
    if (game.WriteLog().size() != 18) bench.SkipWithError("the routine was not patched");
    game.ClearWriteLog();
    for (auto _ : bench) {
        PatchStaffOuenTick(linked, states, values, states, values);
        game.ClearWriteLog();
    }
    sim::ResetProgramRecords(&sim::SyntheticDataResource());
}
BENCHMARK(BM_PatchStaffOuenTick);

// Both bad-breath fragments behind their head (1,372 bytes), built and
// linked.
void BM_WriteChrRoutineFragmentsAB(benchmark::State& bench) {
    sim::ResetProgramRecords(&sim::SyntheticDataResource());
    sim::BenchGame fixture;
    sim::Game& game = fixture.Sim();
    // Built outside the loop, so the array's own construction is not timed.
    const Data::Array<std::uint32_t> conditions{0x2000005D};
    WriteChrRoutineFragmentsAB(2710, conditions, 0);
    if (game.WriteLog().size() != 1) bench.SkipWithError("the routine was not written");
    game.ClearWriteLog();
    for (auto _ : bench) {
        WriteChrRoutineFragmentsAB(2710, conditions, 0);
        game.ClearWriteLog();
    }
    sim::ResetProgramRecords(&sim::SyntheticDataResource());
}
BENCHMARK(BM_WriteChrRoutineFragmentsAB);

}  // namespace
