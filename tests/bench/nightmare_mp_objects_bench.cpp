// NightmareMP's item, trap and monster hooks in the driver's tick on a full
// floor 85 of a type-16 dungeon (60 monsters, 200 items of staffs, pots,
// scrolls, arms and thrown kinds, 20 traps, half of them one-way): a tick
// with every monster, item and trap new (laid again before each run), and a
// second tick of the same turn. Against the same class with the base's
// object hooks, for their own share.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <iterator>
#include <optional>
#include <vector>

#include "full_floor_bench.h"
#include "game/records/chara_record.h"
#include "game/records/item_record.h"
#include "game/records/trap_record.h"
#include "hacks/reproduce/nightmare_mp.h"
#include "tick_timing.h"

namespace {

constexpr std::uint32_t kNightmareBenchMonsters[] = {169, 171, 180, 189, 200, 209, 217, 218, 230, 246};
constexpr std::uint16_t kNightmareBenchItems[] = {352, 389, 392, 200, 6, 50, 129, 359, 388, 61};
constexpr std::uint16_t kNightmareBenchFloor = 85;
constexpr std::uint32_t kFirstBenchTrap = 300;
constexpr std::uint16_t kNightmareBenchTraps[] = {12, 5, 13, 20, 14, 31, 15, 8, 12, 27};
constexpr std::uint32_t kBenchTrapCount = 20;

// The floor's monsters, items and traps as the pass has never seen them.
void LayNewObjects(sim::Game& game, hacks::VeyraHackNightmareMP& hack) {
    using game::CharaRecord;
    using game::ItemRecord;
    using game::TrapRecord;
    const std::vector<std::uint8_t> name{'a', 'b', 0};
    for (std::uint32_t k = 0; k < sim::FullFloor::kMonsterCount; ++k) {
        const game::GameAddress record = game.Record(sim::FullFloor::kFirstMonster + k);
        game.Mem().SetBytes(record + CharaRecord::kName.Offset(), name);
        game.Mem().Set(record + CharaRecord::kFlagByte102, 0);
    }
    for (std::uint32_t k = 0; k < sim::FullFloor::kItemCount; ++k) {
        const game::GameAddress record = game.Record(sim::FullFloor::kFirstItem + k);
        game.Mem().Set(record + ItemRecord::kKind, kNightmareBenchItems[k % std::size(kNightmareBenchItems)]);
        game.Mem().Set(record + ItemRecord::kKindStamp, 0);
        game.Mem().Set(record + ItemRecord::kKindStampCopy, 0);
        game.Mem().Set(record + ItemRecord::kNumber, 5);
    }
    for (std::uint32_t k = 0; k < kBenchTrapCount; ++k) {
        const game::GameAddress record = game.Record(kFirstBenchTrap + k);
        game.Mem().Set(record + TrapRecord::kKind, kNightmareBenchTraps[k % std::size(kNightmareBenchTraps)]);
        game.Mem().Set(record + TrapRecord::kKindWord492, 0);
    }
    hack.trapFloor = 0;
}

void AddTraps(sim::Game& game) {
    for (std::uint32_t k = 0; k < kBenchTrapCount; ++k) {
        game.Trap(kFirstBenchTrap + k, kNightmareBenchTraps[k % std::size(kNightmareBenchTraps)])
            .At(static_cast<std::uint8_t>(1 + k), 14)
            .WithExtRecord();
    }
}

// The class with the base's item, trap and monster hooks.
class NightmareWithoutObjectHooks : public hacks::VeyraHackNightmareMP {
public:
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override {
        return hack::VeyraHack::ObjConvertItem(obj, ext, objAddress);
    }
    Mask ObjConvertTrap(ObjView obj, ObjExtView ext, GameAddress objAddress) override {
        return hack::VeyraHack::ObjConvertTrap(obj, ext, objAddress);
    }
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override {
        return hack::VeyraHack::ObjConvertMonster(obj, ext, objAddress);
    }
};

enum class NightmareObjectsRun : std::uint8_t { kNewObjects, kSecondTick };

template <typename Hack, NightmareObjectsRun run>
void BM_NightmareMPObjectsTick(benchmark::State& bench) {
    const sim::FullFloor full{.type = 16, .floor = kNightmareBenchFloor, .monsterIds = kNightmareBenchMonsters,
                              .itemKinds = kNightmareBenchItems, .wornWeapon = 6, .wornShield = 50};
    sim::OnFullFloor(full, [&](sim::Game& game) {
        AddTraps(game);
        std::optional<Hack> hack;
        sim::SelectAsMenu(hack);
        sim::StorePristineStatuses(*hack, full);
        sim::RunTick(*hack);
        if (run == NightmareObjectsRun::kSecondTick) {
            sim::TimeTicks(bench, game, *hack, [] {});
            return;
        }
        sim::TimeTicks(bench, game, *hack, [&] { LayNewObjects(game, *hack); });
    });
}

using NightmareMP = hacks::VeyraHackNightmareMP;

BENCHMARK_TEMPLATE(BM_NightmareMPObjectsTick, NightmareMP, NightmareObjectsRun::kNewObjects)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_NightmareMPObjectsTick, NightmareWithoutObjectHooks, NightmareObjectsRun::kNewObjects)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_NightmareMPObjectsTick, NightmareMP, NightmareObjectsRun::kSecondTick)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_NightmareMPObjectsTick, NightmareWithoutObjectHooks, NightmareObjectsRun::kSecondTick)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
