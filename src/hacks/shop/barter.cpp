// Barter: prices of goods traded for goods, scarce gitan, fixed shopkeepers
// and guards, and the floor start's rows and tables.

#include "hacks/shop/barter.h"

#include <array>
#include <cstdint>

#include "game/data/dungeon_edits.h"
#include "game/patches/seal_effect_patches.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/hero_status.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "game/records/seals.h"
#include "game/records/write_back.h"
#include "hack/floor_queries.h"
#include "hacks/common/keeper_rows.h"
#include "hacks/common/pop_data_bodies.h"

namespace hacks {
namespace barter {
namespace {

using game::CharaRecord;
using game::ItemClass;
using game::ItemRecord;
using game::WriteBack;

// ---- Prices: {class, {buy, sell, shop goods}}, the first row of the item's
// class; kinds of no row take kBarterOtherPrice.

enum class BarterGoods : std::uint8_t { kKept, kReleased };
// One price class. ObjConvertItem hands buy and sell to SetItemPrices and acts on goods itself:
// kReleased takes the item out of the shop, kKept leaves its place code alone.
struct BarterPrice {
    std::uint32_t buy;
    std::uint32_t sell;
    BarterGoods goods;
};
struct BarterPriceRow {
    ItemClass itemClass;
    BarterPrice price;
};
constexpr BarterPrice kBarterFree{0, 0, BarterGoods::kReleased};
constexpr BarterPrice kBarterTwo{2, 1, BarterGoods::kKept};
// Scanned from the top, and the first class that accepts the kind wins, so row order matters
// wherever two classes share a kind. A kind that none of the eight classes accepts falls through
// to kBarterOtherPrice.
constexpr BarterPriceRow kBarterPrices[] = {
    {ItemClass::kTouteki, kBarterFree}, {ItemClass::kOnigiri, kBarterFree}, {ItemClass::kStatusGrass, kBarterFree},
    {ItemClass::kWeapon, kBarterTwo},   {ItemClass::kShield, kBarterTwo},   {ItemClass::kRing, kBarterTwo},
    {ItemClass::kTsubo, kBarterTwo},    {ItemClass::kStaff, kBarterTwo},
};
constexpr BarterPrice kBarterOtherPrice{1, 1, BarterGoods::kKept};
constexpr std::int64_t kBarterPriceStep = 0;

// Shop goods that stop being goods: {place code, place code after}.
struct BarterPlaceChange {
    std::uint8_t from;
    std::uint8_t to;
};
// Neither resulting code is itself a starting code, so an item released once is left alone on
// later passes.
constexpr BarterPlaceChange kBarterReleasedGoods[] = {
    {ItemRecord::kPlaceState80, ItemRecord::kPlaceState16},
    {ItemRecord::kPlaceState72, ItemRecord::kPlaceState0},
};

// The reference points into constants that live as long as the program, so the caller may hold on
// to it.
const BarterPrice& BarterPriceOf(game::ConstObjView item) {
    const std::uint16_t kind = item[ItemRecord::kKind];
    for (const BarterPriceRow& row : kBarterPrices) {
        if (game::IsItemClassKind(row.itemClass, kind)) return row.price;
    }
    return kBarterOtherPrice;
}

// Returns inside the loop, so one call makes at most one change: an item in kPlaceState80 goes to
// kPlaceState16 and stops there. An item in a place outside the table is left untouched and gives
// false, which keeps the caller from writing back for nothing.
bool ReleaseBarterGoods(game::ObjView item) {
    const std::uint8_t place = item[ItemRecord::kPlaceState];
    for (const BarterPlaceChange& change : kBarterReleasedGoods) {
        if (change.from == place) return item.Set(ItemRecord::kPlaceState, change.to);
    }
    return false;
}

// ---- Shopkeepers and guards: {species, level (0: any), status}.

constexpr SpeciesStatusRow kBarterKeeperRows[] = {
    {73, 1, {500, 200, 50, 6, 0}},
    {73, 2, {700, 300, 70, 6, 0}},
    {73, 3, {900, 400, 90, 8, 0}},
    {74, kAnyLevel, {100, 50, 40, 8, 0}},
    {75, kAnyLevel, {150, 150, 40, 6, 0}},
};
// Shopkeepers of the other levels keep their status.
constexpr std::uint16_t kBarterShopkeeper = 73;

// ---- Gitan piles: {amount, cut to}.

constexpr std::uint16_t kBarterGitan = game::ItemKind::kGitanPile;
constexpr GitanCut kBarterGitanCuts[] = {{5000, 3}, {10000, 5}};

// ---- Floor start.

constexpr std::uint16_t kKeep = game::kKeepRowWord;
// Thrown items, stones and rice balls; no weapons, shields, bracelets or gitan.
constexpr std::array<std::uint16_t, 15> kBarterCategoryWeights{
    0, 0, 0, 2, 2, 10, kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, 0, kKeep, kKeep};
// The normal shop alone.
constexpr std::array<std::uint16_t, 13> kBarterShopKindRow{100};
// The count words below floor number 10 and from it on.
constexpr std::uint16_t kBarterDeepFloor = 10;
// Words 2 and 3 are the only ones set here: 2 and 3 on shallow floors, 2 and 2 on deep ones. kKeep
// marks the words to be left as they are.
constexpr std::array<std::uint16_t, 8> kBarterShallowCountWords{kKeep, kKeep, 2, 3, kKeep, kKeep, kKeep, kKeep};
constexpr std::array<std::uint16_t, 8> kBarterDeepCountWords{kKeep, kKeep, 2, 2, kKeep, kKeep, kKeep, kKeep};
constexpr std::array<std::uint16_t, 17> kBarterSection4Row{
    28, kKeep, 0, kKeep, kKeep, 0, kKeep, kKeep, kKeep, kKeep, 0, kKeep, 1, kKeep, kKeep, kKeep, kKeep};

// ---- Tables.

// The gitan frogs by type id.
constexpr int kBarterRemovedMonsterTypes[] = {171, 172, 173};
constexpr TrapPopNumChange kBarterTrapWeights[] = {{28, PopNumFixed<1>}};

namespace barter_pop {

using item_pop_rows::ChangeKind;
using item_pop_rows::PopNumber;

// Most rows set a kind's number to 0. Kind 396 is the one kind given a number above that, 2. Rows
// with kAllItemTables reach beyond the shops, while those with kShopItemTables leave the same kind
// on the floor as it was.
constexpr ItemPopRow kBarterItemRows[] = {
    PopNumber<0>(kAllItemTables, 27),   PopNumber<0>(kAllItemTables, 64),   PopNumber<0>(kAllItemTables, 82),
    PopNumber<0>(kAllItemTables, 394),  PopNumber<0>(kAllItemTables, 195),  PopNumber<0>(kAllItemTables, 198),
    PopNumber<2>(kAllItemTables, 396),  PopNumber<0>(kAllItemTables, 400),
    PopNumber<0>(kShopItemTables, 173), PopNumber<0>(kShopItemTables, 174), PopNumber<0>(kShopItemTables, 175),
    PopNumber<0>(kShopItemTables, 129), PopNumber<0>(kShopItemTables, 130), PopNumber<0>(kShopItemTables, 131),
    PopNumber<0>(kShopItemTables, 132), PopNumber<0>(kShopItemTables, 133), PopNumber<0>(kShopItemTables, 142),
    PopNumber<0>(kShopItemTables, 145),
    ChangeKind(kAllItemTables, 150, 149), ChangeKind(kAllItemTables, 147, 148),
};

}  // namespace barter_pop

}  // namespace
}  // namespace barter

// There is no test for new items here, so prices are set again whenever an item is converted. The
// mask stays 0 when neither the prices nor the place changed, which avoids a write-back of an
// unchanged record.
VeyraHackBarter::Mask VeyraHackBarter::ObjConvertItem(ObjView obj, ObjExtView, GameAddress) {
    using namespace barter;
    const BarterPrice& price = BarterPriceOf(obj);
    bool changed = game::SetItemPrices(obj, price.buy, price.sell, kBarterPriceStep);
    // The release does not depend on the prices having changed: an item already priced at 0 may
    // have become shop goods since. The |= keeps an earlier true, so a price change is still
    // written when no release happens.
    if (price.goods == BarterGoods::kReleased) changed |= ReleaseBarterGoods(obj);
    return changed ? WriteBack::kWholeRecord : 0;
}

// A marked character is left alone at once. An unmarked one takes the status of its species and
// level: species 73 at level 2 takes the second row, while species 74 matches its row at any
// level.
VeyraHackBarter::Mask VeyraHackBarter::ObjConvertMonster(ObjView obj, ObjExtView, GameAddress) {
    using namespace barter;
    if (!game::IsCharaNameUnmarked(obj)) return 0;
    if (const SpeciesStatusRow* row = FindSpeciesStatusRow(kBarterKeeperRows, obj)) {
        game::SetCharaStatusMarked(obj, row->status);
        return WriteBack::kMainFields;
    }
    // Reached when no row matched. A shopkeeper of, say, level 4 gets no new status but still has
    // its main fields written back; any other species gives 0.
    return obj[CharaRecord::kSpecies] == kBarterShopkeeper ? WriteBack::kMainFields : 0;
}

VeyraHackBarter::Mask VeyraHackBarter::ObjConvertItemTagged8(ObjView obj, ObjExtView, GameAddress) {
    using namespace barter;
    // Both tests come before the cut, so a pile is handled only while it counts as new or changed,
    // and other kinds never reach CutGitanPile. A pile it does not cut causes no write-back.
    if (!game::IsNewOrChangedItem(obj, game::KindStamp::kFirst) || obj[ItemRecord::kKind] != kBarterGitan) return 0;
    return CutGitanPile(kBarterGitanCuts, obj) ? WriteBack::kWholeRecord : 0;
}

void VeyraHackBarter::Cds1Item() {
    using namespace barter;
    game::SetSection1WeightRows(kBarterCategoryWeights);
    // Only the first of the thirteen words is spelled out, as 100. The other twelve are zero by
    // aggregate initialisation and are not kKeep entries, which is what leaves the normal shop
    // alone.
    game::FillSection5Rows(kBarterShopKindRow);
    // Seal ids count from 1 and the upper bound is included, so the highest seal loses its prices
    // too. This keeps seals from adding to the flat item prices.
    for (int id = 1; id <= game::kHighestSealId; ++id) {
        game::SetSealTableWord(id, game::SealPriceField::kBuy, 0);
        game::SetSealTableWord(id, game::SealPriceField::kSell, 0);
    }
}

void VeyraHackBarter::Cds1Map() {
    using namespace barter;
    // The lower bound belongs to the deep range: floor 9 takes the shallow words, floor 10 the
    // deep ones.
    const bool deep = hack::IsFloorNumberInRange(kBarterDeepFloor, hack::kLastFloorOfAll);
    game::WriteDungeonStateWords350(deep ? kBarterDeepCountWords : kBarterShallowCountWords);
    game::FillSection4Rows(kBarterSection4Row);
}

// The default table has to be loaded first; removing the frogs before that would let the load
// bring them back.
void VeyraHackBarter::SetMonsterPopControlData() {
    SetMonsterPopDataDefault(monsterPop);
    for (const int type : barter::kBarterRemovedMonsterTypes) monsterPop.Remove(game::Monster(type));
}

// The same order holds here: the weight of kind 28 is changed in the loaded defaults, and loading
// them afterwards would undo it.
void VeyraHackBarter::SetTrapPopControlData() {
    SetTrapPopDataDefault(trapPop);
    ChangeTrapPopNums(trapPop, barter::kBarterTrapWeights);
}

void VeyraHackBarter::SetItemPopControlData() {
    SetItemPopDataEdited(itemPop, barter::barter_pop::kBarterItemRows);
    // Sets each flag in the array, whichever tables the edited rows have touched.
    itemPop.forceEmpty.fill(true);
}

}  // namespace hacks
