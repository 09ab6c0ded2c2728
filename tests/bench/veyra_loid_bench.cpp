// VeyraLoid on a full floor 30 of a type-16 dungeon: 60 monsters of families
// 73-132 and 200 new items, the box of eight abilities in the inventory. A
// tick at each new turn (the techniques granted and switched) with the 60
// monsters unseen again before each; the whole frozen tick with its game
// reads and writes, against the class with the base's object hooks and the
// base hack.

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>

#include "full_floor_bench.h"
#include "game/records/chara_record.h"
#include "game/records/item_record.h"
#include "game/records/obj_table.h"
#include "hacks/skill/veyra_loid.h"
#include "support/sim_game_builder.h"

namespace {

using sim::MarkedFloorRun;
using VeyraLoid = hacks::VeyraHackVeyraLoid;

constexpr auto kVeyraLoidBoxBenchMonsters = sim::MonsterIdsOfFamilies(73, 132);
constexpr std::uint16_t kVeyraLoidBoxBenchItems[] = {3, 29, 50, 81, 103, 129, 146, 157, 191, 220, 351, 390, 566, 610};
constexpr std::uint16_t kVeyraLoidBoxBenchFamilies[] = {73, 80, 88, 95, 101, 110, 118, 126};
constexpr std::uint32_t kVeyraLoidBoxBenchBoxRecord = 402;
constexpr std::uint32_t kVeyraLoidBoxBenchBoxRow = 2;
constexpr std::uint16_t kVeyraLoidBoxBenchLevel = 90;
constexpr std::array<std::uint8_t, 16> kVeyraLoidBoxBenchAbilities{8, 8, 10, 10, 15, 19, 12, 12};

void LayVeyraLoidBox(sim::Game& game) {
    using game::ItemRecord;
    const game::GameAddress box = game.Item(kVeyraLoidBoxBenchBoxRecord)
                                      .Kind(445)
                                      .PlaceState(ItemRecord::kPlaceState0)
                                      .Set(ItemRecord::kFlags, ItemRecord::kFlagIdentified)
                                      .Set(ItemRecord::kSealCapacity, 10)
                                      .Set(ItemRecord::kSealCount, 8)
                                      .InInventory(kVeyraLoidBoxBenchBoxRow)
                                      .Address();
    game.Mem().SetBytes(box + ItemRecord::kSealIds.Offset(), kVeyraLoidBoxBenchAbilities);
    game.Hero().Level(kVeyraLoidBoxBenchLevel);
}

void UnseeVeyraLoidMonsters(sim::Game& game) { sim::LayUnseenMonsters(game, kVeyraLoidBoxBenchFamilies); }

constexpr sim::FullFloor kVeyraLoidBoxBenchFloor{.type = 16, .floor = 30, .monsterIds = kVeyraLoidBoxBenchMonsters,
                                                 .itemKinds = kVeyraLoidBoxBenchItems, .wornWeapon = 37,
                                                 .wornShield = 49, .layMore = LayVeyraLoidBox};

template <typename Hack>
void BM_VeyraLoidBoxNewTurn(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicks<Hack>(bench, kVeyraLoidBoxBenchFloor, MarkedFloorRun::kNewTurns,
                                        UnseeVeyraLoidMonsters);
}

BENCHMARK_TEMPLATE(BM_VeyraLoidBoxNewTurn, VeyraLoid)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_VeyraLoidBoxNewTurn, sim::WithoutObjectRules<VeyraLoid>)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_VeyraLoidBoxNewTurn, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

}  // namespace
