// SpeedAndLimit's object hooks: new items weakened and cursed, bracelets
// worn down on every turn, the deep dragons and the floor-99 stairs carrier,
// and the carried equipment worn down on entering some floors.

#include <cstdint>
#include <span>

#include "game/data/dungeon_data.h"
#include "game/memory/game_memory.h"
#include "game/records/chara_record.h"
#include "game/records/inventory.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/monster_index_table.h"
#include "game/records/obj_table_copy.h"
#include "game/records/seals.h"
#include "game/records/write_back.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/listed.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"
#include "hacks/common/object_hooks.h"
#include "hacks/limit/speed_and_limit.h"

namespace hacks {

namespace speed_object_rows {

using game::ItemRecord;
using game::WriteBack;

// --- New items.
// A new +3 weapon or shield becomes +0 to +2.
constexpr std::int32_t kLoweredNumber = 3;
constexpr std::uint32_t kLoweredNumberDraw = 3;
// 衰弱の枝 gets its word +444 and seal 34.
constexpr std::uint16_t kWitheringBranch = 36;
constexpr game::ObjField<std::uint16_t> kBranchWord444{444};
constexpr std::uint16_t kBranchWordValue = 50;
constexpr std::uint8_t kBranchSeal = 34;
// Staffs from floor 50 on hold 1 to 3 charges.
constexpr game::FloorRange kFewChargeFloors{50, 99};
constexpr std::uint32_t kChargeDraw = 3;
// Scrolls from floor 75 on are cursed at 85 in 256, but these two.
constexpr game::FloorRange kCursedScrollFloors{75, 99};
constexpr std::uint32_t kScrollCurseChance = 85;
constexpr std::uint16_t kSpareScrolls[] = {202, 214};  // おはらいの巻物, 聖域の巻物
// From floor 94 on, at the floor start, items lying on the floor (followed,
// not a shop's) get bit 0x01 of their place state.
constexpr game::FloorRange kDeepFloors{94, 99};
constexpr std::uint8_t kShopPlaceBit = 0x40;
constexpr std::uint8_t kDeepPlaceBit = 0x01;

// --- Bracelets on every turn: durability 16 or more becomes 8 to 15.
constexpr std::uint16_t kWornDurability = 16;
constexpr std::uint16_t kDurabilityBase = 8;
constexpr std::uint32_t kDurabilityDraw = 8;
// Bracelets that are cursed always, or only at the start of an even floor.
enum class CurseWhen : std::uint8_t { kAlways, kEvenFloorStart };
struct CursedBracelet {
    std::uint16_t kind;
    CurseWhen when;
};
constexpr CursedBracelet kCursedBracelets[] = {
    {97, CurseWhen::kAlways},           // うけながしの腕輪
    {108, CurseWhen::kAlways},          // 身代わりの腕輪
    {89, CurseWhen::kEvenFloorStart},   // 透視の腕輪
    {99, CurseWhen::kEvenFloorStart},   // とうぞくの腕輪
    {103, CurseWhen::kEvenFloorStart},  // パコレプキンの腕輪
    {105, CurseWhen::kEvenFloorStart},  // たかとびの腕輪
};
constexpr std::uint16_t kFloorStartTurns = 1;

// --- Monsters.
// アークドラゴン on the deep floors reflects and scatters magic.
constexpr std::uint32_t kArcDragon = 189;
constexpr std::uint8_t kReflectBit = 0x02;
constexpr std::uint8_t kScatterBit = 0x04;
// On floor 99 the first enemy met on a turn change holds the stairs.
constexpr std::uint16_t kStairsFloor = 99;
constexpr game::FloorRange kStairsFamilies{76, 132};
constexpr std::uint16_t kStairsItemKind = 588;

// --- The inventory on a new floor.
enum class Wear : std::uint8_t { kLowerNumber, kRemoveRandomSeal };
struct WearRow {
    std::uint16_t floor;
    bool (*applies)(std::uint16_t kind);
    Wear wear;
};
constexpr WearRow kWearRows[] = {
    {46, game::IsShieldKind, Wear::kLowerNumber},
    {75, game::IsWeaponKind, Wear::kLowerNumber},
    {80, game::IsWeaponKind, Wear::kLowerNumber},
    {85, game::IsWeaponKind, Wear::kLowerNumber},
    {90, game::IsWeaponKind, Wear::kLowerNumber},
    {95, game::IsWeaponKind, Wear::kLowerNumber},
    {85, game::IsWeaponOrShieldKind, Wear::kRemoveRandomSeal},
    {85, game::IsStaffKind, Wear::kLowerNumber},
};
constexpr std::int32_t kWearStep = -1;

void ChangeNewItem(game::ObjView item) {
    const std::uint16_t kind = item[ItemRecord::kKind];
    const game::GameSnapshot& s = game::TheGameSnapshot();
    if (game::IsWeaponOrShieldKind(kind)) {
        if (item[ItemRecord::kNumber] == kLoweredNumber) {
            game::SetItemNumber(item, static_cast<std::int32_t>(game::GetRandomBelow(kLoweredNumberDraw)));
        }
        if (kind == kWitheringBranch) {
            item.Set(kBranchWord444, kBranchWordValue);
            game::AddSealIfRoom(item, kBranchSeal);
            game::NormaliseSeals(item);
        }
    }
    if (kFewChargeFloors.Holds(s.currentFloor) && game::IsStaffKind(kind)) {
        game::SetItemNumber(item, static_cast<std::int32_t>(game::GetRandomBelow(kChargeDraw)) + 1);
    }
    if (kCursedScrollFloors.Holds(s.currentFloor) && game::IsScrollKind(kind) && !game::IsListed(kSpareScrolls, kind) &&
        game::ByteDrawBelow(kScrollCurseChance)) {
        game::SetBlessCurseState(item, game::BlessCurse::kCursed);
    }
    if (kDeepFloors.Holds(s.currentFloor) && hack::IsFloorStart()) {
        const std::uint8_t place = item[ItemRecord::kPlaceState];
        if ((place & ItemRecord::kPlaceFollowed) != 0 && (place & kShopPlaceBit) == 0) {
            item.Set(ItemRecord::kPlaceState, static_cast<std::uint8_t>(place | kDeepPlaceBit));
        }
    }
}

bool IsCursedNow(std::uint16_t kind) {
    const game::GameSnapshot& s = game::TheGameSnapshot();
    for (const CursedBracelet& row : kCursedBracelets) {
        if (row.kind != kind) continue;
        return row.when == CurseWhen::kAlways || (s.floorTurns <= kFloorStartTurns && s.currentFloor % 2 == 0);
    }
    return false;
}

game::WriteBackMask WearBracelet(game::ObjView item) {
    const std::uint16_t kind = item[ItemRecord::kKind];
    if (!game::IsRingKind(kind)) return 0;
    game::WriteBackMask mask = 0;
    if (game::GetItemDurability(item) >= kWornDurability) {
        game::SetItemDurability(item,
                                static_cast<std::uint16_t>(kDurabilityBase + game::GetRandomBelow(kDurabilityDraw)));
        mask = WriteBack::kWholeRecord;
    }
    if (IsCursedNow(kind) && game::SetBlessCurseState(item, game::BlessCurse::kCursed)) mask = WriteBack::kWholeRecord;
    return mask;
}

// True when the rule changed the item.
bool Wears(game::ObjView item, Wear wear) {
    switch (wear) {
    case Wear::kLowerNumber: return game::AddItemNumber(item, kWearStep);
    case Wear::kRemoveRandomSeal:
        if (!game::RemoveRandomSeal(item)) return false;
        game::NormaliseSeals(item);
        return true;
    }
    return false;
}

bool HasWearOn(std::uint16_t floor) {
    for (const WearRow& row : kWearRows) {
        if (row.floor == floor) return true;
    }
    return false;
}

// The rows of the floor on one item the game lists: read only when it is a
// record of the table, written back where it differs.
void WearListedItem(game::GameAddress address, std::uint16_t floor) {
    game::ObjRecordBuffer held{};
    if (address.IsZero() || !game::ReadTableRecord(address, game::ObjView(held))) return;
    game::ObjRecordBuffer changed = held;
    const game::ObjView item(changed);
    bool wore = false;
    for (const WearRow& row : kWearRows) {
        if (row.floor == floor && row.applies(item[ItemRecord::kKind]) && Wears(item, row.wear)) wore = true;
    }
    if (wore) game::WriteDifferingRuns(address, held, changed);
}

}  // namespace speed_object_rows

VeyraHackSpeedAndLimit::Mask VeyraHackSpeedAndLimit::ObjConvertItem(ObjView obj, ObjExtView, GameAddress) {
    namespace rows = speed_object_rows;
    Mask mask = 0;
    if (game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) {
        rows::ChangeNewItem(obj);
        mask = game::WriteBack::kWholeRecord;
    }
    if (hack::TurnCounterChanged()) mask |= SetKind358RoutineByFloor(obj) | rows::WearBracelet(obj);
    return mask;
}

VeyraHackSpeedAndLimit::Mask VeyraHackSpeedAndLimit::ObjConvertMonster(ObjView obj, ObjExtView, GameAddress) {
    namespace rows = speed_object_rows;
    using game::CharaRecord;
    const game::GameSnapshot& s = game::TheGameSnapshot();
    const std::uint16_t family = obj[CharaRecord::kSpecies];
    Mask mask = 0;
    if (game::MonsterIdOfFamilyLevel(family, obj[CharaRecord::kLevel]) == rows::kArcDragon &&
        rows::kDeepFloors.Holds(s.currentFloor)) {
        obj.Set(CharaRecord::kMove2, static_cast<std::uint8_t>(obj[CharaRecord::kMove2] | rows::kReflectBit));
        const std::uint8_t flags = obj[CharaRecord::kFlagByte103];
        if ((flags & rows::kScatterBit) == 0) {
            obj.Set(CharaRecord::kFlagByte103, static_cast<std::uint8_t>(flags | rows::kScatterBit));
            mask = game::WriteBack::kMainFields;
        }
    }
    if (hack::TurnCounterChanged() && rows::kStairsFamilies.Holds(family) && s.currentFloor == rows::kStairsFloor &&
        stairsGiven == 0) {
        stairsGiven = 1;
        game::SetCharaHeldItemKindMain(rows::kStairsItemKind, 0, 0, obj);
        return game::WriteBack::kMainFields;
    }
    return mask;
}

VeyraHackSpeedAndLimit::Mask VeyraHackSpeedAndLimit::ObjConvertHaveItem(ObjView, GameAddress) {
    namespace rows = speed_object_rows;
    const std::uint16_t floor = game::TheGameSnapshot().currentFloor;
    if (!hack::IsNewFloor() || !rows::HasWearOn(floor)) return 0;
    for (const game::InventoryMirrorRow& row : game::TheGameSnapshot().inventoryMirror) {
        for (const game::GameAddress content : row.contents) rows::WearListedItem(content, floor);
        rows::WearListedItem(row.item, floor);
    }
    return 0;
}

}  // namespace hacks
