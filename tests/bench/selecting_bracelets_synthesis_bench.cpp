// SelectingBracelets' special synthesis on a full floor 20 of a type-16
// dungeon: 60 monsters, ten of them synthesis monsters holding five items
// each, 200 items. No run of held items meets a rule, though several meet
// its first conditions, so all 100 rules are tried at each monster on every
// tick. The hack is the context's current one, as the menu leaves it, so
// that the pass's synthesis runs. Ticks of the same turn and of new turns
// after the floor start, each the whole frozen tick with its game reads and
// writes, against the class without its rules (the rules' share) and the
// base hack (the class's share) on the same floor.

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>

#include "full_floor_bench.h"
#include "game/records/item_record.h"
#include "hacks/escape/selecting_bracelets.h"
#include "support/sim_game_builder.h"

namespace {

using sim::MarkedFloorRun;

using Bracelets = hacks::VeyraHackSelectingBracelets;
// The class without its rules: the rest of its tick, for the rules' share.
class BraceletsWithoutRules : public Bracelets {
public:
    void InitTokushuGouseiTable() override {}
};

constexpr auto kSbSynthBenchMonsters = sim::MonsterIdsOfFamilies(73, 132);
constexpr std::uint16_t kSbSynthBenchItems[] = {3, 29, 50, 84, 103, 129, 146, 157, 191, 220, 352, 390, 566};

// A base bracelet, the mark bracelet, the magic staff: none followed by what
// a rule wants after it.
constexpr std::array<std::uint16_t, 5> kSbSynthBenchHeld{84, 111, 146, 380, 155};
constexpr std::uint32_t kSbSynthBenchMonstersHolding = 10;
constexpr std::uint32_t kSbSynthBenchFirstHeld = 440;
constexpr std::uint16_t kSbSynthBenchSynthesisMonster = 123;

void LaySbSynthBenchHolders(sim::Game& game) {
    for (std::uint32_t k = 0; k < kSbSynthBenchMonstersHolding; ++k) {
        std::array<game::GameAddress, kSbSynthBenchHeld.size()> held{};
        for (std::uint32_t slot = 0; slot < held.size(); ++slot) {
            const std::uint32_t index = kSbSynthBenchFirstHeld + k * held.size() + slot;
            held[slot] = game.Item(index).Kind(kSbSynthBenchHeld[slot]).Address();
        }
        game.Monster(sim::FullFloor::kFirstMonster + k, kSbSynthBenchSynthesisMonster).Level(1).Holding(held);
    }
}

constexpr sim::FullFloor kSbSynthBenchFullFloor{.type = 16, .floor = 20,
                                                .monsterIds = kSbSynthBenchMonsters,
                                                .itemKinds = kSbSynthBenchItems,
                                                .wornWeapon = 37, .wornShield = 49,
                                                .layMore = LaySbSynthBenchHolders};

// The floor started by the current hack and its monsters marked by a first
// new turn; then ticks of that turn, or a tick at each new turn.
template <typename Hack, MarkedFloorRun run>
void BM_SelectingBraceletsSynthesisTick(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicksAsCurrent<Hack>(bench, kSbSynthBenchFullFloor, run);
}

BENCHMARK_TEMPLATE(BM_SelectingBraceletsSynthesisTick, Bracelets, MarkedFloorRun::kSameTurn)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_SelectingBraceletsSynthesisTick, BraceletsWithoutRules, MarkedFloorRun::kSameTurn)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_SelectingBraceletsSynthesisTick, hack::VeyraHack, MarkedFloorRun::kSameTurn)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_SelectingBraceletsSynthesisTick, Bracelets, MarkedFloorRun::kNewTurns)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_SelectingBraceletsSynthesisTick, BraceletsWithoutRules, MarkedFloorRun::kNewTurns)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_SelectingBraceletsSynthesisTick, hack::VeyraHack, MarkedFloorRun::kNewTurns)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
