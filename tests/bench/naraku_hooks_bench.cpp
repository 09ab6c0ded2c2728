// Naraku's object hooks on a full floor of a type-16 dungeon (60 monsters of
// twenty of its families at levels 1-3, 200 items, the hero in weapon 3 and
// shield 48): a tick of a new turn with every monster and item new (laid
// again before each run), and a tick of the same turn after it. Against the
// same class with the base's object hooks, for their own share, and with
// the base's monster hook alone, for the monster rules' share.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>

#include "full_floor_bench.h"
#include "game/records/item_record.h"
#include "game/records/obj_table.h"
#include "hacks/reproduce/naraku.h"
#include "tick_timing.h"

namespace {

using game::ItemRecord;

constexpr std::uint32_t kNarakuHooksBenchMonsters[] = {169, 171, 180, 189, 200, 209, 217, 218, 230, 246};
constexpr std::uint16_t kNarakuHooksBenchItems[] = {191, 206, 228, 215, 420, 150, 360, 100, 390, 129};
constexpr std::uint16_t kNarakuHooksBenchFloor = 40;
constexpr std::uint16_t kNarakuHooksBenchFamilies[] = {74,  76,  81,  83,  85,  89,  90,  92,  97,  105,
                                                       109, 115, 121, 127, 137, 143, 153, 155, 157, 168};

// The floor's monsters and items as the hooks have never seen them.
void LayNewNarakuObjects(sim::Game& game) {
    sim::LayUnseenMonsters(game, kNarakuHooksBenchFamilies);
    for (std::uint32_t k = 0; k < sim::FullFloor::kItemCount; ++k) {
        const game::GameAddress record = game.Record(sim::FullFloor::kFirstItem + k);
        game.Mem().Set(record + ItemRecord::kKindStamp, 0);
        game.Mem().Set(record + ItemRecord::kKindStampCopy, 0);
    }
}

// Naraku with the base's monster hook: the monster rules' share is the difference.
class NarakuWithoutMonsterRules : public hacks::VeyraHackNaraku {
public:
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override {
        return hack::VeyraHack::ObjConvertMonster(obj, ext, objAddress);
    }
};

enum class NarakuHooksRun : std::uint8_t { kNewObjects, kSecondTick };

template <typename Hack, NarakuHooksRun run>
void BM_NarakuHooksTick(benchmark::State& bench) {
    const sim::FullFloor full{.type = 16, .floor = kNarakuHooksBenchFloor, .monsterIds = kNarakuHooksBenchMonsters,
                              .itemKinds = kNarakuHooksBenchItems, .wornWeapon = 3, .wornShield = 48};
    sim::OnFullFloor(full, [&](sim::Game& game) {
        std::optional<Hack> hack;
        sim::SelectAsMenu(hack);
        sim::RunTick(*hack);
        std::uint16_t turns = 12;
        LayNewNarakuObjects(game);
        game.SetWorkArea(game::GameWorkArea::kFloorTurns, turns);
        sim::RunTick(*hack);
        if (run == NarakuHooksRun::kSecondTick) {
            sim::TimeTicks(bench, game, *hack, [] {});
            return;
        }
        sim::TimeTicks(bench, game, *hack, [&] {
            LayNewNarakuObjects(game);
            game.SetWorkArea(game::GameWorkArea::kFloorTurns, ++turns);
        });
    });
}

using Naraku = hacks::VeyraHackNaraku;

BENCHMARK_TEMPLATE(BM_NarakuHooksTick, Naraku, NarakuHooksRun::kNewObjects)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_NarakuHooksTick, sim::WithoutObjectRules<Naraku>, NarakuHooksRun::kNewObjects)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_NarakuHooksTick, NarakuWithoutMonsterRules, NarakuHooksRun::kNewObjects)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_NarakuHooksTick, Naraku, NarakuHooksRun::kSecondTick)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_NarakuHooksTick, sim::WithoutObjectRules<Naraku>, NarakuHooksRun::kSecondTick)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_NarakuHooksTick, NarakuWithoutMonsterRules, NarakuHooksRun::kSecondTick)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
