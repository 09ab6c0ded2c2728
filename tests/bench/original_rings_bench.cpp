// The per-object pass over a full floor of 512 records with six registered
// rings that hold a status on the hero, two of them worn; bracelets of the
// six kinds fill the floor. Also the rings' share alone over buffered
// records.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <iterator>
#include <memory>

#include "game/snapshot/game_snapshot.h"
#include "game/records/fixed_records.h"
#include "game/records/item_record.h"
#include "game/records/obj_table.h"
#include "game/records/record_field.h"
#include "hack/hack_context.h"
#include "hack/veyra_hack.h"
#include "items/original_item_ring.h"
#include "object_pass_timing.h"

using namespace game;

namespace {

constexpr std::uint16_t kRingKinds[] = {100, 101, 102, 103, 104, 105};
// Records of the two worn rings.
constexpr std::uint32_t kWornRecords[] = {11, 12};

void FillFloor(sim::Game& game) {
    game.EnterDungeon(2, 5);
    game.SetWorkArea(GameWorkArea::kFloorTurns, 11);
    for (std::uint32_t k = 1; k < ObjTable::kRecordCount; ++k) {
        if (k == ObjTable::kHeroInventoryRecord || k == ObjTable::kDungeonStateRecord) continue;
        game.Item(k)
            .Kind(kRingKinds[k % std::size(kRingKinds)])
            .At(static_cast<std::uint8_t>(1 + k % 60), static_cast<std::uint8_t>(1 + k % 40))
            .WithExtRecord();
    }
    const GameAddress inventory = game.Record(ObjTable::kHeroInventoryRecord);
    for (std::uint32_t slot = 0; slot < std::size(kWornRecords); ++slot) {
        game.Mem().Set(inventory + HeroInventoryRecord::kEquipment[2 + slot], game.Record(kWornRecords[slot]).Value());
    }
}

void RegisterRings(hack::VeyraHack& hack) {
    const auto add = [&](auto ring, std::uint16_t kind) {
        hack.AddOriginalItem(std::move(ring), kind, 1, hack::kToLastFloor);
    };
    add(std::make_unique<items::OriginalItemRingFaito>(), kRingKinds[0]);
    add(std::make_unique<items::OriginalItemRingYokukiki>(), kRingKinds[1]);
    add(std::make_unique<items::OriginalItemRingHicchu>(), kRingKinds[2]);
    add(std::make_unique<items::OriginalItemRingSuichu>(), kRingKinds[3]);
    add(std::make_unique<items::OriginalItemRingMikiri>(), kRingKinds[4]);
    add(std::make_unique<items::OriginalItemRingBakuen_yoke>(), kRingKinds[5]);
}

// Runs `body` with the floor built, its snapshot read and the rings
// registered.
template <typename Body>
void OnRingFloor(Body body) {
    sim::OnBenchFloor(FillFloor, [&](sim::Game& game) {
        // The driver has seen this floor: no floor start in the pass.
        hack::TheHackContext().floor = 5;
        hack::TheHackContext().turn = 11;
        hack::VeyraHack hack;
        RegisterRings(hack);
        body(game, hack);
    });
}

void BM_ObjectPassWithSixRings(benchmark::State& bench) {
    OnRingFloor([&](sim::Game& game, hack::VeyraHack& hack) { sim::TimeObjectPass(bench, game, hack); });
}
BENCHMARK(BM_ObjectPassWithSixRings)->Unit(benchmark::kMicrosecond);

// The rings' share alone, over buffered records.
void BM_SixRingsOverBufferedRecords(benchmark::State& bench) {
    OnRingFloor([&](sim::Game& game, hack::VeyraHack& hack) { sim::TimeBufferedItems(bench, game, hack); });
}
BENCHMARK(BM_SixRingsOverBufferedRecords)->Unit(benchmark::kMicrosecond);

}  // namespace
