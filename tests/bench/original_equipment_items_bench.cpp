// The per-object pass over a full floor of 512 records with four weapons
// that keep seals, two hooked shields, two staffs with hooks and three pots
// whose contents they check; items of those eleven kinds fill the floor and
// every pot holds four wooden arrows. Also the items' share alone over
// buffered records.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>

#include "game/records/fixed_records.h"
#include "game/records/obj_table.h"
#include "hack/hack_context.h"
#include "hack/veyra_hack.h"
#include "items/original_item_shield.h"
#include "items/original_item_staff.h"
#include "items/original_item_tsubo.h"
#include "items/original_item_weapon.h"
#include "object_pass_timing.h"

using namespace game;

namespace {

constexpr std::uint16_t kWeaponKinds[] = {1, 2, 3, 4};
constexpr std::uint16_t kShieldKinds[] = {45, 46};
constexpr std::uint16_t kStaffKinds[] = {352, 353};
constexpr std::uint16_t kPotKinds[] = {388, 389, 390};
constexpr std::uint16_t kFloorKinds[] = {1, 2, 3, 4, 45, 46, 352, 353, 388, 389, 390};

constexpr std::uint16_t kWoodenArrow = 129;
// Records from here on are the arrows the pots hold.
constexpr std::uint32_t kFirstArrowRecord = 400;
constexpr std::uint32_t kContentsPerPot = 4;

bool IsPotKind(std::uint16_t kind) { return std::ranges::find(kPotKinds, kind) != std::end(kPotKinds); }

void FillFloor(sim::Game& game) {
    game.EnterDungeon(2, 5);
    game.SetWorkArea(GameWorkArea::kFloorTurns, 11);
    for (std::uint32_t k = kFirstArrowRecord; k < ObjTable::kRecordCount; ++k) {
        game.Item(k).Kind(kWoodenArrow).Number(5).PlaceState(32);
    }
    std::uint32_t nextArrow = kFirstArrowRecord;
    for (std::uint32_t k = 1; k < kFirstArrowRecord; ++k) {
        if (k == ObjTable::kHeroInventoryRecord || k == ObjTable::kDungeonStateRecord) continue;
        const std::uint16_t kind = kFloorKinds[k % std::size(kFloorKinds)];
        auto item = game.Item(k).Kind(kind).At(static_cast<std::uint8_t>(1 + k % 60),
                                                 static_cast<std::uint8_t>(1 + k % 40));
        if (!IsPotKind(kind)) continue;
        if (nextArrow + kContentsPerPot > ObjTable::kRecordCount) nextArrow = kFirstArrowRecord;
        item.Number(2).Contents({game.Record(nextArrow), game.Record(nextArrow + 1), game.Record(nextArrow + 2),
                                 game.Record(nextArrow + 3)});
        nextArrow += kContentsPerPot;
    }
}

void RegisterItems(hack::VeyraHack& hack) {
    const auto add = [&](auto item, std::uint16_t kind) {
        hack.AddOriginalItem(std::move(item), kind, 1, hack::kToLastFloor);
    };
    add(std::make_unique<items::OriginalItemWeaponGod_fire>(), kWeaponKinds[0]);
    add(std::make_unique<items::OriginalItemWeaponHitotsume3>(), kWeaponKinds[1]);
    add(std::make_unique<items::OriginalItemWeaponIce2>(), kWeaponKinds[2]);
    add(std::make_unique<items::OriginalItemWeaponKiseki>(), kWeaponKinds[3]);
    add(std::make_unique<items::OriginalItemShieldBakuhatsunabari>(), kShieldKinds[0]);
    add(std::make_unique<items::OriginalItemShieldIyashi>(), kShieldKinds[1]);
    add(std::make_unique<items::OriginalItemStaffDokukeshi>(), kStaffKinds[0]);
    add(std::make_unique<items::OriginalItemStaffMadou>(), kStaffKinds[1]);
    add(std::make_unique<items::OriginalItemTsuboKajiya>(), kPotKinds[0]);
    add(std::make_unique<items::OriginalItemTsuboOharai>(), kPotKinds[1]);
    add(std::make_unique<items::OriginalItemTsuboYataba>(), kPotKinds[2]);
}

// Runs `body` with the floor built, its snapshot read and the items
// registered.
template <typename Body>
void OnEquipmentFloor(Body body) {
    sim::OnBenchFloor(FillFloor, [&](sim::Game& game) {
        // The driver has seen this floor: no floor start in the pass.
        hack::TheHackContext().floor = 5;
        hack::TheHackContext().turn = 11;
        hack::VeyraHack hack;
        RegisterItems(hack);
        body(game, hack);
    });
}

void BM_ObjectPassWithElevenEquipmentItems(benchmark::State& bench) {
    OnEquipmentFloor([&](sim::Game& game, hack::VeyraHack& hack) { sim::TimeObjectPass(bench, game, hack); });
}
BENCHMARK(BM_ObjectPassWithElevenEquipmentItems)->Unit(benchmark::kMicrosecond);

// The items' share alone, over buffered records.
void BM_ElevenEquipmentItemsOverBufferedRecords(benchmark::State& bench) {
    OnEquipmentFloor([&](sim::Game& game, hack::VeyraHack& hack) { sim::TimeBufferedItems(bench, game, hack); });
}
BENCHMARK(BM_ElevenEquipmentItemsOverBufferedRecords)->Unit(benchmark::kMicrosecond);

}  // namespace
