// NightmareMP's monster, trap and item tables in the driver's tick on floor
// 30 of a type-16 dungeon: the first floor-start tick after the menu selects
// the hack (the three tables built, merged and written), and new-turn ticks
// whose floor turn counter makes the turn hook switch between the early and
// the late monster set each time, or keep the early one. Against the hack
// whose three table slots are the base's, for this share alone.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>

#include "hacks/reproduce/nightmare_mp.h"
#include "tick_timing.h"

namespace {

using NightmareMP = hacks::VeyraHackNightmareMP;

class NightmareMPWithoutPopTables : public NightmareMP {
public:
    void SetMonsterPopControlData() override { hack::VeyraHack::SetMonsterPopControlData(); }
    void SetTrapPopControlData() override { hack::VeyraHack::SetTrapPopControlData(); }
    void SetItemPopControlData() override { hack::VeyraHack::SetItemPopControlData(); }
};

constexpr std::uint8_t kType = 16;
// One of the late set's floors.
constexpr std::uint16_t kFloor = 30;
// Floor turn counters at which the turn hook chooses the late set always
// and never.
constexpr std::uint16_t kAlwaysLateTurns = 2000;
constexpr std::uint16_t kNeverLateTurns = 1;

template <typename Hack>
void BM_NightmareMPPopFirstFloorStartTick(benchmark::State& bench) {
    sim::OnDeepFloor(kType, kFloor, 0, [&](sim::Game& game) {
        std::optional<Hack> hack;
        sim::TimeFirstTick(bench, game, hack, sim::SelectAsMenu<Hack>);
    });
}
BENCHMARK_TEMPLATE(BM_NightmareMPPopFirstFloorStartTick, NightmareMP)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_NightmareMPPopFirstFloorStartTick, NightmareMPWithoutPopTables)
    ->Unit(benchmark::kMicrosecond);

// New turns, each switching the monster set or each keeping the early one.
enum class NightmareTurns : std::uint8_t { kSwitchSet, kKeepEarlySet };
template <typename Hack, NightmareTurns kTurns>
void BM_NightmareMPPopNewTurnTick(benchmark::State& bench) {
    sim::OnDeepFloor(kType, kFloor, 0, [&](sim::Game& game) {
        std::optional<Hack> hack;
        sim::SelectAsMenu(hack);
        sim::RunTick(*hack);
        bool odd = false;
        const auto nextTurn = [&] {
            odd = !odd;
            const std::uint16_t second = kTurns == NightmareTurns::kSwitchSet ? kAlwaysLateTurns : kNeverLateTurns + 1;
            game.SetWorkArea(game::GameWorkArea::kFloorTurns, odd ? second : kNeverLateTurns);
        };
        nextTurn();
        sim::TimeTicks(bench, game, *hack, nextTurn);
    });
}
BENCHMARK_TEMPLATE2(BM_NightmareMPPopNewTurnTick, NightmareMP, NightmareTurns::kSwitchSet)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE2(BM_NightmareMPPopNewTurnTick, NightmareMPWithoutPopTables, NightmareTurns::kSwitchSet)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE2(BM_NightmareMPPopNewTurnTick, NightmareMP, NightmareTurns::kKeepEarlySet)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE2(BM_NightmareMPPopNewTurnTick, NightmareMPWithoutPopTables, NightmareTurns::kKeepEarlySet)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
