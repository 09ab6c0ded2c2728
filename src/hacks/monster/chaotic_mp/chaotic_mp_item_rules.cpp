// ChaoticMP+'s item rules. Once per item and kind: the kind rules, the
// weapons' and shields' seal capacity and shop bargain, the numbers of
// bracelets, staffs, pots and thrown items. Every call: the seal recipe of
// unequipped weapons and shields, the rice balls. On a new turn: the
// weapons' fixed properties, kind 153's name, the limits of bracelets, +N,
// pots and staffs.

#include <algorithm>
#include <array>
#include <cstdint>

#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/seals.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"
#include "hack/item_rules.h"
#include "hacks/common/item_kind_rules.h"
#include "hacks/common/item_properties.h"
#include "hacks/common/rice_balls.h"
#include "hacks/monster/chaotic_mp/chaotic_mp.h"
#include "hacks/monster/monsterplus/inferno_rules.h"

namespace hacks::chaotic_mp {

// Named apart from the family's other files, which share one unity batch.
namespace item_rules {

namespace {

using game::ItemRecord;
using game::WriteBack;
using game::WriteBackMask;

// ---- Kind rules of new items.

using kind_rules::AddsSeal;
using kind_rules::Drawn;
using kind_rules::DrawThen;
using kind_rules::If;
using kind_rules::IfThenDraw;
using kind_rules::IndexedKindRules;
using kind_rules::Kind;
using kind_rules::KindRule;
using kind_rules::kNothing;
using kind_rules::To;
using enum kind_rules::Origin;

// The seal kind 24 gets in a shop or once stamped.
constexpr std::uint8_t kKind24Seal = 25;

// Limits inside Drawn are cumulative and the last equals the total: for kind 61, {3, kNothing},
// {6, Kind(76)}, {7, Kind(63)} of 7 means 3 parts unchanged, 3 parts kind 76 and 1 part kind 63. A
// new outcome must keep the limits rising and end on the total.
constexpr KindRule kKindRules[] = {
    {{2}, {{DrawThen(100, 5, kKnown), To(15)}, {DrawThen(20, 5, kShopStart), To(15)}}},
    {{22}, {{DrawThen(60, 5, kKnown), To(16)}, {DrawThen(20, 5, kShopStart), To(16)}}},
    {{6, 20}, {{If(kFresh), To(3)}}},
    {{12}, {{If(kFresh), To(2)}}},
    {{24}, {{If(kShopOrKnown), AddsSeal(kKind24Seal)}, {If(kFresh), To(3)}}},
    {{28}, {{IfThenDraw(kShopOrKnown, 256, 128), To(42)}, {If(kFresh), To(1)}}},
    {{50}, {{If(kNotKnown), To(46)}}},
    {{53, 54}, {{If(kFresh), To(46)}}},
    {{61},
     {{DrawThen(50, 7, kKnown), Drawn(7, {3, kNothing}, {6, Kind(76)}, {7, Kind(63)})},
      {DrawThen(30, 11, kShopStart), Drawn(11, {5, kNothing}, {10, Kind(76)}, {11, Kind(63)})},
      {If(kAny), Drawn(50, {3, kNothing}, {50, Kind(46)})}}},
    {{67}, {{IfThenDraw(kShopOrKnown, 256, 128), To(77)}, {If(kFresh), To(48)}}},
    {{83}, {{DrawThen(256, 128, kShopOrKnown), To(114)}}},
    {{85}, {{If(kShopOrKnown), Drawn(256, {128, Kind(111)}, {256, Kind(93)})}, {If(kFresh), To(84)}}},
    {{86}, {{DrawThen(256, 128, kShopOrKnown), To(112)}}},
    {{95}, {{If(kShopOrKnown), Drawn(3, {1, Kind(89)}, {2, Kind(106)}, {3, Kind(91)})}, {If(kFresh), To(95)}}},
    {{99, 103}, {{If(kFresh), To(95)}}},
    {{148}, {{IfThenDraw(kShopStart, 256, 96), Drawn(256, {85, Kind(152)}, {256, Kind(153)})}}},
    {{151}, {{If(kFresh), Drawn(256, {64, Kind(152)}, {256, Kind(153)})}}},
    {{218}, {{If(kFresh), To(212)}}},
    {{223},
     {{DrawThen(491, 22, kKnown), Drawn(3, {2, Kind(200)}, {3, Kind(215)})},
      {DrawThen(110, 16, kShopStart), Drawn(3, {2, Kind(200)}, {3, Kind(215)})}}},
    {{363, 376}, {{DrawThen(256, 64, kAny), To(377)}}},
    {{366}, {{DrawThen(256, 64, kAny), To(374)}}},
    {{390}, {{IfThenDraw(kShopStart, 256, 128), To(401)}}},
    {{392}, {{DrawThen(256, 128, kAny), To(389)}, {DrawThen(256, 128, kAny), To(397)}}},
    {{393, 399}, {{DrawThen(256, 128, kAny), To(403)}}},
};
constexpr IndexedKindRules kIndexedKindRules{kKindRules};

// ---- Weapons and shields.

// The seal capacity of a new weapon or shield of kinds 1-76: base - 1 + r(3),
// kept, or a fixed value.
enum class CapacityForm : std::uint8_t { kDrawn, kKeep, kFixed };
// For kDrawn the value is the base, for kFixed the capacity itself, and for kKeep it is not read.
struct CapacityRule {
    CapacityForm form = CapacityForm::kDrawn;
    std::uint8_t value = 0;
};
// Thirteen places are just enough for the longest row, Base(3); a fourteenth kind there needs a
// wider array.
struct CapacityRow {
    CapacityRule rule;
    std::array<std::uint16_t, 13> kinds;  // 0 fills the rest
};
// A base d gives d - 1 to d + 1, so Base(4) yields 3, 4 or 5. The base must be at least 1, or the
// lowest result would fall below zero.
constexpr CapacityRule Base(std::uint8_t d) { return {CapacityForm::kDrawn, d}; }
constexpr CapacityRule kKeepCapacity{CapacityForm::kKeep, 0};
// Kinds from 1 to 76 that no row names, such as 3, get a capacity of 4 to 6.
constexpr CapacityRule kOtherKinds = Base(5);

constexpr std::uint16_t kLastSealedKind = 76;
constexpr CapacityRow kCapacityRows[] = {
    {Base(1), {29, 40, 47, 62}},
    {Base(2), {35, 37}},
    {Base(3), {1, 4, 10, 19, 30, 32, 36, 39, 49, 57, 69, 71, 75}},
    {Base(4), {2, 9, 12, 13, 17, 24, 26, 27, 56, 63, 67}},
    {Base(6), {5, 6, 25, 50, 51, 59}},
    {Base(7), {20, 21, 23, 55}},
    {Base(8), {11, 22}},
    {Base(9), {72}},
    {Base(11), {76}},
    {kKeepCapacity, {15, 16, 18, 33, 38, 41, 42, 43, 44, 60, 70, 74}},
    {{CapacityForm::kFixed, 1}, {34}},
};
// The default is filled in first and the rows then overwrite it, so a kind named in two rows would
// take the later one. The filler 0 is skipped. A kind above 76 in a row would index past the
// array, which a constant expression does not allow, so the build fails.
constexpr auto kCapacityByKind = [] {
    std::array<CapacityRule, kLastSealedKind + 1> rules{};
    rules.fill(kOtherKinds);
    for (const CapacityRow& row : kCapacityRows) {
        for (const std::uint16_t kind : row.kinds) {
            if (kind != 0) rules[kind] = row.rule;
        }
    }
    return rules;
}();

// Kinds outside 1 to 76 return before the lookup, which also protects the array index. False means
// the record was not touched, so the caller need not flag it. For kind 76 the base 11 gives 10, 11
// or 12.
bool SetNewSealCapacity(game::ObjView item, std::uint16_t kind) {
    if (kind < 1 || kind > kLastSealedKind) return false;
    const CapacityRule rule = kCapacityByKind[kind];
    switch (rule.form) {
    case CapacityForm::kKeep: return false;
    case CapacityForm::kFixed: return game::SetSealCapacity(item, rule.value);
    case CapacityForm::kDrawn: return game::SetSealCapacity(item, rule.value - 1 + game::GetRandomBelow(3));
    }
    return false;
}

using item_properties::Bit20;
using item_properties::Description;
using item_properties::Properties;

// Because 0 pads the kinds, a lookup with kind 0 would match the first row with a free place.
// Callers must pass a real weapon or shield kind.
struct PropertyRow {
    std::array<std::uint16_t, 2> kinds;  // 0 fills the rest
    Properties properties;
};
// Sets strength and leaves the other properties at their defaults.
constexpr Properties Strength(std::int32_t n) { return {.strength = n}; }
// A two-handed weapon's description; bit 0x20 of +450 cleared.
constexpr Properties TwoHanded(std::string_view text) {
    return {.texts = Description(text), .bit20 = Bit20::kClear};
}

constexpr std::uint8_t kKind34FirstSeal = 42;

// The search stops at the first row that names a kind, so all of a kind's properties belong in one
// row; a second row for it would have no effect. These rows are applied to new items and again on
// each new turn, so they hold constants and no draws.
constexpr PropertyRow kPropertyRows[] = {
    {{2, 46}, Strength(6)},
    {{3}, Strength(9)},
    {{5}, Strength(12)},
    {{11}, Strength(15)},
    {{14, 72}, Strength(5)},
    {{19}, Strength(30)},
    {{29, 69}, Strength(11)},
    {{37, 66}, Strength(7)},
    {{39}, Strength(14)},
    {{40}, Strength(1)},
    {{20}, TwoHanded("当たると 相手をふきとばす。\n両手持ち")},
    {{23}, TwoHanded("３マスはなれた敵まで攻撃できる。\n両手持ち")},
    {{24}, {.texts = Description("爆弾タイプに有効。\nヤリ印付き")}},
    {{25}, TwoHanded("まわり８方向の敵を攻撃できる。\n両手持ち")},
    {{34},
     {.strength = 50,
      .texts = Description("この剣には意思があり、根性がある。\n合成不可"),
      .bit20 = Bit20::kSet,
      .firstSeal = kKind34FirstSeal}},
    {{36}, {.strength = 1, .texts = Description("かなり恐ろしい武器である。\n合成不可"), .bit20 = Bit20::kSet}},
    {{50}, {.strength = 20, .buy = 30000, .sell = 1500}},
    {{52}, {.strength = 16, .buy = 4800, .sell = 2400}},
    {{61}, TwoHanded("防御力だけでなく　攻撃力も増える。\n両手持ち")},
    {{76}, {.strength = 5, .buy = 100000, .sell = 1}},
};

// Returns 0 when no row names the kind, which leaves the caller's mask as it was.
WriteBackMask ApplyPropertyRow(game::ObjView item, game::GameAddress address, std::uint16_t kind) {
    for (const PropertyRow& row : kPropertyRows) {
        if (std::ranges::find(row.kinds, kind) != row.kinds.end()) {
            return item_properties::ApplyProperties(item, address, row.properties);
        }
    }
    return 0;
}

// Custom weapons and shields that never come as a bargain.
constexpr std::uint16_t kNoBargainKinds[] = {15, 16, 42, 76, 77};
// 25 of 256 is a little under one in ten.
constexpr std::uint16_t kBargainBelow = 25;  // of 256
constexpr std::uint32_t kBargainFactor = 10;

bool IsShopStart(game::ConstObjView item) { return hack::IsState80ItemAtFloorStart(item); }

// r(256) < 25, then the shop start.
bool IsBargain(game::ConstObjView item) {
    // Drawn before the shop test on purpose of order: each call uses up one random number whether
    // or not the item is in a shop. Folding both into one condition with the test first would
    // shift the later draws.
    const bool drew = game::GetRandomBelow(256) < kBargainBelow;
    return drew && IsShopStart(item);
}

// The price goes up, not down: the buyer pays ten times as much for one more +N. The excluded
// kinds are tested first and leave without a draw.
void OfferWeaponBargain(game::ObjView item, std::uint16_t kind) {
    if (std::ranges::find(kNoBargainKinds, kind) != std::end(kNoBargainKinds) || !IsBargain(item)) return;
    game::MultiplyBuyPrice(item, kBargainFactor);
    game::AddItemNumber(item, 1);
    game::RemoveBlessingElseCurse(item);
}

// ---- Bracelets, staffs, pots, thrown items.

// Durability of a new bracelet (a fixed value, or 56 + r(10)); on a new
// turn the fixed ones again once their counter is back at 25 or more.
enum class RingForm : std::uint8_t { kDrawnWhenNew, kFixed };
// The kinds are padded with 0, so a lookup needs a real bracelet kind. The value is read for
// kFixed rows and ignored for drawn ones.
struct RingRow {
    std::array<std::uint16_t, 4> kinds;
    RingForm form;
    std::uint16_t value;
};
constexpr RingRow kRingRows[] = {
    {{84, 96, 100}, RingForm::kDrawnWhenNew, 0},
    {{89, 99, 103, 106}, RingForm::kFixed, 8},
    {{91, 93}, RingForm::kFixed, 4},
};
// Gives 56 to 65.
constexpr std::uint16_t kDrawnRingBase = 56;
constexpr std::uint32_t kDrawnRingSpread = 10;
// The fixed durabilities, 8 and 4, must stay below this limit. A fixed value of 25 or more would
// pass the test on each new turn and be written again, so the bracelet would never wear down.
constexpr std::uint16_t kFreshRingDurability = 25;

constexpr std::uint16_t kChargelessStaff = 371;
constexpr std::int32_t kFewestCharges = 3;
// Weights for 3, 4 and 5 charges: the index drawn is added to kFewestCharges, so 3 comes up 20
// times in 100 and the others 40 times each.
constexpr std::array<std::uint32_t, 3> kChargeWeights{20, 40, 40};
constexpr std::int32_t kMostCharges = 20;

// Pots without a row keep their capacity.
constexpr inferno::NumberRow kPotRows[] = {
    {388, 3, 4}, {391, 3, 4}, {392, 3, 4}, {393, 3, 4}, {398, 3, 4}, {399, 3, 4}, {403, 3, 4},
    {389, 1},    {390, 2},    {401, 2},    {396, 4, 3}, {397, 2, 3},
};
constexpr std::int32_t kPotTotalSize = 8;

// Thrown items that come in 10 + r(6) when made with 2 to 15; 142 may become 144 first.
constexpr std::uint16_t kCountedKinds[] = {129, 130, 131, 132, 133, 142, 145};
constexpr std::uint16_t kShaftKind = 142;
constexpr std::uint16_t kShaftInto = 144;
constexpr std::uint16_t kShaftIntoBelow = 64;  // of 256
constexpr std::int32_t kCountBase = 10;
constexpr std::uint32_t kCountSpread = 6;

// Must run on the kind left by the kind rules. The number test keeps single items single, since a
// 1 is outside 2 to 15.
void SetCountOfThrown(game::ObjView item, std::uint16_t kind) {
    if (std::ranges::find(kCountedKinds, kind) == std::end(kCountedKinds) || !game::IsItemNumber2To15(item)) return;
    // Kind 142 alone makes this draw, a one in four chance. The item gets a new number below even
    // when it has just become 144, which is not in the list itself, because the list was tested
    // with the old kind.
    if (kind == kShaftKind && game::GetRandomBelow(256) < kShaftIntoBelow) game::ChangeItemKind(item, kShaftInto);
    inferno::SetDrawnNumber(item, kCountBase, kCountSpread);
}

// ---- Every call.

// An unequipped kind 6 at -18 whose first seals are 42, 19, 10 becomes kind 182.
constexpr std::uint16_t kRecipeKind = 6;
constexpr std::int32_t kRecipeNumber = -18;
// The order counts: 42 must be in the first slot, 19 in the second and 10 in the third. Later
// slots are not compared.
constexpr std::array<std::uint8_t, 3> kRecipeSeals{42, 19, 10};
constexpr std::uint16_t kRecipeResult = 182;

// Works once per item, because the result is kind 182 and no longer passes the kind test. The
// tests all come before the first change, so a near match leaves the record untouched and returns
// 0.
WriteBackMask ApplySealRecipe(game::ObjView item, game::GameAddress address) {
    const auto slots = item[ItemRecord::kSealIds];
    if (item[ItemRecord::kKind] != kRecipeKind || game::IsEquippedWeaponOrShield(address) ||
        game::GetItemNumber(item) != kRecipeNumber || !std::equal(kRecipeSeals.begin(), kRecipeSeals.end(), slots.begin())) {
        return 0;
    }
    game::ChangeItemKind(item, kRecipeResult);
    game::NormaliseSeals(item);
    game::SetIdentified(item);
    return WriteBack::kWholeRecord;
}

constexpr SpoilOdds kRiceBallOdds{25, 128};

// ---- New turn.

constexpr std::uint16_t kMinamoRiceBall = 153;
constexpr std::uint16_t kMinamoEffectBelow = 10;  // of 100
constexpr std::int32_t kNumberCap = 40;

}  // namespace

}  // namespace item_rules

}  // namespace hacks::chaotic_mp

