// WaterRoute: the floor settings and layout rows, the trap table, the
// starting kit, the water staff in place of some staffs, the blessed
// flooding scrolls and the traps shown.

#include "hacks/floor/water_route.h"

#include <array>
#include <cstdint>
#include <memory>

#include "game/data/dungeon_edits.h"
#include "game/data/trap_data.h"
#include "game/memory/patch_writers.h"
#include "game/records/fixed_records.h"
#include "game/records/item_data.h"
#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_record.h"
#include "game/records/obj_table.h"
#include "game/records/trap_record.h"
#include "game/records/write_back.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"
#include "hacks/common/pop_data_bodies.h"
#include "items/original_item_staff.h"

namespace hacks {

namespace water_route_rows {

constexpr std::uint16_t K = game::kKeepRowWord;

// The dungeon state's eight words from +350.
constexpr std::array<std::uint16_t, 8> kStateWords{5, 4, K, K, K, K, 200, K};
// Values 4 and 12 of every section-4 row.
constexpr std::array<std::uint16_t, 17> kSection4Row{K, K, K, K, 32, K, K, K, K, K, K, K, 8, K, K, K, K};
// The layout weights: on floor number 1, and on every other floor.
constexpr std::uint16_t kFirstFloorNumber = 1;
constexpr std::array<std::uint16_t, 17> kFirstFloorLayouts{0, 5, 10, 10, 0, 0, 0, 0, 0, 0, 10, 10, 10, 5, 0, 0, 0};
constexpr std::array<std::uint16_t, 17> kLayouts{240, 0, 0, 0, 10, 10, 10, 10, 0, 0, 0, 0, 0, 4, 0, 0, 4};

// The trap table: twelve kinds leave, the rest weigh alike.
constexpr std::uint16_t kRemovedTraps[] = {6, 7, 16, 34, 36, 25, 26, 27, 32, 19, 11, 35};
constexpr TrapPopNumChange kTrapWeights[] = {
    {28, PopNumFixed<1>},   {20, PopNumFixed<5>},   {30, PopNumFixed<100>}, {31, PopNumFixed<100>},
    {39, PopNumFixed<100>}, {29, PopNumFixed<100>}, {17, PopNumFixed<100>}, {5, PopNumFixed<100>},
    {18, PopNumFixed<100>}, {37, PopNumFixed<100>}, {21, PopNumFixed<100>}, {4, PopNumFixed<100>},
    {8, PopNumFixed<100>},  {23, PopNumFixed<100>}, {10, PopNumFixed<100>}, {33, PopNumFixed<100>},
};

// The starting kit: いかずちの杖 and 保存の壺 of 3, a カタナ with one seal,
// two 水びたしの巻物.
constexpr IdentifiedItem kKitBeforeKatana[] = {{366, 3}, {388, 3}};
constexpr std::uint16_t kKatana = 3;
constexpr std::uint16_t kKatanaSealCapacity = 5;
constexpr std::uint8_t kKatanaSeal = 24;
constexpr std::uint16_t kFloodScroll = 217;
constexpr IdentifiedItem kKitAfterKatana[] = {{kFloodScroll}, {kFloodScroll}};

// The water staff takes a new staff's place at draws GetRandom() % 256 below this.
constexpr std::uint16_t kWaterStaff = 379;
constexpr std::uint32_t kWaterStaffOdds = 16;

// Traps shown: kind 39 always, kind 10 at draws GetRandom() % 256 below kHalfOdds.
constexpr std::uint16_t kAlwaysShownTrap = 39;
constexpr std::uint16_t kHalfShownTrap = 10;
constexpr std::uint32_t kHalfOdds = 128;

}  // namespace water_route_rows

int VeyraHackWaterRoute::Init() {
    AddOriginalItem(std::make_unique<items::OriginalItemStaffMizugame>(), water_route_rows::kWaterStaff, 1,
                    hack::kToLastFloor);
    return 0;
}

int VeyraHackWaterRoute::AddHaveItem() {
    namespace rows = water_route_rows;
    AddIdentifiedItems(rows::kKitBeforeKatana);
    game::ItemData katana;
    katana.SetEquip(rows::kKatana, game::ItemRecord::kFlagIdentified, 0, rows::kKatanaSealCapacity,
                    {rows::kKatanaSeal});
    game::AddItemToInventory(katana);
    return AddIdentifiedItems(rows::kKitAfterKatana);
}

VeyraHackWaterRoute::Mask VeyraHackWaterRoute::ObjConvertItem(ObjView obj, ObjExtView, GameAddress) {
    using game::ItemRecord;
    namespace rows = water_route_rows;
    const std::uint16_t kind = obj[ItemRecord::kKind];
    if (kind == rows::kFloodScroll && hack::IsFloorStart()) {
        constexpr std::uint8_t kBlessedOrCursed = ItemRecord::kFlagBlessed | ItemRecord::kFlagCursed;
        if ((obj[ItemRecord::kFlags] & kBlessedOrCursed) == 0) {
            game::SetBlessCurseState(obj, game::BlessCurse::kBlessed);
        }
        return game::WriteBack::kWholeRecord;
    }
    if (!game::IsStaffKind(kind) || !game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) return 0;
    if (!game::ByteDrawBelow(rows::kWaterStaffOdds)) return 0;
    game::ChangeItemKind(obj, rows::kWaterStaff);
    game::RerollItemState(obj);
    return game::WriteBack::kWholeRecord;
}

VeyraHackWaterRoute::Mask VeyraHackWaterRoute::ObjConvertTrap(ObjView obj, ObjExtView ext, GameAddress) {
    using game::TrapRecord;
    namespace rows = water_route_rows;
    if (game::IsTrapLeftAlone(obj)) return 0;
    const std::uint16_t kind = obj[TrapRecord::kKind];
    if (kind == obj[TrapRecord::kKindWord492]) return 0;
    if (kind == rows::kAlwaysShownTrap || (kind == rows::kHalfShownTrap && game::ByteDrawBelow(rows::kHalfOdds))) {
        return game::SetObjectShownFlags(obj, ext);
    }
    return 0;
}

void VeyraHackWaterRoute::Cds1Map() {
    namespace rows = water_route_rows;
    const game::GameAddress state = game::ObjRecordAddress(game::ObjTable::kDungeonStateRecord);
    game::WriteGameShorts(state + game::DungeonStateRecord::kWords350.Offset(), rows::kStateWords);
    game::FillSection4Rows(rows::kSection4Row);
    const bool firstFloor = game::TheGameSnapshot().floorIndex == rows::kFirstFloorNumber;
    game::FillSection3Rows(firstFloor ? rows::kFirstFloorLayouts : rows::kLayouts);
}

void VeyraHackWaterRoute::SetTrapPopControlData() {
    namespace rows = water_route_rows;
    SetTrapPopDataDefault(trapPop);
    for (const std::uint16_t kind : rows::kRemovedTraps) trapPop.Remove(kind);
    ChangeTrapPopNums(trapPop, rows::kTrapWeights);
}

}  // namespace hacks
