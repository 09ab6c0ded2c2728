// Mission on a started full floor 40 of a type-15 dungeon with a shop of six
// shopkeepers: the ticks of new turns with the disguised shopkeepers (mode 3,
// the disguise's routines at every turn change) or with no shopkeeper rule
// (mode 7), each the whole frozen tick with its game reads and writes;
// against the base hack on the same floor.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>
#include <type_traits>

#include "full_floor_bench.h"
#include "game/records/chara_record.h"
#include "game/records/obj_record.h"
#include "game/records/trap_record.h"
#include "hacks/floor/mission/mission.h"
#include "support/sim_game_builder.h"
#include "tick_timing.h"

namespace {

using Mission = hacks::VeyraHackMission;

constexpr auto kMissionShopBenchMonsters = sim::MonsterIdsOfFamilies(74, 132);
constexpr std::uint16_t kMissionShopBenchItems[] = {3, 29, 50, 81, 129, 146, 157, 191, 220, 351, 390, 566};
constexpr std::uint32_t kMissionShopBenchKeepers = 6;
constexpr std::uint16_t kMissionShopBenchKeeperSpecies = 73;
// The shopkeepers act at their turn.
constexpr std::uint8_t kMissionShopBenchActing = 4;
// The floor state, the floor marked as started.
constexpr std::uint32_t kMissionShopBenchFloorState = 380;
constexpr std::uint8_t kMissionShopBenchStarted = 0xFF;

// The floor's first monsters are the shop's keepers, levels 1 to 3.
void LayMissionShopKeepers(sim::Game& game) {
    using game::CharaRecord;
    for (std::uint32_t k = 0; k < kMissionShopBenchKeepers; ++k) {
        const game::GameAddress keeper = game.Record(sim::FullFloor::kFirstMonster + k);
        const auto level = static_cast<std::uint16_t>(1 + k % 3);
        game.Mem().Set(keeper + CharaRecord::kSpecies, kMissionShopBenchKeeperSpecies);
        game.Mem().Set(keeper + CharaRecord::kLevel, level);
        game.Mem().Set(keeper + CharaRecord::kSpeciesAtCreation, kMissionShopBenchKeeperSpecies);
        game.Mem().Set(keeper + CharaRecord::kLevelAtCreation, level);
        game.Mem().Set(keeper + game::ObjRecord::kByte60, kMissionShopBenchActing);
    }
    game.FloorState(kMissionShopBenchFloorState).Set(game::FloorStateRecord::kFloorEvent, kMissionShopBenchStarted);
}

constexpr sim::FullFloor kMissionShopBenchFloor{.type = 15, .floor = 40, .monsterIds = kMissionShopBenchMonsters,
                                                .itemKinds = kMissionShopBenchItems, .wornWeapon = 11,
                                                .wornShield = 49, .layMore = LayMissionShopKeepers};

// The floor started with the mode set, its keepers disguised by a first
// tick and a new turn, then a tick at each new turn.
template <typename Hack, std::int32_t kMode>
void BM_MissionShopNewTurns(benchmark::State& bench) {
    sim::OnFullFloor(kMissionShopBenchFloor, [&](sim::Game& game) {
        std::optional<Hack> hack;
        sim::SelectAsMenu(hack);
        if constexpr (std::is_same_v<Hack, Mission>) {
            hack->control.shopkeeperMode = kMode;
            hack->control.shopkeeperWork = 0;
        }
        sim::RunTick(*hack);
        std::uint16_t turns = 12;
        game.SetWorkArea(game::GameWorkArea::kFloorTurns, turns);
        sim::RunTick(*hack);
        const game::GameAddress keeper = game.Record(sim::FullFloor::kFirstMonster);
        const bool disguised = game.Mem().Get(keeper + game::CharaRecord::kMimicKind) != 0;
        if (kMode == 3 && std::is_same_v<Hack, Mission> && !disguised) {
            bench.SkipWithError("the keepers were not disguised");
            return;
        }
        sim::TimeTicks(bench, game, *hack, [&] { game.SetWorkArea(game::GameWorkArea::kFloorTurns, ++turns); });
    });
}

// Modes 3 (disguised keepers) and 7 (no shopkeeper rule).
BENCHMARK_TEMPLATE(BM_MissionShopNewTurns, Mission, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_MissionShopNewTurns, Mission, 7)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_MissionShopNewTurns, hack::VeyraHack, 0)->Unit(benchmark::kMicrosecond);

}  // namespace
