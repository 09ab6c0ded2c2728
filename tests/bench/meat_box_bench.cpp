// MeatBox on a full floor 5 of a type-15 dungeon: 60 monsters of the
// families 17 to 132, the companions among them tied to the hero, the
// enemies with a running counter, and 200 items of which every second one is
// an Ereki box at its full gauge. Ticks of the same turn and of new turns
// after the floor start (the companions hurt before each), each the whole
// frozen tick with its game reads and writes; against the class with the
// base's object hooks and the base hack.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "full_floor_bench.h"
#include "game/records/chara_record.h"
#include "game/records/obj_table.h"
#include "hacks/ereki/meat_box.h"
#include "support/sim_game_builder.h"

namespace {

using sim::MarkedFloorRun;
using MeatBox = hacks::VeyraHackMeatBox;

constexpr auto kMeatBoxBenchMonsters = sim::MonsterIdsOfFamilies(17, 132);
constexpr std::uint16_t kMeatBoxBenchItems[] = {3, 414, 50, 450, 103, 467, 146, 500, 191, 530, 351, 564, 390, 420};

constexpr game::ObjField<std::uint8_t> kMeatBoxBenchSideByte{5};
constexpr std::uint8_t kMeatBoxBenchTied = 3;
constexpr std::uint16_t kMeatBoxBenchCounter = 3;
constexpr std::uint16_t kMeatBoxBenchLastCompanion = 71;

// The hero at 30 of 50 HP; companions tied to it; enemies with +442 running.
void LayMeatBoxMonsters(sim::Game& game) {
    using game::CharaRecord;
    const game::GameAddress hero = game.Record(game::ObjTable::kHeroRecord);
    game.Mem().Set(hero + CharaRecord::kHp, 30);
    game.Mem().Set(hero + CharaRecord::kMaxHp, 50);
    game.Mem().Set(hero + CharaRecord::kStrength, 8);
    game.Mem().Set(hero + CharaRecord::kMaxStrength, 10);
    for (std::uint32_t k = 0; k < sim::FullFloor::kMonsterCount; ++k) {
        const game::GameAddress record = game.Record(sim::FullFloor::kFirstMonster + k);
        const std::uint16_t species = game.Mem().U16(record + CharaRecord::kSpecies.Offset());
        if (species <= kMeatBoxBenchLastCompanion) {
            game.Mem().Set(record + kMeatBoxBenchSideByte, kMeatBoxBenchTied);
        } else {
            game.Mem().Set(record + CharaRecord::StatusCounterAt(442), kMeatBoxBenchCounter);
        }
    }
}

// Before each new turn the companions are hurt, so the turn heals each by one.
constexpr std::uint16_t kMeatBoxBenchHurtHp = 5;
void HurtMeatBoxCompanions(sim::Game& game) {
    using game::CharaRecord;
    for (std::uint32_t k = 0; k < sim::FullFloor::kMonsterCount; ++k) {
        const game::GameAddress record = game.Record(sim::FullFloor::kFirstMonster + k);
        if (game.Mem().U16(record + CharaRecord::kSpecies.Offset()) > kMeatBoxBenchLastCompanion) continue;
        game.Mem().Set(record + CharaRecord::kHp, kMeatBoxBenchHurtHp);
    }
}

constexpr sim::FullFloor kMeatBoxBenchFullFloor{.type = 15, .floor = 5, .monsterIds = kMeatBoxBenchMonsters,
                                                .itemKinds = kMeatBoxBenchItems, .wornWeapon = 37,
                                                .wornShield = 49, .layMore = LayMeatBoxMonsters};

template <typename Hack, MarkedFloorRun run>
void BM_MeatBoxTick(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicks<Hack>(bench, kMeatBoxBenchFullFloor, run, HurtMeatBoxCompanions);
}

BENCHMARK_TEMPLATE(BM_MeatBoxTick, MeatBox, MarkedFloorRun::kSameTurn)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_MeatBoxTick, sim::WithoutObjectRules<MeatBox>, MarkedFloorRun::kSameTurn)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_MeatBoxTick, hack::VeyraHack, MarkedFloorRun::kSameTurn)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_MeatBoxTick, MeatBox, MarkedFloorRun::kNewTurns)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_MeatBoxTick, sim::WithoutObjectRules<MeatBox>, MarkedFloorRun::kNewTurns)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_MeatBoxTick, hack::VeyraHack, MarkedFloorRun::kNewTurns)->Unit(benchmark::kMicrosecond);

}  // namespace
