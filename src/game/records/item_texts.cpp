/*
 * Writes texts into the own areas of an item record and builds the names, suffixes and equipment
 * labels shown for items. Writing changes the record buffer and points its address fields at the
 * areas; ItemNameFromRecord later follows the name address into game memory. Names by kind come
 * from the pristine definitions instead, either through ItemDefinition or straight from the master
 * block by offset. The offsets are kept in a program-wide cache that lasts as long as the resource
 * generation stays the same.
 */
#include "game/records/item_texts.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <vector>

#include "game/data/game_data_resource.h"
#include "game/memory/game_memory.h"
#include "game/util/program_wide.h"
#include "game/util/sjis_text.h"
#include "game/data/data_block_reads.h"
#include "game/records/appearance_names.h"
#include "game/records/item_definition.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/item_tables.h"
#include "game/records/seals.h"

namespace game {

namespace {

// One own text area of the record and the address field that points to it.
struct TextArea {
    std::uint32_t offset;
    std::uint32_t size;  // with the NUL
    ObjField<std::uint32_t> address;
    // The member of ItemTexts that fills this area, so one loop can serve all three texts.
    std::string_view ItemTexts::*text;
};

// Offset, size, address field and source member of a row belong together: a mixed-up row would
// point one text's address at another text's area.
constexpr std::array<TextArea, 3> kTextAreas = {{
    {ItemRecord::kOwnNameText.Offset(), ItemRecord::kOwnNameText.kCount, ItemRecord::kNameTextAddress,
     &ItemTexts::name},
    {ItemRecord::kOwnSecondText.Offset(), ItemRecord::kOwnSecondText.kCount, ItemRecord::kSecondTextAddress,
     &ItemTexts::second},
    {ItemRecord::kOwnThirdText.Offset(), ItemRecord::kOwnThirdText.kCount, ItemRecord::kThirdTextAddress,
     &ItemTexts::third},
}};

// The record's script routine number: behaviour word 5 of the definition.
constexpr std::size_t kScriptRoutineWord = (ItemRecord::kScriptRoutine.Offset() - ItemRecord::kDefinitionWords.Offset()) / 2;

// Name texts read from the game end within this many bytes.
constexpr std::uint32_t kRecordNameBytes = 32;

// Both marks begin with a space, which separates them from the number or from the bare name.
constexpr std::string_view kCursedMark = " 呪";
constexpr std::string_view kBlessedMark = " 祝";
constexpr std::string_view kEmptySealMark = "○";

// Takes the bytes before the first NUL, or all of them when there is none, so it never reads past
// the span.
std::string TextOf(std::span<const std::uint8_t> bytes) {
    return std::string(bytes.begin(), std::find(bytes.begin(), bytes.end(), std::uint8_t{0}));
}

// Compares before writing, so that an unchanged record reports false. The address is worked out
// for the record's place in the game, while the bytes go into the local buffer.
bool SetAreaText(ObjView record, GameAddress recordAddress, const TextArea& area, std::string_view text) {
    // One byte is kept for the NUL: an area of 24 bytes takes at most 23 bytes of text.
    const std::string cut = CutSjisBytes(text, area.size - 1);
    const std::uint32_t own = (recordAddress + area.offset).Value();
    const std::span<std::uint8_t> bytes = record.Bytes().subspan(area.offset, area.size);
    // Both must match: the right text in the area does not count while the address field still
    // points elsewhere.
    if (record[area.address] == own && TextOf(bytes) == cut) return false;
    std::copy(cut.begin(), cut.end(), bytes.begin());
    // Bytes after the NUL keep their old content; the comparison above stops at the NUL and does
    // not see them.
    bytes[cut.size()] = 0;
    record.Set(area.address, own);
    return true;
}

}  // namespace

bool SetItemTexts(ObjView record, GameAddress recordAddress, const ItemTexts& texts) {
    bool changed = false;
    for (const TextArea& area : kTextAreas) {
        const std::string_view text = texts.*area.text;
        // The compound assignment evaluates its right side even when changed is already true, so a
        // later area is still written.
        if (!text.empty()) changed |= SetAreaText(record, recordAddress, area, text);
    }
    return changed;
}

bool SetItemTextsAndMessage(ObjView record, GameAddress recordAddress, ItemTextSource source, std::uint16_t kind,
                            std::string_view name, std::string_view second, std::string_view thirdForKind,
                            std::string_view thirdOwn) {
    const bool fromKind = source == ItemTextSource::kKind;
    bool changed = SetItemTexts(record, recordAddress, {name, second, fromKind ? thirdForKind : thirdOwn});
    // A kind without definition gives no routine here: the record then keeps its old number,
    // although the texts are already set.
    const std::optional<std::uint16_t> routine = fromKind ? ScriptRoutineOfKind(kind) : kOwnTextsScriptRoutine;
    if (routine) changed |= record.Set(ItemRecord::kScriptRoutine, *routine);
    return changed;
}

std::optional<std::uint16_t> ScriptRoutineOfKind(std::uint16_t kind) {
    const ItemDefinition definition(kind, DataSource::kPristine, DefinitionTexts::kSkip);
    if (definition.IsEmpty()) return std::nullopt;
    return definition.behaviourWords[kScriptRoutineWord];
}

std::string ItemNameOfKind(std::uint16_t kind) {
    return ItemDefinition(kind, DataSource::kPristine).name;
}

namespace {

// The pristine block's name offsets by kind, worked out once per resource.
struct ItemNameOffsetCache {
    // A value of its own is needed because 0 is a real result, the one for a kind without
    // definition.
    static constexpr std::uint32_t kNotWorkedOut = UINT32_MAX;
    std::uint64_t generation = 0;
    std::vector<std::uint32_t> offsets;
};

}  // namespace

// Looks the offset up in the cache first and reads the definition only on a miss. The offset is
// that of the kind's entry in the block plus that of the name within the entry, which depends on
// the type code.
std::uint32_t ItemNameOffsetOfKind(std::uint16_t kind) {
    ItemNameOffsetCache& cache = ProgramWide<ItemNameOffsetCache>();
    // The empty vector marks the first use. A new generation drops every offset, since they hold
    // only for the block they were worked out from.
    if (cache.offsets.empty() || cache.generation != GameDataResourceGeneration()) {
        cache.offsets.assign(kItemKindCount, ItemNameOffsetCache::kNotWorkedOut);
        cache.generation = GameDataResourceGeneration();
    }
    // A kind past the table gets no slot and is worked out anew on each call.
    std::uint32_t* memo = kind < cache.offsets.size() ? &cache.offsets[kind] : nullptr;
    if (memo != nullptr && *memo != ItemNameOffsetCache::kNotWorkedOut) return *memo;
    const ItemDefinition definition(kind, DataSource::kPristine, DefinitionTexts::kSkip);
    std::uint32_t offset = 0;
    if (!definition.IsEmpty()) {
        offset = static_cast<std::uint32_t>(definition.entryOffset) + ItemNameOffsetOfType(kind, definition.typeCode);
    }
    // A 0 is stored as well, so a kind without definition is read only once per generation.
    if (memo != nullptr) *memo = offset;
    return offset;
}

std::string ItemNameTextOfKind(std::uint16_t kind) {
    const std::uint32_t offset = ItemNameOffsetOfKind(kind);
    const std::span<const std::uint8_t> block = PristineMasterBlock();
    // The upper bound must hold before subspan, which has undefined behaviour for an offset past
    // the end.
    if (offset == 0 || offset >= block.size()) return {};
    return TextOf(block.subspan(offset));
}

std::uint16_t FindItemKindByDefinitionName(std::string_view name) {
    if (name.empty()) return 0;
    // Goes upwards, so when several kinds share a name the lowest one wins. Each candidate's
    // definition is built with its texts, which makes this a costly search to repeat.
    for (std::uint16_t kind = 1; kind < kItemKindCount; ++kind) {
        if (HasItemDefinition(kind) && ItemNameOfKind(kind) == name) return kind;
    }
    return 0;
}

std::string ItemNumberSuffix(std::uint16_t kind, int value, int size, std::uint8_t flags) {
    std::string suffix;
    // Only a positive value needs its sign added, as to_string brings the minus: 3 gives "+3", -2
    // gives "-2".
    if (IsWeaponKind(kind) || IsShieldKind(kind)) {
        if (value > 0) suffix = "+";
        if (value != 0) suffix += std::to_string(value);
    } else if (IsTsuboKind(kind) && size > value) {
        // Here value is the used part of the pot: size 5 and value 2 give "[3/5]". A full pot, or
        // kNoPotSize with a value of 0 or more, falls to the next branch and shows "[value]".
        suffix = "[" + std::to_string(size - value) + "/" + std::to_string(size) + "]";
    } else if (IsToutekiKind(kind) || IsStaffKind(kind) || IsTsuboKind(kind) || IsGitanKind(kind)) {
        suffix = "[" + std::to_string(value) + "]";
    }
    // The curse is tested first, so a record with both flags shows only the cursed mark.
    if (flags & ItemRecord::kFlagCursed) {
        suffix += kCursedMark;
    } else if (flags & ItemRecord::kFlagBlessed) {
        suffix += kBlessedMark;
    }
    return suffix;
}

std::string ItemNameWithSuffix(std::uint16_t kind, int value, int size, std::uint8_t flags) {
    std::string name = ItemNameOfKind(kind);
    // Without a name there is no suffix either, so no lone "+3" appears.
    if (name.empty()) return name;
    return name + ItemNumberSuffix(kind, value, size, flags);
}

std::string ItemNameFromRecord(ConstObjView record) {
    std::array<std::uint8_t, kRecordNameBytes> bytes{};
    if (!ReadGameMemory(GameAddress(record[ItemRecord::kNameTextAddress]), bytes.data(), kRecordNameBytes)) return {};
    // A text that fills the 32 bytes loses a character cut off at its end.
    std::string text = CutSjisBytes(TextOf(bytes), kRecordNameBytes);
    const std::uint16_t kind = record[ItemRecord::kKind];
    // For these scrolls the record's text goes in brackets behind the name of the kind; with a
    // written kind of 0 the text stands alone.
    if ((kind == ItemKind::kWrittenScroll || kind == ItemKind::kWrittenScroll2) &&
        record[ItemRecord::kWrittenKind] != 0) {
        return ItemNameOfKind(kind) + "(" + text + ")";
    }
    return text;
}

std::string ItemShownName(ConstObjView record) {
    const std::optional<Appearance> appearance = AppearanceOfKind(record[ItemRecord::kKind]);
    return appearance ? AppearanceShownName(*appearance) : ItemNameFromRecord(record);
}

std::string EquipLabel(ConstObjView record, std::string_view prefix) {
    if (prefix.empty()) return {};
    std::string label(prefix);
    const std::uint16_t kind = record[ItemRecord::kKind];
    const bool box = IsErekiBoxKind(kind);
    // Kinds without seals end here with the bare prefix, before any bracket is added.
    if (!box && !IsWeaponKind(kind) && !IsShieldKind(kind)) return label;
    if (!box) {
        const std::int32_t number = GetItemNumber(record);
        if (number > 0) label += "+";
        // The space belongs to the number. With prefix "E" and two empty slots, number 3 gives
        // "E+3 [○○]" and number 0 gives "E[○○]".
        if (number != 0) label += std::to_string(number) + " ";
    }
    label += "[";
    const std::span<const std::uint8_t, kSealSlotCount> slots = record[ItemRecord::kSealIds];
    // The cap keeps the loop inside the slot array whatever capacity the record yields.
    const std::uint8_t capacity = std::min(GetSealCapacity(record), kSealSlotCount);
    for (std::uint8_t i = 0; i < capacity; ++i) {
        const std::uint8_t id = slots[i];
        if (id == 0) {
            label += kEmptySealMark;
        } else {
            label += box ? ErekiSealLabel(id) : SealLabel(id);
        }
    }
    return label + "]";
}

}  // namespace game
