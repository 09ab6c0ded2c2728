// JobMaster's monster hook and tables in the driver's tick on floor 80 of a
// type-16 dungeon. The hook on a full floor (60 monsters: shopkeepers,
// golden mamuls, the three metals and others; 200 items): a tick of the
// same turn with every monster new (name, species and level laid again
// before each run; the held items the runs before gave stay), and one with
// every monster marked. The first floor-start tick after the menu selects
// the hack, which builds, merges and writes the item and monster tables.
// Each against the class whose slots of this share are the base's.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>
#include <vector>

#include "full_floor_bench.h"
#include "game/records/chara_record.h"
#include "game/records/monster.h"
#include "hacks/reproduce/job_master.h"
#include "tick_timing.h"

namespace {

using game::CharaRecord;
using JobMaster = hacks::VeyraHackJobMaster;

constexpr std::uint8_t kJobMasterPopBenchType = 16;
constexpr std::uint16_t kJobMasterPopBenchFloor = 80;
constexpr std::uint32_t kJobMasterPopBenchIds[] = {166, 167, 168, 204, 334, 336, 338, 169, 200, 230};
constexpr std::uint16_t kJobMasterPopBenchItems[] = {392, 256, 3, 355, 226, 271, 300, 50, 569, 200};

// The floor's monsters as the hook has never seen them.
void LayNewJobMasterMonsters(sim::Game& game) {
    std::vector<std::uint8_t> name(CharaRecord::kName.kCount, 0);
    const char plain[] = "Kerna";
    std::copy(std::begin(plain), std::end(plain) - 1, name.begin());
    for (std::uint32_t k = 0; k < sim::FullFloor::kMonsterCount; ++k) {
        const game::GameAddress record = game.Record(sim::FullFloor::kFirstMonster + k);
        const game::Monster key(static_cast<int>(kJobMasterPopBenchIds[k % std::size(kJobMasterPopBenchIds)]));
        game.Mem().Set(record + CharaRecord::kSpecies, key.kind);
        game.Mem().Set(record + CharaRecord::kLevel, key.level);
        game.Mem().SetBytes(record + CharaRecord::kName.Offset(), name);
    }
}

template <typename Hack>
class WithoutJobMasterPop : public Hack {
public:
    using Mask = hack::VeyraHack::Mask;
    void SetItemPopControlData() override { hack::VeyraHack::SetItemPopControlData(); }
    void SetMonsterPopControlData() override { hack::VeyraHack::SetMonsterPopControlData(); }
    Mask ObjConvertMonster(game::ObjView obj, game::ObjExtView ext, game::GameAddress objAddress) override {
        return hack::VeyraHack::ObjConvertMonster(obj, ext, objAddress);
    }
};

enum class JobMasterPopRun : std::uint8_t { kNewMonsters, kMarked };

template <typename Hack, JobMasterPopRun run>
void BM_JobMasterPopMonstersTick(benchmark::State& bench) {
    const sim::FullFloor full{.type = kJobMasterPopBenchType, .floor = kJobMasterPopBenchFloor,
                              .monsterIds = kJobMasterPopBenchIds, .itemKinds = kJobMasterPopBenchItems,
                              .wornWeapon = 3, .wornShield = 50};
    sim::OnFullFloor(full, [&](sim::Game& game) {
        std::optional<Hack> hack;
        sim::SelectAsMenu(hack);
        LayNewJobMasterMonsters(game);
        sim::RunTick(*hack);
        if (run == JobMasterPopRun::kMarked) {
            sim::TimeTicks(bench, game, *hack, [] {});
            return;
        }
        sim::TimeTicks(bench, game, *hack, [&] { LayNewJobMasterMonsters(game); });
    });
}

template <typename Hack>
void BM_JobMasterPopFirstFloorStartTick(benchmark::State& bench) {
    sim::TimeFloorStartTicks<Hack>(bench, kJobMasterPopBenchType, kJobMasterPopBenchFloor,
                                   sim::FloorStartRun::kFirst);
}

BENCHMARK_TEMPLATE(BM_JobMasterPopMonstersTick, JobMaster, JobMasterPopRun::kNewMonsters)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_JobMasterPopMonstersTick, WithoutJobMasterPop<JobMaster>, JobMasterPopRun::kNewMonsters)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_JobMasterPopMonstersTick, JobMaster, JobMasterPopRun::kMarked)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_JobMasterPopMonstersTick, WithoutJobMasterPop<JobMaster>, JobMasterPopRun::kMarked)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_JobMasterPopFirstFloorStartTick, JobMaster)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_JobMasterPopFirstFloorStartTick, WithoutJobMasterPop<JobMaster>)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
