// The item record operations a per-object hook runs, over all 512 records of
// a buffered object table: a kind test, the new-or-changed test, the sprite
// update and the number. They work on the buffers alone and allocate nothing;
// the allocation count of a pass is reported.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "allocation_count.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/obj_classify.h"
#include "game/records/obj_table.h"

namespace {

using game::ObjTable;

// A floor's worth of records: items of every class in the usual places,
// some stamped, the rest of the table characters and free records.
struct BufferedTable {
    std::vector<std::uint8_t> records = std::vector<std::uint8_t>(ObjTable::kRecordCount * ObjTable::kRecordSize);
    std::vector<std::uint8_t> exts = std::vector<std::uint8_t>(ObjTable::kRecordCount * game::ObjExtLayout::kSize);

    game::ObjView Record(std::uint32_t i) { return game::ObjView(records.data() + i * ObjTable::kRecordSize); }
    game::ObjExtView Ext(std::uint32_t i) { return game::ObjExtView(exts.data() + i * game::ObjExtLayout::kSize); }

    BufferedTable() {
        static constexpr std::uint8_t kPlaces[] = {0, 16, 32, 72, 80};
        for (std::uint32_t i = 0; i < ObjTable::kRecordCount; ++i) {
            const game::ObjView r = Record(i);
            if (i % 8 == 7) {
                r.Set(game::ObjRecord::kTypeWord, game::kFreeObjMarker);
                continue;
            }
            r.Set(game::ObjRecord::kType, i % 8 == 6 ? game::ObjType::kChara : game::ObjType::kItem);
            const auto kind = static_cast<std::uint16_t>(1 + (i * 37) % 639);
            r.Set(game::ItemRecord::kKind, kind);
            r.Set(game::ItemRecord::kPlaceState, kPlaces[i % 5]);
            r.Set(game::ItemRecord::kNumber, static_cast<std::int32_t>(i % 200) - 100);
            r.Set(game::ItemRecord::kSpriteClass, i % 26);
            if (i % 3 == 0) r.Set(game::ItemRecord::kKindStamp, kind);
            Ext(i).Set(game::ObjExtRecord::kSpriteTable, 0x00A00000 + i * 0x1000);
        }
    }
};

std::uint32_t Pass(BufferedTable& table) {
    std::uint32_t mask = 0;
    for (std::uint32_t i = 0; i < ObjTable::kRecordCount; ++i) {
        const game::ObjView r = table.Record(i);
        if (!game::IsItemObject(r)) continue;
        if (game::IsWeapon(r) || game::IsShield(r) || game::IsStaff(r)) {
            game::SetItemNumber(r, game::GetItemNumber(r) + 1);
        }
        if (game::IsNewOrChangedItem(r, game::KindStamp::kFirst)) mask |= 0x01;
        mask |= game::UpdateItemSprite(r, table.Ext(i));
    }
    return mask;
}

void BM_ItemFieldPassOverTheTable(benchmark::State& bench) {
    BufferedTable table;
    std::int64_t passes = 0;
    const bench::Allocations before = bench::AllocationsNow();
    for (auto _ : bench) {
        benchmark::DoNotOptimize(Pass(table));
        benchmark::ClobberMemory();
        ++passes;
    }
    bench.counters["allocs_per_pass"] =
        passes ? static_cast<double>((bench::AllocationsNow() - before).count) / static_cast<double>(passes) : 0.0;
    bench.counters["records"] = ObjTable::kRecordCount;
}
BENCHMARK(BM_ItemFieldPassOverTheTable)->Unit(benchmark::kMicrosecond);

}  // namespace
