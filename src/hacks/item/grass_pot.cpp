// GrassPot: the category, shop and section-4 rows, the tables without
// weapons but つるはし, the redraws of new items and the stronger ミドロ.

#include "hacks/item/grass_pot.h"

#include <array>
#include <cstdint>
#include <span>

#include "game/data/dungeon_edits.h"
#include "game/records/chara_records.h"
#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_record.h"
#include "game/records/write_back.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"
#include "hack/pop_control.h"
#include "hacks/common/keeper_rows.h"
#include "hacks/common/pop_data_bodies.h"

namespace hacks {

namespace grass_pot_rows {

using game::ItemClass;
using game::ItemRecord;

// ---- Cds1Item: the weights of the floor tables 0-14 and the 13 shop kinds.
constexpr std::uint16_t kKeep = game::kKeepRowWord;
// Entry i is the weight of floor table i, so the position matters. A 0 here is a real value to
// write, unlike kKeep.
constexpr std::array<std::uint16_t, 15> kCategoryWeights{5, 0, 10, 0, 0, 20, 50, 10, 0, 20, 50, 0, 20, 0, 0};
// Shop kinds 11 and 12 hold kKeep in place of a weight. The other eleven get new weights, and 70
// for kind 5 is the largest.
constexpr std::array<std::uint16_t, 13> kShopWeights{0, 0, 0, 10, 0, 70, 20, 30, 0, 0, 10, kKeep, kKeep};

// ---- Cds1Map.
constexpr std::array<std::uint16_t, 17> kSection4Row{16,    kKeep, 10,    kKeep, kKeep, 16, kKeep, kKeep, kKeep,
                                                     kKeep, kKeep, kKeep, 0,     kKeep, kKeep, kKeep, kKeep};

// ---- SetItemPopControlData: weapons leave every table but つるはし.
using item_pop_tables::kShieldFloorTable;
// Passed to ReplaceEntries in place of a single kind, so WithoutWeapons has to test the id of the
// entry it gets.
constexpr std::uint16_t kEveryItem = 0;
constexpr std::uint16_t kPickaxe = 8;

// The returned list takes the place of the entry: an empty list drops it, a list of one keeps it
// with its other fields untouched. Id 8 is a weapon kind but passes the second test and stays.
Data::Array<hack::PopData> WithoutWeapons(hack::PopData& entry) {
    if (game::IsWeaponKind(entry.id) && entry.id != kPickaxe) return {};
    return {entry};
}

// ---- ObjConvertItem: new items of a class redrawn from its list; shop
// goods at a floor start take the shop list on a byte draw below 8.
constexpr std::uint32_t kShopListOdds = 8;
enum class Reroll : std::uint8_t { kNo, kYes };
// Decides whether a status grass found after the floor start is left as it is or redrawn like the
// other grasses.
enum class StatusGrasses : std::uint8_t { kRedrawn, kKeptAfterFloorStart };
// One rule for one item class. The spans only view the constant arrays below, so a rule must not
// be built from a temporary list.
struct Redraw {
    ItemClass itemClass;
    std::span<const std::uint16_t> kinds;
    // Empty: no shop list.
    std::span<const std::uint16_t> shopKinds = {};
    Reroll reroll = Reroll::kNo;
    StatusGrasses statusGrasses = StatusGrasses::kRedrawn;
};
// Kind 100 is in this list, so a plain redraw can yield the bracelet whose durability ApplyRedraw
// then sets.
constexpr std::uint16_t kBracelets[] = {81, 83, 84, 86, 87, 88, 90, 94, 95, 96,
                                        97, 98, 99, 100, 101, 104, 105, 107, 108, 109};
constexpr std::uint16_t kShopBracelets[] = {89, 106};
// Filled at compile time with 26 consecutive kinds, from 157 + 0 = 157 to 157 + 25 = 182.
constexpr auto kGrasses = [] {
    std::array<std::uint16_t, 26> kinds{};
    for (std::uint16_t k = 0; k < kinds.size(); ++k) kinds[k] = static_cast<std::uint16_t>(157 + k);
    return kinds;
}();
constexpr std::uint16_t kStaffs[] = {352, 356, 357, 360};
constexpr std::uint16_t kShopStaffs[] = {355};
constexpr std::uint16_t kScrolls[] = {210, 193, 205, 192, 212, 202};
constexpr std::uint16_t kShopScrolls[] = {197, 213, 199};
constexpr std::uint16_t kPots[] = {388, 389, 390, 391, 392, 394, 396, 397, 399, 401};
// ObjConvertItem runs all rows on an item, and each row reads the kind afresh. A list must
// therefore hold kinds of its own class, or a later row could redraw the result again.
constexpr Redraw kRedraws[] = {
    {.itemClass = ItemClass::kRing, .kinds = kBracelets, .shopKinds = kShopBracelets},
    {.itemClass = ItemClass::kGrass, .kinds = kGrasses, .statusGrasses = StatusGrasses::kKeptAfterFloorStart},
    {.itemClass = ItemClass::kStaff, .kinds = kStaffs, .shopKinds = kShopStaffs, .reroll = Reroll::kYes},
    {.itemClass = ItemClass::kScroll, .kinds = kScrolls, .shopKinds = kShopScrolls},
    {.itemClass = ItemClass::kTsubo, .kinds = kPots, .reroll = Reroll::kYes},
};
// まもりの腕輪 lasts 50 to 99.
constexpr std::uint16_t kGuardBracelet = 100;
constexpr std::uint16_t kLeastGuardDurability = 50;
// A draw below 50 gives 0 to 49, so the sum with the least value runs from 50 to 99.
constexpr std::uint32_t kGuardDurabilityDraws = 50;

// The list must not be empty: the size is the bound of the draw and the result is used as an
// index.
std::uint16_t Pick(std::span<const std::uint16_t> kinds) {
    return kinds[game::GetRandomBelow(static_cast<std::uint32_t>(kinds.size()))];
}

// Checks class and exceptions first, then picks a list, changes the kind and fixes what depends on
// the new kind.
void ApplyRedraw(const Redraw& redraw, game::ObjView item) {
    const std::uint16_t kind = item[ItemRecord::kKind];
    if (!game::IsItemClassKind(redraw.itemClass, kind)) return;
    const bool floorStart = hack::IsFloorStart();
    if (redraw.statusGrasses == StatusGrasses::kKeptAfterFloorStart && !floorStart && game::IsStatusGrass(kind)) {
        return;
    }
    // The byte draw stands last, so a random number is used up only when the rule has a shop list,
    // the place state matches and the floor is starting. Odds of 8 in 256 are 1 in 32.
    const bool shopList = !redraw.shopKinds.empty() && item[ItemRecord::kPlaceState] == ItemRecord::kPlaceState80 &&
                          floorStart && game::ByteDrawBelow(kShopListOdds);
    const std::uint16_t newKind = Pick(shopList ? redraw.shopKinds : redraw.kinds);
    // When the kind change reports false, the durability and the reroll are skipped too.
    if (!game::ChangeItemKind(item, newKind)) return;
    if (newKind == kGuardBracelet) {
        game::SetItemDurability(item, static_cast<std::uint16_t>(kLeastGuardDurability +
                                                                 game::GetRandomBelow(kGuardDurabilityDraws)));
    }
    // Comes after the kind change, so the state is rolled for the new kind. Only the staff and pot
    // rules ask for it.
    if (redraw.reroll == Reroll::kYes) game::RerollItemState(item);
}

// ---- ObjConvertMonster: ミドロ by level.
constexpr SpeciesStatusRow kMidoroStatuses[] = {
    {102, 1, {60, 15, 15, 2, 50}},
    {102, 2, {100, 20, 20, 2, 100}},
    {102, 3, {135, 40, 20, 2, 200}},
    {102, 4, {145, 55, 25, 2, 400}},
};

}  // namespace grass_pot_rows

// Acts on new or changed items only, so a redrawn item is not drawn again on every call. The whole
// record is reported even when no rule matched the class.
VeyraHackGrassPot::Mask VeyraHackGrassPot::ObjConvertItem(ObjView obj, ObjExtView, GameAddress) {
    namespace rows = grass_pot_rows;
    if (!game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) return 0;
    for (const rows::Redraw& redraw : rows::kRedraws) rows::ApplyRedraw(redraw, obj);
    return game::WriteBack::kWholeRecord;
}

// The unmarked name is the gate: a monster whose name is marked returns 0 before its status is
// touched. The name call runs for other species too, and its mask is the result.
VeyraHackGrassPot::Mask VeyraHackGrassPot::ObjConvertMonster(ObjView obj, ObjExtView, GameAddress) {
    if (!game::IsCharaNameUnmarked(obj)) return 0;
    if (const SpeciesStatusRow* row = FindSpeciesStatusRow(grass_pot_rows::kMidoroStatuses, obj)) {
        game::SetCharaStatusMarked(obj, row->status);
    }
    return game::AppendCharaNameText(obj, "", true);
}

void VeyraHackGrassPot::Cds1Item() {
    game::SetSection1WeightRows(grass_pot_rows::kCategoryWeights);
    game::FillSection5Rows(grass_pot_rows::kShopWeights);
}

void VeyraHackGrassPot::Cds1Map() { game::FillSection4Rows(grass_pot_rows::kSection4Row); }

// The default data has to be in place before ReplaceEntries, which filters the entries found
// there.
void VeyraHackGrassPot::SetItemPopControlData() {
    namespace rows = grass_pot_rows;
    SetItemPopDataDefault(itemPop);
    itemPop.forceEmpty[rows::kShieldFloorTable] = true;
    itemPop.ReplaceEntries(kAllItemTables, rows::kEveryItem, rows::WithoutWeapons);
}

}  // namespace hacks
