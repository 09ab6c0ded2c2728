// The Readjustment pair's monster hook on a full floor of a type-22 dungeon
// (60 monsters of families 76-99 at levels 1-3, 200 items): a tick of the
// same turn with all 60 monsters new (name, marker, family, level and
// strength laid again before each run), and one with every monster marked.
// Against the same class with the base's monster hook, for its own share.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <iterator>
#include <optional>
#include <vector>

#include "full_floor_bench.h"
#include "game/records/chara_record.h"
#include "hacks/reproduce/readjustment.h"
#include "tick_timing.h"

namespace {

using game::CharaRecord;

constexpr std::uint32_t kReadjustMonsterBenchIds[] = {169, 171, 180, 189, 200, 209, 217, 218, 230, 246};
constexpr std::uint16_t kReadjustMonsterBenchItems[] = {392, 256, 3, 355, 226, 271, 300, 50, 569, 200};
constexpr std::uint16_t kReadjustMonsterBenchFloor = 30;
constexpr std::uint16_t kReadjustMonsterBenchFamilies[] = {76, 79, 80, 81, 82, 83, 84, 85, 86, 87,
                                                           88, 89, 90, 92, 93, 94, 95, 96, 98, 99};

// The floor's monsters as the hook has never seen them.
void LayNewReadjustMonsters(sim::Game& game) {
    std::vector<std::uint8_t> name(CharaRecord::kName.kCount, 0);
    const char plain[] = "Kerna";
    std::copy(std::begin(plain), std::end(plain) - 1, name.begin());
    for (std::uint32_t k = 0; k < sim::FullFloor::kMonsterCount; ++k) {
        const game::GameAddress record = game.Record(sim::FullFloor::kFirstMonster + k);
        const std::uint16_t family =
            kReadjustMonsterBenchFamilies[k % std::size(kReadjustMonsterBenchFamilies)];
        game.Mem().Set(record + CharaRecord::kSpecies, family);
        game.Mem().Set(record + CharaRecord::kLevel, static_cast<std::uint16_t>(1 + k % 3));
        game.Mem().Set(record + CharaRecord::kTierByte498, 0);
        game.Mem().Set(record + CharaRecord::kHp, 20);
        game.Mem().Set(record + CharaRecord::kMaxHp, 20);
        game.Mem().SetBytes(record + CharaRecord::kName.Offset(), name);
    }
}

// The class with the base's monster hook.
template <typename Hack>
class WithoutReadjustMonsterHook : public Hack {
public:
    using Mask = hack::VeyraHack::Mask;
    Mask ObjConvertMonster(game::ObjView obj, game::ObjExtView ext, game::GameAddress objAddress) override {
        return hack::VeyraHack::ObjConvertMonster(obj, ext, objAddress);
    }
};

enum class ReadjustMonstersRun : std::uint8_t { kNewMonsters, kMarked };

template <typename Hack, ReadjustMonstersRun run>
void BM_ReadjustmentMonstersTick(benchmark::State& bench) {
    const sim::FullFloor full{.type = 22, .floor = kReadjustMonsterBenchFloor, .monsterIds = kReadjustMonsterBenchIds,
                              .itemKinds = kReadjustMonsterBenchItems, .wornWeapon = 3, .wornShield = 50};
    sim::OnFullFloor(full, [&](sim::Game& game) {
        std::optional<Hack> hack;
        sim::SelectAsMenu(hack);
        LayNewReadjustMonsters(game);
        sim::RunTick(*hack);
        if (run == ReadjustMonstersRun::kMarked) {
            sim::TimeTicks(bench, game, *hack, [] {});
            return;
        }
        sim::TimeTicks(bench, game, *hack, [&] { LayNewReadjustMonsters(game); });
    });
}

using Readjustment = hacks::VeyraHackReadjustment;
using Hard = hacks::VeyraHackReadjustmentHard;

BENCHMARK_TEMPLATE(BM_ReadjustmentMonstersTick, Readjustment, ReadjustMonstersRun::kNewMonsters)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ReadjustmentMonstersTick, WithoutReadjustMonsterHook<Readjustment>,
                   ReadjustMonstersRun::kNewMonsters)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ReadjustmentMonstersTick, Hard, ReadjustMonstersRun::kNewMonsters)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ReadjustmentMonstersTick, Readjustment, ReadjustMonstersRun::kMarked)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ReadjustmentMonstersTick, WithoutReadjustMonsterHook<Readjustment>,
                   ReadjustMonstersRun::kMarked)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
