// JobMaster's ticks on a full floor of a type-16 dungeon (60 monsters, 200
// items, the heroine in weapon 6 and shield 50) on floor 30, the heroine a
// 武闘家 at level 4 with 商人 and 僧侶 mastered, so that most job patches are
// on: the floor start as the hack is selected, a tick of the same turn and a
// new turn. Against a hack of the same profile without rules, for the
// hack's own share; and its every-tick hooks alone.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>

#include "full_floor_bench.h"
#include "game/memory/obj_table_view.h"
#include "game/memory/staged_writes.h"
#include "game/records/obj_record_io.h"
#include "game/snapshot/snapshot_reader.h"
#include "hacks/reproduce/job_master.h"
#include "tick_timing.h"

namespace {

using JobMaster = hacks::VeyraHackJobMaster;

// The framework's share: JobMaster's profile, none of its rules.
class WithoutRules : public hack::ProfiledHack<WithoutRules, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile = JobMaster::kProfile;
};

constexpr std::uint32_t kMonsterIds[] = {169, 171, 180, 189, 200, 209, 217, 218, 230, 246};
constexpr std::uint16_t kItemKinds[] = {191, 206, 228, 2, 45, 150, 360, 100, 22, 25};
constexpr std::uint16_t kFloor = 30;

void SetJobState(sim::Game& game) {
    sim::Memory& memory = game.Mem();
    memory.SetU8(hacks::JobStateArea::kStart, JobMaster::kBudouka);
    memory.SetU16(hacks::JobStateArea::kExperience.address, 300);
    memory.SetU8(hacks::JobStateArea::LevelAddress(JobMaster::kBoukensha), 2);
    memory.SetU8(hacks::JobStateArea::LevelAddress(JobMaster::kBudouka), 4);
    memory.SetU8(hacks::JobStateArea::LevelAddress(JobMaster::kShounin), 8);
    memory.SetU8(hacks::JobStateArea::LevelAddress(JobMaster::kSouryo), 8);
}

// kFloorStart: the first tick after the selection; kNextFloorStart: the floor
// start of a floor after it, as the player meets it on every floor.
enum class Run : std::uint8_t { kFloorStart, kNextFloorStart, kSameTurn, kNewTurn };

template <typename Hack, Run run>
void BM_JobMasterTick(benchmark::State& bench) {
    const sim::FullFloor full{.type = 16, .floor = kFloor, .monsterIds = kMonsterIds, .itemKinds = kItemKinds,
                              .wornWeapon = 6, .wornShield = 50};
    sim::OnFullFloor(full, [&](sim::Game& game) {
        SetJobState(game);
        std::optional<Hack> hack;
        if (run == Run::kFloorStart) {
            game.SetWorkArea(game::GameWorkArea::kFloorTurns, 0);
            sim::TimeFirstTick(bench, game, hack, sim::SelectAsMenu<Hack>);
            return;
        }
        sim::SelectAsMenu(hack);
        sim::RunTick(*hack);
        if (run == Run::kNextFloorStart) {
            sim::TimeTicks(bench, game, *hack, [&] { game.SetWorkArea(game::GameWorkArea::kFloorTurns, 0); });
            return;
        }
        std::uint16_t turns = 12;
        game.SetWorkArea(game::GameWorkArea::kFloorTurns, turns);
        sim::RunTick(*hack);
        if (run == Run::kSameTurn) {
            sim::TimeTicks(bench, game, *hack, [] {});
            return;
        }
        sim::TimeTicks(bench, game, *hack,
                       [&] { game.SetWorkArea(game::GameWorkArea::kFloorTurns, ++turns); });
    });
}

// The every-tick hooks alone, as the driver runs them in a tick of the same
// turn: the Cds2 hooks in the staged scope, then the hero hook on the hero's
// record; against the tick's snapshot read alone.
enum class Hooks : std::uint8_t { kNone, kEveryTick };

template <Hooks hooks>
void BM_JobMasterEveryTickHooks(benchmark::State& bench) {
    const sim::FullFloor full{.type = 16, .floor = kFloor, .monsterIds = kMonsterIds, .itemKinds = kItemKinds,
                              .wornWeapon = 6, .wornShield = 50};
    sim::OnFullFloor(full, [&](sim::Game& game) {
        SetJobState(game);
        std::optional<JobMaster> hack;
        sim::SelectAsMenu(hack);
        sim::RunTick(*hack);
        game.SetWorkArea(game::GameWorkArea::kFloorTurns, 12);
        sim::RunTick(*hack);
        sim::RunTick(*hack);
        const game::GameAddress hero = game.Record(game::ObjTable::kHeroRecord);
        sim::TimeRuns(bench, game, [] {}, [&] {
            const game::ObjTableView view;
            game::ReadGameSnapshot();
            if (hooks == Hooks::kNone) return;
            {
                const game::StagedWrites staged;
                hack->Cds2Veyra();
                hack->Cds2Higi();
                hack->Cds2Item();
            }
            game::ObjRecordBuffer record;
            game::ObjExtBuffer ext{};
            game::ReadObjRecord(hero, game::ObjView(record));
            benchmark::DoNotOptimize(hack->ObjConvertVeyra(game::ObjView(record), game::ObjExtView(ext), hero));
        });
    });
}

BENCHMARK_TEMPLATE(BM_JobMasterEveryTickHooks, Hooks::kEveryTick)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_JobMasterEveryTickHooks, Hooks::kNone)->Unit(benchmark::kMicrosecond);

BENCHMARK_TEMPLATE(BM_JobMasterTick, JobMaster, Run::kFloorStart)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_JobMasterTick, WithoutRules, Run::kFloorStart)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_JobMasterTick, JobMaster, Run::kNextFloorStart)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_JobMasterTick, WithoutRules, Run::kNextFloorStart)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_JobMasterTick, JobMaster, Run::kSameTurn)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_JobMasterTick, WithoutRules, Run::kSameTurn)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_JobMasterTick, JobMaster, Run::kNewTurn)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_JobMasterTick, WithoutRules, Run::kNewTurn)->Unit(benchmark::kMicrosecond);

}  // namespace
