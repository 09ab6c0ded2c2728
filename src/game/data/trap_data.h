#pragma once

// The game's trap data: one record per trap kind 0-39 in the TRAPDATA module
// of the master block (six u16 values, value 3 signed, then the NUL-ended
// name). Readers take records from the pristine copy of the data resource;
// writers change the game's block at the record offset the pristine table
// gives. Without the resource, the process handle or the block's address
// nothing is read (empty, 0) or written.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "game/memory/game_address.h"
#include "game/records/record_field.h"
#include "game/records/write_back.h"

namespace game {

// The fixed part of a trap data record.
struct TrapDataLayout {
    static constexpr std::uint32_t kSize = 12;
};
using ConstTrapDataView = RecordView<TrapDataLayout, const std::uint8_t>;

struct TrapData {
    static constexpr std::uint16_t kKindCount = 40;
    // 40 u16 offsets, each relative to its own place.
    static constexpr DataOffset kTable{0x89301};
    // Name references count from here (modulo 65,536).
    static constexpr std::uint32_t kNameReferenceBase = 0x88FC0;

    static constexpr Field<TrapDataLayout, std::uint16_t> kValue0{0};
    static constexpr Field<TrapDataLayout, std::uint16_t> kValue1{2};
    static constexpr Field<TrapDataLayout, std::uint16_t> kValue2{4};
    static constexpr Field<TrapDataLayout, std::int16_t> kValue3{6};
    static constexpr Field<TrapDataLayout, std::uint16_t> kValue4{8};
    static constexpr Field<TrapDataLayout, std::uint16_t> kValue5{10};
    static constexpr std::uint16_t kNameOffset = TrapDataLayout::kSize;
    // Value 2 of the traps that start hidden.
    static constexpr std::uint16_t kHiddenValue2 = 4908;

    // The record of `kind` in a copy of the master block; nothing for a kind
    // above 39 or a record that does not lie inside `block`. The name runs
    // to its NUL or the end of `block`.
    static std::optional<TrapData> Read(std::uint16_t kind, std::span<const std::uint8_t> block);
    // Read from the pristine master block.
    static std::optional<TrapData> Pristine(std::uint16_t kind);

    std::uint16_t kind = 0;
    std::uint16_t value0 = 0;
    std::uint16_t value1 = 0;
    std::uint16_t value2 = 0;
    std::int16_t value3 = 0;
    std::uint16_t value4 = 0;
    std::uint16_t value5 = 0;
    DataOffset record;
    std::uint16_t nameReference = 0;
    std::string name;
};

// Names: kinds 0-39; the empty text otherwise.
std::string TrapNameOf(std::uint16_t kind);
// Kinds that are placed on floors: 4-39 but 22 and 24; the empty text otherwise.
std::string TrapNameOfPlacedKind(std::uint16_t kind);
int TrapNameLengthOf(std::uint16_t kind);
// The name's block offset for kinds 0-39 whose value 1 is not 0; 0 otherwise.
DataOffset TrapNameOffsetOf(std::uint16_t kind);

// Trap items: item kinds 571-605 are trap kinds 5-39; any other is kind 4.
std::uint16_t TrapKindOfItemKind(std::uint16_t itemKind);

// Values 0 and 1 of kinds 0-39; 0 otherwise.
std::uint16_t TrapFirstValueOf(std::uint16_t kind);
std::uint16_t TrapSecondValueOf(std::uint16_t kind);

// Marks a trap object as seen: +2 = 1, bit 7 of +96, and extension byte 0 =
// 1 when the object has an extension. WriteBack::kTrapObject when any of
// them changed, else 0.
WriteBackMask SetObjectShownFlags(ObjView record, ObjExtView extension);

// What ApplyTrapDataToObject does with a trap that starts hidden.
enum class HiddenTrap : std::uint8_t {
    kReveal,  // marked as seen, +38 = 7
    kKeep,
};
// For kinds 0-39 whose value 1 is not 0: the name reference into the low 12
// bits of +128, the kind, values 0, 5 and 1 into the record and value 0's
// low byte into extension bytes 17 and 18; a hidden kind is revealed unless
// kept. WriteBack::kTrapObject then; 0, with nothing changed, otherwise.
WriteBackMask ApplyTrapDataToObject(ObjView record, ObjExtView extension, std::uint16_t kind, HiddenTrap hidden);
// Value 1 into +346 for kinds 0-39 whose value 1 is not 0:
// WriteBack::kTrapObject then, else 0 with nothing changed.
WriteBackMask SetTrapObjectValue1(ObjView record, std::uint16_t kind);

// `size` bytes (1, 2 or 4) of the record of `kind`: from the game's block at
// `base` + the record offset, or from a copy of the block at the record
// offset + `fieldOffset`. 0 for another kind or size, or outside the copy.
int TrapDataValueAt(std::uint16_t kind, DataOffset base, int size);
int TrapDataValueAt(std::uint16_t kind, std::span<const std::uint8_t> block, std::uint16_t fieldOffset, int size);

// Writes the u16 at `byteOffset` of the game's record of `kind` (0-39).
void SetTrapDataField(std::uint16_t kind, std::uint16_t byteOffset, std::uint16_t value);
// The same, and for kind 11 also for kinds 12-15.
void SetTrapDataFieldGroup(std::uint16_t kind, std::uint16_t byteOffset, std::uint16_t value);
// Writes the text and its NUL at `byteOffset` of the game's record of `kind`
// (TrapData::kNameOffset replaces the name).
void SetTrapDataText(std::uint16_t kind, std::uint16_t byteOffset, std::string_view text);

// The built-in table of 100 entries; 0 outside it.
std::uint8_t TrapTableValueAt(int index);

}  // namespace game
