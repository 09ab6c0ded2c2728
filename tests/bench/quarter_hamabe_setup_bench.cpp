// The QuarterHamabe chain's hero, set-bonus and trap hooks on a new-turn tick
// of a full floor of a type-16 dungeon (60 monsters, 200 items, 20 traps of
// kinds 12-15, the hero in weapon 6 and shield 50 with two bracelets):
// QuarterHamabe on floor 95 (fake stairs), QHFrightNight on floor 40 at
// night. Against the same class with the three hooks of the base, for the
// hooks' own share.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>

#include "full_floor_bench.h"
#include "game/records/obj_table.h"
#include "game/records/trap_record.h"
#include "hacks/reproduce/quarter_hamabe.h"
#include "tick_timing.h"

namespace {

constexpr std::uint32_t kMonsterIds[] = {169, 171, 180, 189, 200, 209, 217, 218, 230, 246};
constexpr std::uint16_t kItemKinds[] = {191, 206, 228, 2, 45, 150, 360, 100};
constexpr std::uint32_t kFirstTrap = 320;
constexpr std::uint32_t kTrapCount = 20;
constexpr std::uint32_t kBracelets = 402;

// The class with the base's hero, trap and set-bonus hooks.
template <typename Hack>
class WithoutSetupHooks : public Hack {
public:
    using Mask = hack::VeyraHack::Mask;
    Mask ObjConvertVeyra(game::ObjView obj, game::ObjExtView ext, game::GameAddress objAddress) override {
        return hack::VeyraHack::ObjConvertVeyra(obj, ext, objAddress);
    }
    Mask ObjConvertTrap(game::ObjView obj, game::ObjExtView ext, game::GameAddress objAddress) override {
        return hack::VeyraHack::ObjConvertTrap(obj, ext, objAddress);
    }
    void AddEquipSetBonus(hack::EquipStrength&) const override {}
};

void AddTrapsAndBracelets(sim::Game& game) {
    for (std::uint32_t k = 0; k < kTrapCount; ++k) {
        game.Trap(kFirstTrap + k, static_cast<std::uint16_t>(12 + k % 4))
            .At(static_cast<std::uint8_t>(1 + k), 9)
            .WithExtRecord();
    }
    const game::GameAddress inventory = game.Record(game::ObjTable::kHeroInventoryRecord);
    for (std::uint32_t slot = 2; slot < 4; ++slot) {
        game.Item(kBracelets + slot - 2).Kind(static_cast<std::uint16_t>(98 + slot)).InInventory(slot);
        game.Mem().Set(inventory + game::HeroInventoryRecord::kEquipment[slot],
                       game.Record(kBracelets + slot - 2).Value());
    }
}

// Fake stairs from floor 90; night from total turn 501 of each thousand.
enum class Scene : std::uint8_t { kDeepFloor, kNight };
constexpr std::uint16_t kDeepFloor = 95;
constexpr std::uint16_t kNightFloor = 40;
constexpr std::uint32_t kNightTurns = 600;

template <typename Hack, Scene scene>
void BM_QuarterHamabeSetupNewTurnTick(benchmark::State& bench) {
    const std::uint16_t floor = scene == Scene::kDeepFloor ? kDeepFloor : kNightFloor;
    const std::uint32_t totalTurns = scene == Scene::kNight ? kNightTurns : 100;
    const sim::FullFloor full{.type = 16, .floor = floor, .monsterIds = kMonsterIds, .itemKinds = kItemKinds,
                              .wornWeapon = 6, .wornShield = 50};
    sim::OnFullFloor(full, [&](sim::Game& game) {
        AddTrapsAndBracelets(game);
        game.SetWorkArea(game::GameWorkArea::kTotalTurns, totalTurns);
        std::optional<Hack> hack;
        sim::SelectAsMenu(hack);
        sim::RunTick(*hack);
        std::uint16_t turns = 11;
        game.SetWorkArea(game::GameWorkArea::kFloorTurns, ++turns);
        sim::RunTick(*hack);
        sim::TimeTicks(bench, game, *hack,
                       [&] { game.SetWorkArea(game::GameWorkArea::kFloorTurns, ++turns); });
    });
}

using QuarterHamabe = hacks::VeyraHackQuarterHamabe;
using FrightNight = hacks::VeyraHackQHFrightNight;

BENCHMARK_TEMPLATE(BM_QuarterHamabeSetupNewTurnTick, QuarterHamabe, Scene::kDeepFloor)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_QuarterHamabeSetupNewTurnTick, WithoutSetupHooks<QuarterHamabe>, Scene::kDeepFloor)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_QuarterHamabeSetupNewTurnTick, FrightNight, Scene::kNight)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_QuarterHamabeSetupNewTurnTick, WithoutSetupHooks<FrightNight>, Scene::kNight)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
