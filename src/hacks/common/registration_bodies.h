#pragma once

// Init bodies that hack classes of several menu categories share: each
// registers custom items or a custom trap and answers 0.
//
//   int Init() override { return hacks::RegisterKaidanTrap(*this); }

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <utility>

#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_record.h"
#include "game/util/random.h"
#include "hack/veyra_hack.h"
#include "items/original_item.h"
#include "items/original_item_grass.h"
#include "items/original_item_staff.h"
#include "items/original_item_tsubo.h"
#include "items/original_traps.h"

namespace hacks {

// A status grass with its routine and status row.
template <typename Grass>
std::unique_ptr<Grass> StatusGrass(std::uint16_t routineId, std::uint16_t statusId, std::uint8_t firstValue,
                                   std::uint8_t secondValue) {
    auto grass = std::make_unique<Grass>();
    grass->routineId = routineId;
    grass->statusId = statusId;
    grass->firstValue = firstValue;
    grass->secondValue = secondValue;
    return grass;
}

// The vanishing grass as its class is built by default: routine 4064 puts
// the eater in status 0x0754 for 10 turns.
inline std::unique_ptr<items::OriginalItem> MakeStandardKiesari() {
    return StatusGrass<items::OriginalItemGrassKiesari>(4064, 0x0754, 10, 10);
}

// A custom item of a hack's Init table: its maker, its kind and floors.
struct ItemRegistrationRow {
    std::unique_ptr<items::OriginalItem> (*make)();
    std::uint16_t kind;
    std::int32_t firstFloor = 1;
    std::int32_t lastFloor = hack::kToLastFloor;
    // Run on the item after its reset, before it is registered; none when null.
    void (*init)(items::OriginalItem&) = nullptr;
};

// A maker for an item of its class's own defaults.
template <typename Item>
std::unique_ptr<items::OriginalItem> MakeItem() {
    return std::make_unique<Item>();
}

// The same with the routine id the item is constructed with.
template <typename Item, std::uint16_t RoutineId>
std::unique_ptr<items::OriginalItem> MakeItemWithRoutine() {
    auto item = std::make_unique<Item>();
    item->routineId = RoutineId;
    return item;
}

// Registers the rows in order.
inline void RegisterItems(hack::VeyraHack& hack, std::span<const ItemRegistrationRow> rows) {
    for (const ItemRegistrationRow& row : rows) {
        if (row.init == nullptr) {
            hack.AddOriginalItem(row.make(), row.kind, row.firstFloor, row.lastFloor);
        } else {
            hack.AddOriginalItem(row.make(), row.kind, row.firstFloor, row.lastFloor, row.init);
        }
    }
}

// A status grass of a hack's Init table: its class's maker, its kind, its
// routine and status row, registered on every floor.
struct StatusGrassRow {
    std::unique_ptr<items::OriginalItemGrassStat> (*make)();
    std::uint16_t kind;
    std::uint16_t routineId;
    std::uint16_t statusId;
    std::uint8_t firstValue;
    std::uint8_t secondValue;
};
template <typename Grass>
std::unique_ptr<items::OriginalItemGrassStat> MakeStatusGrass() {
    return std::make_unique<Grass>();
}
// Registers the rows in order.
inline void RegisterStatusGrasses(hack::VeyraHack& hack, std::span<const StatusGrassRow> rows) {
    for (const StatusGrassRow& row : rows) {
        auto grass = row.make();
        grass->routineId = row.routineId;
        grass->statusId = row.statusId;
        grass->firstValue = row.firstValue;
        grass->secondValue = row.secondValue;
        hack.AddOriginalItem(std::move(grass), row.kind, 1, hack::kToLastFloor);
    }
}

// A treasure pot's content function: a content of no kind of `prizes`
// becomes the entry GetRandom() mod their count, rolled afresh and stamped
// (1); a prize stays as it is (0).
template <const auto& prizes>
int ConvertPotContentToPrize(unsigned char* bytes) {
    const game::ObjView content(bytes);
    if (std::ranges::find(prizes, content[game::ItemRecord::kKind]) != std::end(prizes)) return 0;
    const std::uint16_t kind = prizes[game::GetRandomBelow(static_cast<std::uint32_t>(std::size(prizes)))];
    game::ChangeItemKind(content, kind);
    game::RerollItemState(content);
    game::StampItemKind(content, game::KindStamp::kFirst);
    return 1;
}

// The treasure pot with that function.
template <const auto& prizes>
std::unique_ptr<items::OriginalItemTsuboTakara> MakePrizePot() {
    auto pot = std::make_unique<items::OriginalItemTsuboTakara>();
    pot->contentFunction = ConvertPotContentToPrize<prizes>;
    return pot;
}

// The gaibara pot (or a pot of that behaviour) whose content is an entry of
// `contents`, drawn as GetRandom() mod its size.
template <const auto& contents, class Pot = items::OriginalItemTsuboGaibara>
std::unique_ptr<Pot> GaibaraDrawnFrom() {
    auto pot = std::make_unique<Pot>();
    pot->contentFunction = [](unsigned char*) -> int {
        return contents[game::GetRandomBelow(static_cast<std::uint32_t>(std::size(contents)))];
    };
    return pot;
}

// A damage staff with its routine and damage.
inline std::unique_ptr<items::OriginalItemStaffDamage> DamageStaff(std::uint16_t routineId, std::uint16_t damage) {
    auto staff = std::make_unique<items::OriginalItemStaffDamage>();
    staff->routineId = routineId;
    staff->damage = damage;
    return staff;
}

// The jump, turn, sleep and damage-25 staffs as kinds 385, 380, 382 and 383.
inline int RegisterItemPlusStaffs(hack::VeyraHack& hack) {
    hack.AddOriginalItem(std::make_unique<items::OriginalItemStaffTakatobi>(), 385, 1, hack::kToLastFloor);
    hack.AddOriginalItem(std::make_unique<items::OriginalItemStaffMemawashi>(), 380, 1, hack::kToLastFloor);
    hack.AddOriginalItem(std::make_unique<items::OriginalItemStaffSuimin>(), 382, 1, hack::kToLastFloor);
    hack.AddOriginalItem(DamageStaff(4076, 25), 383, 1, hack::kToLastFloor);
    return 0;
}

// Fake stairs with trap data value 100 and an optional chooser of the game
// trap kind they act as.
inline std::unique_ptr<items::OriginalTrapNiseKaidan> MakeFakeStairs(std::function<std::uint16_t()> kindChooser) {
    auto trap = std::make_unique<items::OriginalTrapNiseKaidan>();
    trap->trapDataValue = 100;
    trap->kindChooser = std::move(kindChooser);
    return trap;
}

// Fake stairs acting as an entry of `kinds`, drawn as GetRandom() mod its size.
template <const auto& kinds>
std::unique_ptr<items::OriginalTrapNiseKaidan> FakeStairsDrawnFrom() {
    return MakeFakeStairs([] { return kinds[game::GetRandomBelow(kinds.size())]; });
}

inline constexpr std::uint16_t kTorabasamiKind = 10;
// The bear trap on floors 1 to `lastBearFloor`, then the seal trap in its
// place on `firstSealFloor` to `lastSealFloor`, both of trap data value
// `value`; `parameter` goes into the seal trap's script.
inline void RegisterBearAndSealTraps(hack::VeyraHack& hack, std::uint16_t value, std::int32_t lastBearFloor,
                                     std::int32_t firstSealFloor, std::int32_t lastSealFloor,
                                     std::uint8_t parameter) {
    auto bearTrap = std::make_unique<items::OriginalTrapNormalTorabasami>();
    bearTrap->trapDataValue = value;
    hack.AddOriginalTrap(std::move(bearTrap), kTorabasamiKind, 1, lastBearFloor);
    auto sealTrap = std::make_unique<items::OriginalTrapFuuinbasami>();
    sealTrap->trapDataValue = value;
    sealTrap->parameter = parameter;
    hack.AddOriginalTrap(std::move(sealTrap), kTorabasamiKind, firstSealFloor, lastSealFloor);
}

// The custom stairs trap as trap kind 22.
inline int RegisterKaidanTrap(hack::VeyraHack& hack) {
    hack.AddOriginalTrap(std::make_unique<items::OriginalTrapKaidan>(), 22, 1, hack::kToLastFloor);
    return 0;
}

// The MonsterPlus2020 group: the vanishing and anger grasses (185, 184), the
// lightning staff (366), and kind 358 as the plain staff up to floor 67 and
// the jump staff from floor 68.
inline int Register2020Items(hack::VeyraHack& hack) {
    hack.AddOriginalItem(MakeStandardKiesari(), 185, 1, hack::kToLastFloor);
    hack.AddOriginalItem(StatusGrass<items::OriginalItemGrassIkari>(4063, 0x0756, 15, 15), 184, 1,
                         hack::kToLastFloor);
    auto ikazuchi = std::make_unique<items::OriginalItemStaffIkazuchiOrg>();
    ikazuchi->routineId = 4044;
    ikazuchi->secondRoutineId = 4047;
    ikazuchi->damage = 150;
    hack.AddOriginalItem(std::move(ikazuchi), 366, 1, hack::kToLastFloor);
    hack.AddOriginalItem(std::make_unique<items::OriginalItemStaffNormalIchishino>(), 358, 1, 67);
    hack.AddOriginalItem(std::make_unique<items::OriginalItemStaffTakatobi>(), 358, 68, hack::kToLastFloor);
    return 0;
}

}  // namespace hacks
