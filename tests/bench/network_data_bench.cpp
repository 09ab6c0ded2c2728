// The co-op records over a full floor: NetworkData::ObjConvert on the 512
// records the pass has read and the tick hooks, every record enabled and
// configured as a sharing hack does (pots, states, carriers), once between
// turns, once on a new turn with nothing waiting, and once on a new turn
// with a value of every record arriving before it.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "game/memory/obj_table_view.h"
#include "game/snapshot/game_snapshot.h"
#include "game/records/identification.h"
#include "game/records/item_data.h"
#include "game/records/obj_table.h"
#include "hack/veyra_hack_network_data.h"
#include "object_pass_timing.h"

namespace {

namespace net = hack::VeyraHackNetwork;

constexpr std::uint16_t kWeaponCarrier = 15;
constexpr std::uint16_t kShieldCarrier = 72;
constexpr std::uint32_t kEquippedWeapon = 20;
constexpr std::uint32_t kEquippedShield = 21;

// Items on every record but the fixed ones; every third one followed since
// the floor started; two carriers and an equipped weapon and shield.
void FillItems(sim::Game& game) {
    game.EnterDungeon(2, 5);
    game.SetWorkArea(game::GameWorkArea::kFloorTurns, 11);
    game.SetWorkArea(game::GameWorkArea::kFlagByte401A2, 1);
    for (std::uint32_t k = 1; k < game::ObjTable::kRecordCount; ++k) {
        if (k == game::ObjTable::kHeroInventoryRecord || k == game::ObjTable::kDungeonStateRecord) continue;
        game.Item(k).Kind(static_cast<std::uint16_t>(1 + k % 40)).PlaceState(k % 3 == 0 ? 0x50 : 16);
    }
    game.Item(30).Kind(kWeaponCarrier);
    game.Item(31).Kind(kShieldCarrier);
    game.Item(kEquippedWeapon).Kind(5).Number(3).Seals({1, 3});
    game.Item(kEquippedShield).Kind(50).Number(2);
}

void Configure(net::NetworkData& data, sim::Game& game) {
    data.Reset(3);
    for (net::NetworkDataBase* record : data.Records()) record->enabled = true;
    data.sendItemData.itemId = 411;
    data.attackData.itemId = 410;
    data.shareStateData.stateIds = {400, 402, 404, 406, 408, 410, 412, 414, 416, 418, 420, 422,
                                    424, 426, 428, 430, 432, 434, 436, 438, 440, 442, 444};
    data.shareWSData.weaponItemId = kWeaponCarrier;
    data.shareWSData.shieldItemId = kShieldCarrier;
    data.shareWSData.defaultWeapon = [](std::uint32_t) { return net::PlainEquipment(net::kPlainWeaponKind); };
    data.shareWSData.defaultShield = [](std::uint32_t) { return net::PlainEquipment(net::kPlainShieldKind); };
    game::GameSnapshot& s = game::TheGameSnapshot();
    s.equippedItems[0] = game.Record(kEquippedWeapon);
    s.equippedItems[1] = game.Record(kEquippedShield);
    s.hero.experience = 500;
    s.dungeonStateWord348 = 3;
    s.hero.statusCounters[410 - 400] = 4;
}

// A value of every shared-state record, as a peer sends them.
void Arrive(net::NetworkData& data) {
    data.shareStateData.received.push_back({406, 3});
    std::vector<std::uint8_t> flags(game::kIdentifiedFlagsSize, 0);
    flags[1] = 0xFF;
    data.shareIdentifiedData.received.push_back(std::move(flags));
    game::ItemData weapon = net::PlainEquipment(7);
    weapon.number = 2;
    data.shareWSData.received.push_back(weapon);
    data.sendFloorData.receivedFloor = 8;
    data.shareExpData.received.push_back(900);
    data.shareNedayashiData.received.push_back(4);
}

enum class Turn { kSteady, kNew, kNewWithArrivals };

void BM_NetworkObjConvert(benchmark::State& bench, Turn turn) {
    sim::OnBenchFloor(FillItems, [&](sim::Game& game) {
        game::GameSnapshot& s = game::TheGameSnapshot();
        s.previousFloorTurns = turn == Turn::kSteady ? s.floorTurns : s.floorTurns - 1;
        net::NetworkData data;
        Configure(data, game);
        const game::GameSnapshot start = s;
        sim::BufferedFloor floor(game);
        const game::ObjTableView view;
        const auto pass = [&] {
            data.OnTick();
            game::WriteBackMask all = 0;
            for (std::uint32_t k = 0; k < game::ObjTable::kRecordCount; ++k) {
                all |= data.ObjConvert(floor.records[k], floor.addresses[k]);
            }
            return all;
        };
        pass();
        for (auto _ : bench) {
            if (turn == Turn::kNewWithArrivals) {
                // Every pass meets the same game and the same arrivals.
                bench.PauseTiming();
                s = start;
                data.Reset(3);
                data.shareStateData.previousStatus.fill(0);
                Arrive(data);
                bench.ResumeTiming();
            }
            benchmark::DoNotOptimize(pass());
        }
    });
}
BENCHMARK_CAPTURE(BM_NetworkObjConvert, steady, Turn::kSteady)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_NetworkObjConvert, new_turn, Turn::kNew)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_NetworkObjConvert, new_turn_arrivals, Turn::kNewWithArrivals)->Unit(benchmark::kMicrosecond);

}  // namespace
