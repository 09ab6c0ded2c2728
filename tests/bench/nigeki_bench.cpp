// Nigeki's hero, item and monster hooks in the driver's tick on a full floor
// of a type-15 dungeon (60 monsters of families in and out of 73-132, 200
// items of thrown kinds, arms and others, 40 weapons and shields holding
// seals 37, 83 and 82): a tick with every monster and item new (laid again
// before each run), and a second tick of the same turn. Against the same
// class with the base's object hooks, for their own share.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <optional>

#include "full_floor_bench.h"
#include "game/records/chara_record.h"
#include "game/records/item_record.h"
#include "hacks/reproduce/nigeki.h"
#include "tick_timing.h"

namespace {

constexpr std::uint32_t kNigekiBenchMonsters[] = {169, 171, 180, 189, 200, 230, 246, 300, 334, 340};
constexpr std::uint16_t kNigekiBenchItems[] = {129, 140, 6, 50, 352, 200, 389, 131, 47, 25};
constexpr std::uint16_t kNigekiBenchSealedArms[] = {5, 50};
constexpr std::uint8_t kNigekiBenchSeals[] = {37, 83, 82};
constexpr std::uint16_t kNigekiBenchFloor = 20;

// The floor's monsters, items and sealed arms as the hooks have never seen them.
void LayNewNigekiObjects(sim::Game& game) {
    using game::CharaRecord;
    using game::ItemRecord;
    for (std::uint32_t k = 0; k < sim::FullFloor::kMonsterCount; ++k) {
        const game::GameAddress record = game.Record(sim::FullFloor::kFirstMonster + k);
        game.Mem().Set(record + CharaRecord::kHp, 20);
        game.Mem().Set(record + CharaRecord::kMaxHp, 20);
        game.Mem().Set(record + CharaRecord::kStrength, 7);
        game.Mem().Set(record + CharaRecord::kFlagByte103, 0);
    }
    for (std::uint32_t k = 0; k < sim::FullFloor::kItemCount; ++k) {
        game.Mem().Set(game.Record(sim::FullFloor::kFirstItem + k) + ItemRecord::kNumber, 5);
    }
    std::array<std::uint8_t, ItemRecord::kSealIds.kCount> seals{};
    std::copy(std::begin(kNigekiBenchSeals), std::end(kNigekiBenchSeals), seals.begin());
    for (std::uint32_t k = 0; k < sim::FullFloor::kSealedWeaponCount; ++k) {
        const game::GameAddress record = game.Record(sim::FullFloor::kFirstSealedWeapon + k);
        game.Mem().SetBytes(record + ItemRecord::kSealIds.Offset(), seals);
        game.Mem().Set(record + ItemRecord::kSealCount, static_cast<std::uint8_t>(std::size(kNigekiBenchSeals)));
    }
    game.Mem().Set(game.Record(game::ObjTable::kHeroRecord) + CharaRecord::kMaxHp, 40);
}

// The class with the base's hero, item and monster hooks.
using NigekiWithoutObjectHooks = sim::WithoutObjectRules<hacks::VeyraHackNigeki>;

enum class NigekiObjectsRun : std::uint8_t { kNewObjects, kSecondTick };

template <typename Hack, NigekiObjectsRun run>
void BM_NigekiObjectsTick(benchmark::State& bench) {
    const sim::FullFloor full{.type = 15, .floor = kNigekiBenchFloor, .monsterIds = kNigekiBenchMonsters,
                              .itemKinds = kNigekiBenchItems, .wornWeapon = 6, .wornShield = 50,
                              .sealedWeaponKinds = kNigekiBenchSealedArms, .weaponSeals = kNigekiBenchSeals};
    sim::OnFullFloor(full, [&](sim::Game& game) {
        std::optional<Hack> hack;
        sim::SelectAsMenu(hack);
        sim::RunTick(*hack);
        if (run == NigekiObjectsRun::kSecondTick) {
            sim::TimeTicks(bench, game, *hack, [] {});
            return;
        }
        sim::TimeTicks(bench, game, *hack, [&] { LayNewNigekiObjects(game); });
    });
}

using Nigeki = hacks::VeyraHackNigeki;

BENCHMARK_TEMPLATE(BM_NigekiObjectsTick, Nigeki, NigekiObjectsRun::kNewObjects)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_NigekiObjectsTick, NigekiWithoutObjectHooks, NigekiObjectsRun::kNewObjects)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_NigekiObjectsTick, Nigeki, NigekiObjectsRun::kSecondTick)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_NigekiObjectsTick, NigekiWithoutObjectHooks, NigekiObjectsRun::kSecondTick)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
