// Kobamidani100's item, equipment and hero hooks on a full floor of a type-16
// dungeon (60 monsters, 200 items, the hero in weapon 6 and shield 50 with
// two bracelets) with 40 loose weapons and shields holding seals: a new turn
// whose seals the rules take off (laid again before each run), a new turn
// with seals that stay, and a tick of the same turn. Against the same class
// with the base's hero, item and inventory hooks, for their own share.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>
#include <vector>

#include "full_floor_bench.h"
#include "game/memory/obj_table_view.h"
#include "game/records/fixed_records.h"
#include "game/records/item_record.h"
#include "game/records/obj_table.h"
#include "hacks/reproduce/kobamidani.h"
#include "game/snapshot/snapshot_reader.h"
#include "object_pass_timing.h"
#include "tick_timing.h"

namespace {

constexpr std::uint32_t kMonsterIds[] = {169, 171, 180, 189, 200, 209, 217, 218, 230, 246};
constexpr std::uint16_t kItemKinds[] = {191, 206, 228, 215, 420, 150, 360, 100, 390, 129};
constexpr std::uint16_t kFloor = 40;
// Loose records run from 300 to 339 and the bracelets take 402 and 403, so the two ranges must
// stay apart if either is moved or the count grows.
constexpr std::uint32_t kFirstLoose = 300;
constexpr std::uint32_t kLooseCount = 40;
constexpr std::uint16_t kLooseKinds[] = {8, 47, 14, 57};
constexpr std::uint32_t kBracelets = 402;

// Seals the turn's rules act on, and seals they leave.
const std::vector<std::uint8_t> kActedSeals{38, 43, 59, 55, 9, 88};
// Ids 9 and 59 stand in both lists, so each list counts as a whole set and not id by id.
const std::vector<std::uint8_t> kKeptSeals{9, 10, 59, 12};

// Puts every loose record back to the same seals, count and number, so it serves both the first
// layout and the reset before a run. The list must not be longer than kSealIds.kCount, because the
// copy into the slots has no bound of its own.
void LaySeals(sim::Game& game, const std::vector<std::uint8_t>& ids) {
    using game::ItemRecord;
    // Zeros fill the slots behind the ids, so a shorter list leaves nothing of a longer one laid
    // earlier: six acted ids, for instance, are followed by zeros up to kCount.
    std::vector<std::uint8_t> slots(ItemRecord::kSealIds.kCount, 0);
    std::copy(ids.begin(), ids.end(), slots.begin());
    for (std::uint32_t k = 0; k < kLooseCount; ++k) {
        const game::GameAddress record = game.Record(kFirstLoose + k);
        game.Mem().SetBytes(record + ItemRecord::kSealIds.Offset(), slots);
        game.Mem().Set(record + ItemRecord::kSealCount, static_cast<std::int64_t>(ids.size()));
        game.Mem().Set(record + ItemRecord::kNumber, 2);
    }
}

// Builds on the floor already laid and must run before the hack's first tick. The seals go on last
// through LaySeals, the same path the timed runs use to lay them again.
void AddLooseWeaponsAndBracelets(sim::Game& game, const std::vector<std::uint8_t>& seals) {
    using game::ItemRecord;
    for (std::uint32_t k = 0; k < kLooseCount; ++k) {
        // The four kinds repeat over the 40 records, ten of each, and the first coordinate runs
        // from 1 to 40, so no two share a place. Capacity 8 holds the longer list of six seals.
        game.Item(kFirstLoose + k)
            .Kind(kLooseKinds[k % std::size(kLooseKinds)])
            .At(static_cast<std::uint8_t>(1 + k), 12)
            .PlaceState(ItemRecord::kPlaceState16)
            .WithExtRecord()
            .Set(ItemRecord::kSealCapacity, 8)
            .Set(ItemRecord::kDurability, 40);
    }
    LaySeals(game, seals);
    const game::GameAddress inventory = game.Record(game::ObjTable::kHeroInventoryRecord);
    // Slots 2 and 3 take records 402 and 403 with kinds 100 and 101. Each bracelet is entered
    // twice, as an inventory row and as a record address in the equipment table, and both must
    // name the same record.
    for (std::uint32_t slot = 2; slot < 4; ++slot) {
        game.Item(kBracelets + slot - 2).Kind(static_cast<std::uint16_t>(98 + slot)).InInventory(slot);
        game.Mem().Set(inventory + game::HeroInventoryRecord::kEquipment[slot],
                       game.Record(kBracelets + slot - 2).Value());
    }
}

// The class with the base's hero, item and inventory hooks.
template <typename Hack>
class WithoutItemHooks : public Hack {
public:
    using Mask = hack::VeyraHack::Mask;
    // The qualified call skips virtual dispatch and so every override between the base and Hack.
    // Hooks not overridden here stay Hack's own, which leaves these three as the difference
    // between the paired benchmarks.
    Mask ObjConvertVeyra(game::ObjView obj, game::ObjExtView ext, game::GameAddress objAddress) override {
        return hack::VeyraHack::ObjConvertVeyra(obj, ext, objAddress);
    }
    Mask ObjConvertItem(game::ObjView obj, game::ObjExtView ext, game::GameAddress objAddress) override {
        return hack::VeyraHack::ObjConvertItem(obj, ext, objAddress);
    }
    Mask ObjConvertHaveItem(game::ObjView obj, game::GameAddress objAddress) override {
        return hack::VeyraHack::ObjConvertHaveItem(obj, objAddress);
    }
};

enum class Run : std::uint8_t { kNewTurnActed, kNewTurnKept, kSameTurn };

template <typename Hack, Run run>
void BM_KobamidaniItemsTick(benchmark::State& bench) {
    const sim::FullFloor full{.type = 16, .floor = kFloor, .monsterIds = kMonsterIds, .itemKinds = kItemKinds,
                              .wornWeapon = 6, .wornShield = 50};
    // The same-turn run also gets the kept seals.
    const std::vector<std::uint8_t>& seals = run == Run::kNewTurnActed ? kActedSeals : kKeptSeals;
    sim::OnFullFloor(full, [&](sim::Game& game) {
        AddLooseWeaponsAndBracelets(game, seals);
        std::optional<Hack> hack;
        sim::SelectAsMenu(hack);
        // Two untimed ticks come first: one for the freshly selected hack, one at turn 12.
        // Same-turn runs then repeat turn 12, while new-turn runs start at 13.
        sim::RunTick(*hack);
        std::uint16_t turns = 12;
        game.SetWorkArea(game::GameWorkArea::kFloorTurns, turns);
        sim::RunTick(*hack);
        if (run == Run::kSameTurn) {
            sim::TimeTicks(bench, game, *hack, [] {});
            return;
        }
        sim::TimeTicks(bench, game, *hack, [&] {
            // The acted seals are gone after one tick, so without this only the first run would
            // measure their removal. Kept seals need no second laying.
            if (run == Run::kNewTurnActed) LaySeals(game, seals);
            game.SetWorkArea(game::GameWorkArea::kFloorTurns, ++turns);
        });
    });
}

// The item hook alone over the 40 loose records of a new turn, read into
// buffers (laid again before each run, untimed), inside the tick's view.
void BM_KobamidaniLooseItemHook(benchmark::State& bench) {
    const sim::FullFloor full{.type = 16, .floor = kFloor, .monsterIds = kMonsterIds, .itemKinds = kItemKinds,
                              .wornWeapon = 6, .wornShield = 50};
    sim::OnFullFloor(full, [&](sim::Game& game) {
        AddLooseWeaponsAndBracelets(game, kActedSeals);
        std::optional<hacks::VeyraHackKobamidani> hack;
        sim::SelectAsMenu(hack);
        sim::RunTick(*hack);
        game.SetWorkArea(game::GameWorkArea::kFloorTurns, 12);
        // The tick above has already worked on the seals, so they are laid again before the floor
        // is read into the buffers.
        LaySeals(game, kActedSeals);
        // One copy stays untouched as the source, the other is what the hook changes; each run
        // restores the second from the first.
        const sim::BufferedFloor laid(game);
        sim::BufferedFloor floor(game);
        const game::ObjTableView view;
        // Read after the turn is set to 12 and only once: the loop calls the hook directly,
        // without the driver, so each run sees the same new turn.
        game::ReadGameSnapshot();
        for (auto _ : bench) {
            bench.PauseTiming();
            std::copy(laid.records.begin(), laid.records.end(), floor.records.begin());
            bench.ResumeTiming();
            game::WriteBackMask all = 0;
            for (std::uint32_t k = kFirstLoose; k < kFirstLoose + kLooseCount; ++k) {
                all |= hack->ObjConvertItem(game::ObjView(floor.records[k]), game::ObjExtView(floor.exts[k]),
                                            floor.addresses[k]);
            }
            // Joining the masks and handing them over keeps the compiler from dropping the hook's
            // results as unused.
            benchmark::DoNotOptimize(all);
        }
    });
}
BENCHMARK(BM_KobamidaniLooseItemHook)->Unit(benchmark::kMicrosecond);

using Kobamidani = hacks::VeyraHackKobamidani;
using Base = WithoutItemHooks<Kobamidani>;

// Read the results in pairs: Kobamidani minus Base for the same run is the share of the three
// hooks.
BENCHMARK_TEMPLATE(BM_KobamidaniItemsTick, Kobamidani, Run::kNewTurnActed)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_KobamidaniItemsTick, Base, Run::kNewTurnActed)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_KobamidaniItemsTick, Kobamidani, Run::kNewTurnKept)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_KobamidaniItemsTick, Base, Run::kNewTurnKept)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_KobamidaniItemsTick, Kobamidani, Run::kSameTurn)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_KobamidaniItemsTick, Base, Run::kSameTurn)->Unit(benchmark::kMicrosecond);

}  // namespace
