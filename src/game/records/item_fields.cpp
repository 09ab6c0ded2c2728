/*
 * Reads and changes single properties of item records: strength, seals, counters, curse and
 * blessing, prices, kind stamps, sprites and remembered positions, and answers questions about the
 * equipped items. The setters work on a buffer and report a change, so the caller knows whether to
 * write it back. Sprite functions return a mask of the parts to write instead. Equipment queries
 * start from the addresses in the game snapshot and then read the records. The last function joins
 * the position helpers with ChangeItemKind to turn displaced items into gitan.
 */
#include "game/records/item_fields.h"

#include "game/records/item_edits.h"

#include <algorithm>
#include <array>
#include <limits>

#include "game/snapshot/game_snapshot.h"
#include "game/util/bytes.h"
#include "game/util/random.h"
#include "game/records/item_kind.h"
#include "game/records/item_number.h"
#include "game/records/obj_record_io.h"
#include "game/records/obj_table.h"
#include "game/records/seals.h"

namespace game {

namespace {

constexpr std::uint8_t kMostSeals = 16;
constexpr std::uint16_t kRingWornOut = 20;
constexpr std::uint16_t kRingRefreshed = 60;
constexpr std::uint16_t kScrapKind = 569;

bool SetWord(ObjView item, ObjField<std::uint16_t> field, std::uint16_t value) { return item.Set(field, value); }

// Can only bring the value down: an equal or higher one returns false and writes nothing.
bool LowerWord(ObjView item, ObjField<std::uint16_t> field, std::uint16_t value) {
    return value < item[field] && item.Set(field, value);
}

bool SetFlagBits(ObjView item, ObjField<std::uint8_t> byte, std::uint8_t bits) {
    return item.Set(byte, item[byte] | bits);
}

bool SetFlags2Bits(ObjView item, std::uint16_t bits, bool on) {
    const std::uint16_t flags = item[ItemRecord::kFlags2];
    return item.Set(ItemRecord::kFlags2, on ? flags | bits : flags & ~bits);
}

// The step's percentage of the price per unit of the number: 5 for weapons,
// 10 for shields, the record's own step otherwise.
std::int64_t PriceStepOf(ConstObjView item) {
    if (IsWeapon(item)) return 5;
    if (IsShield(item)) return 10;
    return item[ItemRecord::kPriceStep];
}

// Unstamped items that do not count as new: grass 178 whose copy is 162, rice
// ball 148 in place state 0, rice balls 150 and 154 whose copy is a rice ball.
constexpr struct {
    std::uint16_t kind;
    std::uint16_t from;
} kGrown{178, 162};
constexpr std::uint16_t kUnplacedOnigiri = 148;
constexpr std::array<std::uint16_t, 2> kChangedOnigiri{150, 154};

// The kind a stamp holds for the item: a wet scroll's former kind.
std::uint16_t StampedKindOf(ConstObjView item) {
    const std::uint16_t kind = item[ItemRecord::kKind];
    return kind == ItemKind::kWetScroll ? item[ItemRecord::kAuxValue] : kind;
}

// Sprite codes and their offsets in the object's sprite table.
struct SpriteOffset {
    std::uint16_t code;
    std::uint16_t offset;
};
constexpr SpriteOffset kSpriteOffsets[] = {
    {0, 140},     {1, 184},     {2, 228},     {3, 272},     {4, 536},     {5, 492},    {6, 448},
    {7, 360},     {9, 316},     {10, 624},    {11, 1108},   {12, 668},    {14, 1152},  {259, 712},
    {260, 580},   {263, 404},   {268, 1196},  {270, 756},   {526, 800},   {782, 844},  {1038, 888},
    {1294, 932},  {1550, 976},  {1806, 1020}, {2062, 1064},
};

// Sprite classes (+474) and their sprite codes; class 10 keeps its sprite.
struct SpriteClass {
    std::uint16_t spriteClass;
    std::uint16_t code;
};
constexpr SpriteClass kSpriteClasses[] = {
    {1, 1},      {2, 2},      {3, 3},      {4, 9},      {5, 7},      {6, 263},    {7, 6},     {8, 5},
    {9, 4},      {11, 10},    {12, 12},    {13, 259},   {14, 270},   {15, 526},   {16, 782},  {17, 1038},
    {18, 1294},  {19, 1550},  {20, 1806},  {21, 2062},  {22, 11},    {23, 14},    {24, 268},
};
constexpr std::uint16_t kSpriteClassKept = 10;
constexpr std::uint16_t kTrapItemSprite = 260;
// The second and fourth sprite words lie one frame before the first.
constexpr std::int64_t kPreviousSpriteStep = 8;

// A code missing from the table gives offset 0, which is the start of the sprite table itself and
// differs from code 0 with its offset 140.
std::uint16_t SpriteOffsetOf(std::uint16_t code) {
    for (const SpriteOffset& row : kSpriteOffsets) {
        if (row.code == code) return row.offset;
    }
    return 0;
}

// A class without a row gives code 0, which is a valid code. Class 10 has no row, so
// UpdateItemSprite must sort it out before calling this.
std::uint16_t SpriteCodeOfClass(std::uint16_t spriteClass) {
    for (const SpriteClass& row : kSpriteClasses) {
        if (row.spriteClass == spriteClass) return row.code;
    }
    return 0;
}

}  // namespace

// The blessing is tested first, so a record with both bits set counts as blessed.
BlessCurse BlessCurseOf(ConstObjView item) {
    const std::uint8_t flags = item[ItemRecord::kFlags];
    if (flags & ItemRecord::kFlagBlessed) return BlessCurse::kBlessed;
    if (flags & ItemRecord::kFlagCursed) return BlessCurse::kCursed;
    return BlessCurse::kPlain;
}

bool SetItemBaseStrength(ObjView item, std::uint16_t value) { return SetWord(item, ItemRecord::kBaseStrength, value); }

// The capacity is the low byte of its field; SetSealCapacity writes the same byte and leaves the
// high one alone.
std::uint8_t GetSealCapacity(ConstObjView item) { return item[LowByte(ItemRecord::kSealCapacity)]; }

// Stores n clamped to 0 to 16. The result tells whether the requested n, before clamping, differs
// from the old capacity.
bool SetSealCapacity(ObjView item, int n) {
    const bool differs = n != GetSealCapacity(item);
    item.Set(LowByte(ItemRecord::kSealCapacity), std::clamp<int>(n, 0, kMostSeals));
    return differs;
}

// Derives the effect bits and the flag from the seal slots, which are the source. The bits are
// zeroed first so that effects of removed seals vanish. One filled slot is enough to set both the
// seal flag and the identified flag; with empty slots the seal flag ends up cleared while the
// identified flag keeps its state.
void RebuildSealBitsAndSort(ObjView box) {
    constexpr std::uint8_t kSealed = ItemRecord::kFlagIdentified | ItemRecord::kFlagSealEffects;
    const auto bits = box[ItemRecord::kSealBits];
    std::fill(bits.begin(), bits.end(), std::uint8_t{0});
    std::uint8_t flags = box[ItemRecord::kFlags] & ~ItemRecord::kFlagSealEffects;
    for (const std::uint8_t id : box[ItemRecord::kSealIds]) {
        if (id != 0) flags |= kSealed;
        // An id above the limit still marks the box as sealed through the flags but gets no effect
        // bit.
        if (id >= 1 && id <= kHighestSortedAbility) SetSealEffectBit(box, id);
    }
    box.Set(ItemRecord::kFlags, flags);
    SortSealsById(box);
}

std::uint16_t GetItemDurability(ConstObjView item) { return item[ItemRecord::kDurability]; }
bool SetItemDurability(ObjView item, std::uint16_t value) { return SetWord(item, ItemRecord::kDurability, value); }
bool LowerItemDurability(ObjView item, std::uint16_t value) { return LowerWord(item, ItemRecord::kDurability, value); }

std::uint16_t GetItemAuxValue(ConstObjView item) { return item[ItemRecord::kAuxValue]; }
bool SetItemAuxValue(ObjView item, std::uint16_t value) { return SetWord(item, ItemRecord::kAuxValue, value); }
bool LowerItemAuxValue(ObjView item, std::uint16_t value) { return LowerWord(item, ItemRecord::kAuxValue, value); }

// A ring at 20 or less is set to 60, and one at 21 is left as it is. The chain stops at the first
// failed test, so other items are not touched.
bool RefreshRingDurability(ObjView item) {
    return IsRing(item) && GetItemDurability(item) <= kRingWornOut && SetItemDurability(item, kRingRefreshed);
}

// The remainder 0 to 9 is shifted to 5 to 14 for the auxiliary counter, and 0 to 10 to 25 to 35
// for the durability.
int RandomRingCounter(RingCounter counter) {
    return counter == RingCounter::kAux ? GetRandom() % 10 + 5 : GetRandom() % 11 + 25;
}

bool SetItemLook(ObjView item, std::uint8_t code) { return item.Set(ItemRecord::kLook, code); }

// The look follows the durability, so call this after changing the durability of a water jar.
// Other kinds return false unchanged.
bool UpdateWaterJarLook(ObjView item) {
    if (item[ItemRecord::kKind] != ItemKind::kWaterJar) return false;
    return SetItemLook(item, GetItemDurability(item) != 0 ? ItemRecord::kLookWaterJarFilled
                                                          : ItemRecord::kLookWaterJarEmpty);
}

bool SetIdentified(ObjView item) { return SetFlagBits(item, ItemRecord::kFlags, ItemRecord::kFlagIdentified); }
bool SetUnidentified(ObjView item) {
    return ClearRecordByteBits(item, ItemRecord::kFlags, ItemRecord::kFlagIdentified);
}

// The state's numeric value is ORed into the flags, so the enumerators must equal the flag bits
// and kPlain must be 0. The switch rejects other numbers, which would otherwise set unrelated
// flags.
bool SetBlessCurseState(ObjView item, BlessCurse state) {
    switch (state) {
        case BlessCurse::kPlain:
        case BlessCurse::kCursed:
        case BlessCurse::kBlessed:
            break;
        default:
            return false;
    }
    if (BlessCurseOf(item) == state) return false;
    constexpr std::uint8_t kBoth = ItemRecord::kFlagCursed | ItemRecord::kFlagBlessed;
    // Both bits are taken out before the new one goes in, so the two states replace each other
    // rather than add up.
    return item.Set(ItemRecord::kFlags, (item[ItemRecord::kFlags] & ~kBoth) | static_cast<std::uint8_t>(state));
}

bool BlessWhenPlain(ObjView item) {
    return BlessCurseOf(item) == BlessCurse::kPlain && SetBlessCurseState(item, BlessCurse::kBlessed);
}

// Returns false without writing when none of the mask's bits is set. For a mask of one bit the
// subtraction is the same as clearing it: 0x14 with mask 0x04 gives 0x10.
bool ClearRecordByteBits(ObjView record, ObjField<std::uint8_t> byte, std::uint8_t mask) {
    const std::uint8_t value = record[byte];
    if ((value & mask) == 0) return false;
    record.Set(byte, std::max(value - mask, 0));
    return true;
}

// Takes off at most one of the two states per call: the curse is looked at only when there was no
// blessing to remove.
bool RemoveBlessingElseCurse(ObjView item) {
    return ClearRecordByteBits(item, ObjRecord::kFlags, ItemRecord::kFlagBlessed) ||
           ClearRecordByteBits(item, ObjRecord::kFlags, ItemRecord::kFlagCursed);
}

bool SetItemMarkAndIdentify(ObjView item) {
    bool changed = SetItemLook(item, ItemRecord::kLookMarked);
    // The steps are joined with |= and not ||, because a short circuit would skip the later ones
    // once something had changed.
    changed |= SetFlags2Bits(item, ItemRecord::kFlags2Marked, true);
    changed |= ClearRecordByteBits(item, ItemRecord::kFlags, ItemRecord::kFlagCursed);
    changed |= SetIdentified(item);
    return changed;
}

bool SetItemBit20Of450(ObjView item) { return SetFlags2Bits(item, ItemRecord::kFlags2Bit20, true); }
bool ClearItemBit20Of450(ObjView item) { return SetFlags2Bits(item, ItemRecord::kFlags2Bit20, false); }
bool SetItemBit04Of450(ObjView item) { return SetFlags2Bits(item, ItemRecord::kFlags2Bit04, true); }
bool ClearItemBit04Of450(ObjView item) { return SetFlags2Bits(item, ItemRecord::kFlags2Bit04, false); }
bool SetItemMarkBitOf450(ObjView item) { return SetFlags2Bits(item, ItemRecord::kFlags2Marked, true); }

// kKeepPrice in an argument leaves that field alone, so one price can be set without knowing the
// others.
bool SetItemPrices(ObjView item, std::int64_t buy, std::int64_t sell, std::int64_t step) {
    bool changed = false;
    if (buy != kKeepPrice) changed |= item.Set(ItemRecord::kBuyPrice, buy);
    if (sell != kKeepPrice) changed |= item.Set(ItemRecord::kSellPrice, sell);
    if (step != kKeepPrice) changed |= item.Set(ItemRecord::kPriceStep, step);
    return changed;
}

bool MultiplyBuyPrice(ObjView item, std::uint32_t factor) {
    // Multiplied in 64 bits and capped at the largest 32-bit value instead of wrapping: 3000000000
    // times 2 becomes 4294967295.
    const std::uint64_t price = std::uint64_t{item[ItemRecord::kBuyPrice]} * factor;
    return item.Set(ItemRecord::kBuyPrice,
                    static_cast<std::int64_t>(std::min<std::uint64_t>(price, std::numeric_limits<std::uint32_t>::max())));
}

// Touteki are priced per piece, base times number. Other items add a share of the base for each
// unit of the number, and a negative number lowers the price. Blessing adds a tenth and a curse
// takes one off. A weapon with base 1000 and number 3 costs 1000 + 50 * 3 = 1150, blessed 1265,
// cursed 1035.
std::int64_t ItemPriceOf(ConstObjView item) {
    const std::int64_t base = item[ItemRecord::kBuyPrice];
    const std::int64_t n = GetItemNumber(item);
    std::int64_t price = base;
    if (IsTouteki(item)) {
        price = base * n;
    } else if (const std::int64_t step = PriceStepOf(item); base != 0 && step > 0 && step <= 100) {
        price = base + base / (100 / step) * n;
    }
    // Room for the blessing below, whatever numbers the record holds; a
    // negative price is none.
    price = std::clamp<std::int64_t>(price, 0, std::numeric_limits<std::int64_t>::max() / 11);
    switch (BlessCurseOf(item)) {
        case BlessCurse::kBlessed:
            price = price * 11 / 10;
            break;
        case BlessCurse::kCursed:
            price = price * 9 / 10;
            break;
        case BlessCurse::kPlain:
            break;
    }
    return std::max<std::int64_t>(price, 0);
}

// Decides by the first rule that fits, so the order matters. A wet scroll comes first because its
// stamp holds its former kind and would not match the wet kind. A nonzero stamp then settles the
// matter alone, and the exceptions after it apply to unstamped items. What matches none of them
// counts as new.
bool IsNewOrChangedItem(ConstObjView item, KindStamp stamp) {
    const std::uint16_t kind = item[ItemRecord::kKind];
    const std::uint16_t copy = item[KindStampCopyOffset(stamp)];
    if (kind == ItemKind::kWetScroll) return copy == 0;
    if (const std::uint16_t stamped = item[KindStampField(stamp)]; stamped != 0) return kind != stamped;
    if (IsScrollKind(kind) && copy == kind) return false;
    if (kind == kGrown.kind && copy == kGrown.from) return false;
    if (kind == kUnplacedOnigiri && item[ItemRecord::kPlaceState] == ItemRecord::kPlaceState0) return false;
    if (kind == kChangedOnigiri[0] || kind == kChangedOnigiri[1]) return !IsOnigiriKind(copy);
    return true;
}

// Field and copy receive the same kind; the checks above read the copy when the field is still
// zero.
void StampItemKind(ObjView item, KindStamp stamp) {
    const std::uint16_t kind = StampedKindOf(item);
    item.Set(KindStampField(stamp), kind);
    item.Set(KindStampCopyOffset(stamp), kind);
}

// Normally a nonzero field means already stamped and is refused. A wet scroll goes by the copy
// instead: it is stamped when the copy equals its former kind, and refused otherwise.
bool StampItemKindOnce(ObjView item, KindStamp stamp) {
    if (item[ItemRecord::kKind] == ItemKind::kWetScroll) {
        if (item[KindStampCopyOffset(stamp)] != StampedKindOf(item)) return false;
    } else if (item[KindStampField(stamp)] != 0) {
        return false;
    }
    StampItemKind(item, stamp);
    return true;
}

bool HasKindStampCopy(ConstObjView item) { return item[ItemRecord::kKindStampCopy] != 0; }

// The place state must equal the value exactly; further bits in that byte make the answer false.
bool IsState16Item(ConstObjView item) {
    return item[ItemRecord::kPlaceState] == ItemRecord::kPlaceState16 && !IsGitan(item) && !IsKind568To569Item(item);
}

WriteBackMask SetObjExtSprite(ObjExtView ext, std::uint16_t spriteCode) {
    return SetObjExtSpriteAt(ext, SpriteOffsetOf(spriteCode));
}

// Compares the first sprite word alone to decide whether the sprite is already set; 0 then tells
// the caller there is nothing to write back. With the table at 0x1000 and offset 140, words 0 and
// 2 become 0x108C and words 1 and 3 become 0x1084.
WriteBackMask SetObjExtSpriteAt(ObjExtView ext, std::uint32_t offset) {
    const std::uint32_t sprite = SaturateToU32(std::int64_t{ext[ObjExtRecord::kSpriteTable]} + offset);
    if (ext[ObjExtRecord::kSprites[0]] == sprite) return 0;
    const std::uint32_t previous = SaturateToU32(std::int64_t{sprite} - kPreviousSpriteStep);
    ext.Set(ObjExtRecord::kSprites[0], sprite);
    ext.Set(ObjExtRecord::kSprites[1], previous);
    ext.Set(ObjExtRecord::kSprites[2], sprite);
    ext.Set(ObjExtRecord::kSprites[3], previous);
    return WriteBack::kSprites;
}

// Chooses the sprite from the class in the record, for items in one of two place states. Class 5,
// for example, leads to code 7 and offset 360. Trap items are handled before the class is read,
// and kind 569 and class 10 keep the sprite they have.
WriteBackMask UpdateItemSprite(ConstObjView item, ObjExtView ext) {
    const std::uint8_t place = item[ItemRecord::kPlaceState];
    if (place != ItemRecord::kPlaceState16 && place != ItemRecord::kPlaceState80) return 0;
    if (item[ItemRecord::kKind] == kScrapKind) return 0;
    if (IsTrapItem(item)) return SetObjExtSprite(ext, kTrapItemSprite);
    const std::uint16_t spriteClass = item[ItemRecord::kSpriteClass];
    if (spriteClass == kSpriteClassKept) return 0;
    return SetObjExtSprite(ext, SpriteCodeOfClass(spriteClass));
}

namespace {

// The slot's address when it is a record of the table, else 0.
GameAddress EquippedTableRecord(EquipSlot slot) {
    // The snapshot's address is checked against the record table, so the functions below do not
    // read a record from an address outside it.
    const GameAddress address = TheGameSnapshot().equippedItems[static_cast<std::size_t>(slot)];
    return address.IsZero() || !ObjRecordIndexAt(address) ? GameAddress{} : address;
}

}  // namespace

std::uint16_t EquippedKind(EquipSlot slot) {
    const GameAddress address = EquippedTableRecord(slot);
    return address.IsZero() ? 0 : ReadItemKind(address);
}

// An empty slot gives 0, the same as an item whose number is 0; use EquippedKind to tell them
// apart.
std::int32_t EquippedNumber(EquipSlot slot) {
    const GameAddress address = EquippedTableRecord(slot);
    return address.IsZero() ? 0 : GetItemNumberAt(address);
}

// Compares raw slot addresses without reading a record. Pass a nonzero address, since an empty
// slot holds zero and would match it.
bool IsEquippedWeaponOrShield(GameAddress address) {
    const auto& equipped = TheGameSnapshot().equippedItems;
    return address == equipped[static_cast<std::size_t>(EquipSlot::kWeapon)] ||
           address == equipped[static_cast<std::size_t>(EquipSlot::kShield)];
}

// Looks at all six slots or the first four, and counts a kind worn twice as 2. Kind 0 gives 0,
// because empty slots are skipped before the comparison.
int CountEquippedKind(std::uint16_t kind, EquipSlots slots) {
    const int count = slots == EquipSlots::kAll ? 6 : 4;
    int found = 0;
    for (int slot = 0; slot < count; ++slot) {
        const std::uint16_t equipped = EquippedKind(static_cast<EquipSlot>(slot));
        if (equipped != 0 && equipped == kind) ++found;
    }
    return found;
}

// True for an empty list. A kind listed twice is satisfied by one equipped item, as each entry is
// checked on its own.
bool AreAllKindsEquipped(std::span<const std::uint16_t> kinds) {
    return std::all_of(kinds.begin(), kinds.end(),
                       [](std::uint16_t kind) { return CountEquippedKind(kind, EquipSlots::kAll) > 0; });
}

// False for an empty list, and a 0 in the list does not match an empty slot.
bool IsAnyKindEquipped(std::span<const std::uint16_t> kinds) {
    for (int slot = 0; slot < 6; ++slot) {
        const std::uint16_t equipped = EquippedKind(static_cast<EquipSlot>(slot));
        if (equipped != 0 && std::find(kinds.begin(), kinds.end(), equipped) != kinds.end()) return true;
    }
    return false;
}

// Packs x into the low byte and y into the high byte: x 5 and y 3 give 0x0305.
std::uint16_t ItemPosition(ConstObjView item) {
    return static_cast<std::uint16_t>(item[ObjRecord::kX] | (item[ObjRecord::kY] << 8));
}

bool RememberItemPosition(ObjView item) {
    if ((item[ObjRecord::kPlaceState] & ItemRecord::kPlaceFollowed) == 0) return false;
    item.Set(ItemRecord::kRememberedPosition, ItemPosition(item));
    return true;
}

// A remembered position of 0 means none. It is dropped when the place state has become 0 or the
// item lies elsewhere than remembered; an item still in its place keeps it.
bool ForgetLeftItemPosition(ObjView item) {
    const std::uint16_t remembered = item[ItemRecord::kRememberedPosition];
    if (remembered == 0 || (item[ObjRecord::kPlaceState] != 0 && ItemPosition(item) == remembered)) return false;
    item.Set(ItemRecord::kRememberedPosition, 0);
    return true;
}

// At the start of a floor it notes where followed items lie; at other moments it changes those
// that are no longer there. An item remembered at 0x0305 and now at 0x0306 first loses its memory,
// then differs from the stored 0 and becomes gitan. A followed item without a remembered position
// takes the same path.
bool TurnMovedItemIntoGitan(ObjView item, FloorMoment moment) {
    if (moment == FloorMoment::kFloorStart) return RememberItemPosition(item);
    const bool changed = ForgetLeftItemPosition(item);
    const bool followed = (item[ObjRecord::kPlaceState] & ItemRecord::kPlaceFollowed) != 0;
    if (followed && ItemPosition(item) != item[ItemRecord::kRememberedPosition] &&
        ChangeItemKind(item, ItemKind::kGitanPile)) {
        // Replaces the number that the kind change carried over, so the pile starts from 0.
        SetItemNumber(item, 0);
        return true;
    }
    // No gitan was made, but the remembered position may have been dropped, and that change still
    // has to be reported for writing back.
    return changed;
}

}  // namespace game
