#pragma once

// What the program knows about one item kind (1-639): its class, prices,
// the template values a new item record of the kind receives, its name,
// reading and description; from the ITEMDATA module of the master block,
// its side tables and the ITEMMSG module. Also the writers that change
// those tables in the game, and the description map of ITEMMSG.
//
//   const ItemDefinition club(1, DataSource::kPristine);   // "こんぼう", 400/200
//   if (club.IsEmpty()) return;                             // separators, 0, 640...
//   SetItemDataField(1, 28, 500);                           // the game's buy price
//
// Reading from the game fetches only the entry, the rows and the texts the
// definition needs; every offset, from either source, stays inside the
// 949,696-byte block, and a text without a terminator ends at its end.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "game/memory/game_address.h"
#include "game/data/game_data_block.h"

namespace game {

// The ITEMDATA table: one self-relative u16 per kind 0-639 at kStart + 2k
// leads to the kind's entry.
struct ItemDataTable {
    static constexpr DataOffset kStart{0x607B0};
    static constexpr std::uint16_t kTypeCode = 0;
    static constexpr std::uint16_t kBehaviourWords = 2;  // 11 words
    static constexpr std::uint16_t kDescriptionId = 24;
    static constexpr std::uint16_t kReadingOffset = 26;  // relative to this field
    static constexpr std::uint16_t kBuyPrice = 28;
    static constexpr std::uint16_t kSellPrice = 30;
    static constexpr std::uint16_t kExtra = 32;
    // Bytes of an entry that definitions read: up to word +42.
    static constexpr std::uint32_t kEntryBytes = 44;
    // Every entry the u16 offsets of kinds 0-639 can lead to lies within
    // this many bytes from kStart.
    static constexpr std::uint32_t kReach = 2 * 639 + 0xFFFF + kEntryBytes;
};
// The block offset of the kind's ITEMDATA entry in the pristine copy;
// nothing outside kinds 0-639, without a resource, or outside the block.
std::optional<DataOffset> ItemDataEntryOf(int kind);

// A stored price: above 0x7FFF (65536 - v) x 100, 10001-0x7FFF
// (32768 - v) x 100, else v.
constexpr std::int32_t DecodeItemPrice(std::uint16_t v) {
    if (v > 0x7FFF) return (65536 - v) * 100;
    if (v > 10000) return (32768 - v) * 100;
    return v;
}

// Whether a definition reads its name, reading and description.
enum class DefinitionTexts : std::uint8_t { kRead, kSkip };

struct ItemDefinition {
    std::int32_t entryOffset = 0;
    std::uint16_t kind = 0;  // 0: empty
    std::uint16_t itemClass = 0;
    std::uint16_t value38 = 0;
    std::uint16_t value39 = 0;
    // The record's +482; nothing: the record keeps its own.
    std::optional<std::uint16_t> tableValue0;
    std::int32_t buyPrice = 0;
    std::int32_t sellPrice = 0;
    std::uint16_t value100 = 0;
    // Subtracted from the record's +20 into +152, +156 and +160; valid only
    // while ItemKindTableCheck() is ok.
    std::array<std::int32_t, 3> tableValues{};
    std::uint16_t baseStrength = 0;
    std::uint16_t sealCapacity = 0;
    std::uint16_t value35 = 0;
    std::uint16_t word36 = 0;
    std::uint16_t word40 = 0;
    std::uint16_t word42 = 0;
    std::uint16_t ownSeal = 0;
    std::array<std::uint16_t, 11> behaviourWords{};
    std::uint16_t secondCode = 0;
    std::uint16_t typeCode = 0;
    // Ereki boxes: max HP, 0, max HP, attack, attack, 100, 100, second
    // attack, defence of the boxed monster (+384 to +400).
    std::array<std::uint16_t, 9> boxStatus{};
    std::int32_t maxNumber = 0;
    std::string name;
    std::string reading;
    std::string description;
    std::int32_t descriptionOffset = 0;  // in ITEMMSG; 0 when none

    ItemDefinition() = default;
    // Empty for a kind without definition; else read from the pristine copy
    // or from the game's block (empty when the game's block is not known).
    // kSkip reads only the values (texts empty, description offset 0).
    ItemDefinition(std::uint16_t kind, DataSource source, DefinitionTexts texts = DefinitionTexts::kRead);

    bool IsEmpty() const { return kind == 0; }

    // Reads the kind from a copy of the whole block (949,696 bytes; a
    // shorter span is read as far as it goes). Leaves the definition empty
    // for a kind without definition.
    void Read(std::uint16_t kind, std::span<const std::uint8_t> block);
    // Description and its offset from ItemMessages(), when the id is there.
    void ReadDescription(std::uint16_t messageId);
};

// The size of ItemDefinition(kind, DataSource::kPristine).description
// without reading the rest; 0 for a kind without definition.
std::size_t PristineItemDescriptionSize(std::uint16_t kind);

// ---- The ITEMMSG descriptions ----

struct ItemMessage {
    std::string text;
    std::int32_t offset = 0;  // relative to ItemMessageMap::kStart
};
class ItemMessageMap {
public:
    static constexpr DataOffset kStart{0x6AB50};
    static constexpr int kListCount = 64;
    static constexpr int kMaxEntriesPerList = 500;
    static constexpr std::uint32_t kEntrySize = 6;

    // From a block (the pristine copy); a later entry with the same id
    // replaces an earlier one; offsets outside the block are skipped.
    static ItemMessageMap Build(std::span<const std::uint8_t> block);

    const ItemMessage* Find(std::uint16_t id) const;
    std::size_t size() const { return messages_.size(); }

private:
    std::unordered_map<std::uint16_t, ItemMessage> messages_;
};
// The program-wide map, built on first use from the pristine copy.
const ItemMessageMap& ItemMessages();

// ---- Weapon and shield values ----

// Kinds 1-79: the pristine definition's word 36 (the record's +354); a
// value of kRecordWordLiteral or more (as i16): that much less; else 0.
inline constexpr std::uint16_t kRecordWordLiteral = 1280;
std::uint16_t ItemRecordWord354Of(std::uint16_t kindOrValue);
// The same with word 40 (+356; 0 for shields).
std::uint16_t ItemRecordWord356Of(std::uint16_t kindOrValue);

// ---- Writers into the game's tables ----
// Each does nothing without an open game or a known block address, for a
// kind or index outside its table, or where the write would leave the block.

// At the kind's entry (its place from the pristine copy) + offset; kinds 1-639.
void SetItemDataField(int kind, int offset, std::uint16_t value);
void SetItemDataByte(int kind, int offset, std::uint8_t value);
// The text and its terminating zero.
void SetItemDataText(int kind, int offset, std::string_view text);
// Field 22 = 238, then field 23 = 15: entry bytes +22..+24 become EE 0F 00.
void SetItemDataWords22And23(int kind);
// Circuit row i = kind - 606 from 606, else the number itself; i 0-24.
void SetKairoTableWord(int kindOrIndex, int offset, std::uint16_t value);
// The box row of kinds 414-564.
void SetErekiTableWord(int kind, int offset, std::uint16_t value);

}  // namespace game
