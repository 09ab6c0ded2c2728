#pragma once

// Changing items into other kinds, fresh numbers as the game gives them,
// creating items in the inventory and in pots, and the kind pickers.
// Kind changes and creation take their values from the kind's definition
// in the game's block (live_item_definition.h); a kind without one is refused
// and nothing changes.

#include <cstdint>
#include <functional>
#include <vector>

#include "game/memory/game_address.h"
#include "game/records/data_array.h"
#include "game/records/item_data.h"
#include "game/records/record_field.h"

namespace game {

// Rebuilds the item as kind `kind`; false, with the buffer untouched, when
// the kind has no definition. A pot is emptied first (its contents freed in
// the game); a scroll getting wet keeps its prices and its kind in +406.
bool ChangeItemKind(ObjView item, std::uint16_t kind);
// Reads the record, changes its kind, sets the number and writes all 512 bytes back.
void ChangeItemKindAt(GameAddress item, std::uint16_t kind, std::int32_t number);
// A written scroll (215, 225) takes kind (with a definition) as its written
// kind and that kind's behaviour words; anything else is left alone.
void SetWrittenScrollKind(ObjView item, std::uint16_t kind);

// Which written scrolls a reset takes.
enum class WrittenKinds { kInList, kOutsideList };
// Kind 225 once per turn change (kind 215 on every call): a scroll whose
// written kind is (or is not) in the list becomes blank again. True when reset.
bool ResetWrittenScroll225(ObjView item, const std::vector<std::uint16_t>& kinds, WrittenKinds which);
bool ResetWrittenBlankScroll(ObjView item, const std::vector<std::uint16_t>& kinds, WrittenKinds which);

// A new number and, for weapons and shields, a new curse or blessing, with
// the chances of the dungeon state.
void RerollItemState(ObjView item);
// The number a new item of the kind gets.
int RandomInitialItemNumber(std::uint16_t kind);

// Kind pickers: an index outside the list picks a random entry.
std::uint16_t RandomItemKindFromTable(int index);
std::uint16_t KairoKindByIndex(int index);
// Circuit weights of one of two modes; any other mode draws uniformly.
enum class KairoMode : std::uint8_t { kUniform = 0, kMode1 = 1, kMode2 = 2 };
std::uint16_t RandomKairoKind(KairoMode mode);
std::uint16_t HigiBookKindByIndex(int index);
std::uint8_t SmallIdByIndex(int index);

// Creation. Records are taken from 300-511, then 0-299, as a copy of the
// item record template, and stamped with the first kind stamp.

// Fills the record at the u32 list entry (an inventory entry, a held slot):
// the record it holds when that is one of the table's (a pot emptied first),
// else a free record, whose address goes into the entry. 0, with nothing
// written, when the kind is refused or no record is free.
GameAddress PutItemRecord(const ItemData& item, GameValueAt<std::uint32_t> entry);
// At the first free inventory entry; 0 when the inventory is full.
GameAddress AddItemToInventory(const ItemData& item);
// Ereki boxes with a gauge, weapons and shields with a seal capacity other
// than 255 (kNoSealCapacity), else the plain form.
inline constexpr std::uint16_t kNoSealCapacity = 255;
GameAddress AddNewItemToInventory(std::uint16_t kind, std::uint8_t flags, std::int32_t number,
                                  std::uint16_t sealCapacity, const Data::Array<std::uint8_t>& seals,
                                  std::uint16_t gauge, std::uint32_t experience);
// Into a pot buffer with free capacity that holds fewer than ten: the new
// record is written, the pot buffer gains its address (the caller writes it
// back). 0, with nothing written, otherwise.
GameAddress AddItemIntoTsubo(const ItemData& item, ObjView pot);
// Reads the pot (a record of the table), adds, and writes the pot back.
GameAddress AddItemIntoTsuboAt(const ItemData& item, GameAddress pot);
// The same with the plain item (kind, flags, number).
GameAddress AddNewItemIntoTsubo(std::uint16_t kind, std::uint8_t flags, std::int32_t number, ObjView pot);
GameAddress AddNewItemIntoTsuboAt(std::uint16_t kind, std::uint8_t flags, std::int32_t number, GameAddress pot);
// The plain item into the inventory; notify (which must be set) is called
// with the new record's address when one was added.
using NewItemNotify = std::function<void(GameAddress)>;
void AddNewItemAndNotify(std::uint16_t kind, std::uint8_t flags, std::int32_t number, const NewItemNotify& notify);

// The ITEM module's bytes: a at 0x7927E, b at 0x7942C, 0x7DE3B and 0x7DE44,
// each saturated to a byte.
void SetItemDataBytePair(int a, int b);
// 2 to 6 for the Ereki box whose address the object holds at +244: 2
// without one (or for an address that is no record of the table), else the
// kind's base (4 or 6 for some boxes, 2 for the rest) plus 2 for every three
// slots holding seal 8.
int HeldErekiValue(ConstObjView object);

// Reads the place state +96 of the record, ORs bits into it, writes the byte.
void OrPlaceStateAt(GameAddress record, std::uint8_t bits);

// Flag bits of the game's work area.
enum class FlagBit : std::uint8_t { kOff, kOn };
// On: sets the mask when none of its bits is set; off: subtracts it when any
// is. The byte is written only when it changed.
void SetWorkFlagBit(FlagBit on, std::uint32_t tableOffset, std::uint8_t mask);
// Also bit 0x01 of the byte at game address 0x84CE8C.
void SetWorkFlag401A3Bit40(FlagBit on);
void SetWorkFlag401A3Bit10(FlagBit on);
void SetWorkFlag401A3Bit02(FlagBit on);
void SetWorkFlag401A4Bit10(FlagBit on);

}  // namespace game
