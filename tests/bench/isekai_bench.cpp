// Isekai's monster hook on a full floor 30 of a type-16 dungeon (60 monsters,
// 200 items): five allies of families 17-71 taken as companions on order 1,
// the others enemies of the marked families, all met before. Ticks through
// the driver on a new turn with nothing new, against the same hack without
// its monster hook; and the monster hook alone, for its own share.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <optional>

#include "full_floor_bench.h"
#include "game/memory/obj_table_view.h"
#include "game/records/chara_record.h"
#include "game/records/obj_record_io.h"
#include "game/snapshot/game_snapshot.h"
#include "game/snapshot/snapshot_reader.h"
#include "hacks/reproduce/isekai.h"
#include "tick_timing.h"

namespace {

using game::CharaRecord;
using Isekai = hacks::VeyraHackIsekai;

// Isekai with the monster hook of the base hack.
class IsekaiWithoutMonsterHook : public Isekai {
public:
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override {
        return hack::VeyraHack::ObjConvertMonster(obj, ext, objAddress);
    }
};

constexpr std::uint32_t kIsekaiMonsterIds[] = {169, 177, 189, 199, 209, 216, 217, 230, 246, 260};
constexpr std::uint16_t kIsekaiItemKinds[] = {2, 17, 45, 73, 100, 150, 191, 227, 360, 389};
constexpr sim::FullFloor kIsekaiFloor{.type = 16, .floor = 30, .monsterIds = kIsekaiMonsterIds,
                                      .itemKinds = kIsekaiItemKinds, .wornWeapon = 2, .wornShield = 45};

constexpr game::ObjField<std::uint8_t> kIsekaiSideByte{5};
constexpr std::uint8_t kIsekaiAllySide = 2;
constexpr std::uint32_t kIsekaiCompanions = 5;
// Every other cell, so that each companion stands beside an enemy or not in turn.
constexpr std::uint8_t kIsekaiCompanionRow = 20;

void PlaceIsekaiCompanions(sim::Game& game) {
    for (std::uint32_t k = 0; k < kIsekaiCompanions; ++k) {
        const auto family = static_cast<std::uint16_t>(20 + 7 * k);
        game.Monster(sim::FullFloor::kFirstMonster + k, family)
            .Level(1)
            .At(static_cast<std::uint8_t>(2 + 4 * k), k % 2 == 0 ? 4 : kIsekaiCompanionRow)
            .Set(CharaRecord::kSpeciesAtCreation, family)
            .Set(CharaRecord::kLevelAtCreation, 1)
            .Set(kIsekaiSideByte, kIsekaiAllySide);
    }
}

// The hack selected, the floor started and two turns ticked: the companions
// taken and their order applied once, every enemy marked. Answers the floor
// turn counter.
template <typename Hack>
std::uint16_t MeetIsekaiMonsters(sim::Game& game, std::optional<Hack>& hack) {
    PlaceIsekaiCompanions(game);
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

// New-turn ticks after the monsters were met.
template <typename Hack>
void BM_IsekaiNewTurnTick(benchmark::State& bench) {
    sim::OnFullFloor(kIsekaiFloor, [&](sim::Game& game) {
        std::optional<Hack> hack;
        std::uint16_t turns = MeetIsekaiMonsters(game, hack);
        sim::TimeTicks(bench, game, *hack, [&] { game.SetWorkArea(game::GameWorkArea::kFloorTurns, ++turns); });
    });
}

// The monster hook alone on the 60 records on a new turn, as the pass calls
// it inside the tick's view; against the records' reads alone.
enum class IsekaiHook : std::uint8_t { kNone, kMonsters };

template <IsekaiHook hook>
void BM_IsekaiMonsterHook(benchmark::State& bench) {
    sim::OnFullFloor(kIsekaiFloor, [&](sim::Game& game) {
        std::optional<Isekai> hack;
        const std::uint16_t turns = MeetIsekaiMonsters(game, hack);
        bench.counters["companions"] = static_cast<double>(
            std::ranges::count_if(hack->companions, [](const Isekai::Entry& slot) { return slot.address != 0; }));
        game::ObjRecordBuffer record{};
        game::ObjExtBuffer ext{};
        sim::TimeRuns(bench, game, [] {}, [&] {
            const game::ObjTableView view;
            game::ReadGameSnapshot();
            game::TheGameSnapshot().previousFloorTurns = static_cast<std::uint16_t>(turns - 1);
            for (std::uint32_t k = 0; k < sim::FullFloor::kMonsterCount; ++k) {
                const game::GameAddress address = game.Record(sim::FullFloor::kFirstMonster + k);
                game::ReadObjRecord(address, game::ObjView(record));
                if (hook == IsekaiHook::kNone) continue;
                benchmark::DoNotOptimize(
                    hack->ObjConvertMonster(game::ObjView(record), game::ObjExtView(ext), address));
            }
        });
    });
}

BENCHMARK_TEMPLATE(BM_IsekaiMonsterHook, IsekaiHook::kMonsters)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_IsekaiMonsterHook, IsekaiHook::kNone)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_IsekaiNewTurnTick, Isekai)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_IsekaiNewTurnTick, IsekaiWithoutMonsterHook)->Unit(benchmark::kMicrosecond);

}  // namespace
