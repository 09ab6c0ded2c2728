// MimicryOfKihachiHard on a full floor 20 of its dungeon (type 16): 60
// monsters of families 73-132 never rewritten and 200 new items of the kinds
// its rules and its base's change. The whole frozen tick (the view, the
// snapshot and the driver's step) with its game reads and writes: a new turn
// that sees the floor as built, every record new, its writes unstaged; the
// floor start that first sees it, staged; the tick after a new turn that
// marked and stamped everything, the same turn; and later new turns with
// everything marked. Against the class whose object hooks are its base's
// three operations (the companion's own rules are the difference), the
// class with the base hack's object hooks and the base hack.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <iterator>
#include <optional>
#include <vector>

#include "full_floor_bench.h"
#include "game/records/item_kind.h"
#include "game/records/item_record.h"
#include "game/records/obj_record.h"
#include "game/records/obj_table.h"
#include "hacks/mimicry/mimicry_of_npc/mimicry_of_npc.h"
#include "tick_timing.h"

namespace {

using sim::MarkedFloorRun;
using KihachiHard = hacks::VeyraHackMimicryOfKihachiHard;

constexpr auto kMimicryBenchMonsters = sim::MonsterIdsOfFamilies(73, 132);
constexpr std::uint16_t kMimicryBenchFamilies[] = {73,  76,  78,  80,  83,  85,  86,  88,  89,  90,
                                                   94,  95,  102, 104, 109, 113, 115, 122, 128, 131};
// Weapons, shields, bracelets, food and grass, scrolls, staffs, pots and books that the rules change, and
// kinds they leave.
constexpr std::uint16_t kMimicryBenchItems[] = {1,   3,   48,  50,  84,  98,  104, 147, 157, 163, 164, 203,
                                                217, 226, 292, 354, 358, 360, 398, 129, 190, 388, 566, 405};
// What a wet scroll was: the game keeps it in the scroll.
constexpr std::uint16_t kWetScrollFormerKind = 217;

// The wet scrolls as the game makes them, holding their former kind.
void LayWetScrollsFormerKind(sim::Game& game) {
    for (std::uint32_t k = 0; k < sim::FullFloor::kItemCount; ++k) {
        if (kMimicryBenchItems[k % std::size(kMimicryBenchItems)] != game::ItemKind::kWetScroll) continue;
        game.Mem().Set(game.Record(sim::FullFloor::kFirstItem + k) + game::ItemRecord::kAuxValue,
                       kWetScrollFormerKind);
    }
}

constexpr sim::FullFloor kMimicryBenchFullFloor{.type = 16, .floor = 20, .monsterIds = kMimicryBenchMonsters,
                                                .itemKinds = kMimicryBenchItems, .wornWeapon = 25,
                                                .wornShield = 48, .layMore = LayWetScrollsFormerKind};

// The class with the base's three operations as its object hooks: the
// companion's own rules are the difference to the class.
template <typename Hack>
class BaseOperationsOnly : public Hack {
public:
    using Mask = hack::VeyraHack::Mask;
    Mask ObjConvertVeyra(game::ObjView obj, game::ObjExtView ext, game::GameAddress objAddress) override {
        return this->ObjConvertVeyraMimicry(obj, ext, objAddress);
    }
    Mask ObjConvertItem(game::ObjView obj, game::ObjExtView ext, game::GameAddress objAddress) override {
        return this->ObjConvertItemMimicry(obj, ext, objAddress);
    }
    Mask ObjConvertMonster(game::ObjView obj, game::ObjExtView ext, game::GameAddress objAddress) override {
        return this->ObjConvertMonsterMimicry(obj, ext, objAddress);
    }
};

// A new turn on the floor as built, after the floor start: the table as it
// was before it, every monster unmarked and every item new.
template <typename Hack>
void BM_MimicryOfKihachiHardAllNewTurn(benchmark::State& bench) {
    sim::OnFullFloor(kMimicryBenchFullFloor, [&](sim::Game& game) {
        sim::LayUnseenMonsters(game, kMimicryBenchFamilies);
        const game::GameAddress table = game.Record(0);
        const std::uint32_t size = game::ObjTable::kRecordCount * game::ObjTable::kRecordSize;
        const std::vector<std::uint8_t> built = game.Mem().Bytes(table, size);
        std::optional<Hack> hack;
        sim::SelectAsMenu(hack);
        sim::RunTick(*hack);
        std::uint16_t turns = 11;
        sim::TimeTicks(bench, game, *hack, [&] {
            game.Mem().SetBytes(table, built);
            game.SetWorkArea(game::GameWorkArea::kFloorTurns, ++turns);
        });
    });
}

// The floor start that first sees the floor, its writes staged.
template <typename Hack>
void BM_MimicryOfKihachiHardFloorStartTick(benchmark::State& bench) {
    sim::TimeFullFloorFirstTick<Hack>(bench, kMimicryBenchFullFloor);
}

template <typename Hack>
void BM_MimicryOfKihachiHardSecondTick(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicks<Hack>(bench, kMimicryBenchFullFloor, MarkedFloorRun::kSameTurn);
}

template <typename Hack>
void BM_MimicryOfKihachiHardMarkedNewTurn(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicks<Hack>(bench, kMimicryBenchFullFloor, MarkedFloorRun::kNewTurns);
}

BENCHMARK_TEMPLATE(BM_MimicryOfKihachiHardAllNewTurn, KihachiHard)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_MimicryOfKihachiHardAllNewTurn, BaseOperationsOnly<KihachiHard>)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_MimicryOfKihachiHardAllNewTurn, sim::WithoutObjectRules<KihachiHard>)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_MimicryOfKihachiHardAllNewTurn, hack::VeyraHack)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_MimicryOfKihachiHardFloorStartTick, KihachiHard)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_MimicryOfKihachiHardFloorStartTick, BaseOperationsOnly<KihachiHard>)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_MimicryOfKihachiHardFloorStartTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_MimicryOfKihachiHardSecondTick, KihachiHard)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_MimicryOfKihachiHardSecondTick, BaseOperationsOnly<KihachiHard>)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_MimicryOfKihachiHardSecondTick, sim::WithoutObjectRules<KihachiHard>)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_MimicryOfKihachiHardSecondTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_MimicryOfKihachiHardMarkedNewTurn, KihachiHard)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_MimicryOfKihachiHardMarkedNewTurn, sim::WithoutObjectRules<KihachiHard>)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_MimicryOfKihachiHardMarkedNewTurn, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

}  // namespace
