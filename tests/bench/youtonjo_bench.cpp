// Youtonjo on a full floor 21 of a type-15 dungeon: 60 monsters of which
// every third a pig, 200 items with big rice balls among them; ticks at each
// new turn after the floor start, each with one pig more killed, so that the
// hero's reward runs on every tick. NoMonster's new-turn ticks on the same
// floor, its shopkeepers and mamuls among the monsters. The whole frozen tick
// with its game reads and writes, against the classes with the base's object
// hooks and the base hack for the hacks' own share.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "full_floor_bench.h"
#include "game/records/chara_record.h"
#include "game/records/obj_table.h"
#include "hacks/limit/no_monster.h"
#include "hacks/limit/youtonjo.h"
#include "support/sim_game_builder.h"

namespace {

using sim::MarkedFloorRun;

constexpr auto kYoutonjoBenchMonsters = sim::MonsterIdsOfFamilies(76, 100);
constexpr std::uint16_t kYoutonjoBenchItems[] = {3, 50, 99, 146, 148, 157, 191, 220, 351, 390};
constexpr std::uint16_t kYoutonjoBenchPigFamily = 81;
constexpr std::uint32_t kYoutonjoBenchPigEvery = 3;
// A fresh pig's experience on floors 21-40.
constexpr std::uint32_t kYoutonjoBenchPigExperience = 501;

void LayYoutonjoBenchPigs(sim::Game& game) {
    using game::CharaRecord;
    for (std::uint32_t k = 0; k < sim::FullFloor::kMonsterCount; k += kYoutonjoBenchPigEvery) {
        const game::GameAddress record = game.Record(sim::FullFloor::kFirstMonster + k);
        game.Mem().Set(record + CharaRecord::kSpecies, kYoutonjoBenchPigFamily);
        game.Mem().Set(record + CharaRecord::kLevel, std::uint16_t{1});
    }
    game.Mem().Set(game.Record(game::ObjTable::kHeroRecord) + CharaRecord::kMaxFullness, std::uint16_t{200});
}

// One pig more killed, bringing its experience, with the hero's values
// below their maximums again so that every reward changes them.
void KillYoutonjoBenchPig(sim::Game& game) {
    using game::CharaRecord;
    const auto kills = game.ObjTable() + game::GameWorkArea::kKilledCount;
    game.Mem().Set(kills, static_cast<std::uint16_t>(game.Mem().Get(kills) + 1));
    const game::GameAddress hero = game.Record(game::ObjTable::kHeroRecord);
    game.Mem().Set(hero + CharaRecord::kExperience, game.Mem().Get(hero + CharaRecord::kExperience) +
                                                         kYoutonjoBenchPigExperience);
    game.Mem().Set(hero + CharaRecord::kHp, std::uint16_t{50});
    game.Mem().Set(hero + CharaRecord::kMaxHp, std::uint16_t{100});
    game.Mem().Set(hero + CharaRecord::kFullness, std::uint16_t{100});
    game.Mem().Set(hero + CharaRecord::kStrength, std::uint16_t{8});
    game.Mem().Set(hero + CharaRecord::kMaxStrength, std::uint16_t{10});
}

constexpr sim::FullFloor kYoutonjoBenchFloor{.type = 15, .floor = 21, .monsterIds = kYoutonjoBenchMonsters,
                                             .itemKinds = kYoutonjoBenchItems, .wornWeapon = 37, .wornShield = 49,
                                             .layMore = LayYoutonjoBenchPigs};

template <typename Hack>
void BM_YoutonjoKillTick(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicks<Hack>(bench, kYoutonjoBenchFloor, MarkedFloorRun::kNewTurns, KillYoutonjoBenchPig);
}

BENCHMARK_TEMPLATE(BM_YoutonjoKillTick, hacks::VeyraHackYoutonjo)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_YoutonjoKillTick, sim::WithoutObjectRules<hacks::VeyraHackYoutonjo>)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_YoutonjoKillTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

constexpr auto kNoMonsterBenchMonsters = sim::MonsterIdsOfFamilies(73, 100);

constexpr sim::FullFloor kNoMonsterBenchFloor{.type = 15, .floor = 21, .monsterIds = kNoMonsterBenchMonsters,
                                              .itemKinds = kYoutonjoBenchItems, .wornWeapon = 37, .wornShield = 49};

template <typename Hack>
void BM_NoMonsterTick(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicks<Hack>(bench, kNoMonsterBenchFloor, MarkedFloorRun::kNewTurns);
}

BENCHMARK_TEMPLATE(BM_NoMonsterTick, hacks::VeyraHackNoMonster)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_NoMonsterTick, sim::WithoutObjectRules<hacks::VeyraHackNoMonster>)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
