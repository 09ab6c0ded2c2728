// SelectingBracelets on a full floor 20 of a type-16 dungeon: 60 monsters,
// 200 new items and 20 carried rows (the worn weapon and shield, then 18
// full pots of four). A tick at each new turn, the whole frozen tick with its
// game reads and writes: the hack, its 46 registrations alone over the base
// hack (their hooks run over the table), and the base hack.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "full_floor_bench.h"
#include "game/records/fixed_records.h"
#include "game/records/item_record.h"
#include "game/records/obj_table.h"
#include "hack/veyra_hack.h"
#include "hacks/escape/selecting_bracelets.h"
#include "hacks/escape/selecting_bracelets_rows.h"
#include "support/sim_game_builder.h"

namespace {

namespace sbr = hacks::selecting_bracelets_rows;

// The registrations over the base hack.
class SbRegistrationsOnly : public hack::VeyraHack {
public:
    int Init() override {
        for (const sbr::Registration& row : sbr::kRegistrations) row.add(*this, row);
        return 0;
    }
};

constexpr auto kSbBenchMonsters = sim::MonsterIdsOfFamilies(1, 132);
constexpr std::uint16_t kSbBenchItems[] = {126, 119, 213, 122, 110, 89, 99, 148, 358, 405, 164, 165, 372, 40};
constexpr std::uint16_t kSbBenchPotContents[] = {110, 358, 164, 119};
constexpr std::uint32_t kSbFirstPotRow = 2;
constexpr std::uint32_t kSbFirstPotRecord = sim::FullFloor::kFirstWorn + kSbFirstPotRow;

// Rows 2-19: pots of four, each full, their contents in the records after them.
void LaySbBenchPots(sim::Game& game) {
    std::uint32_t record = kSbFirstPotRecord;
    for (std::uint32_t row = kSbFirstPotRow; row < game::HeroInventoryRecord::kItems.kCount; ++row) {
        const std::uint32_t pot = record++;
        game::GameAddress contents[std::size(kSbBenchPotContents)];
        for (std::size_t k = 0; k < std::size(kSbBenchPotContents); ++k) {
            contents[k] = game.Item(record).Kind(kSbBenchPotContents[k]).Address();
            ++record;
        }
        game.Item(pot).Kind(sbr::kPotKind).Number(0).InInventory(row).Contents(
            {contents[0], contents[1], contents[2], contents[3]});
    }
}

constexpr sim::FullFloor kSbBenchFloor{.type = 16, .floor = 20, .monsterIds = kSbBenchMonsters,
                                       .itemKinds = kSbBenchItems, .wornWeapon = 37, .wornShield = 49,
                                       .layMore = LaySbBenchPots};

template <typename Hack>
void BM_SelectingBraceletsNewTurn(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicks<Hack>(bench, kSbBenchFloor, sim::MarkedFloorRun::kNewTurns);
}

BENCHMARK_TEMPLATE(BM_SelectingBraceletsNewTurn, hacks::VeyraHackSelectingBracelets)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_SelectingBraceletsNewTurn, SbRegistrationsOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_SelectingBraceletsNewTurn, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

}  // namespace
