// The per-object pass over a full floor of 512 records with six rings of
// their own effects registered and worn, against the same pass without
// them: the ring of rings reads the equipment for every bracelet (a third
// of the floor's items here, far more than a floor holds), the alarm ring
// for every sleeping monster it would wake, the others for the hero only.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "game/snapshot/game_snapshot.h"
#include "game/records/chara_record.h"
#include "game/records/obj_table.h"
#include "hack/veyra_hack.h"
#include "items/original_item_ring_effects.h"
#include "object_pass_timing.h"

using namespace game;

namespace {

// The worn bracelets' kinds, each a ring's.
constexpr std::uint16_t kRingKinds[] = {100, 101, 102, 103, 104, 105};

void FillFloor(sim::Game& game) {
    game.EnterDungeon(2, 5);
    game.SetWorkArea(GameWorkArea::kFloorTurns, 11);
    game.Hero().Hp(100).Set(CharaRecord::kMaxHp, 300).Set(CharaRecord::kFullness, 50).Set(
        CharaRecord::kMaxFullness, 100);
    for (std::uint32_t k = 1; k < ObjTable::kRecordCount; ++k) {
        if (k == ObjTable::kHeroInventoryRecord || k == ObjTable::kDungeonStateRecord) continue;
        const auto x = static_cast<std::uint8_t>(1 + k % 60);
        const auto y = static_cast<std::uint8_t>(1 + k % 40);
        if (k % 4 == 0) {
            game.Monster(k, static_cast<std::uint16_t>(70 + k % 70)).At(x, y).WithExtRecord();
        } else {
            // Bracelets of every kind, among other items.
            game.Item(k).Kind(static_cast<std::uint16_t>(k % 3 == 0 ? 80 + k % 48 : 1 + k % 600)).At(x, y);
        }
    }
}

void RegisterRings(hack::VeyraHack& hack) {
    using namespace items;
    hack.AddOriginalItem(std::make_unique<OriginalItemRingRing>(), kRingKinds[0], 1, hack::kToLastFloor);
    hack.AddOriginalItem(std::make_unique<OriginalItemRingMezamashi>(), kRingKinds[1], 1, hack::kToLastFloor);
    hack.AddOriginalItem(std::make_unique<OriginalItemRingRenkin>(), kRingKinds[2], 1, hack::kToLastFloor);
    hack.AddOriginalItem(std::make_unique<OriginalItemRingKaifuku>(), kRingKinds[3], 1, hack::kToLastFloor);
    hack.AddOriginalItem(std::make_unique<OriginalItemRingBaisoku>(), kRingKinds[4], 1, hack::kToLastFloor);
    hack.AddOriginalItem(std::make_unique<OriginalItemRingToumei>(), kRingKinds[5], 1, hack::kToLastFloor);
}

// Runs `body` on the floor with its snapshot read (every pass sees a new
// turn), the rings worn and registered or not.
template <typename Body>
void OnRingFloor(bool withRings, Body body) {
    sim::OnBenchFloor(FillFloor, [&](sim::Game& game) {
        // The six equipment slots of the snapshot, each a worn ring.
        for (std::uint32_t slot = 0; slot < 6; ++slot) {
            const std::uint32_t record = 505 + slot;
            game.Item(record).Kind(kRingKinds[slot]);
            TheGameSnapshot().equippedItems[slot] = game.Record(record);
        }
        hack::VeyraHack hack;
        if (withRings) RegisterRings(hack);
        body(game, hack);
    });
}

template <bool kWithRings>
void BM_ObjectPassWithRingEffects(benchmark::State& bench) {
    OnRingFloor(kWithRings, [&](sim::Game& game, hack::VeyraHack& hack) { sim::TimeObjectPass(bench, game, hack); });
}
BENCHMARK_TEMPLATE(BM_ObjectPassWithRingEffects, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ObjectPassWithRingEffects, true)->Unit(benchmark::kMicrosecond);

// The rings' share alone, over buffered records.
void BM_RingEffectsOverBufferedRecords(benchmark::State& bench) {
    OnRingFloor(true, [&](sim::Game& game, hack::VeyraHack& hack) { sim::TimeBufferedItems(bench, game, hack); });
}
BENCHMARK(BM_RingEffectsOverBufferedRecords)->Unit(benchmark::kMicrosecond);

}  // namespace
