// FloorIsShop: carried items become shop goods, and fixed shopkeepers and
// guards.

#include "hacks/shop/floor_is_shop.h"

#include <cstdint>

#include "game/records/chara_records.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_record.h"
#include "game/records/write_back.h"
#include "game/util/random.h"
#include "hacks/common/keeper_rows.h"

namespace hacks {
namespace {

using game::ItemRecord;
using game::WriteBack;

// ---- Shopkeepers and guards: {species, level (0: any), status}.

constexpr SpeciesStatusRow kFloorShopKeeperRows[] = {
    {73, 1, {500, 200, 50, 2, 0}},
    {73, 2, {700, 300, 70, 4, 0}},
    {73, 3, {900, 500, 90, 6, 0}},
    {74, kAnyLevel, {200, 80, 40, 4, 0}},
    {75, kAnyLevel, {200, 150, 50, 2, 0}},
};
// Species 75 takes speed 4 on a draw modulo 65536 below 21854.
constexpr std::uint16_t kFloorShopFastGuard = 75;
constexpr std::uint16_t kFloorShopFastSpeed = 4;
constexpr std::uint32_t kFloorShopFastDraws = 65536;
// The draws that pass are 0 to 21853, which is 21854 of 65536 or about 33.3 percent.
constexpr std::uint32_t kFloorShopFastBelow = 21854;

}  // namespace

VeyraHackFloorIsShop::Mask VeyraHackFloorIsShop::ObjConvertItem(ObjView obj, ObjExtView, GameAddress) {
    // Without this test, goods the hero has already paid for could turn unpaid again on a later
    // pass.
    if (!game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) return 0;
    const bool singleThrown = game::IsTouteki(obj) && obj[ItemRecord::kNumber] == 1;
    // Only carried items change place. A stack of two thrown items becomes shop goods, a single
    // one does not. The whole record is written back either way.
    if (obj[ItemRecord::kPlaceState] == ItemRecord::kPlaceState16 && !singleThrown) {
        obj.Set(ItemRecord::kPlaceState, ItemRecord::kPlaceState80);
    }
    return WriteBack::kWholeRecord;
}

VeyraHackFloorIsShop::Mask VeyraHackFloorIsShop::ObjConvertMonster(ObjView obj, ObjExtView, GameAddress) {
    if (!game::IsCharaNameUnmarked(obj)) return 0;
    const SpeciesStatusRow* row = FindSpeciesStatusRow(kFloorShopKeeperRows, obj);
    if (row == nullptr) return 0;
    // A copy, because the row is a shared constant: the faster speed must apply to this one guard.
    game::CharaStatusValues status = row->status;
    // The species is tested first, so the other keepers use up no random draw.
    if (row->species == kFloorShopFastGuard && game::GetRandomBelow(kFloorShopFastDraws) < kFloorShopFastBelow) {
        status.speed = kFloorShopFastSpeed;
    }
    game::SetCharaStatusMarked(obj, status);
    return WriteBack::kMainFields;
}

}  // namespace hacks
