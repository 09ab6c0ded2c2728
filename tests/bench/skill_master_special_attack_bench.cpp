// SkillMaster and SpecialAttack on a full floor 30 of a type-15 dungeon: 60 monsters of families 73-132 and 200
// new items, among them arrows, stones, books 279, 282 and 296, bracelets 85 and 87 and staffs. The first tick (the
// floor start) and the pass over the new floor, then new-turn ticks after them, each the whole frozen tick with its
// game reads and writes; against the classes with the base's object hooks and the base hack. SkillMasterDaraku's
// new-turn ticks gain a level with every technique held, so that each of them loses one.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "full_floor_bench.h"
#include "game/data/dungeon_types.h"
#include "game/data/higi.h"
#include "game/records/chara_record.h"
#include "game/records/obj_table.h"
#include "hacks/skill/skill_master.h"
#include "hacks/special_attack/special_attack.h"
#include "support/game_higi.h"

namespace {

using sim::MarkedFloorRun;
using Master = hacks::VeyraHackSkillMaster;
using Daraku = hacks::VeyraHackSkillMasterDaraku;
using SpecialAttack = hacks::VeyraHackSpecialAttack;

constexpr auto kSkillBenchMonsters = sim::MonsterIdsOfFamilies(73, 132);
constexpr std::uint16_t kSkillBenchItems[] = {3,   45,  85,  87,  128, 142, 145, 279, 282, 296,
                                              360, 371, 566, 450, 192, 160, 399, 139, 130, 58};

constexpr sim::FullFloor kSkillBenchFloor{.type = game::kDungeonHakuja, .floor = 30,
                                          .monsterIds = kSkillBenchMonsters, .itemKinds = kSkillBenchItems,
                                          .wornWeapon = 37, .wornShield = 49};

// The hero one level up (from level 1 again past 98, as a new adventure's hero) and holding every technique.
void GainALevelWithEveryTechnique(sim::Game& game) {
    constexpr std::uint16_t kHighest = 98;
    constexpr std::uint16_t kAgain = 1;
    const game::GameAddress hero = game.Record(game::ObjTable::kHeroRecord);
    const std::uint16_t level = game.Mem().U16(hero + game::CharaRecord::kLevel.Offset());
    game.Hero().Level(level >= kHighest ? kAgain : static_cast<std::uint16_t>(level + 1));
    game::HigiFlags all;
    all.fill(0xFF);
    sim::SetGameHigiFlags(game.Mem(), all);
}

template <typename Hack>
void BM_SkillBenchFirstTick(benchmark::State& bench) {
    sim::TimeFullFloorFirstTick<Hack>(bench, kSkillBenchFloor);
}

template <typename Hack>
void BM_SkillBenchNewFloorPass(benchmark::State& bench) {
    sim::TimeFullFloorPass<Hack>(bench, kSkillBenchFloor, [](Hack&) {}, sim::PassWrites::kDirect);
}

template <typename Hack>
void BM_SkillBenchNewTurnTick(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicks<Hack>(bench, kSkillBenchFloor, MarkedFloorRun::kNewTurns);
}

template <typename Hack>
void BM_SkillBenchLevelUpTick(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicks<Hack>(bench, kSkillBenchFloor, MarkedFloorRun::kNewTurns,
                                        GainALevelWithEveryTechnique);
}

BENCHMARK_TEMPLATE(BM_SkillBenchFirstTick, Master)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_SkillBenchFirstTick, SpecialAttack)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_SkillBenchFirstTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

BENCHMARK_TEMPLATE(BM_SkillBenchNewFloorPass, Master)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_SkillBenchNewFloorPass, sim::WithoutObjectRules<Master>)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_SkillBenchNewFloorPass, SpecialAttack)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_SkillBenchNewFloorPass, sim::WithoutObjectRules<SpecialAttack>)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_SkillBenchNewFloorPass, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

BENCHMARK_TEMPLATE(BM_SkillBenchNewTurnTick, Master)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_SkillBenchNewTurnTick, SpecialAttack)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_SkillBenchNewTurnTick, sim::WithoutObjectRules<SpecialAttack>)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_SkillBenchNewTurnTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

BENCHMARK_TEMPLATE(BM_SkillBenchLevelUpTick, Daraku)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_SkillBenchLevelUpTick, Master)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_SkillBenchLevelUpTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

}  // namespace
