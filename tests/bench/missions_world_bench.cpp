// Mission on a started full floor 20 of a type-15 dungeon: 60 monsters of the
// families 73-132 (shopkeepers among them) and 200 items of which 20 carry a
// price tag. Ticks of new turns with Mission57 summing the shop's prices, or
// Mission61 telling kills apart by their experience (a kill every other turn
// that gave the hero experience), each the whole frozen tick with its game
// reads and writes; against the base hack on the same floor for the
// mission's share.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>
#include <type_traits>

#include "full_floor_bench.h"
#include "game/records/chara_record.h"
#include "game/records/item_record.h"
#include "game/records/obj_table.h"
#include "hacks/floor/mission/mission.h"

namespace {

using Mission = hacks::VeyraHackMission;

constexpr auto kWorldBenchMonsters = sim::MonsterIdsOfFamilies(73, 132);
constexpr std::uint16_t kWorldBenchItems[] = {3, 29, 50, 81, 103, 129, 146, 157, 191, 220, 351, 390, 566};
constexpr std::uint32_t kWorldBenchShopItems = 20;
constexpr std::uint32_t kWorldBenchPrice = 300;
constexpr std::uint32_t kWorldBenchKillExperience = 7;

void LayWorldBenchShop(sim::Game& game) {
    for (std::uint32_t k = 0; k < kWorldBenchShopItems; ++k) {
        game.Item(sim::FullFloor::kFirstItem + k)
            .PlaceState(game::ItemRecord::kPlaceState72)
            .Set(game::ItemRecord::kBuyPrice, kWorldBenchPrice);
    }
}

constexpr sim::FullFloor kWorldBenchFloor{.type = 15, .floor = 20, .monsterIds = kWorldBenchMonsters,
                                          .itemKinds = kWorldBenchItems, .wornWeapon = 37, .wornShield = 49,
                                          .layMore = LayWorldBenchShop};

// The floor started, the mission running as drawn, then a tick at each new
// turn with a kill on every other one.
template <typename Hack>
void WorldBenchTicks(benchmark::State& bench, std::int32_t missionIndex) {
    sim::OnFullFloor(kWorldBenchFloor, [&](sim::Game& game) {
        std::optional<Hack> hack;
        sim::SelectAsMenu(hack);
        sim::RunTick(*hack);
        if constexpr (std::is_same_v<Hack, Mission>) {
            hack->control.TakeMission(missionIndex);
        }
        std::uint16_t turns = 12;
        std::uint16_t kills = 0;
        std::uint32_t experience = 0;
        game.SetWorkArea(game::GameWorkArea::kFloorTurns, turns);
        sim::RunTick(*hack);
        sim::TimeTicks(bench, game, *hack, [&] {
            game.SetWorkArea(game::GameWorkArea::kFloorTurns, ++turns);
            if (turns % 2 != 0) return;
            game.SetWorkArea(game::GameWorkArea::kKilledCount, ++kills);
            experience += kWorldBenchKillExperience;
            game.Mem().Set(game.Record(game::ObjTable::kHeroRecord) + game::CharaRecord::kExperience, experience);
        });
    });
}

template <typename Hack>
void BM_MissionsWorldShopTotal(benchmark::State& bench) {
    WorldBenchTicks<Hack>(bench, 57);
}
template <typename Hack>
void BM_MissionsWorldKillOrder(benchmark::State& bench) {
    WorldBenchTicks<Hack>(bench, 61);
}

BENCHMARK_TEMPLATE(BM_MissionsWorldShopTotal, Mission)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_MissionsWorldKillOrder, Mission)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_MissionsWorldShopTotal, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

}  // namespace
