// The Readjustment pair's item hooks on a full floor of a type-22 dungeon (60
// monsters, 200 items of pots, books, arms, staffs and scrolls): a tick of
// the same turn with all 200 items new (their kinds and stamps laid again
// before each run), and one with every item stamped. Against the same class
// with the base's item hooks, for their own share.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <iterator>
#include <optional>

#include "full_floor_bench.h"
#include "game/records/item_record.h"
#include "game/records/obj_record.h"
#include "hacks/reproduce/readjustment.h"
#include "tick_timing.h"

namespace {

constexpr std::uint32_t kReadjustBenchMonsters[] = {169, 171, 180, 189, 200, 209, 217, 218, 230, 246};
constexpr std::uint16_t kReadjustBenchItems[] = {392, 256, 3, 355, 226, 271, 300, 50, 569, 200};
constexpr std::uint16_t kReadjustBenchFloor = 30;

// The floor's items as the pass has never seen them.
void LayNewItems(sim::Game& game) {
    using game::ItemRecord;
    for (std::uint32_t k = 0; k < sim::FullFloor::kItemCount; ++k) {
        const game::GameAddress record = game.Record(sim::FullFloor::kFirstItem + k);
        game.Mem().Set(record + ItemRecord::kKind, kReadjustBenchItems[k % std::size(kReadjustBenchItems)]);
        game.Mem().Set(record + ItemRecord::kKindStamp, 0);
        game.Mem().Set(record + ItemRecord::kKindStampCopy, 0);
        game.Mem().Set(record + ItemRecord::kNumber, 5);
    }
}

// The class with the base's item hooks.
template <typename Hack>
class WithoutReadjustItemHooks : public Hack {
public:
    using Mask = hack::VeyraHack::Mask;
    Mask ObjConvertItem(game::ObjView obj, game::ObjExtView ext, game::GameAddress objAddress) override {
        return hack::VeyraHack::ObjConvertItem(obj, ext, objAddress);
    }
    Mask ObjConvertItemTagged8(game::ObjView obj, game::ObjExtView ext, game::GameAddress objAddress) override {
        return hack::VeyraHack::ObjConvertItemTagged8(obj, ext, objAddress);
    }
};

enum class ReadjustItemsRun : std::uint8_t { kNewItems, kStamped };

template <typename Hack, ReadjustItemsRun run>
void BM_ReadjustmentItemsTick(benchmark::State& bench) {
    const sim::FullFloor full{.type = 22, .floor = kReadjustBenchFloor, .monsterIds = kReadjustBenchMonsters,
                              .itemKinds = kReadjustBenchItems, .wornWeapon = 3, .wornShield = 50};
    sim::OnFullFloor(full, [&](sim::Game& game) {
        std::optional<Hack> hack;
        sim::SelectAsMenu(hack);
        sim::RunTick(*hack);
        if (run == ReadjustItemsRun::kStamped) {
            sim::TimeTicks(bench, game, *hack, [] {});
            return;
        }
        sim::TimeTicks(bench, game, *hack, [&] { LayNewItems(game); });
    });
}

using Readjustment = hacks::VeyraHackReadjustment;
using Hard = hacks::VeyraHackReadjustmentHard;

BENCHMARK_TEMPLATE(BM_ReadjustmentItemsTick, Readjustment, ReadjustItemsRun::kNewItems)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ReadjustmentItemsTick, WithoutReadjustItemHooks<Readjustment>, ReadjustItemsRun::kNewItems)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ReadjustmentItemsTick, Hard, ReadjustItemsRun::kNewItems)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ReadjustmentItemsTick, WithoutReadjustItemHooks<Hard>, ReadjustItemsRun::kNewItems)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ReadjustmentItemsTick, Readjustment, ReadjustItemsRun::kStamped)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ReadjustmentItemsTick, WithoutReadjustItemHooks<Readjustment>, ReadjustItemsRun::kStamped)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
