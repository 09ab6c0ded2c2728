// OomedamaFC's object hooks on a full floor of a type-16 dungeon (60
// monsters of twenty of its named families at levels 1-3, two of them
// synthesis monsters holding five items; 200 items, ten of them pots holding
// two items each): a tick of a new turn with every monster and item new
// (laid again before each run), and a tick of the same turn after it.
// Against the same class with the base's object hooks, for the share of its
// own.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>

#include "full_floor_bench.h"
#include "game/records/chara_record.h"
#include "game/records/item_record.h"
#include "game/records/obj_table.h"
#include "hacks/reproduce/oomedama_fc.h"
#include "tick_timing.h"

namespace {

using game::ItemRecord;

constexpr std::uint32_t kOomedamaFCBenchMonsters[] = {169, 171, 180, 189, 200, 209, 217, 218, 230, 246};
constexpr std::uint16_t kOomedamaFCBenchItems[] = {191, 206, 228, 215, 420, 150, 360, 100, 390, 129};
constexpr std::uint16_t kOomedamaFCBenchFloor = 50;
constexpr std::uint16_t kOomedamaFCBenchFamilies[] = {64,  73,  76,  80,  81,  82,  88,  93,  98,  104,
                                                      106, 111, 114, 117, 119, 122, 129, 137, 143, 153};

// Pots 390 and 393 in turn, each holding two of the floor's items.
constexpr std::uint16_t kOomedamaFCBenchPots[] = {390, 393};
constexpr std::uint32_t kOomedamaFCBenchPotCount = 10;
constexpr std::uint32_t kOomedamaFCBenchPotItems = 2;
constexpr std::uint32_t kOomedamaFCBenchFirstPotItem = sim::FullFloor::kFirstItem + 20;
// The first two monsters are synthesis monsters holding five of the floor's items.
constexpr std::uint16_t kOomedamaFCBenchSynthesisFamily = 123;
constexpr std::uint32_t kOomedamaFCBenchSynthesisMonsters = 2;
constexpr std::uint32_t kOomedamaFCBenchFirstHeldItem = sim::FullFloor::kFirstItem + 180;

void FillOomedamaFCContainers(sim::Game& game) {
    for (std::uint32_t k = 0; k < kOomedamaFCBenchPotCount; ++k) {
        const game::GameAddress pot = game.Record(sim::FullFloor::kFirstItem + k);
        game.Mem().Set(pot + ItemRecord::kKind, kOomedamaFCBenchPots[k % std::size(kOomedamaFCBenchPots)]);
        for (std::uint32_t j = 0; j < kOomedamaFCBenchPotItems; ++j) {
            const std::uint32_t item = kOomedamaFCBenchFirstPotItem + k * kOomedamaFCBenchPotItems + j;
            game.Mem().Set(pot + ItemRecord::kPotContents[j], game.Record(item).Value());
        }
    }
    for (std::uint32_t k = 0; k < kOomedamaFCBenchSynthesisMonsters; ++k) {
        const game::GameAddress monster = game.Record(sim::FullFloor::kFirstMonster + k);
        for (std::uint32_t j = 0; j < game::CharaRecord::kHeldItems.kCount; ++j) {
            const std::uint32_t item = kOomedamaFCBenchFirstHeldItem + k * game::CharaRecord::kHeldItems.kCount + j;
            game.Mem().Set(monster + game::CharaRecord::kHeldItems[j], game.Record(item).Value());
        }
    }
}

// The floor's monsters and items as the hooks have never seen them.
void LayNewOomedamaFCObjects(sim::Game& game) {
    sim::LayUnseenMonsters(game, kOomedamaFCBenchFamilies);
    for (std::uint32_t k = 0; k < kOomedamaFCBenchSynthesisMonsters; ++k) {
        game.Mem().Set(game.Record(sim::FullFloor::kFirstMonster + k) + game::CharaRecord::kSpecies,
                       kOomedamaFCBenchSynthesisFamily);
    }
    for (std::uint32_t k = 0; k < sim::FullFloor::kItemCount; ++k) {
        const game::GameAddress record = game.Record(sim::FullFloor::kFirstItem + k);
        game.Mem().Set(record + ItemRecord::kKindStamp, 0);
        game.Mem().Set(record + ItemRecord::kKindStampCopy, 0);
    }
}

using OomedamaFC = hacks::VeyraHackOomedamaFC;

enum class OomedamaFCBenchRun : std::uint8_t { kNewObjects, kSecondTick };

template <typename Hack, OomedamaFCBenchRun run>
void BM_OomedamaFCHooksTick(benchmark::State& bench) {
    const sim::FullFloor full{.type = 16, .floor = kOomedamaFCBenchFloor, .monsterIds = kOomedamaFCBenchMonsters,
                              .itemKinds = kOomedamaFCBenchItems, .wornWeapon = 3, .wornShield = 48};
    sim::OnFullFloor(full, [&](sim::Game& game) {
        std::optional<Hack> hack;
        sim::SelectAsMenu(hack);
        sim::RunTick(*hack);
        std::uint16_t turns = 12;
        FillOomedamaFCContainers(game);
        LayNewOomedamaFCObjects(game);
        game.SetWorkArea(game::GameWorkArea::kFloorTurns, turns);
        sim::RunTick(*hack);
        if (run == OomedamaFCBenchRun::kSecondTick) {
            sim::TimeTicks(bench, game, *hack, [] {});
            return;
        }
        sim::TimeTicks(bench, game, *hack, [&] {
            LayNewOomedamaFCObjects(game);
            game.SetWorkArea(game::GameWorkArea::kFloorTurns, ++turns);
        });
    });
}

BENCHMARK_TEMPLATE(BM_OomedamaFCHooksTick, OomedamaFC, OomedamaFCBenchRun::kNewObjects)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_OomedamaFCHooksTick, sim::WithoutObjectRules<OomedamaFC>, OomedamaFCBenchRun::kNewObjects)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_OomedamaFCHooksTick, OomedamaFC, OomedamaFCBenchRun::kSecondTick)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_OomedamaFCHooksTick, sim::WithoutObjectRules<OomedamaFC>, OomedamaFCBenchRun::kSecondTick)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
