// ShelfLife: items not carried age at each floor start, the blessing and
// curse chances, and the item tables without the storing pots.

#include "hacks/item/shelf_life.h"

#include <cstdint>

#include "game/memory/patch_writers.h"
#include "game/records/fixed_records.h"
#include "game/records/inventory.h"
#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/obj_table.h"
#include "game/records/seals.h"
#include "game/records/write_back.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"
#include "hacks/common/pop_data_bodies.h"

namespace hacks {

namespace shelf_life_rows {

// ---- Ageing: a draw succeeds at r8 below these.
constexpr std::uint32_t kAgeingOdds = 128;
constexpr std::uint32_t kSealLossOdds = 64;
constexpr std::uint16_t kSpoiledGrass = 178;   // 雑草
constexpr std::uint16_t kSpoiledScroll = 225;  // 転写の巻物
constexpr std::uint16_t kSpoiledRice = 150;    // まずそうなおにぎり
constexpr std::uint16_t kRingDurabilityLimit = 5;

// ---- Cds1Item: two bytes per item category at dungeon state +398, the
// blessing chance then the curse chance; these curse bytes are 10 percent.
constexpr std::uint32_t kChanceBytes = game::DungeonStateRecord::kBlessCurseChances.kCount + 4;
constexpr std::uint32_t kCursedBytes[] = {11, 13, 15, 19};
constexpr std::uint8_t kCurseChance = 10;

// ---- Item tables: the storing pots become 合成の壺, the weapon, shield
// and bracelet tables weigh 10 for every entry.
constexpr std::uint16_t kSynthesisPot = 397;
constexpr std::uint16_t kEveryItem = 0;
constexpr ItemPopRow kItemEdits[] = {
    item_pop_rows::ChangeKind(kAllItemTables, 388, kSynthesisPot),  // 保存の壺
    item_pop_rows::ChangeKind(kAllItemTables, 395, kSynthesisPot),  // 倉庫の壺
    item_pop_rows::ChangeKind(kAllItemTables, 398, kSynthesisPot),  // 手封じの壺
    item_pop_rows::ChangeKind(kAllItemTables, 399, kSynthesisPot),  // 水がめ
    item_pop_rows::PopNumber<10>(0, kEveryItem),
    item_pop_rows::PopNumber<10>(1, kEveryItem),
    item_pop_rows::PopNumber<10>(2, kEveryItem),
};

bool Draw() { return game::ByteDrawBelow(kAgeingOdds); }

// A kind other than `spoiled` becomes it on a draw.
void SpoilOnDraw(game::ObjView item, std::uint16_t spoiled) {
    if (Draw() && item[game::ItemRecord::kKind] != spoiled) game::ChangeItemKind(item, spoiled);
}

// On a draw a number above 1 becomes `lowered(number)`.
template <typename Lower>
void LowerNumberOnDraw(game::ObjView item, Lower lowered) {
    const std::int32_t number = game::GetItemNumber(item);
    if (Draw() && number > 1) game::SetItemNumber(item, lowered(number));
}

void AgeArms(game::ObjView item) {
    if (Draw()) game::AddItemNumber(item, -1);
    if (game::ByteDrawBelow(kSealLossOdds)) {
        game::RemoveRandomSeal(item);
        game::CompactSeals(item);
        game::RebuildSealBits(item);
    }
}

void Age(game::ObjView item) {
    const std::uint16_t kind = item[game::ItemRecord::kKind];
    if (game::IsWeaponKind(kind) || game::IsShieldKind(kind)) {
        AgeArms(item);
    } else if (game::IsRingKind(kind)) {
        game::SetBlessCurseState(item, game::BlessCurse::kCursed);
        game::LowerItemDurability(item, kRingDurabilityLimit);
    } else if (game::IsToutekiKind(kind)) {
        LowerNumberOnDraw(item, [](std::int32_t n) { return n / 2; });
    } else if (game::IsGrassKind(kind)) {
        SpoilOnDraw(item, kSpoiledGrass);
    } else if (game::IsScrollKind(kind)) {
        SpoilOnDraw(item, kSpoiledScroll);
        if (Draw()) game::SetBlessCurseState(item, game::BlessCurse::kCursed);
    } else if (game::IsStaffKind(kind)) {
        LowerNumberOnDraw(item, [](std::int32_t n) { return n - 1; });
    } else if (game::IsTsuboKind(kind)) {
        if (Draw()) {
            game::EmptyTsubo(item);
            game::SetItemNumber(item, 0);
        }
    } else if (game::IsOnigiriKind(kind)) {
        SpoilOnDraw(item, kSpoiledRice);
    }
}

}  // namespace shelf_life_rows

VeyraHackShelfLife::Mask VeyraHackShelfLife::ObjConvertItem(ObjView obj, ObjExtView, GameAddress) {
    if (!hack::IsNewFloor()) return 0;
    if ((obj[game::ItemRecord::kPlaceState] & game::ItemRecord::kPlaceFollowed) != 0) return 0;
    shelf_life_rows::Age(obj);
    return game::WriteBack::kWholeRecord;
}

void VeyraHackShelfLife::Cds1Item() {
    namespace rows = shelf_life_rows;
    Data::Array<std::uint8_t> chances(rows::kChanceBytes);
    for (const std::uint32_t index : rows::kCursedBytes) chances[index] = rows::kCurseChance;
    const game::GameAddress state = game::ObjRecordAddress(game::ObjTable::kDungeonStateRecord);
    game::WriteGameByteList(game::GameAddresses{state + game::DungeonStateRecord::kBlessCurseChances.Offset()},
                            chances);
}

void VeyraHackShelfLife::SetItemPopControlData() { SetItemPopDataEdited(itemPop, shelf_life_rows::kItemEdits); }

}  // namespace hacks
