// Kobamidani's monsters on a full floor of a type-16 dungeon on floor 85
// (60 monsters, 200 items, the heroine in weapon 2 and shield 45): 20 hero
// copies of families 17 to 55 on the copy routine, each bound to a record of
// the table, and 40 monsters of the families with rules, all met before.
// Ticks through the driver on a new turn and on the same turn, against the
// same hack without its monster rules; and the monster hook alone, for the
// rules' own share.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <iterator>
#include <optional>

#include "full_floor_bench.h"
#include "game/memory/obj_table_view.h"
#include "game/records/chara_record.h"
#include "game/records/obj_record_io.h"
#include "game/snapshot/game_snapshot.h"
#include "game/snapshot/snapshot_reader.h"
#include "hacks/reproduce/kobamidani.h"
#include "tick_timing.h"

namespace {

using game::CharaRecord;
using Kobamidani = hacks::VeyraHackKobamidani;

// Kobamidani with the monster hook of the base hack.
class KobamidaniWithoutMonsterRules : public Kobamidani {
public:
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override {
        return hack::VeyraHack::ObjConvertMonster(obj, ext, objAddress);
    }
};

constexpr std::uint32_t kMonsterIds[] = {169, 177, 189, 199, 209, 216, 217, 230, 246, 260};
constexpr std::uint16_t kItemKinds[] = {2, 17, 45, 73, 100, 150, 191, 227, 360, 389};
constexpr sim::FullFloor kFloor{.type = 16, .floor = 85, .monsterIds = kMonsterIds, .itemKinds = kItemKinds,
                                .wornWeapon = 2, .wornShield = 45};

constexpr std::uint32_t kCopies = 20;
constexpr std::uint16_t kCopyRoutine = 2091;
// Families with rules and their levels.
struct RuledMonster {
    std::uint16_t family;
    std::uint16_t level;
};
constexpr RuledMonster kRuledMonsters[] = {
    {83, 3},  {89, 2},  {91, 70}, {94, 25},  {95, 45},  {115, 2}, {117, 1}, {118, 3}, {139, 1}, {149, 1},
    {77, 1},  {86, 1},  {104, 2}, {106, 3},  {107, 2},  {108, 1}, {121, 3}, {143, 2}, {131, 2}, {151, 1},
};

void FillKobamidaniMonsters(sim::Game& game) {
    game.Hero().Level(20).Hp(60).Set(CharaRecord::kMaxHp, 80).Set(CharaRecord::kStrength, 12);
    for (std::uint32_t k = 0; k < sim::FullFloor::kMonsterCount; ++k) {
        const std::uint32_t index = sim::FullFloor::kFirstMonster + k;
        sim::CharaBuilder monster = game.Monster(index, 0);
        if (k < kCopies) {
            const auto family = static_cast<std::uint16_t>(17 + 2 * k);
            monster.Species(family)
                .Level(1)
                .Set(CharaRecord::kRoutineWord466, kCopyRoutine)
                .Set(CharaRecord::kBoundObject, game.Record(index + sim::FullFloor::kMonsterCount).Value());
            continue;
        }
        const RuledMonster& ruled = kRuledMonsters[k % std::size(kRuledMonsters)];
        monster.Species(ruled.family).Level(ruled.level);
    }
}

enum class Turn : std::uint8_t { kNew, kSame };

// The hack selected, the floor started and two turns ticked: every monster
// met, the copies bound. Answers the floor turn counter.
template <typename Hack>
std::uint16_t MeetKobamidaniMonsters(sim::Game& game, std::optional<Hack>& hack) {
    FillKobamidaniMonsters(game);
    game.SetWorkArea(game::GameWorkArea::kFloorTurns, 0);
    sim::SelectAsMenu(hack);
    sim::RunTick(*hack);
    std::uint16_t turns = 1;
    for (int k = 0; k < 2; ++k) {
        game.SetWorkArea(game::GameWorkArea::kFloorTurns, ++turns);
        sim::RunTick(*hack);
    }
    return turns;
}

// The timed ticks after the monsters were met.
template <typename Hack, Turn turn>
void BM_KobamidaniMonstersTick(benchmark::State& bench) {
    sim::OnFullFloor(kFloor, [&](sim::Game& game) {
        std::optional<Hack> hack;
        std::uint16_t turns = MeetKobamidaniMonsters(game, hack);
        if (turn == Turn::kSame) {
            sim::TimeTicks(bench, game, *hack, [] {});
            return;
        }
        sim::TimeTicks(bench, game, *hack, [&] { game.SetWorkArea(game::GameWorkArea::kFloorTurns, ++turns); });
    });
}

// The monster hook alone on the 60 records met, as the pass calls it inside
// the tick's view; against the records' reads alone.
enum class Hook : std::uint8_t { kNone, kMonsters };

template <Hook hook, Turn turn>
void BM_KobamidaniMonsterHook(benchmark::State& bench) {
    sim::OnFullFloor(kFloor, [&](sim::Game& game) {
        std::optional<Kobamidani> hack;
        const std::uint16_t turns = MeetKobamidaniMonsters(game, hack);
        game::ObjRecordBuffer record{};
        game::ObjExtBuffer ext{};
        sim::TimeRuns(bench, game, [] {}, [&] {
            const game::ObjTableView view;
            game::ReadGameSnapshot();
            game::GameSnapshot& snapshot = game::TheGameSnapshot();
            snapshot.previousFloorTurns = static_cast<std::uint16_t>(turn == Turn::kNew ? turns - 1 : turns);
            for (std::uint32_t k = 0; k < sim::FullFloor::kMonsterCount; ++k) {
                const game::GameAddress address = game.Record(sim::FullFloor::kFirstMonster + k);
                game::ReadObjRecord(address, game::ObjView(record));
                if (hook == Hook::kNone) continue;
                const game::ObjView obj(record);
                benchmark::DoNotOptimize(hack->ObjConvertMonster(obj, game::ObjExtView(ext), address));
            }
        });
    });
}

BENCHMARK_TEMPLATE(BM_KobamidaniMonsterHook, Hook::kMonsters, Turn::kNew)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_KobamidaniMonsterHook, Hook::kMonsters, Turn::kSame)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_KobamidaniMonsterHook, Hook::kNone, Turn::kSame)->Unit(benchmark::kMicrosecond);

BENCHMARK_TEMPLATE(BM_KobamidaniMonstersTick, Kobamidani, Turn::kNew)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_KobamidaniMonstersTick, KobamidaniWithoutMonsterRules, Turn::kNew)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_KobamidaniMonstersTick, Kobamidani, Turn::kSame)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_KobamidaniMonstersTick, KobamidaniWithoutMonsterRules, Turn::kSame)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
