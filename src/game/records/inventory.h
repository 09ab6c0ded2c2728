#pragma once

// Questions and changes over the hero's inventory, through the snapshot's
// inventory mirror. Only addresses that are records of the object table are
// followed; kinds are read from the game.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "game/data/dungeon_block_format.h"
#include "game/memory/game_address.h"
#include "game/records/item_data.h"
#include "game/records/item_record.h"
#include "game/records/obj_table_copy.h"
#include "game/records/record_field.h"
#include "game/records/write_back.h"

namespace game {

// Whether a pot's contents are listed with it.
enum class PotContents : std::uint8_t { kLeaveOut, kInclude, kAfterPot };

// The inventory's items of `kind` (every kind for 0), row by row; with
// contents, a pot's contents (in their order) come before the pot, or after
// it for kAfterPot.
std::vector<GameAddress> ListInventoryItems(std::uint16_t kind, PotContents contents);

// Writes `newKind` as the kind of every item of `oldKind` in the inventory
// and in its pots; nothing else of the records changes.
void ReplaceInventoryItemKind(std::uint16_t oldKind, std::uint16_t newKind);

// Inventory.

// The item list entry (record 9 +192) of the first free entry among the
// first capacity entries (the capacity byte of the game's block); 0 when
// the capacity is 0 or those entries are used.
GameAddress FindFreeInventorySlot();
// Frees the item of entry `index` (0-19) and moves the entries after it
// down by one; refreshes the mirror. The removed address, 0 when the entry
// was empty or the index outside the list (then nothing changes). An
// address that is no record of the table is taken off the list, not freed.
GameAddress RemoveInventoryItem(int index);
// ListInventoryItems(0, with contents) of one category code (+338).
std::vector<GameAddress> ListInventoryItemsOfCategory(std::uint16_t category);
bool HasInventoryItemOfKind(std::uint16_t kind);
int CountInventoryItemsOfKind(std::uint16_t kind);
int CountInventoryItemsOfCategory(std::uint16_t category);
// How many of those items are of each category 0-14, in one walk; a
// category outside them counts nowhere.
struct InventoryCategoryCounts {
    std::array<int, kItemCategoryCount> counts{};
    // 0 for a category outside them.
    int Of(std::uint16_t category) const { return category < counts.size() ? counts[category] : 0; }
};
InventoryCategoryCounts CountInventoryItemsByCategory();
// Up to n random items of the inventory and its pots that are neither
// cursed nor marked (+450 bit 0x40) become cursed (and lose a blessing):
// one byte +97 written per item.
void CurseRandomInventoryItems(int n);

// Held items of a character buffer: five addresses at +224..+240; the
// current held item is the first non-zero one. Slot 0 names the current
// held item, slots 1-5 the five entries.
GameAddress GetCharaHeldItemAddress(ConstObjView chara);
// Slot 0-4 of the five; 0 for any other.
GameAddress GetCharaHeldItemAddressAt(ConstObjView chara, int slot);
// Into the first non-zero slot, or +224 when all are zero.
void SetCharaHeldItemAddress(ObjView chara, GameAddress item);
// +499 on the item written as the current held item.
enum class HeldMark : std::uint8_t { kNone, kMarked };
// Writes the item into the record of the slot (a pot there emptied first),
// or into a free record linked into the slot; without an item the slot's
// record is freed and the slot cleared. False, with nothing written, for a
// slot outside 0-5, a kind without definition or no free record. The caller
// writes the character back.
bool SetCharaHeldItem(const ItemData* item, HeldMark mark, int slot, ObjView chara);
// The plain item of the kind (none for kind 0), unmarked.
bool SetCharaHeldItemKind(std::uint16_t kind, std::uint8_t flags, std::int32_t number, int slot, ObjView chara);
inline bool SetCharaHeldItemKindMain(std::uint16_t kind, std::uint8_t flags, std::int32_t number, ObjView chara) {
    return SetCharaHeldItemKind(kind, flags, number, 0, chara);
}
// The plain item as the current held item, marked.
bool SetCharaMainHeldItem(std::uint16_t kind, std::uint8_t flags, std::int32_t number, ObjView chara);
// Equipment (ItemData::SetEquip, SetEquipEx) as the current held item, unmarked.
bool SetCharaMainHeldEquip(std::uint16_t kind, std::uint8_t flags, std::int32_t number, std::uint16_t sealCapacity,
                           const Data::Array<std::uint8_t>& seals, ObjView chara);
bool SetCharaMainHeldEquipEx(std::uint16_t kind, std::uint8_t flags, std::int32_t number, std::uint16_t sealCapacity,
                             const Data::Array<std::uint8_t>& seals, std::uint16_t gauge, std::uint32_t experience,
                             ObjView chara);
// The current held record has the kind and the number (kAnyNumber: any).
inline constexpr std::int32_t kAnyNumber = -200;
bool CharaHoldsItem(ConstObjView chara, std::uint16_t kind, std::int32_t number);

// Pots.

// Frees the contents (records of the table only; the count read from the
// game counts as at most ten) and gives their places back as free capacity;
// the water jar gets its water amount added to its capacity. Only the
// buffer changes.
void EmptyTsubo(ObjView pot);
// Moves the non-zero content entries forward in their order; writes the
// forty bytes back when anything moved.
bool CompactContainerContents(GameAddress potAddress, ObjView pot);

// The content slots of a pot that may hold an item: its total size, at most ten.
std::size_t PotContentSlots(ConstObjView pot);
// The pot's first content that is a record of the table, could be read into
// `content` and is taken by `accept`; its slot (`address` its address), or
// nothing.
template <typename Accept>
std::optional<std::size_t> FindPotContent(ConstObjView pot, ObjView content, GameAddress& address, Accept accept) {
    const std::size_t slots = PotContentSlots(pot);
    for (std::size_t i = 0; i < slots; ++i) {
        address = GameAddress{pot[ItemRecord::kPotContents[i]]};
        if (address.IsZero() || !ReadTableRecord(address, content)) continue;
        if (accept(ConstObjView(content))) return i;
    }
    return std::nullopt;
}
std::optional<std::size_t> FindPotContent(ConstObjView pot, ObjView content, GameAddress& address);

// What a content taken out of a pot becomes before its record is freed, and
// how it goes back to the game.
enum class FreedContentNumber : std::uint8_t { kKept, kZero };
enum class FreedContentWrite : std::uint8_t { kDifferingBytes, kWholeRecord };
struct FreedPotContent {
    std::uint16_t kind;
    FreedContentNumber number;
    FreedContentWrite write;
};
// Frees `content` (as read from its address) in the game as `freed` says;
// then in the pot buffer the slot cleared, one content less and one place
// more, and the contents compacted (CompactContainerContents).
void TakeOutOfPot(GameAddress potAddress, ObjView pot, std::size_t slot, ObjView content,
                  GameAddress contentAddress, const FreedPotContent& freed);

// How the pots held by a synthesis monster merge.
enum class TsuboMergeMode : std::int8_t {
    kNone = -1,
    kEmpty = 0,          // both emptied, capacity the sum (at most 10)
    kEmptyNoRoom = 1,    // both emptied, capacity 0
    kEmptyPots = 2,      // two empty pots: capacity the sum of capacities
    kEmptyIfFits = 3,    // as kEmpty, when both fit in ten
    kJoin = 4,           // Q's records move into P, when both fit in ten
    kWaterJars = 10,     // as kEmpty, water jars only
};
// Merges neighbouring held pots of one kind into the first; the second is
// freed and its slot cleared (in the buffer and in the game).
// True when a pair merged.
bool MergeHeldTsubos(ObjView chara, GameAddress charaAddress, TsuboMergeMode mode);
// A weapon or shield whose seals make a rule's combination becomes the
// rule's kind; never the equipped weapon or shield.
WriteBackMask SealCombinationUpgrade(ObjView item, GameAddress address);

}  // namespace game
