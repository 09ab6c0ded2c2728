// The restricted item pools: Hakushi's scrolls, Seitonzyun's one category
// per floor, ImportantItemOnly's few kinds, IiItemDenai's missing kinds and
// small items, OnePage's ten-item inventory.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "game/data/dungeon_edits.h"
#include "game/memory/patch_writers.h"
#include "game/records/fixed_records.h"
#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/obj_table.h"
#include "game/records/seals.h"
#include "game/records/trap_record.h"
#include "game/records/write_back.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"
#include "hack/pop_control.h"
#include "hacks/common/floor_start_bodies.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/item/hakushi.h"
#include "hacks/item/ii_item_denai.h"
#include "hacks/item/important_item_only.h"
#include "hacks/item/one_page.h"
#include "hacks/item/seitonzyun.h"

namespace hacks {

namespace restricted_pool_rows {

// ---- One category on the floor and in the shops.
// The floor item tables in the order of the section-1 weights.
enum FloorTable : std::uint8_t {
    // The position of a name is its index in the weight array of OfferOnly, so inserting or moving
    // one shifts the weight to a different table. kFloorTableCount has to follow the list.
    kWeapons, kShields, kBracelets, kArrows, kStones, kRiceBalls, kGrass, kScrolls,
    kBooks, kStaffs, kPots, kEreki, kGitan, kTraps, kCircuits,
};
inline constexpr std::size_t kFloorTableCount = 15;
// The shop kinds in the order of the section-5 weights.
enum ShopKind : std::uint8_t {
    // These values are likewise used as indexes, into the shop weights, and kShopKindCount must
    // match their number.
    kNormalShop, kWeaponShop, kShieldShop, kScrollShop, kRiceBallShop, kGrassShop, kBraceletShop,
    kPotShop, kArrowShop, kBoxShop, kStaffShop, kCircuitShop, kBookShop,
};
inline constexpr std::size_t kShopKindCount = 13;
inline constexpr std::uint16_t kOfferedWeight = 100;
// Marks an unused second table. It lies far above the 15 real indexes and must be filtered out
// before any indexing.
inline constexpr std::uint8_t kNoTable = 0xFF;

// One category as the player meets it: one or two floor tables and the single shop kind that sells
// it.
struct OfferedCategory {
    std::array<std::uint8_t, 2> floorTables;
    ShopKind shop;
};
constexpr OfferedCategory Offer(FloorTable table, ShopKind shop) { return {{table, kNoTable}, shop}; }
constexpr OfferedCategory Offer(FloorTable first, FloorTable second, ShopKind shop) { return {{first, second}, shop}; }

// Every other floor weight and shop weight 0, the normal shop included.
void OfferOnly(const OfferedCategory& category) {
    // Both arrays start out as zeros, so whatever is not set below is switched off, kGitan and
    // kTraps among them. With arrows and stones, indexes 3 and 4 both get 100 and share the floor
    // evenly.
    std::array<std::uint16_t, kFloorTableCount> floorWeights{};
    for (const std::uint8_t table : category.floorTables) {
        // Without the test, 0xFF would index far past the 15 weights.
        if (table != kNoTable) floorWeights[table] = kOfferedWeight;
    }
    std::array<std::uint16_t, kShopKindCount> shopWeights{};
    shopWeights[category.shop] = kOfferedWeight;
    game::SetSection1WeightRows(floorWeights);
    game::FillSection5Rows(shopWeights);
}

// ---- Hakushi.
constexpr OfferedCategory kHakushiScrolls = Offer(kScrolls, kScrollShop);
constexpr std::uint16_t kFirstScroll = 190;
constexpr std::uint16_t kLastScroll = 254;
constexpr std::uint16_t kBlankScroll = 215;  // 白紙の巻物
constexpr std::size_t kHakushiWrittenTables = 3;  // weapons, shields, bracelets
constexpr std::uint16_t kEveryItem = 0;

// Folds every scroll into kind 215 and hands other entries back unchanged: 190 and 254 are
// replaced, 189 and 255 are not. Only the id is altered, so a replaced entry keeps its other
// values.
Data::Array<hack::PopData> BlankScrollEntry(hack::PopData& entry) {
    if (entry.id >= kFirstScroll && entry.id <= kLastScroll) entry.id = kBlankScroll;
    return {entry};
}

// ---- Seitonzyun: the category by the current floor modulo 9.
constexpr std::uint16_t kSeitonCycle = 9;
// The index is the remainder, so the order carries meaning. Floor 9 leaves 0 and offers pots,
// floor 10 leaves 1 and offers weapons, floor 13 leaves 4 and offers arrows and stones together.
constexpr std::array<OfferedCategory, kSeitonCycle> kSeitonCategories{
    Offer(kPots, kPotShop),                 // 0
    Offer(kWeapons, kWeaponShop),           // 1
    Offer(kShields, kShieldShop),           // 2
    Offer(kBracelets, kBraceletShop),       // 3
    Offer(kArrows, kStones, kArrowShop),    // 4
    Offer(kRiceBalls, kRiceBallShop),       // 5
    Offer(kGrass, kGrassShop),              // 6
    Offer(kScrolls, kScrollShop),           // 7
    Offer(kStaffs, kStaffShop),             // 8
};

// Drops by the floor number modulo 9: on its floors a group drops these,
// elsewhere nothing at the group's rate.
struct SeitonDropGroup {
    // Follows the same numbering as kSeitonCategories, so a group's drops belong to the category
    // of its floor: 6 for grass, 8 for staffs, 1 for weapons.
    std::uint16_t floorModulo;
    std::span<const RatedDrop> drops;
    // A pointer to the member that covers exactly the monsters of the group, so the monsters in
    // drops and the member chosen here must be changed together.
    void (hack::MonsterStatusControl::*noDrop)(std::uint8_t rate);
    std::uint8_t noDropRate;
};
// Each entry reads as monster, item kind and rate.
constexpr RatedDrop kPurunDrops[] = {{295, 172, 32}, {296, 166, 16}, {297, 162, 8}};
constexpr RatedDrop kPaouAndKangarooDrops[] = {
    {259, 357, 8}, {260, 360, 8}, {261, 361, 8}, {262, 376, 20}, {263, 363, 20}, {264, 362, 0}};
constexpr RatedDrop kTaurosAndIronHeadDrops[] = {
    {181, 11, 3}, {182, 11, 64}, {183, 11, 3}, {286, 23, 20}, {287, 23, 3}, {288, 23, 3}};
const SeitonDropGroup kSeitonDropGroups[] = {
    {6, kPurunDrops, &hack::MonsterStatusControl::ChangeDropItemTypes295To297, 8},
    {8, kPaouAndKangarooDrops, &hack::MonsterStatusControl::ChangeDropItemTypes259To264, 8},
    {1, kTaurosAndIronHeadDrops, &hack::MonsterStatusControl::ChangeDropItemTypes181To183And286To288, 3},
};

// ---- ImportantItemOnly: a new item of a range becomes one of its kinds,
// drawn GetRandom() % count.
struct ImportantPick {
    // Both ends of the range are included.
    std::uint16_t firstKind;
    std::uint16_t lastKind;
    std::array<std::uint16_t, 5> kinds;
    // The number of entries of kinds in use. Draws stay below it, which keeps them off the zeros
    // that fill up the array.
    std::uint32_t count;
    // Its number becomes 0 first when it is 1 or more (0: none).
    std::uint16_t trainedKind = 0;
    // Left alone (0 pads).
    std::array<std::uint16_t, 2> keptKinds{};
    // When set, weapons that IsSpecialWeapon recognises are not replaced.
    bool keepsSpecialWeapons = false;
};
// The ranges do not overlap, and each replacement lies inside its own range: 17 is still a weapon,
// 388 still a pot. ObjConvertItem relies on this to apply at most one pick to an item.
constexpr ImportantPick kImportantPicks[] = {
    {1, 43, {17, 28, 3, 32, 36}, 5, 29, {}, true},   // weapons; 29 鍛えた木刀
    {44, 79, {54, 73, 48, 67}, 4, 47, {60, 62}},     // shields; 47 鍛えた木の盾
    {80, 127, {89, 103, 106, 105}, 4},               // bracelets
    {387, 412, {388, 390, 397, 401}, 4},             // pots
    {146, 155, {148}, 1},                            // rice balls: 大きなおにぎり
};
constexpr std::uint16_t kAntidoteGrass = 171;   // 毒消し草
constexpr std::uint16_t kDecoyStaff = 355;      // 身がわりの杖
constexpr std::int32_t kDecoyCharges = 2;
constexpr std::uint32_t kDecoyExtraCharges = 2;
constexpr std::uint16_t kPurifyScroll = 202;    // おはらいの巻物
constexpr std::uint16_t kLightScroll = 192;     // あかりの巻物
constexpr std::uint32_t kPurifyKeptOdds = 128;

bool Picks(const ImportantPick& pick, game::ConstObjView item) {
    const std::uint16_t kind = item[game::ItemRecord::kKind];
    if (kind < pick.firstKind || kind > pick.lastKind) return false;
    if (pick.keepsSpecialWeapons && game::IsSpecialWeapon(kind)) return false;
    // The zeros that pad keptKinds cannot match by accident, because the ranges start at 1 or
    // higher and kind 0 has already been turned away.
    return std::ranges::find(pick.keptKinds, kind) == pick.keptKinds.end();
}

void ApplyPick(const ImportantPick& pick, game::ObjView item) {
    // Has to happen before the kind changes, as the test needs the old one. A trained weapon at 3
    // goes to 0 before it is swapped; one at 0 or below keeps its number.
    if (pick.trainedKind != 0 && item[game::ItemRecord::kKind] == pick.trainedKind && game::GetItemNumber(item) >= 1) {
        game::SetItemNumber(item, 0);
    }
    // With a single kind no random number is drawn, so rice balls simply become 148. For weapons
    // the draw gives 0 to 4.
    const std::uint32_t index = pick.count > 1 ? game::GetRandomBelow(pick.count) : 0;
    game::ChangeItemKind(item, pick.kinds[index]);
}

// ---- IiItemDenai.
constexpr std::uint16_t kKeep = game::kKeepRowWord;
// The first six words stay as the game has them and the last two become 0.
constexpr std::array<std::uint16_t, 8> kIiCountWords{kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, 0, 0};
constexpr std::uint16_t kIiRemovedKinds[] = {
    4, 5, 6, 7, 12, 14, 17, 32, 35, 36, 37, 40,                // weapons
    47, 48, 49, 50, 51, 52, 53, 54, 56, 63, 66, 73,            // shields
    81, 87, 89, 97, 98, 99, 100, 103, 105, 106, 108, 109,      // bracelets
    158, 159, 163, 167, 180,                                   // grass and seeds
    192, 193, 196, 200, 204, 206, 214, 215, 221, 225,          // scrolls
    355, 372,                                                  // staffs
    390, 394, 401, 399,                                        // pots
};
// Guards the list against a kind lost or added by mistake; a deliberate change must update the
// number too.
static_assert(std::size(kIiRemovedKinds) == 57);
constexpr std::uint16_t kUnlimitedStaff = 371;
constexpr std::int32_t kIiStaffCharges = 4;
constexpr std::uint16_t kStoragePot = 388;  // 保存の壺
constexpr std::int32_t kStoragePotSize = 2;
// Seals kept once: 飯 and 堀.
constexpr std::uint8_t kSingleSeals[] = {51, 1};
// Handed to RemoveLaterSealCopies as the test for which seals may appear just once; other seals
// may repeat.
bool IsSingleSeal(std::uint8_t id) { return std::ranges::find(kSingleSeals, id) != std::end(kSingleSeals); }

// ---- OnePage: the inventory capacity the game's scripts test (20 in the
// pristine block).
constexpr std::uint8_t kOnePageCapacity = 10;

}  // namespace restricted_pool_rows

namespace rpr = restricted_pool_rows;

// ---- Hakushi.
void VeyraHackHakushi::Cds1Item() {
    // Only scrolls are left on the floor and in shops. SetItemPopControlData then makes all of
    // them the blank kind, so the two methods work as a pair.
    rpr::OfferOnly(rpr::kHakushiScrolls);
    ClearBlessCurseChances();
}

void VeyraHackHakushi::SetItemPopControlData() {
    SetItemPopDataDefault(itemPop);
    // Relies on weapons, shields and bracelets being the first three tables.
    for (std::size_t table = 0; table < rpr::kHakushiWrittenTables; ++table) itemPop.forceEmpty[table] = true;
    // The id 0 selects every entry, so the range check in BlankScrollEntry is what limits the
    // change to scrolls.
    itemPop.ReplaceEntries(kAllItemTables, rpr::kEveryItem, rpr::BlankScrollEntry);
}

// ---- Seitonzyun.
void VeyraHackSeitonzyun::Cds1Item() {
    // The remainder is below 9, the size of the array, so the index fits on any floor.
    rpr::OfferOnly(rpr::kSeitonCategories[game::TheGameSnapshot().currentFloor % rpr::kSeitonCycle]);
}

void VeyraHackSeitonzyun::Cds1MonsterStatus() {
    // Taken from floorIndex, whereas Cds1Item uses currentFloor.
    const std::uint16_t d = game::TheGameSnapshot().floorIndex % rpr::kSeitonCycle;
    for (const rpr::SeitonDropGroup& group : rpr::kSeitonDropGroups) {
        // Every group is handled on every floor. With remainder 6 the first group gets its drops
        // and the other two are set to drop nothing; with remainder 0 all three are.
        if (group.floorModulo == d) {
            ChangeDrops(monsterStatus, group.drops);
        } else {
            (monsterStatus.*group.noDrop)(group.noDropRate);
        }
    }
}

// ---- ImportantItemOnly.
VeyraHackImportantItemOnly::Mask VeyraHackImportantItemOnly::ObjConvertItem(ObjView obj, ObjExtView, GameAddress) {
    using game::ItemRecord;
    // Items seen before are skipped. Otherwise the replacements would be drawn anew on later
    // calls.
    if (!game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) return 0;
    for (const rpr::ImportantPick& pick : rpr::kImportantPicks) {
        if (rpr::Picks(pick, obj)) rpr::ApplyPick(pick, obj);
    }
    // Read after the picks, which may have changed it. Their results stay within their own ranges,
    // so a replaced weapon does not fall into the branches below.
    const std::uint16_t kind = obj[ItemRecord::kKind];
    // At the floor start all grass is converted. Later on, kinds that IsStatusGrass recognises are
    // spared and the rest still become antidote grass.
    if (game::IsGrassKind(kind) && (hack::IsFloorStart() || !game::IsStatusGrass(kind))) {
        game::ChangeItemKind(obj, rpr::kAntidoteGrass);
    } else if (game::IsStaffKind(kind)) {
        game::ChangeItemKind(obj, rpr::kDecoyStaff);
        // The draw is 0 or 1, so the staff ends up with 2 or 3 charges.
        const auto extra = static_cast<std::int32_t>(game::GetRandomBelow(rpr::kDecoyExtraCharges));
        game::SetItemNumber(obj, rpr::kDecoyCharges + extra);
    } else if (game::IsScrollKind(kind)) {
        // The kind is compared first, so only a purify scroll uses up a draw. 128 out of 256 keeps
        // half of them, and the others become light scrolls like the rest.
        const bool kept = kind == rpr::kPurifyScroll && game::ByteDrawBelow(rpr::kPurifyKeptOdds);
        game::ChangeItemKind(obj, kept ? rpr::kPurifyScroll : rpr::kLightScroll);
    }
    return game::WriteBack::kWholeRecord;
}

// ---- IiItemDenai.
VeyraHackIiItemDenai::Mask VeyraHackIiItemDenai::ObjConvertItem(ObjView obj, ObjExtView, GameAddress objAddress) {
    using game::ItemRecord;
    Mask mask = 0;
    // One read is enough for both halves, because the changes to new items below touch the number
    // and not the kind.
    const std::uint16_t kind = obj[ItemRecord::kKind];
    if (game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) {
        // Every new staff gets exactly 4 charges, whatever it came with, except kind 371.
        if (game::IsStaffKind(kind) && kind != rpr::kUnlimitedStaff) {
            game::SetItemNumber(obj, rpr::kIiStaffCharges);
            mask = game::WriteBack::kWholeRecord;
        } else if (kind == rpr::kStoragePot) {
            game::SetItemNumber(obj, rpr::kStoragePotSize);
            mask = game::WriteBack::kWholeRecord;
        }
    }
    if (!hack::TurnCounterChanged()) return mask;
    if (!game::IsWeaponKind(kind) && !game::IsShieldKind(kind)) return mask;
    // Equipped gear is left alone, so a doubled seal stays in effect while worn and is cleaned up
    // on the first new turn after it is taken off.
    if (game::IsEquippedWeaponOrShield(objAddress)) return mask;
    // The first copy stays and later ones go: 51, 7, 51 loses its last seal. The mask is raised
    // only if something was removed.
    if (game::RemoveLaterSealCopies(obj, rpr::IsSingleSeal)) mask = game::WriteBack::kWholeRecord;
    return mask;
}

VeyraHackIiItemDenai::Mask VeyraHackIiItemDenai::ObjConvertTrap(ObjView obj, ObjExtView, GameAddress) {
    using game::TrapRecord;
    // A trap whose two kind words agree is left as it is; only a differing one goes on to be
    // switched off.
    if (game::IsTrapLeftAlone(obj) || obj[TrapRecord::kKind] == obj[TrapRecord::kKindWord492]) return 0;
    // The flag is added with an OR, so the other bits of the place state survive.
    obj.Set(TrapRecord::kPlaceState, static_cast<std::uint8_t>(obj[TrapRecord::kPlaceState] | TrapRecord::kInactive));
    return game::WriteBack::kTrapObject;
}

void VeyraHackIiItemDenai::Cds1Map() {
    const game::GameAddress state = game::ObjRecordAddress(game::ObjTable::kDungeonStateRecord);
    // The eight words are written as one run from kWords350, so their order in kIiCountWords
    // decides which counts become 0.
    game::WriteGameShorts(state + game::DungeonStateRecord::kWords350.Offset(), rpr::kIiCountWords);
}

void VeyraHackIiItemDenai::SetItemPopControlData() {
    SetItemPopDataDefault(itemPop);
    // Removal must follow the defaults, as loading them afterwards would bring the kinds back. It
    // covers floor and shop tables alike.
    for (const std::uint16_t kind : rpr::kIiRemovedKinds) itemPop.Remove(kAllItemTables, kind);
}

// ---- OnePage.
void VeyraHackOnePage::Cds1Text() {
    // The same limit is tested in three places, and all three must hold the same number or the
    // scripts would disagree about when the inventory is full.
    game::WriteGameByteList(game::DataOffsets{0xCE6F3, 0xCE753, 0xCDFDD},
                            {rpr::kOnePageCapacity, rpr::kOnePageCapacity, rpr::kOnePageCapacity});
}

}  // namespace hacks
