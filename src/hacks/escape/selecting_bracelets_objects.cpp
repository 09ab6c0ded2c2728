/*
 * Applies the dungeon's rules to the hero, the inventory, items, traps and monsters. Most rules
 * sit in constant tables keyed by kind or type, and the ObjConvert methods look up a row, edit the
 * record they are handed and return a mask that says which part has to be written back, 0 for
 * none. An item takes the longest path: numbers for a new item, then written scrolls, then turn
 * rules and caps, then bracelet wear. Turn and floor changes decide which steps run, while several
 * caps are checked on every call.
 */
#include <array>
#include <cstdint>
#include <vector>

#include "game/memory/game_memory.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/fixed_records.h"
#include "game/records/hero_status.h"
#include "game/records/inventory.h"
#include "game/records/item_data.h"
#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/monster_index_table.h"
#include "game/records/obj_table.h"
#include "game/records/trap_record.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"
#include "hacks/common/kind_rows.h"
#include "hacks/escape/selecting_bracelets.h"

namespace hacks {
namespace selecting_bracelets_objects_rows {

using game::CharaRecord;
using game::ItemRecord;
using game::WriteBack;

// first + GetRandom() % spread; a spread of 0 draws nothing.
struct NumberDraw {
    std::int32_t first;
    std::uint32_t spread;
};
// The second number counts the possible values and is not the highest one: Drawn(6, 3) gives 6, 7
// or 8.
constexpr NumberDraw Drawn(std::int32_t first, std::uint32_t spread) { return {first, spread}; }
constexpr NumberDraw Fixed(std::int32_t value) { return {value, 0}; }

std::int32_t Draw(NumberDraw draw) {
    return draw.first + static_cast<std::int32_t>(game::GetRandomBelow(draw.spread));
}

// Staff charges; kinds without a row keep theirs.
struct StaffRow {
    // Eleven slots fit the longest row. Shorter lists are filled up with zeros, so a 0 here is an
    // empty slot and not a kind.
    std::array<std::uint16_t, 11> kinds;
    NumberDraw charges;
};
constexpr StaffRow kStaffRows[] = {
    {{352, 353, 356, 362, 364, 367, 368, 372, 373, 376, 378}, Drawn(6, 3)},
    {{354, 357, 358, 360, 361, 369, 379}, Drawn(4, 3)},
    {{355, 381}, Drawn(3, 2)},
    {{371, 380}, Fixed(0)},
    {{382, 383, 384}, Fixed(12)},
    {{385}, Fixed(6)},
    {{386}, Fixed(2)},
};

// Bracelet wear: a base value c re-rolls +404 to c/5 .. 3c/5; the capped
// kinds keep +406 at the cap; the others bring a +406 above 5 to 3-5.
enum class RingRule : std::uint8_t { kBase, kBaseCapped, kRefresh, kNoDurability };
using RingKinds = std::array<std::uint16_t, 25>;
// `base` and `cap` are 0 where the rule does not read them.
struct RingRow {
    RingKinds kinds;
    RingRule rule;
    std::uint16_t base;
    std::uint16_t cap;
};
constexpr RingRow Based(RingKinds kinds, std::uint16_t c) { return {kinds, RingRule::kBase, c, 0}; }
constexpr RingRow BasedCapped(RingKinds kinds, std::uint16_t c, std::uint16_t cap) {
    return {kinds, RingRule::kBaseCapped, c, cap};
}
constexpr RingRow Refreshed(RingKinds kinds) { return {kinds, RingRule::kRefresh, 0, 0}; }
// Just the wear is left alone: SetRingData still brings a +406 above 5 down to 3-5 for these
// kinds.
constexpr RingRow Untouched(RingKinds kinds) { return {kinds, RingRule::kNoDurability, 0, 0}; }
// Together the rows list each kind from 80 to 127 once, the range that kNewItemRows hands to the
// bracelet rule. A kind moved to another row has to leave its old one.
constexpr RingRow kRingRows[] = {
    Based({81, 86, 98, 100, 101, 108, 113}, 60),
    Based({91, 115}, 5),
    Based({95}, 30),
    Based({97, 103, 118}, 20),
    BasedCapped({109}, 10, 1),
    Based({122}, 40),
    BasedCapped({123}, 1, 1),
    Refreshed({82, 83, 84, 87, 88, 89, 90, 92, 94, 99, 102, 104, 105, 106, 107, 110, 111, 112, 114, 119, 120, 121,
               125, 126, 127}),
    Untouched({85, 93, 96, 116, 117, 124, 80}),
};
constexpr std::uint16_t kRingAuxLimit = 5;
constexpr NumberDraw kRingAuxDraw = Drawn(3, 3);

// +404 above c x 1.2, in whole numbers: 5 x wear > 6 x c.
constexpr bool WearAboveBase(std::uint16_t wear, std::uint16_t c) { return 5 * wear > 6 * c; }
// x = c x 0.2, n = the integer part of 2x + 1, wear = the integer part of GetRandom() % n + x.
std::uint16_t DrawWear(std::uint16_t c) {
    // Adding 5 before the division supplies the "+ 1" of n. A base of 60 gives n = 125 / 5 = 25,
    // so the wear is 0-24 plus 12, or 12-36; a base of 5 gives 1-3. A base of 1 gives n = 1 and a
    // wear of 0.
    const std::uint32_t n = (2U * c + 5U) / 5U;
    return static_cast<std::uint16_t>(game::GetRandomBelow(n) + c / 5U);
}

// The numbers of a new item by kind range.
enum class NewItemRule : std::uint8_t { kNumber, kNumberAndWear, kBracelet, kStaff };
struct NewItemRow {
    std::uint16_t first;
    std::uint16_t last;
    NewItemRule rule;
    NumberDraw number;
    NumberDraw wear;
};
constexpr NewItemRow Numbered(std::uint16_t kind, NumberDraw number) {
    return {kind, kind, NewItemRule::kNumber, number, {}};
}
constexpr NewItemRow NumberedWorn(std::uint16_t kind, NumberDraw number, NumberDraw wear) {
    return {kind, kind, NewItemRule::kNumberAndWear, number, wear};
}
constexpr NewItemRow Ruled(std::uint16_t first, std::uint16_t last, NewItemRule rule) {
    return {first, last, rule, {}, {}};
}
// Both ends of a range count, and the ranges do not overlap. That matters because ObjConvertItem
// applies each row that matches instead of stopping at the first. Kind 8 gets a number of 1-3 and
// a wear of 30-40.
constexpr std::array kNewItemRows{
    NumberedWorn(8, Drawn(1, 3), Drawn(30, 11)),
    Numbered(40, Drawn(4, 4)),
    Ruled(80, 127, NewItemRule::kBracelet),
    Ruled(351, 386, NewItemRule::kStaff),
    Numbered(388, Fixed(4)),
    Numbered(389, Drawn(4, 3)),
    Numbered(392, Drawn(4, 3)),
    Numbered(394, Drawn(4, 3)),
    Numbered(399, Drawn(6, 3)),
};

// Turn-change rules by kind.
enum class TurnRule : std::uint8_t { kLowerCharges, kBecomeKindAtNumber, kFixedPricesUnblessed, kMoneyWhenOpened };
struct TurnRow {
    std::uint16_t kind;
    TurnRule rule;
    std::int32_t number = 0;  // the charges cap, the number that changes the kind, or the new number
    std::uint16_t newKind = 0;
    std::int64_t buyPrice = 0;
    std::int64_t sellPrice = 0;
};
constexpr TurnRow LowerCharges(std::uint16_t kind, std::int32_t most) {
    return {.kind = kind, .rule = TurnRule::kLowerCharges, .number = most};
}
constexpr TurnRow BecomeKindAtNumber(std::uint16_t kind, std::int32_t number, std::uint16_t newKind) {
    return {.kind = kind, .rule = TurnRule::kBecomeKindAtNumber, .number = number, .newKind = newKind};
}
constexpr TurnRow FixedPricesUnblessed(std::uint16_t kind, std::int64_t buy, std::int64_t sell) {
    return {.kind = kind, .rule = TurnRule::kFixedPricesUnblessed, .buyPrice = buy, .sellPrice = sell};
}
// Once opened (its position followed), it becomes `newKind` with `number`.
constexpr TurnRow MoneyWhenOpened(std::uint16_t kind, std::uint16_t newKind, std::int32_t number) {
    return {.kind = kind, .rule = TurnRule::kMoneyWhenOpened, .number = number, .newKind = newKind};
}
// One row per kind: ObjConvertItem stops at the first match, so a second row for the same kind
// would have no effect. The caps 15 and 5 are stricter than the general staff cap of 25 applied
// after them.
constexpr TurnRow kTurnRows[] = {
    LowerCharges(355, 15),
    LowerCharges(385, 15),
    LowerCharges(386, 5),
    BecomeKindAtNumber(8, 20, 9),
    FixedPricesUnblessed(201, 1000, 0),
    MoneyWhenOpened(405, 566, 0),
};

// The written kinds the scrolls 225 and 215 keep.
const std::vector<std::uint16_t>& KeptByTranscriptionScroll() {
    // A function-local static is built on the first call and then kept, so the returned reference
    // stays valid for callers.
    static const std::vector<std::uint16_t> kinds{201};
    return kinds;
}
const std::vector<std::uint16_t>& KeptByBlankScroll() {
    static const std::vector<std::uint16_t> kinds{201, 213, 222};
    return kinds;
}

constexpr std::uint16_t kWeaponBaseStrength = 1;
constexpr std::int32_t kWeaponNumberCap = 20;
constexpr std::int32_t kStaffChargesCap = 25;
constexpr std::int32_t kTsuboSizeCap = 8;

// The hero.
constexpr std::uint16_t kStrengthCap = 8;
constexpr std::uint16_t kHpCap = 400;
constexpr std::uint16_t kFullnessCap = 150;
constexpr int kLevelCap = 40;
constexpr std::uint32_t kExperienceCap = 270000;
constexpr std::uint32_t kGitanCap = 30000;
constexpr std::uint16_t kFloorWordAtEntry = 0xFFFF;
constexpr std::uint16_t kAngerLimit = 50;
constexpr std::uint16_t kAngerStep = 50;
// The effect word at GameWorkArea +0x40614 sets the +343 flag.
constexpr std::uint8_t kMove2EffectWord = 6;
constexpr std::uint8_t kMove2Flag = 0x80;
// Worn, it keeps the +343 flag and starts the miss counter on deep floors.
constexpr std::uint16_t kMove2Bracelet = 103;
constexpr std::uint16_t kMissFirstFloor = 25;
constexpr std::uint16_t kMissLastFloor = 99;
constexpr std::uint16_t kMissAtStart = 2;

// The first inventory item that an adventure on floor 1 starts without.
constexpr std::uint16_t kRemovedStartKind = 148;

// Monsters.
struct HeldItemRow {
    std::uint32_t type;
    std::uint16_t kind;
    std::uint32_t odds;  // of 256
};
// The odds are out of 256: 32 means one chance in eight, 128 one in two.
constexpr std::array kHeldItemRows{
    HeldItemRow{166, 594, 32},
    HeldItemRow{167, 594, 32},
    HeldItemRow{168, 111, 128},
};
constexpr std::uint32_t kCalmedType = 189;

// Rows for bracelets and staffs carry no numbers of their own; SetRingData and SetStaffData look
// them up by kind. SetRingData's result can be dropped because the caller marks the whole record
// for write-back anyway.
void ApplyNewItemRow(game::ObjView item, const NewItemRow& row) {
    switch (row.rule) {
        case NewItemRule::kNumber:
            game::SetItemNumber(item, Draw(row.number));
            break;
        case NewItemRule::kNumberAndWear:
            game::SetItemNumber(item, Draw(row.number));
            game::SetItemDurability(item, static_cast<std::uint16_t>(Draw(row.wear)));
            break;
        case NewItemRule::kBracelet:
            // A fresh visit draws the wear of a kind with a base whatever the record holds; a
            // repeat visit would do so just above the limit.
            VeyraHackSelectingBracelets::SetRingData(item, VeyraHackSelectingBracelets::RingVisit::kFresh);
            break;
        case NewItemRule::kStaff:
            VeyraHackSelectingBracelets::SetStaffData(item);
            break;
    }
}

game::WriteBackMask ApplyTurnRow(game::ObjView item, const TurnRow& row) {
    switch (row.rule) {
        case TurnRule::kLowerCharges:
            game::LowerStaffCharges(item, row.number);
            return WriteBack::kWholeRecord;
        case TurnRule::kBecomeKindAtNumber:
            // The test is "at least", so a number that jumps past 20 still turns kind 8 into kind
            // 9.
            if (game::GetItemNumber(item) >= row.number) game::ChangeItemKind(item, row.newKind);
            return WriteBack::kWholeRecord;
        case TurnRule::kFixedPricesUnblessed: {
            bool changed = game::SetItemPrices(item, row.buyPrice, row.sellPrice, game::kKeepPrice);
            // The |= on a bool has no short circuit, so the blessing is cleared even when the
            // prices have already changed.
            changed |= game::ClearRecordByteBits(item, game::ObjRecord::kFlags, ItemRecord::kFlagBlessed);
            return changed ? WriteBack::kWholeRecord : 0;
        }
        case TurnRule::kMoneyWhenOpened:
            // Without the followed bit the item has not been opened, and it is left as it is with
            // nothing to write back.
            if ((item[game::ObjRecord::kPlaceState] & ItemRecord::kPlaceFollowed) == 0) return 0;
            // The kind changes first, so the number below is set on the item in its new kind.
            game::ChangeItemKind(item, row.newKind);
            game::SetItemNumber(item, row.number);
            return WriteBack::kWholeRecord;
    }
    return 0;
}

// Weapons lose their seal slots, curse and strength; bracelets their curse.
bool StripEquipment(game::ObjView item, std::uint16_t kind) {
    // Collects whether anything differed, so the caller can skip the write-back. Each call behind
    // |= runs regardless of the earlier results; joining them with || would skip the later edits.
    bool changed = false;
    if (game::IsWeaponKind(kind) || game::IsRingKind(kind)) {
        changed |= game::SetItemMarkBitOf450(item);
        changed |= game::ClearRecordByteBits(item, game::ObjRecord::kFlags, ItemRecord::kFlagCursed);
    }
    if (game::IsWeaponKind(kind)) {
        changed |= item.Set(ItemRecord::kBaseStrength, kWeaponBaseStrength);
        changed |= game::SetSealCapacity(item, 0);
        changed |= game::LowerWeaponNumber(item, kWeaponNumberCap);
    }
    return changed;
}

}  // namespace selecting_bracelets_objects_rows

namespace sb_objects = selecting_bracelets_objects_rows;

VeyraHackSelectingBracelets::Mask VeyraHackSelectingBracelets::ObjConvertVeyra(ObjView obj, ObjExtView, GameAddress) {
    using sb_objects::CharaRecord;
    using sb_objects::WriteBack;
    Mask mask = game::CapHeroMaxStrength(obj, sb_objects::kStrengthCap);
    mask |= game::CapHeroMaxHp(obj, sb_objects::kHpCap);
    mask |= game::CapHeroMaxManpuku(obj, sb_objects::kFullnessCap);
    mask |= game::LevelDownWhileAbove(obj, sb_objects::kLevelCap);
    if (obj[CharaRecord::kExperience] >= sb_objects::kExperienceCap) {
        obj.Set(CharaRecord::kExperience, sb_objects::kExperienceCap);
        mask |= WriteBack::kCharaBlock;
    }
    mask |= game::CapU32At132(obj, sb_objects::kGitanCap);

    game::GameSnapshot& s = game::TheGameSnapshot();
    // Comparing first means the word is written once and not on each call during floor entry. The
    // write-back takes no argument, so the snapshot has to hold the new value before it is called.
    if (hack::IsNewFloor() && s.dungeonStateWord348 != sb_objects::kFloorWordAtEntry) {
        s.dungeonStateWord348 = sb_objects::kFloorWordAtEntry;
        game::WriteBackFloorWord155C();
    }
    const std::uint16_t word442 = obj[CharaRecord::kAngerCounter];
    // Takes off one step per call: 60 becomes 10, and 120 becomes 70 and then 20 on the next call.
    // The test for more than 50 also keeps the unsigned subtraction from going below zero.
    if (word442 > sb_objects::kAngerLimit) {
        obj.Set(CharaRecord::kAngerCounter, word442 - sb_objects::kAngerStep);
        mask |= WriteBack::kCharaBlock;
    }

    const bool moveBraceletWorn = game::IsKindEquipped(sb_objects::kMove2Bracelet);
    const std::uint8_t move2 = obj[CharaRecord::kMove2];
    // Three cases: a non-zero effect word sets the flag, a zero word without the bracelet clears
    // it, and a zero word with the bracelet leaves the flag as it was. The other bits of the byte
    // are kept.
    if (game::WorkEffectWord(sb_objects::kMove2EffectWord) != 0) {
        if (obj.Set(CharaRecord::kMove2, move2 | sb_objects::kMove2Flag)) mask |= WriteBack::kCharaBlock;
    } else if (!moveBraceletWorn) {
        if (obj.Set(CharaRecord::kMove2, move2 & ~sb_objects::kMove2Flag)) mask |= WriteBack::kCharaBlock;
    }
    // Waits for the counter to be 0, so a count still running is not restarted; while the bracelet
    // stays on, each return to 0 on floors 25-99 sets it to 2 again.
    if (moveBraceletWorn && obj[CharaRecord::kMissCounter] == 0 &&
        hack::IsFloorNumberInRange(sb_objects::kMissFirstFloor, sb_objects::kMissLastFloor)) {
        obj.Set(CharaRecord::kMissCounter, sb_objects::kMissAtStart);
        mask |= WriteBack::kCharaBlock;
    }
    return mask;
}

// Takes the first inventory item off when it is of the removed kind, while
// a floor is being entered on floor 1.
VeyraHackSelectingBracelets::Mask VeyraHackSelectingBracelets::ObjConvertHaveItem(ObjView, GameAddress) {
    const game::GameSnapshot& s = game::TheGameSnapshot();
    if (!hack::IsNewFloor() || s.currentFloor != 1) return 0;
    const GameAddress first = s.inventoryMirror[0].item;
    // The address is checked to be that of an object record before the kind is read from it, so an
    // empty first slot ends here.
    if (!game::ObjRecordIndexAt(first) || game::ReadItemKind(first) != sb_objects::kRemovedStartKind) {
        return 0;
    }
    // The list's entry 0 is the one freed: it must be the item checked.
    const GameAddress list = game::ObjRecordAddress(game::ObjTable::kHeroInventoryRecord);
    // The item was found through the snapshot's mirror, but the removal goes by position in the
    // game's own list. If that list cannot be read or its first entry is another item, nothing is
    // removed.
    std::uint32_t entry = 0;
    if (!game::ReadGameValue(list + game::HeroInventoryRecord::kItems[0], entry) || GameAddress(entry) != first) {
        return 0;
    }
    game::RemoveInventoryItem(0);
    // The view passed in was not edited, so there is nothing to write back through the mask.
    return 0;
}

VeyraHackSelectingBracelets::Mask VeyraHackSelectingBracelets::ObjConvertItem(ObjView obj, ObjExtView, GameAddress) {
    using sb_objects::WriteBack;
    Mask mask = 0;
    // Read once, so the turn steps below go by one answer for the whole call.
    const bool newTurn = hack::TurnCounterChanged();
    // New items get their numbers before the later steps, so the caps and turn rules already see
    // the drawn values.
    if (game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) {
        const std::uint16_t kind = obj[game::ObjRecord::kKind];
        for (const sb_objects::NewItemRow& row : sb_objects::kNewItemRows) {
            if (kind >= row.first && kind <= row.last) sb_objects::ApplyNewItemRow(obj, row);
        }
        game::SetIdentified(obj);
        mask |= WriteBack::kWholeRecord;
    }
    // The || skips the second reset once the first has changed the scroll; one change is enough to
    // mark the record.
    if (game::ResetWrittenScroll225(obj, sb_objects::KeptByTranscriptionScroll(), game::WrittenKinds::kOutsideList) ||
        game::ResetWrittenBlankScroll(obj, sb_objects::KeptByBlankScroll(), game::WrittenKinds::kOutsideList)) {
        mask |= WriteBack::kWholeRecord;
    }
    if (newTurn) {
        const std::uint16_t kind = obj[game::ObjRecord::kKind];
        for (const sb_objects::TurnRow& row : sb_objects::kTurnRows) {
            if (row.kind == kind) {
                mask |= sb_objects::ApplyTurnRow(obj, row);
                break;
            }
        }
        // The kind is read again because a turn rule may just have changed it, for example from 8
        // to 9 or from 405 to 566. The earlier `kind` would apply the rules of the old item.
        bool changed = sb_objects::StripEquipment(obj, obj[game::ObjRecord::kKind]);
        changed |= game::LowerStaffCharges(obj, sb_objects::kStaffChargesCap);
        changed |= game::LimitTsuboTotalSize(obj, sb_objects::kTsuboSizeCap);
        if (changed) mask |= WriteBack::kWholeRecord;
    }
    // Runs outside the turn check, so wear above the limit is caught on any call. A bracelet set
    // up earlier in this call is not drawn twice: the highest draw, 3/5 of the base, lies below
    // the limit of 6/5.
    if (game::IsRingKind(obj[game::ObjRecord::kKind]) && SetRingData(obj, RingVisit::kAgain)) {
        mask |= WriteBack::kWholeRecord;
    }
    return mask;
}

// Returns whether the record changed. With kFresh the wear of kinds with a base is drawn
// regardless; with kAgain it has to exceed 1.2 times the base first. The +406 value is checked on
// both kinds of visit. A kind without a row is left untouched and gives false.
bool VeyraHackSelectingBracelets::SetRingData(game::ObjView item, RingVisit visit) {
    using sb_objects::RingRule;
    const sb_objects::RingRow* row =
        RowListingKind(sb_objects::kRingRows, item[game::ObjRecord::kKind]);
    if (row == nullptr) return false;
    bool changed = false;
    if (row->rule == RingRule::kBase || row->rule == RingRule::kBaseCapped) {
        if (visit == RingVisit::kFresh || sb_objects::WearAboveBase(game::GetItemDurability(item), row->base)) {
            game::SetItemDurability(item, sb_objects::DrawWear(row->base));
            changed = true;
        }
    }
    if (row->rule == RingRule::kBaseCapped) {
        if (game::GetItemAuxValue(item) > row->cap) {
            game::SetItemAuxValue(item, row->cap);
            changed = true;
        }
        // Leaves before the general +406 rule, since the cap has already settled that value: for
        // kind 109 a 4 becomes 1 and is not drawn as 3-5.
        return changed;
    }
    // Plain assignment loses nothing here, because the steps above do not act on a kRefresh row.
    if (row->rule == RingRule::kRefresh) changed = game::RefreshRingDurability(item);
    // The new value is 3, 4 or 5 and so within the limit, which means the next call leaves it
    // alone.
    if (game::GetItemAuxValue(item) > sb_objects::kRingAuxLimit) {
        game::SetItemAuxValue(item, static_cast<std::uint16_t>(sb_objects::Draw(sb_objects::kRingAuxDraw)));
        changed = true;
    }
    return changed;
}

void VeyraHackSelectingBracelets::SetStaffData(game::ObjView item) {
    const sb_objects::StaffRow* row =
        RowListingKind(sb_objects::kStaffRows, item[game::ObjRecord::kKind]);
    // The range 351-386 also holds kinds without a row, such as 351 and 359, so a missing row is
    // normal and keeps the number the item has.
    if (row != nullptr) game::SetItemNumber(item, sb_objects::Draw(row->charges));
}

VeyraHackSelectingBracelets::Mask VeyraHackSelectingBracelets::ObjConvertTrap(ObjView obj, ObjExtView, GameAddress) {
    const std::uint8_t place = obj[game::ObjRecord::kPlaceState];
    // The state set below is its own mark: once it is there, later calls return 0 and the trap is
    // not written again.
    if ((place & game::TrapRecord::kNotFloorState) != 0) return 0;
    obj.Set(game::ObjRecord::kPlaceState, place | game::TrapRecord::kNotFloorState);
    return sb_objects::WriteBack::kTrapObject;
}

VeyraHackSelectingBracelets::Mask VeyraHackSelectingBracelets::ObjConvertMonster(ObjView obj, ObjExtView,
                                                                                 GameAddress) {
    using sb_objects::CharaRecord;
    Mask mask = 0;
    // The record holds a family and a level, while the rows go by type number, so the two are
    // combined first.
    const std::uint32_t type = game::MonsterIdOfFamilyLevel(obj[game::ObjRecord::kSpecies], obj[CharaRecord::kLevel]);
    // Items are handed out just while the name is unmarked. The name step at the end of the block
    // runs whether or not an item was given.
    if (game::IsCharaNameUnmarked(obj)) {
        for (const sb_objects::HeldItemRow& row : sb_objects::kHeldItemRows) {
            // The draw comes last, so no random number is spent on a monster of another type or on
            // one that already holds an item. A lost draw moves on to the next row.
            if (row.type != type || !game::GetCharaHeldItemAddress(obj).IsZero() || !game::ByteDrawBelow(row.odds)) {
                continue;
            }
            const game::ItemData item = game::ItemData::Plain(row.kind, 0, 0);
            game::SetCharaHeldItem(&item, game::HeldMark::kNone, 0, obj);
        }
        mask |= game::AppendCharaNameText(obj, {}, game::kRestoreDefaultStatus);
    }
    // Brings a counter above 1 down to 1 after each turn change; values of 0 and 1 stay, and no
    // write-back is asked for.
    if (type == sb_objects::kCalmedType && hack::TurnCounterChanged() && obj[CharaRecord::kAngerCounter] > 1) {
        obj.Set(CharaRecord::kAngerCounter, 1);
        mask |= sb_objects::WriteBack::kMainFields;
    }
    return mask;
}

}  // namespace hacks
