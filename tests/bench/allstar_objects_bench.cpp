// MonsterPlusAllstar's per-object rules through the pass: a full floor seen
// for the first time on a new turn (60 unmarked monsters with their stored
// statuses, 200 new items of every ruled class, the equipment block), and the
// plain tick after it (all marked and stamped, the same turn). Each against
// the hack with the base's object hooks (the rules' share) and against a hack
// without anything (the whole hack's share).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <iterator>
#include <type_traits>
#include <vector>

#include "game/records/chara_record.h"
#include "game/records/fixed_records.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "game/records/monster_index_table.h"
#include "game/records/monster_status.h"
#include "game/records/obj_table.h"
#include "hack/hack_context.h"
#include "hacks/monster/monster_plus_allstar/monster_plus_allstar.h"
#include "object_pass_timing.h"

namespace {

using Allstar = hacks::NS_VeyraHackMonsterPlusAllstar::VeyraHackMonsterPlusAllstar;
using game::CharaRecord;
using game::ItemRecord;

constexpr std::uint8_t kType = 16;
constexpr std::uint16_t kFloor = 13;
constexpr std::uint32_t kFirstMonster = 20;
constexpr std::uint32_t kMonsterCount = 60;
constexpr std::uint32_t kFirstItem = 100;
constexpr std::uint32_t kItemCount = 200;
constexpr std::uint32_t kMonsterIds[] = {173, 189, 200, 218, 246, 260, 282, 300, 150, 220, 20, 40, 60, 90};
// Weapons, shields, bracelets, thrown items, staffs, pots, scrolls and the kinds with turn rules.
constexpr std::uint16_t kItemKinds[] = {3,   11,  26,  49,  55,  18,  85,  93,  84,  129, 131, 133, 360,
                                        388, 403, 397, 198, 396, 215, 225, 227, 567, 150, 170, 210};

constexpr std::uint16_t kWorn[] = {13, 49};

void FillFloor(sim::Game& game) {
    game.EnterDungeon(kType, kFloor);
    game.SetWorkArea(game::GameWorkArea::kFloorTurns, 11);
    for (std::uint32_t k = 0; k < kMonsterCount; ++k) {
        const game::MonsterIndexEntry entry = *game::MonsterIndexEntryOf(kMonsterIds[k % std::size(kMonsterIds)]);
        game.Monster(kFirstMonster + k, entry.family)
            .Level(entry.level)
            .Hp(20)
            .At(static_cast<std::uint8_t>(1 + k), 3)
            .WithExtRecord()
            .Set(CharaRecord::kMaxHp, 20)
            .Set(CharaRecord::kSpeciesAtCreation, entry.family)
            .Set(CharaRecord::kLevelAtCreation, entry.level);
    }
    for (std::uint32_t k = 0; k < kItemCount; ++k) {
        game.Item(kFirstItem + k)
            .Kind(kItemKinds[k % std::size(kItemKinds)])
            .Number(5)
            .At(static_cast<std::uint8_t>(1 + k % 60), static_cast<std::uint8_t>(5 + k / 60))
            .PlaceState(ItemRecord::kPlaceState16)
            .WithExtRecord()
            .Set(ItemRecord::kSealCapacity, 12)
            .Set(ItemRecord::kDurability, 40);
    }
    // A weapon and a shield of a set worn.
    const game::GameAddress inventory = game.Record(game::ObjTable::kHeroInventoryRecord);
    for (std::uint32_t slot = 0; slot < 2; ++slot) {
        game.Item(400 + slot).Kind(kWorn[slot]).InInventory(slot).Set(ItemRecord::kBaseStrength, 5);
        game.Mem().Set(inventory + game::HeroInventoryRecord::kEquipment[slot], game.Record(400 + slot).Value());
    }
    game.Mem().Set(game.Record(game::ObjTable::kHeroInventoryRecord) + game::ObjRecord::kType,
                   game::ObjType::kInventoryPoint);
}

// The hack as the floor start leaves it: the monsters' statuses stored.
void StoreStatuses(Allstar& hack) {
    hack.Init();
    for (const std::uint32_t id : kMonsterIds) {
        const game::Monster key(static_cast<int>(id));
        hack.ChangeMonsterStatusAll(key, game::MonsterStatusAll(key, game::DataSource::kPristine));
    }
}

// Every pass sees the floor as built, on a new turn.
void TimeFullFloor(benchmark::State& bench, sim::Game& game, hack::VeyraHack& hack) {
    hack::TheHackContext().floor = kFloor;
    hack::TheHackContext().turn = 10;
    const game::GameAddress table = game.Record(0);
    const std::vector<std::uint8_t> built =
        game.Mem().Bytes(table, game::ObjTable::kRecordCount * game::ObjTable::kRecordSize);
    sim::Process& process = game.Proc();
    int reads = 0;
    int writes = 0;
    std::int64_t passes = 0;
    for (auto _ : bench) {
        bench.PauseTiming();
        game.Mem().SetBytes(table, built);
        game.ClearWriteLog();
        const int readsBefore = process.readCalls;
        const int writesBefore = process.writeCalls;
        bench.ResumeTiming();
        hack.UpdateObjects();
        reads += process.readCalls - readsBefore;
        writes += process.writeCalls - writesBefore;
        ++passes;
    }
    bench.counters["reads/pass"] = static_cast<double>(reads) / static_cast<double>(passes);
    bench.counters["writes/pass"] = static_cast<double>(writes) / static_cast<double>(passes);
}

// After a first pass that marks and stamps everything, the same turn.
void TimePlainTick(benchmark::State& bench, sim::Game& game, hack::VeyraHack& hack) {
    hack::TheHackContext().floor = kFloor;
    hack::TheHackContext().turn = 11;
    hack.UpdateObjects();
    game::TheGameSnapshot().previousFloorTurns = game::TheGameSnapshot().floorTurns;
    sim::TimeObjectPass(bench, game, hack);
}

// The hack with its custom items and traps, its object hooks those of the base.
class AllstarWithoutObjectRules : public Allstar {
public:
    Mask ObjConvertVeyra(ObjView obj, ObjExtView ext, GameAddress objAddress) override {
        return hack::VeyraHack::ObjConvertVeyra(obj, ext, objAddress);
    }
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override {
        return hack::VeyraHack::ObjConvertItem(obj, ext, objAddress);
    }
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override {
        return hack::VeyraHack::ObjConvertMonster(obj, ext, objAddress);
    }
    Mask ObjConvertHaveItem(ObjView obj, GameAddress objAddress) override {
        return hack::VeyraHack::ObjConvertHaveItem(obj, objAddress);
    }
};

template <typename Hack>
void Prepare(Hack& hack) {
    if constexpr (std::is_base_of_v<Allstar, Hack>) StoreStatuses(hack);
}

template <typename Hack>
void BM_AllstarObjectsFullFloor(benchmark::State& bench) {
    sim::OnBenchFloor(FillFloor, [&](sim::Game& game) {
        Hack hack;
        Prepare(hack);
        TimeFullFloor(bench, game, hack);
    });
}

template <typename Hack>
void BM_AllstarObjectsPlainTick(benchmark::State& bench) {
    sim::OnBenchFloor(FillFloor, [&](sim::Game& game) {
        Hack hack;
        Prepare(hack);
        TimePlainTick(bench, game, hack);
    });
}

BENCHMARK_TEMPLATE(BM_AllstarObjectsFullFloor, Allstar)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_AllstarObjectsFullFloor, AllstarWithoutObjectRules)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_AllstarObjectsFullFloor, hack::VeyraHack)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_AllstarObjectsPlainTick, Allstar)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_AllstarObjectsPlainTick, AllstarWithoutObjectRules)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_AllstarObjectsPlainTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

}  // namespace
