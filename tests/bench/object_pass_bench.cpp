// One per-object pass over a full floor: 512 records with extension records,
// on a new turn, for a hack whose hooks change nothing and for one whose
// hooks return masks. The counters give the game reads and writes of a pass.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "game/records/chara_record.h"
#include "game/records/item_record.h"
#include "game/records/obj_table.h"
#include "hack/veyra_hack.h"
#include "object_pass_timing.h"

using namespace game;

namespace {

// Monsters, items and traps in turn on every free record.
void FillFloor(sim::Game& game) {
    game.EnterDungeon(2, 5);
    game.SetWorkArea(GameWorkArea::kFloorTurns, 11);
    for (std::uint32_t k = 1; k < ObjTable::kRecordCount; ++k) {
        if (k == ObjTable::kHeroInventoryRecord || k == ObjTable::kDungeonStateRecord) continue;
        const std::uint8_t x = static_cast<std::uint8_t>(1 + k % 60);
        const std::uint8_t y = static_cast<std::uint8_t>(1 + k % 40);
        switch (k % 3) {
        case 0:
            game.Monster(k, 40).Level(3).Hp(20).At(x, y).WithExtRecord().Set(CharaRecord::kSpeciesAtCreation, 40);
            break;
        case 1:
            game.Item(k).Kind(200).PlaceState(16).At(x, y).WithExtRecord();
            break;
        default:
            game.Trap(k, 5).At(x, y).WithExtRecord();
            break;
        }
    }
    for (std::uint32_t k = 1; k < ObjTable::kRecordCount; ++k) game.Mem().SetU8(game.ExtRecord(k) + 0, 1);
}

class MaskHack : public hack::VeyraHack {
public:
    Mask ObjConvertMonster(ObjView obj, ObjExtView, GameAddress) override {
        obj.Set(CharaRecord::kHp, obj[CharaRecord::kHp] + 1);
        return 0x1000 | 0x10;
    }
    Mask ObjConvertItem(ObjView obj, ObjExtView, GameAddress) override {
        obj.Set(ItemRecord::kNumber, 1);
        return 0x1;
    }
    Mask ObjConvertTrap(ObjView, ObjExtView, GameAddress) override { return 0x40000; }
};

template <typename Hack>
void BM_ObjectPassFullFloor(benchmark::State& bench) {
    sim::OnBenchFloor(FillFloor, [&](sim::Game& game) {
        Hack hack;
        sim::TimeObjectPass(bench, game, hack);
    });
}
BENCHMARK_TEMPLATE(BM_ObjectPassFullFloor, hack::VeyraHack)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ObjectPassFullFloor, MaskHack)->Unit(benchmark::kMicrosecond);

}  // namespace
