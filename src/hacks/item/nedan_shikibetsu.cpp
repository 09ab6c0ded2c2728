/*
 * Turns found items into custom ones whose behaviour depends on a pattern from 1 to 4, and also
 * identifies new items and turns floor and carried items into shop goods. The constructor makes
 * one object per custom item; Init resets them and lays out a dispatch table per pattern, so it
 * must run before ObjConvertAll. For each record, ObjConvertAll settles the pattern, applies the
 * item rules and then, in the group A dungeons, passes the record to the custom items of that
 * pattern. The pattern is kept in four technique flags of the game rather than in the class, so it
 * is read back from there on each call.
 */
#include "hacks/item/nedan_shikibetsu.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <span>
#include <vector>

#include "game/data/higi.h"
#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/obj_classify.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"
#include "hack/hack_context.h"
#include "hack/item_rules.h"
#include "hacks/common/floor_start_bodies.h"
#include "hacks/common/registration_bodies.h"
#include "items/original_item_dispatch.h"
#include "items/original_item_kairo.h"
#include "items/original_item_ring.h"
#include "items/original_item_ring_effects.h"
#include "items/original_item_shield.h"
#include "items/original_item_staff.h"
#include "items/original_item_tsubo.h"
#include "items/original_item_weapon.h"

namespace hacks {

namespace {

namespace nedan {

using game::ItemRecord;
using CustomItem = nedan_shikibetsu::CustomItem;
using ItemMaker = std::unique_ptr<items::OriginalItem> (*)();

// The makers in CustomItem order.
constexpr ItemMaker kItemMakers[] = {
    MakeItem<items::OriginalItemWeaponOtotospear2>,
    MakeItem<items::OriginalItemWeaponChain_head>,
    MakeItem<items::OriginalItemWeaponKaensou>,
    MakeItem<items::OriginalItemWeaponSeinaru>,
    MakeItem<items::OriginalItemWeaponOtotospear>,
    MakeItem<items::OriginalItemWeaponGod_fire>,
    MakeItem<items::OriginalItemWeaponYakusou>,
    MakeItem<items::OriginalItemWeaponNigiriminarai>,
    MakeItem<items::OriginalItemWeaponGiga_head>,
    MakeItem<items::OriginalItemWeaponIronHammer>,
    MakeItem<items::OriginalItemWeaponMinminken>,
    MakeItem<items::OriginalItemWeaponFire>,
    MakeItem<items::OriginalItemWeaponTaurosu>,
    MakeItem<items::OriginalItemWeaponGin>,
    MakeItem<items::OriginalItemWeaponOtogiri>,
    MakeItem<items::OriginalItemWeaponMiyaburi>,
    MakeItem<items::OriginalItemShieldSeinaru>,
    MakeItem<items::OriginalItemShieldNemuri2>,
    MakeItem<items::OriginalItemShieldShifuku>,
    MakeItem<items::OriginalItemShieldMiyaburi>,
    MakeItem<items::OriginalItemShieldNemuri>,
    MakeItem<items::OriginalItemShieldYakusou>,
    MakeItem<items::OriginalItemShieldGin>,
    MakeItem<items::OriginalItemShieldOtogiri>,
    MakeItem<items::OriginalItemShieldIyashi>,
    MakeItem<items::OriginalItemRingNoroi>,
    MakeItem<items::OriginalItemRingMezamashi>,
    MakeItem<items::OriginalItemRingHicchu>,
    MakeItem<items::OriginalItemRingSuichu>,
    MakeItem<items::OriginalItemRingMikawashi_hibi>,
    MakeItem<items::OriginalItemRingRing>,
    MakeItem<items::OriginalItemRingLevelkotei>,
    MakeItem<items::OriginalItemRingFukou>,
    MakeItem<items::OriginalItemRingBaisoku>,
    MakeItem<items::OriginalItemRingInochi>,
    MakeItem<items::OriginalItemRingOnigiri>,
    MakeItem<items::OriginalItemRingKaifuku>,
    MakeItem<items::OriginalItemRingHonoo_yoke>,
    MakeItem<items::OriginalItemRingBakufuu_yoke>,
    MakeItem<items::OriginalItemRingDengeki_yoke>,
    MakeItem<items::OriginalItemRingBakuen_yoke>,
    MakeItem<items::OriginalItemStaffDokukeshi>,
    MakeItem<items::OriginalItemStaffKiguni>,
    MakeItem<items::OriginalItemStaffSuimin>,
    MakeItem<items::OriginalItemStaffKonran>,
    MakeItem<items::OriginalItemStaffTakatobi>,
    MakeItem<items::OriginalItemStaffDragon>,
    MakeItem<items::OriginalItemStaffJoubutsu>,
    MakeItem<items::OriginalItemStaffMemawashi>,
    MakeItem<items::OriginalItemStaffYarisugo>,
    MakeItem<items::OriginalItemStaffNedayashi>,
    MakeItem<items::OriginalItemStaffMizugame>,
    MakeItem<items::OriginalItemStaffFukoutane>,
    MakeItem<items::OriginalItemStaffYarisugo2>,
    MakeItem<items::OriginalItemStaffFuuma>,
    MakeItem<items::OriginalItemStaffMuteki>,
    MakeItem<items::OriginalItemTsuboOnigiri>,
    MakeItem<items::OriginalItemTsuboYataba>,
    MakeItem<items::OriginalItemTsuboKajiya>,
    MakeItem<items::OriginalItemTsuboKyouka>,
    MakeItem<items::OriginalItemTsuboKayaku>,
    MakeItem<items::OriginalItemTsuboOharai>,
    MakeItem<items::OriginalItemTsuboKaimono>,
    MakeItem<items::OriginalItemTsuboUppun>,
    MakeItem<items::OriginalItemTsuboGaibara>,
    MakeItem<items::OriginalItemTsuboBunretsu>,
    MakeItem<items::OriginalItemOnigiriKatsuo>,
};
// Checks the count only. Two makers in swapped places would still compile, and the kinds would
// then be served by the wrong objects.
static_assert(std::size(kItemMakers) == nedan_shikibetsu::kCustomItemCount);

// ---- The pattern ----

// Pattern p (1-4) is the bit of technique 255 + p; 0 is no pattern.
constexpr std::array<std::uint16_t, 4> kPatternTechniques{256, 257, 258, 259};
// Also the index of the slot in the tables below that applies while no pattern is settled.
constexpr std::size_t kNoPattern = 0;
constexpr std::size_t kPatternSlots = nedan_shikibetsu::kPatternSlots;
// One slot more than there are techniques, for index 0.
static_assert(kPatternSlots == kPatternTechniques.size() + 1);
// A pattern is kept from this total turn on.
constexpr std::uint32_t kPatternFromTotalTurn = 2;

// The first pattern whose bit is set; none set: one drawn, its bit alone
// of the four set and the block written to the game.
std::size_t KeepPattern() {
    // The flags are tested and changed in the snapshot; WriteHigiFlags then carries them to the
    // game.
    game::GameSnapshot& s = game::TheGameSnapshot();
    // On total turns 0 and 1 the flags are neither read nor drawn, and callers get index 0.
    if (s.totalTurns < kPatternFromTotalTurn) return kNoPattern;
    for (std::size_t k = 0; k < kPatternTechniques.size(); ++k) {
        // The lowest set bit wins if several are set. With technique 257 set and 256 clear, k is 1
        // and the pattern is 2.
        if (game::ChangeHigiFlag(s.higiFlags, kPatternTechniques[k], game::HigiFlagOp::kTest)) return k + 1;
    }
    const std::size_t drawn = game::GetRandomBelow(kPatternTechniques.size());
    for (std::size_t k = 0; k < kPatternTechniques.size(); ++k) {
        // The other three are cleared along with setting the drawn one. A draw of 2 sets 258,
        // clears 256, 257 and 259, and returns pattern 3.
        game::ChangeHigiFlag(s.higiFlags, kPatternTechniques[k], k == drawn ? game::HigiFlagOp::kSet
                                                                            : game::HigiFlagOp::kClear);
    }
    // Without this the drawn bit would exist in the snapshot only. Once it is in the game's flags,
    // later calls find it in the loop above and return the same pattern without drawing.
    game::WriteHigiFlags();
    return drawn + 1;
}

// ---- The kinds a changed item becomes ----

constexpr std::uint16_t kConversionKinds[] = {
    15,  38,  42,  43,  74,  76,  77,  78,  79,  111, 112, 113, 114, 115, 116, 117, 118, 119, 120, 121, 123, 124,
    125, 126, 127, 375, 378, 379, 380, 381, 382, 383, 384, 385, 386, 403, 404, 405, 406, 410, 407, 412, 146,
};
static_assert(std::size(kConversionKinds) == 43);

constexpr std::uint16_t kHenkaPot = 396;
// The carried item rewritten at the floor start while the floor's count is
// kHenkaCarriedCount becomes a 変化の壺 of 1 to 3.
constexpr int kCarriedRewriteLimit = 10;
constexpr std::uint8_t kHenkaCarriedCount = 9;
constexpr std::uint32_t kHenkaCarriedSizes = 3;
// A 変化の壺 in the shop at the floor start holds 1 or 2.
constexpr std::uint32_t kHenkaShopSizes = 2;

// The draw starts at 0, so the 1 added keeps a pot from getting size 0: with sizes 3, draws of 0,
// 1 and 2 give 1, 2 and 3.
void SetDrawnSize(game::ObjView pot, std::uint32_t sizes) {
    game::SetItemNumber(pot, 1 + static_cast<std::int32_t>(game::GetRandomBelow(sizes)));
}

// The steps build on each other: the kind is settled first, the pot sizes follow from the kind,
// and identifying comes last so that it applies to the final item.
game::WriteBackMask ApplyNewItemRules(game::ObjView item, game::GameAddress address, bool patternDungeon) {
    if (!game::IsNewOrChangedItem(item, game::KindStamp::kFirst)) return 0;
    if (patternDungeon && hack::IsConvertibleKnownItem(item, address, kHenkaPot)) {
        // Each of the 43 kinds is equally likely. The list holds the same kinds as the dispatch
        // table, so every result has a row there.
        game::ChangeItemKind(item, kConversionKinds[game::GetRandomBelow(std::size(kConversionKinds))]);
        // Comes after the change of kind, so the state is rolled for the new kind and not for the
        // old one.
        game::RerollItemState(item);
    }
    // Can override the kind drawn just above. The pot then gets its size at once, because the shop
    // rule below is for items in another place state.
    if (patternDungeon && hack::IsState16ItemUnderLimit(item, kCarriedRewriteLimit) &&
        hack::TheHackContext().floorStateCounter == kHenkaCarriedCount) {
        game::ChangeItemKind(item, kHenkaPot);
        SetDrawnSize(item, kHenkaCarriedSizes);
    }
    // Not tied to the pattern dungeons, and it tests the kind the item has by now.
    if (item[ItemRecord::kKind] == kHenkaPot && hack::IsState80ItemAtFloorStart(item)) {
        SetDrawnSize(item, kHenkaShopSizes);
    }
    // Reached by each new or changed item, in the other dungeons too, whether or not a rule above
    // applied.
    game::SetIdentified(item);
    return game::WriteBack::kWholeRecord;
}

// ---- Shop goods ----

// From this floor turn on items are held as shop goods.
constexpr std::uint16_t kGoodsFromTurn = 2;

// Runs on each pass over an item, not only on new ones, so the place state follows the turn count.
// States 0 and 72 form one pair and 16 and 80 the other; the second of each is the shop form.
game::WriteBackMask ApplyGoodsState(game::ObjView item) {
    const std::uint8_t place = item[ItemRecord::kPlaceState];
    const std::uint16_t kind = item[ItemRecord::kKind];
    std::uint8_t now = place;
    if (game::TheGameSnapshot().floorTurns < kGoodsFromTurn) {
        // The first turns undo state 72 only; an item in state 80 is left as it is.
        if (place == ItemRecord::kPlaceState72) now = ItemRecord::kPlaceState0;
    } else if (!game::IsToutekiKind(kind) && !game::IsGitanKind(kind) && hack::TheHackContext().family73Present == 0) {
        // Both tests look at the original state, not at the changed one, so an item moves by one
        // step at most.
        if (place == ItemRecord::kPlaceState16) now = ItemRecord::kPlaceState80;
        if (place == ItemRecord::kPlaceState0) now = ItemRecord::kPlaceState72;
    }
    // Set's result decides the mask, so a pass that leaves the state as it was asks for no write.
    return item.Set(ItemRecord::kPlaceState, now) ? game::WriteBack::kWholeRecord : 0;
}

// ---- The dispatch ----

// The custom item serving a kind without a pattern (index 0) and in
// patterns 1-4; none: the kind is left to the game.
struct ServedKind {
    std::uint16_t kind;
    // Indexed directly by the result of KeepPattern, 0 to 4.
    std::array<std::optional<CustomItem>, kPatternSlots> byPattern;
};
// Fills index 0 as well, so these kinds are served even before a pattern is settled.
constexpr ServedKind Always(std::uint16_t kind, CustomItem item) { return {kind, {item, item, item, item, item}}; }
// Leaves index 0 empty: the item is the same in patterns 1 to 4, but the kind is not served until
// one of them is settled.
constexpr ServedKind InEveryPattern(std::uint16_t kind, CustomItem item) {
    return {kind, {std::nullopt, item, item, item, item}};
}
constexpr ServedKind ByPattern(std::uint16_t kind, CustomItem p1, CustomItem p2, CustomItem p3, CustomItem p4) {
    return {kind, {std::nullopt, p1, p2, p3, p4}};
}
// Patterns 1 and 2 share one item, patterns 3 and 4 another.
constexpr ServedKind ByPatternPair(std::uint16_t kind, CustomItem p12, CustomItem p34) {
    // For kind 74 this gives kShieldSeinaru in patterns 1 and 2 and kShieldNemuri in 3 and 4.
    return ByPattern(kind, p12, p12, p34, p34);
}

using C = CustomItem;
// The order of the rows is the order in which the hooks run. One custom item may serve two kinds
// in the same pattern: in patterns 3 and 4, kStaffDragon stands for both 379 and 385, and
// kShieldNemuri for both 74 and 77.
constexpr ServedKind kServedKinds[] = {
    ByPattern(15, C::kWeaponOtotospear2, C::kWeaponOtotospear, C::kWeaponGiga_head, C::kWeaponTaurosu),
    ByPattern(38, C::kWeaponChain_head, C::kWeaponGod_fire, C::kWeaponIronHammer, C::kWeaponGin),
    ByPattern(42, C::kWeaponSeinaru, C::kWeaponYakusou, C::kWeaponMinminken, C::kWeaponMiyaburi),
    ByPattern(43, C::kWeaponKaensou, C::kWeaponNigiriminarai, C::kWeaponFire, C::kWeaponOtogiri),
    ByPatternPair(74, C::kShieldSeinaru, C::kShieldNemuri),
    ByPatternPair(76, C::kShieldNemuri2, C::kShieldYakusou),
    ByPatternPair(77, C::kShieldShifuku, C::kShieldNemuri),
    ByPatternPair(78, C::kShieldMiyaburi, C::kShieldOtogiri),
    ByPatternPair(79, C::kShieldGin, C::kShieldIyashi),
    Always(111, C::kRingNoroi),
    Always(112, C::kRingMezamashi),
    Always(113, C::kRingHicchu),
    Always(114, C::kRingSuichu),
    Always(115, C::kRingMikawashi_hibi),
    Always(116, C::kRingRing),
    Always(117, C::kRingLevelkotei),
    Always(118, C::kRingFukou),
    Always(119, C::kRingBaisoku),
    Always(120, C::kRingInochi),
    Always(121, C::kRingOnigiri),
    Always(123, C::kRingKaifuku),
    Always(124, C::kRingHonoo_yoke),
    Always(125, C::kRingBakufuu_yoke),
    Always(126, C::kRingDengeki_yoke),
    Always(127, C::kRingBakuen_yoke),
    ByPatternPair(375, C::kStaffKiguni, C::kStaffMizugame),
    ByPatternPair(378, C::kStaffSuimin, C::kStaffFukoutane),
    ByPatternPair(379, C::kStaffKonran, C::kStaffDragon),
    ByPatternPair(380, C::kStaffTakatobi, C::kStaffYarisugo2),
    ByPatternPair(381, C::kStaffDragon, C::kStaffFuuma),
    ByPatternPair(382, C::kStaffJoubutsu, C::kStaffMuteki),
    ByPatternPair(383, C::kStaffYarisugo, C::kStaffMemawashi),
    ByPatternPair(384, C::kStaffNedayashi, C::kStaffYarisugo),
    ByPatternPair(385, C::kStaffDokukeshi, C::kStaffDragon),
    ByPatternPair(386, C::kStaffMuteki, C::kStaffKonran),
    InEveryPattern(403, C::kTsuboOnigiri),
    InEveryPattern(404, C::kTsuboYataba),
    InEveryPattern(405, C::kTsuboKajiya),
    InEveryPattern(406, C::kTsuboKyouka),
    InEveryPattern(410, C::kTsuboKayaku),
    InEveryPattern(407, C::kTsuboOharai),
    ByPattern(412, C::kTsuboKaimono, C::kTsuboUppun, C::kTsuboGaibara, C::kTsuboBunretsu),
    Always(146, C::kOnigiriKatsuo),
};
// The dispatch serves exactly the kinds a changed item may become.
static_assert([] {
    if (std::size(kServedKinds) != std::size(kConversionKinds)) return false;
    for (const std::uint16_t kind : kConversionKinds) {
        // A kind with two rows would fill two slots, but slotOfKind could point only to the later
        // one. A kind without a row would be handed out with no custom item behind it.
        if (std::ranges::count(kServedKinds, kind, &ServedKind::kind) != 1) return false;
    }
    return true;
}());

// The dispatch of a pattern over the hack's items.
nedan_shikibetsu::PatternDispatch LayOutDispatch(std::size_t pattern, VeyraHackNedanShikibetsu& hack) {
    // Pattern 0 gets 17 slots, from the rows built with Always; patterns 1 to 4 get one slot for
    // each of the 43 rows.
    nedan_shikibetsu::PatternDispatch dispatch;
    for (const ServedKind& row : kServedKinds) {
        const std::optional<CustomItem> served = row.byPattern[pattern];
        // The kind gets no slot, and its entry in slotOfKind stays unset.
        if (!served) continue;
        // The slots keep plain pointers to objects owned by the hack, so replacing one of those
        // objects means laying out the tables again.
        items::OriginalItem& item = hack.Item(*served);
        const auto at = static_cast<std::uint8_t>(dispatch.slots.size());
        dispatch.slots.push_back({row.kind, &item, item.HookReach()});
        // Stored one higher than the index, so 0 can mean that the kind is not served: the first
        // slot is stored as 1.
        dispatch.slotOfKind[row.kind] = static_cast<std::uint8_t>(at + 1);
        // Both lists are filled in rising slot order, which Dispatch relies on to put a kind's own
        // slot in its place.
        if (item.HookReach() != hack::ObjHookReach::kNone) dispatch.forHero.push_back(at);
        // An item with this reach is in both lists; any other reach except kNone puts it in the
        // hero list alone.
        if (item.HookReach() == hack::ObjHookReach::kEveryRecord) dispatch.forOthers.push_back(at);
    }
    return dispatch;
}

// Each slot that may act on the record, in table order: its kind's own, and
// those whose hook may change it although it is of another kind. A slot
// whose item the pass learned to leave other kinds alone leaves the lists.
game::WriteBackMask Dispatch(nedan_shikibetsu::PatternDispatch& dispatch, game::ObjView obj, game::ObjExtView ext,
                             game::GameAddress address) {
    const std::uint16_t kind = obj[ItemRecord::kKind];
    // The limit test guards the array index, because the value read from the record may lie
    // outside the table. Like the stored entries, own is one higher than the slot index.
    std::size_t own = kind < game::kItemKindLimit ? dispatch.slotOfKind[kind] : 0;
    game::WriteBackMask mask = 0;
    // The slot's kind is passed along with the item, since one item object can stand in two slots.
    // The masks of the calls add up.
    const auto call = [&](const nedan_shikibetsu::DispatchSlot& slot) {
        mask |= items::DispatchOriginalItemObj(slot.kind, *slot.item, obj, ext, address);
    };
    bool learned = false;
    // The list must not change while it is walked, so items to be dropped are only noted here and
    // removed afterwards.
    for (const std::uint8_t at : game::IsHeroRecord(obj) ? dispatch.forHero : dispatch.forOthers) {
        // Puts the kind's own slot in at its place in table order. With own slot 4 and a list of
        // 2, 4, 7 the calls are 2, 4, 7; with a list of 2, 7 they are again 2, 4, 7.
        if (own != 0 && own - 1 <= at) {
            call(dispatch.slots[own - 1]);
            const bool same = own - 1 == at;
            // Marks the own slot as done, so that neither a later round nor the call after the
            // loop runs it again.
            own = 0;
            if (same) continue;
        }
        // Asked on each round, because the answer can change while the game runs. The own slot was
        // handled above, so a record of the item's own kind still gets its call.
        if (dispatch.slots[at].item->ActsOnOwnKindOnly()) {
            learned = true;
            continue;
        }
        call(dispatch.slots[at]);
    }
    // Reached with own still set when the list is empty or all its slots come before the own one.
    if (own != 0) call(dispatch.slots[own - 1]);
    // Only the two lists shrink. The slots and slotOfKind stay as they are, so the indices remain
    // valid and a dropped item still serves its own kind.
    if (learned) {
        const auto ownKindOnly = [&](std::uint8_t at) { return dispatch.slots[at].item->ActsOnOwnKindOnly(); };
        std::erase_if(dispatch.forHero, ownKindOnly);
        std::erase_if(dispatch.forOthers, ownKindOnly);
    }
    return mask;
}

// ---- The Gaibara pot's contents ----

// `count` entries of each kind from first to last.
struct ContentRun {
    // Both ends are included; a single kind has first equal to last.
    std::uint16_t first;
    std::uint16_t last;
    std::uint8_t count;
};
constexpr ContentRun Kind(std::uint16_t kind, std::uint8_t count = 1) { return {kind, kind, count}; }
constexpr ContentRun EachOf(std::uint16_t first, std::uint16_t last, std::uint8_t count) {
    return {first, last, count};
}

// Weapons, shields, bracelets, thrown items, rice balls and grass.
constexpr ContentRun kGaibaraBeforeScrolls[] = {
    Kind(1, 5),   Kind(2, 4),   Kind(3, 3),   Kind(4),      Kind(5, 3),   Kind(7, 3),   Kind(8, 3),
    Kind(10),     Kind(13, 3),  Kind(14, 3),  Kind(17),     Kind(19, 4),  Kind(20),     Kind(22, 3),
    Kind(24, 3),  Kind(25, 3),  Kind(26, 2),  Kind(27, 2),  Kind(28, 2),  Kind(29),     Kind(31, 3),
    Kind(32),     Kind(34, 2),  Kind(37, 4),  Kind(39, 3),  Kind(40, 3),

    Kind(45, 2),  Kind(46, 5),  Kind(47),     Kind(48, 3),  Kind(49, 2),  Kind(51, 2),  Kind(52, 3),
    Kind(55, 2),  Kind(56, 3),  Kind(57, 3),  Kind(58, 3),  Kind(59, 2),  Kind(61, 3),  Kind(64, 3),
    Kind(65, 3),  Kind(66, 3),  Kind(67, 2),  Kind(68, 2),  Kind(69, 2),  Kind(71, 2),  Kind(73, 2),
    Kind(75, 3),

    Kind(81),     Kind(83, 4),  Kind(84),     Kind(85),     Kind(86, 4),  Kind(87, 2),  Kind(88, 2),
    Kind(90, 4),  Kind(94, 2),  Kind(95, 3),  Kind(96, 4),  Kind(97),     Kind(98),     Kind(100),
    Kind(101, 4), Kind(104, 4), Kind(107, 2), Kind(108, 2), Kind(109, 4),

    Kind(129, 3), Kind(130, 3), Kind(131, 2), Kind(132),    Kind(133),    Kind(142, 3), Kind(145, 2),

    Kind(147, 2), Kind(148, 2), Kind(149, 2), Kind(150),    Kind(151),

    Kind(157, 5), Kind(158, 5), Kind(159, 2), Kind(160, 2), Kind(161, 2), Kind(163),    Kind(164, 2),
    Kind(165, 2), Kind(166, 2), Kind(171, 3), Kind(172, 2), Kind(173),    Kind(174),    Kind(175),
    Kind(176, 2), Kind(177, 3), Kind(179),    Kind(180),    Kind(181, 3),
};
// The scroll part: this run twice, one after the other.
constexpr std::uint16_t kGaibaraScrollRun[] = {191, 192, 193, 195, 196, 197, 199, 201, 202, 203, 204, 205, 208,
                                               209, 210, 211, 212, 213, 217, 219, 220, 221, 222, 223, 224, 225};
// Adds 26 kinds twice, which makes the 52 scroll entries checked below.
constexpr std::size_t kGaibaraScrollRuns = 2;
// Staffs and pots.
constexpr ContentRun kGaibaraAfterScrolls[] = {
    EachOf(352, 373, 2), Kind(376, 2),

    Kind(388),    Kind(389, 4), Kind(391, 3), Kind(392, 3), Kind(393, 3), Kind(394),    Kind(396, 2),
    Kind(397),    Kind(398),    Kind(399),    Kind(400),
};

// The count of an entry is its weight in the draw: kind 1 stands in the list five times, so it
// comes up in 5 of 353 draws, about 1.4 %.
constexpr std::size_t kGaibaraContentCount = 353;
// Built during compilation. After editing a run, adjust the total above and the counts per class
// below, or the build stops.
constexpr auto kGaibaraContents = [] {
    std::array<std::uint16_t, kGaibaraContentCount> list{};
    std::size_t n = 0;
    const auto put = [&](std::uint16_t kind) {
        // A throw reached while a constant is being computed is a compile error, so this stops the
        // build and never happens at run time.
        if (n == list.size()) throw "more entries than the list holds";
        list[n++] = kind;
    };
    const auto putRuns = [&](std::span<const ContentRun> runs) {
        for (const ContentRun& run : runs) {
            // Repeats of a kind are put next to each other before the next kind follows: 352, 352,
            // 353, 353 and so on.
            for (std::uint16_t kind = run.first; kind <= run.last; ++kind) {
                for (std::uint8_t k = 0; k < run.count; ++k) put(kind);
            }
        }
    };
    putRuns(kGaibaraBeforeScrolls);
    for (std::size_t run = 0; run < kGaibaraScrollRuns; ++run) {
        for (const std::uint16_t kind : kGaibaraScrollRun) put(kind);
    }
    putRuns(kGaibaraAfterScrolls);
    // With the test in put, this makes the total exact; otherwise unused places would stay 0 and
    // could be drawn as kind 0.
    if (n != list.size()) throw "fewer entries than the list holds";
    return list;
}();

// Counts entries with their repeats, not different kinds. The nine class counts below add up to
// 353, so each entry belongs to one class.
constexpr std::size_t CountOfClass(game::ItemClass itemClass) {
    return static_cast<std::size_t>(std::ranges::count_if(
        kGaibaraContents, [&](std::uint16_t kind) { return game::IsItemClassKind(itemClass, kind); }));
}
static_assert(CountOfClass(game::ItemClass::kWeapon) == 67);
static_assert(CountOfClass(game::ItemClass::kShield) == 56);
static_assert(CountOfClass(game::ItemClass::kRing) == 47);
static_assert(CountOfClass(game::ItemClass::kTouteki) == 15);
static_assert(CountOfClass(game::ItemClass::kOnigiri) == 8);
static_assert(CountOfClass(game::ItemClass::kGrass) == 41);
static_assert(CountOfClass(game::ItemClass::kScroll) == 52);
static_assert(CountOfClass(game::ItemClass::kStaff) == 46);
static_assert(CountOfClass(game::ItemClass::kTsubo) == 21);
static_assert([] {
    std::size_t distinct = 0;
    for (std::size_t k = 0; k < kGaibaraContents.size(); ++k) {
        // An entry counts when the search before its own position finds nothing and ends there, so
        // only the first of several equal kinds is counted.
        if (std::ranges::find(kGaibaraContents.begin(), kGaibaraContents.begin() + k, kGaibaraContents[k]) ==
            kGaibaraContents.begin() + k) {
            ++distinct;
        }
    }
    return distinct;
}() == 158);

// The selector ignores the pot.
int PickGaibaraContent(unsigned char*) { return kGaibaraContents[game::GetRandomBelow(kGaibaraContentCount)]; }

}  // namespace nedan

}  // namespace

VeyraHackNedanShikibetsu::VeyraHackNedanShikibetsu() {
    // The index ties each object to its CustomItem value, the link that Init and the dispatch
    // tables use.
    for (std::size_t k = 0; k < customItems.size(); ++k) customItems[k] = nedan::kItemMakers[k]();
}

int VeyraHackNedanShikibetsu::Init() {
    for (std::size_t k = 0; k < customItems.size(); ++k) {
        // Done for all items before the tables are laid out, since the layout reads each item's
        // reach.
        customItems[k]->Reset(0);
        if (static_cast<CustomItem>(k) == CustomItem::kTsuboGaibara) {
            // The static_cast is not checked at run time; it holds only while the maker in the
            // place of kTsuboGaibara makes this type.
            static_cast<items::OriginalItemTsuboGaibara&>(*customItems[k]).contentFunction = nedan::PickGaibaraContent;
        }
    }
    for (std::size_t pattern = 0; pattern < dispatch_.size(); ++pattern) {
        // Assigns a whole new table, which also brings back the list entries that Dispatch dropped
        // earlier.
        dispatch_[pattern] = nedan::LayOutDispatch(pattern, *this);
    }
    return 0;
}

VeyraHackNedanShikibetsu::Mask VeyraHackNedanShikibetsu::ObjConvertAll(ObjView obj, ObjExtView ext,
                                                                       GameAddress objAddress) {
    // Called for each record, whatever it is and in whichever dungeon, so the pattern may be drawn
    // before the first item turns up.
    const std::size_t pattern = nedan::KeepPattern();
    const bool patternDungeon = hack::IsCurrentDungeonTypeGroupA();
    Mask mask = 0;
    // Other records, such as the hero's, skip the item rules but still reach the dispatch below.
    if (game::IsItemObject(obj)) {
        // Must come before the goods rule, which can turn state 16 into 80: the new-item rules
        // test those states and should see the item where it was found.
        mask |= nedan::ApplyNewItemRules(obj, objAddress, patternDungeon);
        mask |= nedan::ApplyGoodsState(obj);
    }
    // Outside the group A dungeons the custom items get no calls, but identifying and the goods
    // rule have already been applied.
    if (!patternDungeon) return mask;
    // Comes after the rules so that a freshly converted item is served under its new kind in the
    // same pass.
    return mask | nedan::Dispatch(dispatch_[pattern], obj, ext, objAddress);
}

void VeyraHackNedanShikibetsu::ChangeHigi() {
    // Limited to the same dungeons in which ObjConvertAll converts kinds and calls the custom
    // items.
    if (hack::IsCurrentDungeonTypeGroupA()) ClearAllHigiAtStart();
}

}  // namespace hacks