namespace hacks {

// Works in three steps that share one mask of what to write back: setup of a new or changed item,
// rules for every call, then rules for a new turn. Later steps see the earlier edits, as all of
// them change the same record.
VeyraHackChaoticMP::Mask VeyraHackChaoticMP::ObjConvertItem(ObjView obj, ObjExtView, GameAddress objAddress) {
    namespace rules = chaotic_mp::item_rules;
    using chaotic_mp::ItemVisit;
    using chaotic_mp::PotPrice;
    Mask mask = 0;
    if (game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) {
        // Has to come first, because the rules below depend on the final kind: a 61 that turns
        // into 76 gets the capacity and properties of 76.
        kind_rules::ApplyKindRules(obj, {&rules::kIndexedKindRules});
        const std::uint16_t kind = obj[game::ItemRecord::kKind];
        if (game::IsWeaponOrShieldKind(kind)) {
            mask |= SetWeaponShieldData_(obj, objAddress, ItemVisit::kNewItem);
            rules::OfferWeaponBargain(obj, kind);
        }
        // The masks returned by the bracelet and staff setters are dropped in this block, since
        // the whole record is flagged at its end anyway.
        if (game::IsRingKind(kind)) SetRingData_(obj, ItemVisit::kNewItem);
        if (game::IsStaffKind(kind)) SetStaffData_(obj);
        if (game::IsTsuboKind(kind)) {
            // One draw decides both effects, so a pot with the tenfold price is also the one that
            // gets the extra capacity.
            const bool raised = rules::IsBargain(obj);
            if (raised) game::MultiplyBuyPrice(obj, rules::kBargainFactor);
            SetTsuboData_(obj, raised ? PotPrice::kRaised : PotPrice::kUsual);
        }
        if (game::IsToutekiKind(kind)) rules::SetCountOfThrown(obj, kind);
        mask |= game::WriteBack::kWholeRecord;
    }
    // Outside the block above because the seals, the number and whether the item is equipped can
    // change long after it was set up.
    mask |= rules::ApplySealRecipe(obj, objAddress);
    mask |= SpoilRiceBall(obj, rules::kRiceBallOdds);
    if (!hack::TurnCounterChanged()) return mask;

    // Read again, since the steps above may have changed it: the recipe turns kind 6 into 182.
    const std::uint16_t kind = obj[game::ItemRecord::kKind];
    // The new-turn visit puts the fixed properties back but does not draw the seal capacity again.
    if (game::IsWeaponOrShieldKind(kind)) mask |= SetWeaponShieldData_(obj, objAddress, ItemVisit::kNewTurn);
    if (kind == rules::kMinamoRiceBall) mask |= NameMinamoRiceBall(obj, objAddress, rules::kMinamoEffectBelow);
    if (game::IsRingKind(kind)) mask |= SetRingData_(obj, ItemVisit::kNewTurn);
    // The single | makes both calls run; with || a lowered weapon number would skip the shield
    // call. The record is flagged just when one of them reports a change.
    if (game::IsWeaponOrShieldKind(kind) &&
        (game::LowerWeaponNumber(obj, rules::kNumberCap) | game::LowerShieldNumber(obj, rules::kNumberCap))) {
        mask |= game::WriteBack::kWholeRecord;
    }
    // Capacity can rise after the pot was made, as the floor event and the raised price do, so the
    // limit is checked again on each new turn.
    if (game::IsTsuboKind(kind) && game::LimitTsuboTotalSize(obj, rules::kPotTotalSize)) {
        mask |= game::WriteBack::kWholeRecord;
    }
    // Staffs start with at most 5 charges here, so this limit of 20 matters for charges gained
    // later.
    if (game::IsStaffKind(kind) && game::LowerStaffCharges(obj, rules::kMostCharges)) {
        mask |= game::WriteBack::kWholeRecord;
    }
    return mask;
}

// Gives staffs 363 and 376 their charges without running the kind rules, so here they keep their
// kind, while ObjConvertItem may turn them into 377.
VeyraHackChaoticMP::Mask VeyraHackChaoticMP::ObjConvertItemTagged8(ObjView obj, ObjExtView, GameAddress) {
    constexpr std::uint16_t kTaggedStaffs[] = {363, 376};
    if (!game::IsNewOrChangedItem(obj, game::KindStamp::kFirst) ||
        std::ranges::find(kTaggedStaffs, obj[game::ItemRecord::kKind]) == std::end(kTaggedStaffs)) {
        return 0;
    }
    SetStaffData_(obj);
    return game::WriteBack::kWholeRecord;
}

VeyraHackChaoticMP::Mask VeyraHackChaoticMP::SetWeaponShieldData_(ObjView obj, GameAddress objAddress,
                                                                  chaotic_mp::ItemVisit visit) {
    namespace rules = chaotic_mp::item_rules;
    const std::uint16_t kind = obj[game::ItemRecord::kKind];
    Mask mask = 0;
    // The visit is tested first, so a new turn makes no draw and the capacity chosen at the start
    // stays.
    if (visit == chaotic_mp::ItemVisit::kNewItem && rules::SetNewSealCapacity(obj, kind)) mask |= game::WriteBack::kWholeRecord;
    return mask | rules::ApplyPropertyRow(obj, objAddress, kind);
}

VeyraHackChaoticMP::Mask VeyraHackChaoticMP::SetRingData_(ObjView obj, chaotic_mp::ItemVisit visit) {
    namespace rules = chaotic_mp::item_rules;
    using chaotic_mp::ItemVisit;
    const std::uint16_t kind = obj[game::ItemRecord::kKind];
    for (const rules::RingRow& row : rules::kRingRows) {
        if (std::ranges::find(row.kinds, kind) == row.kinds.end()) continue;
        if (row.form == rules::RingForm::kDrawnWhenNew) {
            // Drawing again on a new turn would put the durability back to 56 or more each time,
            // and the bracelet would not wear out.
            if (visit != ItemVisit::kNewItem) return 0;
            game::SetItemDurability(obj, static_cast<std::uint16_t>(rules::kDrawnRingBase +
                                                                    game::GetRandomBelow(rules::kDrawnRingSpread)));
            return game::WriteBack::kWholeRecord;
        }
        // Kind 91 starts at 4. On the next turn 4 is below 25 and is left to run down; if
        // something has set it to 30 by then, it goes back to 4.
        if (visit == ItemVisit::kNewTurn && game::GetItemDurability(obj) < rules::kFreshRingDurability) return 0;
        game::SetItemDurability(obj, row.value);
        return game::WriteBack::kWholeRecord;
    }
    return 0;
}

VeyraHackChaoticMP::Mask VeyraHackChaoticMP::SetStaffData_(ObjView obj) {
    namespace rules = chaotic_mp::item_rules;
    using game::ItemRecord;
    // Kind 371 gets 0 and makes no draw.
    const std::int32_t charges = obj[ItemRecord::kKind] == rules::kChargelessStaff
                                     ? 0
                                     : rules::kFewestCharges + game::ChooseWeightedIndex(rules::kChargeWeights);
    // Both fields are kept from before the call so the result can tell a real change: a staff that
    // already held the drawn charges gives 0. The two callers ignore this and flag the whole
    // record themselves.
    const std::int32_t number = obj[ItemRecord::kNumber];
    const std::uint16_t aux = obj[ItemRecord::kAuxValue];
    game::SetItemNumber(obj, charges);
    const bool changed = obj[ItemRecord::kNumber] != number || obj[ItemRecord::kAuxValue] != aux;
    return changed ? game::WriteBack::kWholeRecord : 0;
}

void VeyraHackChaoticMP::SetTsuboData_(ObjView obj, chaotic_mp::PotPrice price) {
    namespace rules = chaotic_mp::item_rules;
    // The row's number goes in first and the raise is added to it, so kind 389, whose row holds 1,
    // ends at 2. In the other order the row would wipe out the raise. A pot without a row gets one
    // more than it had.
    inferno::ApplyNumberRows(obj, rules::kPotRows);
    if (price == chaotic_mp::PotPrice::kRaised) game::SetItemNumber(obj, game::GetItemNumber(obj) + 1);
}

}  // namespace hacks
