// SelectingBracelets' explosion bracelet worn on a full floor 20 of a type-16
// dungeon: 60 monsters, 200 new items and the inventory record. A tick at
// each new turn (the count runs down, then the bracelet explodes and stays
// so while the warp goes on), the whole frozen tick with its game reads and
// writes; the hack (its registrations hold the bracelet), the bracelet
// alone over the base hack, and the base hack.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "full_floor_bench.h"
#include "game/records/fixed_records.h"
#include "game/records/obj_table.h"
#include "hack/veyra_hack.h"
#include "hacks/escape/selecting_bracelets.h"
#include "hacks/escape/selecting_bracelets_items.h"
#include "support/sim_game_builder.h"

namespace {

using sim::MarkedFloorRun;
using SbHack = hacks::VeyraHackSelectingBracelets;
using SbBakufuu = SbHack::OriginalItemRingBakufuu_takatobi_l;

constexpr std::uint16_t kSbBakufuuKind = 126;
constexpr std::uint32_t kSbBraceletSlot = 2;

// The bracelet alone over the base hack.
class SbBakufuuOnly : public hack::VeyraHack {
public:
    int Init() override {
        const int result = hack::VeyraHack::Init();
        AddOriginalItem(std::make_unique<SbBakufuu>(), kSbBakufuuKind, 1, hack::kToLastFloor);
        return result;
    }
};

constexpr auto kSbItemsBenchMonsters = sim::MonsterIdsOfFamilies(1, 132);
constexpr std::uint16_t kSbItemsBenchItems[] = {126, 119, 213, 122, 110, 89, 99, 148, 358, 405};

// The bracelet worn in the first bracelet slot, the warp kept on by the game.
void LaySbItemsBenchInventory(sim::Game& game) {
    const game::GameAddress inventory = game.Record(game::ObjTable::kHeroInventoryRecord);
    const std::uint32_t record = sim::FullFloor::kFirstWorn + kSbBraceletSlot;
    game.Item(record).Kind(kSbBakufuuKind).InInventory(kSbBraceletSlot);
    game.Mem().Set(inventory + game::HeroInventoryRecord::kEquipment[kSbBraceletSlot], game.Record(record).Value());
    game.Mem().SetU8(game.Record(game::ObjTable::kHeroRecord) + 405, 1);
}

constexpr sim::FullFloor kSbItemsBenchFloor{.type = 16, .floor = 20, .monsterIds = kSbItemsBenchMonsters,
                                            .itemKinds = kSbItemsBenchItems, .wornWeapon = 37, .wornShield = 49,
                                            .layMore = LaySbItemsBenchInventory};

template <typename Hack>
void BM_SelectingBraceletsItemsNewTurn(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicks<Hack>(bench, kSbItemsBenchFloor, MarkedFloorRun::kNewTurns);
}

BENCHMARK_TEMPLATE(BM_SelectingBraceletsItemsNewTurn, SbHack)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_SelectingBraceletsItemsNewTurn, SbBakufuuOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_SelectingBraceletsItemsNewTurn, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

}  // namespace
