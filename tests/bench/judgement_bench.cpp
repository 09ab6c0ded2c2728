// Judgement on a full floor 20 of a type-16 dungeon: 60 monsters of the
// families 73-132 seen for the first time, 200 items, and 20 inventory rows
// among which two pots of ten and three charms. The floor start judging the
// floor left (a special monster seen: the count reaches 5, two charms are
// given up) and a tick at each new turn with every monster marked, each the
// whole frozen tick with its game reads and writes; against the class with
// the base's object hooks and the base hack for the hack's own share.

#include <benchmark/benchmark.h>

#include <concepts>
#include <cstdint>
#include <iterator>
#include <optional>

#include "full_floor_bench.h"
#include "game/records/item_record.h"
#include "game/snapshot/snapshot_reader.h"
#include "hacks/floor/judgement.h"
#include "support/sim_game_builder.h"
#include "tick_timing.h"

namespace {

using Judgement = hacks::VeyraHackJudgement;

constexpr auto kJudgementBenchMonsters = sim::MonsterIdsOfFamilies(73, 132);
constexpr std::uint16_t kJudgementBenchItems[] = {3, 29, 50, 81, 103, 129, 146, 157, 191, 220, 351, 390, 566, 612};

// Inventory rows 2 to 19 after the worn weapon and shield: rows 2 and 3 pots
// of ten, rows 4 to 6 charms, the others plain items.
constexpr std::uint32_t kJudgementBenchFirstRow = 2;
constexpr std::uint32_t kJudgementBenchRows = 20;
constexpr std::uint32_t kJudgementBenchFirstRowItem = 402;
constexpr std::uint32_t kJudgementBenchFirstContent = 440;
constexpr std::uint32_t kJudgementBenchPotRows = 2;
constexpr std::uint32_t kJudgementBenchPotSize = 10;
constexpr std::uint32_t kJudgementBenchCharmRows = 3;
constexpr std::uint16_t kJudgementBenchPot = 390;
constexpr std::uint16_t kJudgementBenchFirstCharm = 607;
constexpr std::uint16_t kJudgementBenchCharmCategory = 14;
constexpr std::uint16_t kJudgementBenchRowKinds[] = {146, 157, 191, 220, 351, 81, 129};
constexpr std::uint16_t kJudgementBenchFloor = 20;
// One misdeed short of the second punishment.
constexpr std::uint8_t kJudgementBenchCount = 4;

void LayJudgementInventory(sim::Game& game) {
    using game::ItemRecord;
    for (std::uint32_t row = kJudgementBenchFirstRow; row < kJudgementBenchRows; ++row) {
        const std::uint32_t index = kJudgementBenchFirstRowItem + row - kJudgementBenchFirstRow;
        const std::uint32_t k = row - kJudgementBenchFirstRow;
        const bool pot = k < kJudgementBenchPotRows;
        const bool charm = !pot && k < kJudgementBenchPotRows + kJudgementBenchCharmRows;
        sim::ItemBuilder item = game.Item(index);
        if (pot) {
            item.Kind(kJudgementBenchPot);
        } else if (charm) {
            item.Kind(static_cast<std::uint16_t>(kJudgementBenchFirstCharm + k))
                .Set(ItemRecord::kCategory, kJudgementBenchCharmCategory);
        } else {
            item.Kind(kJudgementBenchRowKinds[row % std::size(kJudgementBenchRowKinds)]);
        }
        item.InInventory(row);
        if (!pot) continue;
        const std::uint32_t first = kJudgementBenchFirstContent + k * kJudgementBenchPotSize;
        for (std::uint32_t c = 0; c < kJudgementBenchPotSize; ++c) {
            game.Item(first + c).Kind(kJudgementBenchRowKinds[c % std::size(kJudgementBenchRowKinds)]);
        }
        const auto at = [&](std::uint32_t c) { return game.Record(first + c); };
        item.Contents({at(0), at(1), at(2), at(3), at(4), at(5), at(6), at(7), at(8), at(9)});
    }
    game.Mem().SetU8(game::kHigiFlags.address, kJudgementBenchCount);
}

constexpr sim::FullFloor kJudgementBenchFullFloor{.type = 16, .floor = kJudgementBenchFloor,
                                                  .monsterIds = kJudgementBenchMonsters,
                                                  .itemKinds = kJudgementBenchItems, .wornWeapon = 37,
                                                  .wornShield = 49, .layMore = LayJudgementInventory};

// As the menu selects it, the floor left judged: a special monster was seen.
template <typename Hack>
void SelectJudging(std::optional<Hack>& hack) {
    sim::SelectAsMenu(hack);
    if constexpr (std::derived_from<Hack, Judgement>) {
        hack->isFreshlySelected = false;
        hack->isSpecialSeen = true;
    }
}

template <typename Hack>
void BM_JudgementFloorStart(benchmark::State& bench) {
    sim::OnFullFloor(kJudgementBenchFullFloor, [&](sim::Game& game) {
        game.SetWorkArea(game::GameWorkArea::kFloorTurns, 0);
        game::ReadGameSnapshot();
        std::optional<Hack> hack;
        sim::TimeFirstTick(bench, game, hack, SelectJudging<Hack>);
    });
}

template <typename Hack>
void BM_JudgementNewTurn(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicks<Hack>(bench, kJudgementBenchFullFloor, sim::MarkedFloorRun::kNewTurns);
}

BENCHMARK_TEMPLATE(BM_JudgementFloorStart, Judgement)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_JudgementFloorStart, sim::WithoutObjectRules<Judgement>)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_JudgementFloorStart, hack::VeyraHack)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_JudgementNewTurn, Judgement)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_JudgementNewTurn, sim::WithoutObjectRules<Judgement>)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_JudgementNewTurn, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

}  // namespace
