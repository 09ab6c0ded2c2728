#pragma once

// The fields of an item record that rules read and change, on a 512-byte
// record buffer. Operations answering bool report whether the buffer
// changed, so that the caller writes the record back only when needed.
// The number and pot sizes are in item_number.h.

#include <cstdint>
#include <initializer_list>
#include <span>

#include "game/memory/game_address.h"
#include "game/records/item_record.h"
#include "game/records/record_field.h"
#include "game/records/write_back.h"

namespace game {

// +348: base strength of weapons and shields.
bool SetItemBaseStrength(ObjView item, std::uint16_t value);

// Seal capacity: the low byte of +350, at most 16. The set stores
// min(n, 16) (not below 0) and reports whether n differed from the old value.
std::uint8_t GetSealCapacity(ConstObjView item);
bool SetSealCapacity(ObjView item, int n);

// Ereki boxes: +97 bits 0x11 while any slot holds an ability (0x10 cleared
// otherwise), the effect bits of abilities 1-23, then the slots sorted
// (SortSealsById, which keeps 1-23 only).
void RebuildSealBitsAndSort(ObjView box);

// +404: durability (the water amount of the water jar).
std::uint16_t GetItemDurability(ConstObjView item);
bool SetItemDurability(ObjView item, std::uint16_t value);
// Only to a smaller value.
bool LowerItemDurability(ObjView item, std::uint16_t value);
// +406: the bracelets' second counter, the wet scroll's former kind.
std::uint16_t GetItemAuxValue(ConstObjView item);
bool SetItemAuxValue(ObjView item, std::uint16_t value);
bool LowerItemAuxValue(ObjView item, std::uint16_t value);

// Bracelets with a durability of 20 or less get 60.
bool RefreshRingDurability(ObjView item);

// The counters of a new bracelet.
enum class RingCounter {
    kDurability,  // +404: 25..35
    kAux,         // +406: 5..14
};
int RandomRingCounter(RingCounter counter);

// Look (icon) code, +448.
bool SetItemLook(ObjView item, std::uint8_t code);
// The water jar shows 9 while it holds water, else 8; other items are left alone.
bool UpdateWaterJarLook(ObjView item);

bool SetIdentified(ObjView item);
// Clears the identified bit (0x01 of +97); true when it was set.
bool SetUnidentified(ObjView item);

// The three states of +97: plain, cursed (0x04) or blessed (0x40); setting
// one clears the other.
enum class BlessCurse : std::uint8_t {
    kPlain = 0,
    kCursed = ItemRecord::kFlagCursed,
    kBlessed = ItemRecord::kFlagBlessed,
};
// Blessed when 0x40 is set, else cursed when 0x04 is, else plain.
BlessCurse BlessCurseOf(ConstObjView item);
// False when the item is already in that state (or for a value other than the three).
bool SetBlessCurseState(ObjView item, BlessCurse state);
// Blesses a plain item; true when it changed.
bool BlessWhenPlain(ObjView item);

// When the byte has any bit of mask: subtracts mask, not going below 0
// (clears the bit for a single-bit mask).
bool ClearRecordByteBits(ObjView record, ObjField<std::uint8_t> byte, std::uint8_t mask);
// Takes a blessing away, or failing that a curse; true when one went.
bool RemoveBlessingElseCurse(ObjView item);

// Look 19, +450 bit 0x40, the curse removed, identified.
bool SetItemMarkAndIdentify(ObjView item);

// Bits 0x20, 0x04 and the mark (0x40) of +450.
bool SetItemBit20Of450(ObjView item);
bool ClearItemBit20Of450(ObjView item);
bool SetItemBit04Of450(ObjView item);
bool ClearItemBit04Of450(ObjView item);
bool SetItemMarkBitOf450(ObjView item);

// Keeps the stored price or step.
inline constexpr std::int64_t kKeepPrice = -1;
// +128 (buy), +132 (sell) and +346 (the price step), each when
// it differs and is not kKeepPrice.
bool SetItemPrices(ObjView item, std::int64_t buy, std::int64_t sell, std::int64_t step);
// The buy price times factor, computed in 64 bits and saturated to the
// field (a product above its maximum never wraps); true when it changed.
bool MultiplyBuyPrice(ObjView item, std::uint32_t factor);

// The price: thrown items buy price * number; others buy price plus, per unit
// of the number, the step's percentage of it (5 for weapons, 10 for shields,
// +346 otherwise; a step of 0 or above 100 adds nothing); blessed * 1.1,
// cursed * 0.9; never below 0.
std::int64_t ItemPriceOf(ConstObjView item);

// Kind stamps. A wet scroll counts by the kind it had (+406).
// New or changed since the stamp was written.
bool IsNewOrChangedItem(ConstObjView item, KindStamp stamp);
// Writes the stamp and its copy.
void StampItemKind(ObjView item, KindStamp stamp);
// Stamps an unstamped record; true when it wrote.
bool StampItemKindOnce(ObjView item, KindStamp stamp);
// The first stamp's copy (+492) is not 0.
bool HasKindStampCopy(ConstObjView item);

// The map position as the remembered position holds it (+498): x | y << 8.
std::uint16_t ItemPosition(ConstObjView item);
// Remembers the position of an item whose position is followed; true when it wrote.
bool RememberItemPosition(ObjView item);
// Forgets a remembered position the item left, or that of an item of place
// state 0; true when it wrote.
bool ForgetLeftItemPosition(ObjView item);

// Whether the floor has just started (the hack layer's IsFloorStart).
enum class FloorMoment : std::uint8_t { kFloorStart, kLater };
// At floor start an item whose position is followed remembers it (+498);
// later, a remembered position the item left is forgotten, and a followed
// item away from its remembered position becomes a gitan pile (number 0).
// True when the buffer changed.
bool TurnMovedItemIntoGitan(ObjView item, FloorMoment moment);
// Place state 16, and neither gitan (565-566) nor 568-569.
bool IsState16Item(ConstObjView item);

// Points the four sprite addresses at the sprite of a code in the object's
// sprite table; WriteBack::kSprites when they changed, else 0.
WriteBackMask SetObjExtSprite(ObjExtView ext, std::uint16_t spriteCode);
// The same at an offset into the sprite table, the sums saturated to 32 bits.
WriteBackMask SetObjExtSpriteAt(ObjExtView ext, std::uint32_t offset);
// The sprite of the item's sprite class (+474) (trap items: code 260; class
// 10 keeps its sprite), for items in place state 16 or 80 other than kind 569.
WriteBackMask UpdateItemSprite(ConstObjView item, ObjExtView ext);

// The hero's equipment, through the snapshot's six addresses: weapon, shield,
// two bracelet slots, two further slots. An address is followed only when it
// is a record of the object table; an empty slot holds kind 0.
enum class EquipSlot : std::uint8_t { kWeapon, kShield, kSlot2, kSlot3, kSlot4, kSlot5 };
std::uint16_t EquippedKind(EquipSlot slot);
// The signed number (+140) of the item in the slot; 0 for an empty slot.
std::int32_t EquippedNumber(EquipSlot slot);
// The address is the equipped weapon's or the equipped shield's.
bool IsEquippedWeaponOrShield(GameAddress address);
inline std::uint16_t EquippedWeaponKind() { return EquippedKind(EquipSlot::kWeapon); }
inline std::uint16_t EquippedShieldKind() { return EquippedKind(EquipSlot::kShield); }
inline std::uint16_t EquippedSlot2Kind() { return EquippedKind(EquipSlot::kSlot2); }
inline std::uint16_t EquippedSlot3Kind() { return EquippedKind(EquipSlot::kSlot3); }

// Which slots a count looks at.
enum class EquipSlots {
    kFirstFour,  // weapon, shield, the two bracelet slots
    kAll,
};
int CountEquippedKind(std::uint16_t kind, EquipSlots slots);
// One of the six slots holds an item of the kind.
inline bool IsKindEquipped(std::uint16_t kind) { return CountEquippedKind(kind, EquipSlots::kAll) != 0; }
// Every kind of the list is in at least one of the six slots (true for none).
bool AreAllKindsEquipped(std::span<const std::uint16_t> kinds);
inline bool AreAllKindsEquipped(std::initializer_list<std::uint16_t> kinds) {
    return AreAllKindsEquipped(std::span<const std::uint16_t>(kinds.begin(), kinds.size()));
}
// One of the six slots holds an item of one of the kinds (false for none).
bool IsAnyKindEquipped(std::span<const std::uint16_t> kinds);
inline bool IsAnyKindEquipped(std::initializer_list<std::uint16_t> kinds) {
    return IsAnyKindEquipped(std::span<const std::uint16_t>(kinds.begin(), kinds.size()));
}

}  // namespace game
