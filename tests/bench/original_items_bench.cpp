// The per-object pass over a full floor of 512 records with 10 registered
// custom items, against the same pass without them. Items of the custom
// kinds fill the floor; after the first pass most of them are already
// written, but the nameless item and the weapon without a seal capacity are
// written again on every pass, as they are in play.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <iterator>
#include <memory>

#include "game/records/item_record.h"
#include "game/records/obj_table.h"
#include "game/records/record_field.h"
#include "game/records/write_back.h"
#include "hack/veyra_hack.h"
#include "items/original_item.h"
#include "object_pass_timing.h"

using namespace game;
using items::OriginalItem;
using items::TextId;

namespace {

constexpr std::uint16_t kCustomKinds[] = {5, 50, 81, 130, 160, 200, 360, 400, 610, 639};

void FillFloor(sim::Game& game) {
    game.EnterDungeon(2, 5);
    game.SetWorkArea(GameWorkArea::kFloorTurns, 11);
    for (std::uint32_t k = 1; k < ObjTable::kRecordCount; ++k) {
        if (k == ObjTable::kHeroInventoryRecord || k == ObjTable::kDungeonStateRecord) continue;
        const std::uint16_t kind = kCustomKinds[k % std::size(kCustomKinds)];
        game.Item(k)
            .Kind(kind)
            .Set(ItemRecord::kKindStamp, kind)
            .Set(ItemRecord::kKindStampCopy, kind)
            .At(static_cast<std::uint8_t>(1 + k % 60), static_cast<std::uint8_t>(1 + k % 40))
            .WithExtRecord();
    }
}

void RegisterItems(hack::VeyraHack& hack) {
    int n = 0;
    for (const std::uint16_t kind : kCustomKinds) {
        const bool named = kind != 160;
        hack.AddOriginalItem(std::make_unique<OriginalItem>(), kind, 1, hack::kToLastFloor, [&](OriginalItem& item) {
            item.sealCapacity = kind == 5 ? -1 : 8;
            item.recordBits[97] = 0x08;
            item.recordFields[346] = static_cast<std::uint16_t>(n);
            item.recordFields[354] = 3;
            item.values[128] = 1000 + n;
            item.values[132] = 500 + n;
            if (named) item.texts[TextId::kName] = "特製の品";
            item.texts[TextId::kReading] = "とくせいのしな";
            item.texts[TextId::kDescription] = "この品はハックが作った特製の品で、説明はゲームの物より長い。";
            item.SetTexts("特", "特製", "特製品", "特製の品");
        });
        ++n;
    }
}

template <bool kWithItems>
void BM_ObjectPassWithCustomItems(benchmark::State& bench) {
    sim::OnBenchFloor(FillFloor, [&](sim::Game& game) {
        hack::VeyraHack hack;
        if (kWithItems) RegisterItems(hack);
        sim::TimeObjectPass(bench, game, hack);
    });
}
BENCHMARK_TEMPLATE(BM_ObjectPassWithCustomItems, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ObjectPassWithCustomItems, true)->Unit(benchmark::kMicrosecond);

// The custom items' share of the pass alone: the 10 items over the 512
// records and their extension records, already read into buffers.
void BM_CustomItemsOverBufferedRecords(benchmark::State& bench) {
    sim::OnBenchFloor(FillFloor, [&](sim::Game& game) {
        hack::VeyraHack hack;
        RegisterItems(hack);
        sim::TimeBufferedItems(bench, game, hack);
    });
}
BENCHMARK(BM_CustomItemsOverBufferedRecords)->Unit(benchmark::kMicrosecond);

}  // namespace
