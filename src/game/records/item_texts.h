#pragma once

// Texts of item records: the record's own text areas, the kind's names from
// the pristine item definitions, and the names the windows and cooperative
// play show for an item (its name as the player sees it, its number and
// blessing suffix, the equipment label).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/memory/game_address.h"
#include "game/records/record_field.h"

namespace game {

// Texts of the record's own areas; empty texts leave their area alone.
struct ItemTexts {
    std::string_view name;
    std::string_view second;
    std::string_view third;
};

// Each non-empty text goes into the record's own area (name 23 bytes, second
// 23, third 51, each then a NUL; a longer text is cut on a character
// boundary) and its address field points there (record address + area
// offset), unless the record already uses that area with that text. True
// when anything changed; only the buffer changes.
bool SetItemTexts(ObjView record, GameAddress recordAddress, const ItemTexts& texts);

// Where the third text and the script routine number (+458) come from.
enum class ItemTextSource {
    kKind,  // the kind's own routine number
    kOwn,   // texts of the program's own (routine 3949)
};
inline constexpr std::uint16_t kOwnTextsScriptRoutine = 3949;
// SetItemTexts with thirdForKind (kKind) or thirdOwn (kOwn), then +458 = the
// kind's definition word for +458, or kOwnTextsScriptRoutine. True when
// anything changed.
bool SetItemTextsAndMessage(ObjView record, GameAddress recordAddress, ItemTextSource source, std::uint16_t kind,
                            std::string_view name, std::string_view second, std::string_view thirdForKind,
                            std::string_view thirdOwn);
// The kind's pristine definition word for +458; nothing for a kind without
// definition. Reads no texts.
std::optional<std::uint16_t> ScriptRoutineOfKind(std::uint16_t kind);

// The kind's name (the game's unchanged name, from the pristine item
// definitions); empty for a kind without definition.
std::string ItemNameOfKind(std::uint16_t kind);
// The block offset of the kind's name text in its ITEMDATA entry; 0 for a
// kind without definition. The text there, from the pristine block.
std::uint32_t ItemNameOffsetOfKind(std::uint16_t kind);
std::string ItemNameTextOfKind(std::uint16_t kind);
// The first kind 1-639 whose definition name is `name`, byte for byte; 0 when
// none is or the name is empty.
std::uint16_t FindItemKindByDefinitionName(std::string_view name);

// No pot size: the suffix counts only the value.
inline constexpr int kNoPotSize = -1;
// Weapons and shields: "+3" or "-2" (nothing for 0); pots whose size is
// above the value: "[free/size]"; thrown items, staffs, pots and gitan:
// "[value]"; then " 呪" for flags 0x04, else " 祝" for 0x40.
std::string ItemNumberSuffix(std::uint16_t kind, int value, int size, std::uint8_t flags);
// The kind's name and its suffix; empty when the name is.
std::string ItemNameWithSuffix(std::uint16_t kind, int value, int size, std::uint8_t flags);

// The text at the record's name address in the game (up to its NUL, within
// 32 bytes, a character cut off at the 32nd byte left out); written scrolls (215, 225) with a written kind: "kind name(text)".
// Empty without the game.
std::string ItemNameFromRecord(ConstObjView record);
// The name the player sees: an unidentified kind's given name or appearance
// name; every other item's ItemNameFromRecord.
std::string ItemShownName(ConstObjView record);

// Weapons, shields and Ereki boxes: prefix, the number ("+3 ", "-2 ", none
// for 0 and for boxes), then one mark per slot up to the capacity (at most
// 16) in brackets ("○" empty, else the seal's label); other kinds: the
// prefix; empty for an empty prefix.
std::string EquipLabel(ConstObjView record, std::string_view prefix);

}  // namespace game
