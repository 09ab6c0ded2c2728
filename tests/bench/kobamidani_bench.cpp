// Kobamidani100's whole tick on a full floor of a type-16 dungeon on floor
// 85: 60 monsters, 20 of them copies of the hero (families 17-71 with
// routine word 2091), and 200 items, 40 of them loose weapons carrying
// seals the turn rules remove, add up or evolve. The floor start as the
// menu selects the hack, a later floor start, a tick of the same turn and a
// new turn (the weapons sealed again before each), against a hack of the
// same profile without rules, for the hack's own share.

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <optional>

#include "full_floor_bench.h"
#include "game/records/chara_record.h"
#include "game/records/item_record.h"
#include "hacks/reproduce/kobamidani.h"
#include "tick_timing.h"

namespace {

using Kobamidani = hacks::VeyraHackKobamidani;

// The framework's share: Kobamidani100's profile, none of its rules.
class KobamidaniWithoutRules : public hack::ProfiledHack<KobamidaniWithoutRules, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile = Kobamidani::kProfile;
};

// Families 76-132 and others of the deep floors.
constexpr std::uint32_t kKobamidaniBenchMonsters[] = {171, 174, 190, 209, 217, 218, 229, 252, 283, 298};
constexpr std::uint16_t kKobamidaniBenchItems[] = {2, 17, 45, 73, 100, 150, 191, 227, 360, 389};
constexpr sim::FullFloor kKobamidaniBenchFloor{.type = 16, .floor = 85,
                                               .monsterIds = kKobamidaniBenchMonsters,
                                               .itemKinds = kKobamidaniBenchItems, .wornWeapon = 6,
                                               .wornShield = 50};

constexpr std::uint32_t kHeroCopies = 20;
constexpr std::uint16_t kHeroCopyRoutine = 2091;
constexpr std::uint32_t kSealedWeapons = 40;
constexpr std::uint16_t kSealedWeaponKinds[] = {14, 13, 7, 2, 3};
// Seals removed, cancelled in a pair, added to the plus value, and three
// of the evolution seal of weapon 14.
constexpr std::array<std::uint8_t, 9> kWeaponSeals{8, 8, 8, 38, 59, 55, 43, 44, 87};

void MakeHeroCopies(sim::Game& game) {
    for (std::uint32_t k = 0; k < kHeroCopies; ++k) {
        const game::GameAddress record = game.Record(sim::FullFloor::kFirstMonster + k);
        game.Mem().Set(record + game::ObjRecord::kSpecies, 17 + k);
        game.Mem().Set(record + game::CharaRecord::kRoutineWord466, kHeroCopyRoutine);
    }
}

void SealWeapons(sim::Game& game) {
    for (std::uint32_t k = 0; k < kSealedWeapons; ++k) {
        const game::GameAddress record = game.Record(sim::FullFloor::kFirstItem + k);
        game.Mem().Set(record + game::ObjRecord::kKind, kSealedWeaponKinds[k % std::size(kSealedWeaponKinds)]);
        game.Mem().SetBytes(record.Value() + game::ItemRecord::kSealIds.Offset(), kWeaponSeals);
        game.Mem().Set(record + game::ItemRecord::kSealCount, kWeaponSeals.size());
        game.Mem().Set(record + game::ItemRecord::kNumber, 0);
    }
}

enum class KobamidaniRun : std::uint8_t { kFloorStart, kNextFloorStart, kSameTurn, kNewTurn };

template <typename Hack, KobamidaniRun run>
void BM_KobamidaniTick(benchmark::State& bench) {
    sim::OnFullFloor(kKobamidaniBenchFloor, [&](sim::Game& game) {
        MakeHeroCopies(game);
        SealWeapons(game);
        std::optional<Hack> hack;
        if (run == KobamidaniRun::kFloorStart) {
            game.SetWorkArea(game::GameWorkArea::kFloorTurns, 0);
            sim::TimeFirstTick(bench, game, hack, sim::SelectAsMenu<Hack>);
            return;
        }
        sim::SelectAsMenu(hack);
        sim::RunTick(*hack);
        if (run == KobamidaniRun::kNextFloorStart) {
            sim::TimeTicks(bench, game, *hack, [&] { game.SetWorkArea(game::GameWorkArea::kFloorTurns, 0); });
            return;
        }
        std::uint16_t turns = 12;
        game.SetWorkArea(game::GameWorkArea::kFloorTurns, turns);
        sim::RunTick(*hack);
        if (run == KobamidaniRun::kSameTurn) {
            sim::TimeTicks(bench, game, *hack, [] {});
            return;
        }
        sim::TimeTicks(bench, game, *hack, [&] {
            SealWeapons(game);
            game.SetWorkArea(game::GameWorkArea::kFloorTurns, ++turns);
        });
    });
}

BENCHMARK_TEMPLATE(BM_KobamidaniTick, Kobamidani, KobamidaniRun::kFloorStart)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_KobamidaniTick, KobamidaniWithoutRules, KobamidaniRun::kFloorStart)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_KobamidaniTick, Kobamidani, KobamidaniRun::kNextFloorStart)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_KobamidaniTick, KobamidaniWithoutRules, KobamidaniRun::kNextFloorStart)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_KobamidaniTick, Kobamidani, KobamidaniRun::kSameTurn)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_KobamidaniTick, KobamidaniWithoutRules, KobamidaniRun::kSameTurn)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_KobamidaniTick, Kobamidani, KobamidaniRun::kNewTurn)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_KobamidaniTick, KobamidaniWithoutRules, KobamidaniRun::kNewTurn)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
