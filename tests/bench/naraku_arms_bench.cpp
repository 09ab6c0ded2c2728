// Naraku's trap sight and staffs tagged 8 on a full floor of a type-16
// dungeon (60 monsters, 200 items, 60 plain traps, 20 staffs 363 and 376
// tagged 8, the hero in weapon 13 and shield 54): a tick of the same turn
// with every trap shown, and one that shows all 60 again. Against the same
// class with the base's trap and tagged-8 hooks, for their own share.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>

#include "full_floor_bench.h"
#include "game/records/item_record.h"
#include "game/records/obj_record.h"
#include "game/records/obj_table.h"
#include "game/records/trap_record.h"
#include "hacks/reproduce/naraku.h"
#include "tick_timing.h"

namespace {

constexpr std::uint32_t kNarakuArmsBenchMonsters[] = {169, 171, 180, 189, 200, 209, 217, 218, 230, 246};
constexpr std::uint16_t kNarakuArmsBenchItems[] = {191, 206, 228, 215, 420, 150, 360, 100, 390, 129};
constexpr std::uint16_t kNarakuArmsBenchFloor = 40;
constexpr std::uint32_t kFirstBenchTrap = 300;
constexpr std::uint32_t kBenchTrapCount = 60;
constexpr std::uint32_t kFirstTaggedStaff = 360;
constexpr std::uint32_t kTaggedStaffCount = 20;

using Naraku = hacks::VeyraHackNaraku;

// Naraku with the base's trap and tagged-8 hooks.
class NarakuWithoutTrapSight : public Naraku {
public:
    Mask ObjConvertTrap(ObjView obj, ObjExtView ext, GameAddress objAddress) override {
        return hack::VeyraHack::ObjConvertTrap(obj, ext, objAddress);
    }
    Mask ObjConvertItemTagged8(ObjView obj, ObjExtView ext, GameAddress objAddress) override {
        return hack::VeyraHack::ObjConvertItemTagged8(obj, ext, objAddress);
    }
};

// Plain traps of kinds 4-39 but 9, none shown yet.
void LayBenchTraps(sim::Game& game) {
    for (std::uint32_t k = 0; k < kBenchTrapCount; ++k) {
        const auto kind = static_cast<std::uint16_t>(k % 35 + 4 == 9 ? 10 : k % 35 + 4);
        game.Trap(kFirstBenchTrap + k, kind)
            .At(static_cast<std::uint8_t>(1 + k % 50), static_cast<std::uint8_t>(14 + k / 50))
            .PlaceState(0)
            .Set(game::ObjRecord::kState, 0)
            .WithExtRecord();
        game.Mem().Set(game.ExtRecord(kFirstBenchTrap + k) + game::TrapRecord::kExtShown, 0);
    }
}

void LayTaggedStaffs(sim::Game& game) {
    for (std::uint32_t k = 0; k < kTaggedStaffCount; ++k) {
        game.Item(kFirstTaggedStaff + k)
            .Kind(k % 2 == 0 ? 363 : 376)
            .Number(1)
            .PlaceState(0)
            .SubState(8)
            .Set(game::ItemRecord::kKindStamp, 0)
            .Set(game::ItemRecord::kKindStampCopy, 0);
    }
}

// The worn pair as the pass stamped it before: shield 54 new would change kind.
void StampWornArms(sim::Game& game) {
    for (std::uint32_t slot = 0; slot < 2; ++slot) {
        const game::GameAddress arm = game.Record(sim::FullFloor::kFirstWorn + slot);
        const std::uint16_t kind = game.Mem().U16(arm + game::ItemRecord::kKind.Offset());
        game.Mem().Set(arm + game::ItemRecord::kKindStamp, kind);
        game.Mem().Set(arm + game::ItemRecord::kKindStampCopy, kind);
    }
}

enum class NarakuArmsRun : std::uint8_t { kSteady, kTrapsShownAgain };

template <typename Hack, NarakuArmsRun run>
void BM_NarakuArmsTick(benchmark::State& bench) {
    const sim::FullFloor full{.type = 16, .floor = kNarakuArmsBenchFloor, .monsterIds = kNarakuArmsBenchMonsters,
                              .itemKinds = kNarakuArmsBenchItems, .wornWeapon = 13, .wornShield = 54};
    sim::OnFullFloor(full, [&](sim::Game& game) {
        LayBenchTraps(game);
        LayTaggedStaffs(game);
        StampWornArms(game);
        std::optional<Hack> hack;
        sim::SelectAsMenu(hack);
        sim::RunTick(*hack);
        game.SetWorkArea(game::GameWorkArea::kFloorTurns, 12);
        sim::RunTick(*hack);
        if (run == NarakuArmsRun::kSteady) {
            sim::TimeTicks(bench, game, *hack, [] {});
            return;
        }
        sim::TimeTicks(bench, game, *hack, [&] { LayBenchTraps(game); });
    });
}

BENCHMARK_TEMPLATE(BM_NarakuArmsTick, Naraku, NarakuArmsRun::kSteady)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_NarakuArmsTick, NarakuWithoutTrapSight, NarakuArmsRun::kSteady)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_NarakuArmsTick, Naraku, NarakuArmsRun::kTrapsShownAgain)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_NarakuArmsTick, NarakuWithoutTrapSight, NarakuArmsRun::kTrapsShownAgain)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
