// QHFrightNight's item hook on a full floor of a type-16 dungeon at night on
// floor 95 (60 monsters, 200 items, the worn weapon and shield) with 40 loose
// weapons and shields that grow and hold seals 26: a new turn whose 200
// items are new (made new again before each run), a new turn of stamped
// items whose seals the rules turn (laid again before each run), and a tick
// of the same turn. Against the same class with the base's item hook, for
// the hook's own share.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>
#include <vector>

#include "full_floor_bench.h"
#include "game/records/fixed_records.h"
#include "game/records/item_record.h"
#include "hacks/reproduce/quarter_hamabe.h"
#include "tick_timing.h"

namespace {

using game::ItemRecord;

constexpr std::uint32_t kMonsterIds[] = {169, 177, 189, 199, 209, 216, 217, 230, 246, 260, 282, 297, 300, 328};
// Pots and staffs with new numbers, the blessed book, a bracelet, the kinds
// of the turn's texts and of floors 90-99, grass and a scroll.
constexpr std::uint16_t kItemKinds[] = {388, 390, 401, 360, 371, 278, 100, 214, 11, 14, 150, 191};
constexpr std::uint16_t kLooseKinds[] = {1, 4, 45, 61};
constexpr std::uint8_t kLooseSeals[] = {26, 7, 7, 5};
constexpr sim::FullFloor kFloor{.type = 16, .floor = 95, .monsterIds = kMonsterIds, .itemKinds = kItemKinds,
                                .wornWeapon = 6, .wornShield = 50, .sealedWeaponKinds = kLooseKinds,
                                .weaponSeals = kLooseSeals};
constexpr std::uint32_t kTotalTurnsAtNight = 1600;

// The loose weapons' seals as the floor laid them.
void LayLooseSeals(sim::Game& game) {
    std::vector<std::uint8_t> slots(ItemRecord::kSealIds.kCount, 0);
    std::copy(std::begin(kLooseSeals), std::end(kLooseSeals), slots.begin());
    for (std::uint32_t k = 0; k < sim::FullFloor::kSealedWeaponCount; ++k) {
        const game::GameAddress record = game.Record(sim::FullFloor::kFirstSealedWeapon + k);
        game.Mem().SetBytes(record + ItemRecord::kSealIds.Offset(), slots);
        game.Mem().Set(record + ItemRecord::kSealCount, static_cast<std::int64_t>(std::size(kLooseSeals)));
    }
}

// The floor's 200 items as the pass has never stamped them.
void MakeItemsNew(sim::Game& game) {
    for (std::uint32_t k = 0; k < sim::FullFloor::kItemCount; ++k) {
        game.Item(sim::FullFloor::kFirstItem + k)
            .Kind(kItemKinds[k % std::size(kItemKinds)])
            .Number(5)
            .Set(ItemRecord::kFlags, 0)
            .Set(ItemRecord::kKindStamp, 0)
            .Set(ItemRecord::kKindStampCopy, 0);
    }
}

// The class with the base's item hook.
template <typename Hack>
class WithoutItemHook : public Hack {
public:
    using Mask = hack::VeyraHack::Mask;
    Mask ObjConvertItem(game::ObjView obj, game::ObjExtView ext, game::GameAddress objAddress) override {
        return hack::VeyraHack::ObjConvertItem(obj, ext, objAddress);
    }
};

enum class Run : std::uint8_t { kNewItemsNewTurn, kNewTurn, kSameTurn };

template <typename Hack, Run run>
void BM_QuarterHamabeItemsTick(benchmark::State& bench) {
    sim::OnFullFloor(kFloor, [&](sim::Game& game) {
        game.SetWorkArea(game::GameWorkArea::kTotalTurns, kTotalTurnsAtNight);
        std::optional<Hack> hack;
        sim::SelectAsMenu(hack);
        sim::RunTick(*hack);
        std::uint16_t turns = 12;
        game.SetWorkArea(game::GameWorkArea::kFloorTurns, turns);
        sim::RunTick(*hack);
        if (run == Run::kSameTurn) {
            sim::TimeTicks(bench, game, *hack, [] {});
            return;
        }
        sim::TimeTicks(bench, game, *hack, [&] {
            if (run == Run::kNewItemsNewTurn) MakeItemsNew(game);
            LayLooseSeals(game);
            game.SetWorkArea(game::GameWorkArea::kFloorTurns, ++turns);
        });
    });
}

using FrightNight = hacks::VeyraHackQHFrightNight;
using Base = WithoutItemHook<FrightNight>;

BENCHMARK_TEMPLATE(BM_QuarterHamabeItemsTick, FrightNight, Run::kNewItemsNewTurn)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_QuarterHamabeItemsTick, Base, Run::kNewItemsNewTurn)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_QuarterHamabeItemsTick, FrightNight, Run::kNewTurn)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_QuarterHamabeItemsTick, Base, Run::kNewTurn)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_QuarterHamabeItemsTick, FrightNight, Run::kSameTurn)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_QuarterHamabeItemsTick, Base, Run::kSameTurn)->Unit(benchmark::kMicrosecond);

}  // namespace
