/*
 * Builds the definition of an item kind from the master block and writes single values back into
 * the game's tables. A read follows the kind's self-relative offset to its entry, copies the
 * entry's first 44 bytes, takes the common fields from them and then lets the kind's range decide
 * which further values are read or replaced. Descriptions come from a program-wide map that is
 * built once from the pristine block, or from separate texts for technique books and circuits. The
 * item writers find the entry's place in the pristine copy, while the write itself goes to the
 * game. Failed lookups travel as empty optionals, so a read ends in an empty definition and a
 * write does nothing.
 */
#include "game/records/item_definition.h"

#include <algorithm>

#include "game/memory/game_memory.h"
#include "game/memory/patch_writers.h"
#include "game/util/bytes.h"
#include "game/util/program_wide.h"
#include "game/data/data_block_reads.h"
#include "game/data/higi.h"
#include "game/data/trap_data.h"
#include "game/records/ereki_box.h"
#include "game/records/item_block_reader.h"
#include "game/records/item_kind.h"
#include "game/records/item_tables.h"
#include "game/records/monster_status.h"

namespace game {

namespace {

// What a kind range reads besides the common fields.
enum Extra : std::uint16_t {
    // Bits that a range combines. Several of them read the same bytes from +32 on, as a byte or as
    // a word, so what lies there depends on the kind's range.
    kNone = 0,
    kWeaponValues = 1 << 0,  // bytes +32..+35, +38, +39 and word +36
    kWeaponWords = 1 << 1,   // words +40 and +42
    kBaseStrength = 1 << 2,  // byte +32
    kValue100 = 1 << 3,      // word +32
    kTechniqueBook = 1 << 4,
    kErekiBox = 1 << 5,
    kTrapItem = 1 << 6,      // second code from the trap data
    kCircuit = 1 << 7,
    kCountedCode = 1 << 8,   // second code + (kind - first)
};

// One run of consecutive kinds, both ends included, with the values they share. The second code is
// a starting value that kTrapItem and kCountedCode replace.
struct KindRange {
    std::uint16_t first;
    std::uint16_t last;
    std::uint16_t itemClass;
    std::uint16_t secondCode;
    std::uint16_t extras;
    std::int32_t maxNumber;
};
// The rows run from 1 to 639 without a gap. Code that has already found a definition dereferences
// KindRangeOf without a null check, so a split or moved range must leave no kind uncovered.
constexpr KindRange kKindRanges[] = {
    {1, 43, 0, 0, kWeaponValues | kWeaponWords, 99},
    {44, 79, 1, 1, kWeaponValues, 99},
    {80, 127, 2, 2, kNone, 0},
    {128, 137, 3, 3, kBaseStrength, 99},
    {138, 138, 3, 13, kBaseStrength, 99},
    {139, 139, 3, 3, kBaseStrength, 99},
    {140, 142, 4, 9, kBaseStrength, 99},
    {143, 144, 4, 13, kBaseStrength, 99},
    {145, 145, 4, 10, kBaseStrength, 99},
    {146, 155, 5, 8, kNone, 0},
    {156, 189, 6, 7, kNone, 0},
    {190, 254, 7, 5, kNone, 0},
    {255, 350, 8, 5, kTechniqueBook, 0},
    {351, 386, 9, 4, kValue100, 99},
    {387, 412, 10, 11, kValue100, 10},
    {413, 564, 11, 22, kErekiBox, 0},
    {565, 566, 12, 12, kNone, 99999999},
    {567, 567, 12, 24, kNone, 0},
    {568, 569, 13, 7, kNone, 0},
    {570, 605, 13, 0, kTrapItem, 0},
    {606, 630, 14, 23, kCircuit, 0},
    {631, 638, 14, 14, kCountedCode, 0},
    {639, 639, 14, 10, kNone, 0},
};

// Null for 0 and for kinds above 639; otherwise a pointer into the static table, which stays
// valid.
const KindRange* KindRangeOf(std::uint16_t kind) {
    const auto range = std::ranges::find_if(kKindRanges, [kind](const KindRange& r) { return kind >= r.first && kind <= r.last; });
    return range != std::end(kKindRanges) ? &*range : nullptr;
}

constexpr std::uint16_t kFirstTrapItemKind = 566;  // trap kind = item kind - this
constexpr std::uint16_t kDefaultValue100 = 100;
constexpr std::uint16_t kLastShieldKind = 79;

std::optional<std::uint32_t> EntryOf(const ItemBlockReader& reader, std::uint16_t kind) {
    if (kind >= kItemKindCount) return std::nullopt;
    // The stored offset counts from its own slot, not from the table's start: for kind 3 the slot
    // is at kStart + 6, and a stored 2000 leads to kStart + 2006.
    const std::uint32_t pointer = ItemDataTable::kStart.Value() + 2u * kind;
    std::array<std::uint8_t, 2> bytes{};
    if (!reader.Read(pointer, bytes.data(), 2)) return std::nullopt;
    const std::uint32_t entry = pointer + LoadLE<std::uint16_t>(bytes.data());
    if (!reader.Inside(entry, 2)) return std::nullopt;
    return entry;
}

// The kind's entry and the bytes of it that definitions read; nothing for a
// kind without definition.
struct EntryBytes {
    std::uint32_t entry = 0;
    std::array<std::uint8_t, ItemDataTable::kEntryBytes> bytes{};
};
// Shared by the full read and the description size, so both agree on which kinds count as defined.
std::optional<EntryBytes> ReadEntryBytes(const ItemBlockReader& reader, std::uint16_t kind) {
    if (!HasItemDefinition(kind) || !reader.Ok()) return std::nullopt;
    const std::optional<std::uint32_t> entry = EntryOf(reader, kind);
    if (!entry) return std::nullopt;
    EntryBytes read{*entry};
    // An entry close to the block's end is read as far as the block goes, and the remaining bytes
    // stay zero. EntryOf has already placed the entry inside the block, so the subtraction cannot
    // wrap below zero.
    if (!reader.Read(*entry, read.bytes.data(), std::min(ItemDataTable::kEntryBytes, reader.Size() - *entry))) {
        return std::nullopt;
    }
    return read;
}

// The description of the kinds whose text is not their ITEMMSG one.
std::optional<std::string> OwnDescriptionOf(const ItemBlockReader& reader, std::uint16_t kind, std::uint16_t extras) {
    if (extras & kTechniqueBook) return HigiHelpOf(kind, DataSource::kPristine);
    if (extras & kCircuit) return CircuitTextOf(reader, kind, CircuitText::kDescription);
    return std::nullopt;
}

// Clears the definition first, so each early return leaves kind 0, which IsEmpty reports. The
// common fields come next and the range's extras last, because the extras overwrite some of them.
void ReadFrom(ItemDefinition& d, std::uint16_t kind, const ItemBlockReader& reader, DefinitionTexts texts) {
    d = ItemDefinition{};
    const std::optional<EntryBytes> read = ReadEntryBytes(reader, kind);
    if (!read) return;
    const std::uint32_t entry = read->entry;
    const std::array<std::uint8_t, ItemDataTable::kEntryBytes>& bytes = read->bytes;
    const auto byte = [&](std::uint32_t at) -> std::uint16_t { return bytes[at]; };
    // Reads two bytes from at, so the highest usable offset is 42, the last word within
    // kEntryBytes.
    const auto word = [&](std::uint32_t at) { return LoadLE<std::uint16_t>(&bytes[at]); };

    d.entryOffset = static_cast<std::int32_t>(entry);
    d.kind = kind;
    d.typeCode = word(ItemDataTable::kTypeCode);
    for (std::size_t i = 0; i < d.behaviourWords.size(); ++i) d.behaviourWords[i] = word(ItemDataTable::kBehaviourWords + 2 * i);
    // Kept in stored form until the end, since books, boxes and circuits replace these prices with
    // ones from their own tables.
    std::uint16_t buy = word(ItemDataTable::kBuyPrice);
    std::uint16_t sell = word(ItemDataTable::kSellPrice);
    const bool withTexts = texts == DefinitionTexts::kRead;
    if (withTexts) {
        // Where the name lies within the entry depends on the type code, so typeCode must be set
        // before this line.
        d.name = reader.Text(entry + ItemNameOffsetOfType(kind, d.typeCode));
        d.reading = reader.Text(reader.Relative(entry + ItemDataTable::kReadingOffset));
        d.ReadDescription(word(ItemDataTable::kDescriptionId));
        // Comes after ReadDescription so that the kind's own text wins. Only the text is replaced;
        // descriptionOffset keeps what ReadDescription set.
        if (std::optional<std::string> own = OwnDescriptionOf(reader, kind, KindRangeOf(kind)->extras)) {
            d.description = std::move(*own);
        }
    }
    // Set for each defined kind; ranges with kValue100 overwrite it below with the entry's word at
    // +32.
    d.value100 = kDefaultValue100;
    d.tableValue0 = ItemKindWord482Of(kind);
    for (int c = 0; c < 3; ++c) d.tableValues[static_cast<std::size_t>(c)] = ItemKindTableValue(kind, c + 1);

    const KindRange& range = *KindRangeOf(kind);
    d.itemClass = range.itemClass;
    d.secondCode = range.secondCode;
    d.maxNumber = range.maxNumber;
    const std::uint32_t extra = ItemDataTable::kExtra;
    if (range.extras & (kWeaponValues | kBaseStrength)) d.baseStrength = byte(extra);
    if (range.extras & kWeaponValues) {
        d.sealCapacity = byte(extra + 1);
        d.ownSeal = byte(extra + 2);
        d.value35 = byte(extra + 3);
        d.word36 = word(extra + 4);
        d.value38 = byte(extra + 6);
        d.value39 = byte(extra + 7);
    }
    if (range.extras & kWeaponWords) {
        d.word40 = word(extra + 8);
        d.word42 = word(extra + 10);
    }
    if (range.extras & kValue100) d.value100 = word(extra);
    // Counts up from the range's code: kind 631 gets 14 and kind 638 gets 14 + 7 = 21.
    if (range.extras & kCountedCode) d.secondCode = static_cast<std::uint16_t>(range.secondCode + (kind - range.first));
    // Kind 570 asks for trap 4 and kind 605 for trap 39.
    if (range.extras & kTrapItem) d.secondCode = TrapFirstValueOf(static_cast<std::uint16_t>(kind - kFirstTrapItemKind));
    if (range.extras & kTechniqueBook) {
        buy = TechniqueBookPriceOf(reader, kind);
        // Halves the stored form and drops the remainder: 1501 gives 750. Decoding follows at the
        // end, for both prices.
        sell = buy / 2;
        if (withTexts) {
            d.name = HigiNameOf(kind, DataSource::kPristine) + "の秘技書";
            d.reading = HigiReadingOf(kind, DataSource::kPristine) + "のひぎしょ";
        }
    }
    if (range.extras & kErekiBox) {
        // The boxed monster's values and name come from the pristine copy even when the definition
        // is read from the game's block. The seal capacity and prices below go through reader and
        // so follow the chosen source.
        const MonsterStatusAll monster(Monster(MonsterOfErekiBoxKind(kind)), DataSource::kPristine);
        const ConstMonsterStatusView status = monster.Status();
        const std::uint16_t hp = status[MonsterStatusRecord::kMaxHp];
        const std::uint16_t attack = status[MonsterStatusRecord::kAttack];
        d.boxStatus = {hp, 0, hp, attack, attack, 100, 100, status[MonsterStatusRecord::kAttack2],
                       status[MonsterStatusRecord::kDefence]};
        d.sealCapacity = ErekiBoxRowValue(reader, kind, ErekiBoxRows::kSealCapacity);
        buy = ErekiBoxRowValue(reader, kind, ErekiBoxRows::kBuyPrice);
        sell = ErekiBoxRowValue(reader, kind, ErekiBoxRows::kSellPrice);
        if (withTexts) d.name = monster.RawName() + "の箱";
    }
    if (range.extras & kCircuit) {
        buy = CircuitPriceOf(reader, kind);
        sell = buy / 2;
        if (withTexts) {
            d.name = CircuitTextOf(reader, kind, CircuitText::kName);
            d.reading = CircuitTextOf(reader, kind, CircuitText::kReading);
        }
    }
    // The single place where prices are decoded, after the last replacement: a stored 500 stays
    // 500, while 65526 becomes (65536 - 65526) x 100 = 1000.
    d.buyPrice = DecodeItemPrice(buy);
    d.sellPrice = DecodeItemPrice(sell);
}

// The flag stands apart from the map because an empty map is a possible result of building.
struct ItemMessageStore {
    bool built = false;
    ItemMessageMap map;
};

// The block offset `delta` past `start`, added in 32 bits as the game adds;
// nothing outside the block.
std::optional<std::uint32_t> OffsetInside(const ItemBlockReader& reader, std::uint32_t start, std::uint32_t delta,
                                          std::uint32_t count) {
    // The sum may wrap: a delta of 0xFFFFFFFF lands one byte before start. The block check
    // therefore looks at the finished sum, not at delta.
    const std::uint32_t at = start + delta;
    if (!reader.Inside(at, count)) return std::nullopt;
    return at;
}

// Refuses kind 0, which ItemDataEntryOf accepts. The offset has no upper limit here; the end of
// the write is checked later, against the whole block and not against the entry.
std::optional<DataOffset> WritableEntry(int kind, int offset) {
    if (kind < 1 || kind >= kItemKindCount || offset < 0) return std::nullopt;
    const std::optional<DataOffset> entry = ItemDataEntryOf(kind);
    if (!entry) return std::nullopt;
    return *entry + static_cast<std::uint32_t>(offset);
}

void WriteWordAt(std::optional<DataOffset> at, std::uint16_t value) {
    if (!at || at->IsZero()) return;
    // Both bytes of the word must resolve to a game address, otherwise nothing is written.
    if (const std::optional<GameAddress> address = ResolveDataRange(*at, sizeof value)) {
        WriteGameValue(GameValueAt<std::uint16_t>(*address), value);
    }
}

}  // namespace

// Answers for each slot of the table, without asking whether the kind has a definition, so a
// result does not mean that ItemDefinition would be filled.
std::optional<DataOffset> ItemDataEntryOf(int kind) {
    if (kind < 0 || kind >= kItemKindCount) return std::nullopt;
    const std::optional<std::uint32_t> entry = EntryOf(ItemBlockReader(DataSource::kPristine), static_cast<std::uint16_t>(kind));
    return entry ? std::optional<DataOffset>(DataOffset{*entry}) : std::nullopt;
}

std::size_t PristineItemDescriptionSize(std::uint16_t kind) {
    const ItemBlockReader reader(DataSource::kPristine);
    const std::optional<EntryBytes> read = ReadEntryBytes(reader, kind);
    if (!read) return 0;
    // Same precedence as in ReadFrom: the kind's own text counts before the ITEMMSG one. A change
    // to one must be made in the other, or the size no longer fits the description.
    if (const std::optional<std::string> own = OwnDescriptionOf(reader, kind, KindRangeOf(kind)->extras)) {
        return own->size();
    }
    const ItemMessage* message =
        ItemMessages().Find(LoadLE<std::uint16_t>(&read->bytes[ItemDataTable::kDescriptionId]));
    return message != nullptr ? message->text.size() : 0;
}

ItemDefinition::ItemDefinition(std::uint16_t kindToRead, DataSource source, DefinitionTexts texts) {
    ReadFrom(*this, kindToRead, ItemBlockReader(source), texts);
}

void ItemDefinition::Read(std::uint16_t kindToRead, std::span<const std::uint8_t> block) {
    ReadFrom(*this, kindToRead, ItemBlockReader(block), DefinitionTexts::kRead);
}

// An unknown id leaves both fields as they were, which during ReadFrom means an empty text and
// offset 0.
void ItemDefinition::ReadDescription(std::uint16_t messageId) {
    if (const ItemMessage* message = ItemMessages().Find(messageId)) {
        description = message->text;
        descriptionOffset = message->offset;
    }
}

// The module opens with 64 u16 list offsets. Each list is a row of 6-byte entries, a u16 id
// followed by a u32 text offset. Both kinds of offset count from kStart, unlike the self-relative
// ones of ITEMDATA.
ItemMessageMap ItemMessageMap::Build(std::span<const std::uint8_t> block) {
    ItemMessageMap map;
    const ItemBlockReader reader(block);
    const std::uint32_t start = kStart.Value();
    for (int list = 0; list < kListCount; ++list) {
        const std::uint16_t listOffset = reader.U16(start + 2u * static_cast<std::uint32_t>(list));
        if (listOffset == 0xFFFF) continue;
        // The limit ends a list that lacks its 0xFFFF id. With a list offset of 128, entry 2 lies
        // at kStart + 128 + 12.
        for (int i = 0; i < kMaxEntriesPerList; ++i) {
            const std::optional<std::uint32_t> at =
                OffsetInside(reader, start, listOffset + kEntrySize * static_cast<std::uint32_t>(i), kEntrySize);
            // An entry outside the block ends its list, whereas a text outside the block, further
            // down, costs just that one entry.
            if (!at) break;
            std::array<std::uint8_t, kEntrySize> entry{};
            reader.Read(*at, entry.data(), kEntrySize);
            const std::uint16_t id = LoadLE<std::uint16_t>(entry.data());
            if (id == 0xFFFF) break;
            const std::uint32_t textOffset = LoadLE<std::uint32_t>(entry.data() + 2);
            const std::optional<std::uint32_t> text = OffsetInside(reader, start, textOffset, 1);
            if (!text) continue;
            map.messages_[id] = {reader.Text(*text), static_cast<std::int32_t>(textOffset)};
        }
    }
    return map;
}

// The pointer leads into the map and holds as long as the map is not replaced. Null when the id is
// unknown.
const ItemMessage* ItemMessageMap::Find(std::uint16_t id) const {
    const auto found = messages_.find(id);
    return found != messages_.end() ? &found->second : nullptr;
}

const ItemMessageMap& ItemMessages() {
    ItemMessageStore& store = ProgramWide<ItemMessageStore>();
    if (!store.built) {
        // Set before building, so the build is started once and its result stays, even an empty
        // one.
        store.built = true;
        store.map = ItemMessageMap::Build(PristineMasterBlock());
    }
    return store.map;
}

namespace {

// Kinds 1-79: the pristine definition's word; values of 1280 and more (as
// i16): value - 1280; else 0.
std::uint16_t RecordWordOf(std::uint16_t kindOrValue, std::uint16_t ItemDefinition::*word) {
    // Skips the texts, since a single word is wanted. Shields have no kWeaponWords, so word 40
    // stays 0 for kinds 44-79.
    if (kindOrValue >= 1 && kindOrValue <= kLastShieldKind) return ItemDefinition(kindOrValue, DataSource::kPristine, DefinitionTexts::kSkip).*word;
    // The signed reading sends 0x8000 and above to the 0 below, as it does 80-1279. A value of
    // 1300 gives 20.
    if (static_cast<std::int16_t>(kindOrValue) >= kRecordWordLiteral) return static_cast<std::uint16_t>(kindOrValue - kRecordWordLiteral);
    return 0;
}

}  // namespace

std::uint16_t ItemRecordWord354Of(std::uint16_t kindOrValue) { return RecordWordOf(kindOrValue, &ItemDefinition::word36); }

std::uint16_t ItemRecordWord356Of(std::uint16_t kindOrValue) { return RecordWordOf(kindOrValue, &ItemDefinition::word40); }

void SetItemDataField(int kind, int offset, std::uint16_t value) { WriteWordAt(WritableEntry(kind, offset), value); }

void SetItemDataByte(int kind, int offset, std::uint8_t value) {
    // Writes one byte and leaves its neighbour alone, which SetItemDataField, writing two, would
    // not.
    if (const std::optional<DataOffset> at = WritableEntry(kind, offset)) WriteDataValues(DataOffsets{*at}, {value}, 1, ByteOrder::kLittleEndian);
}

void SetItemDataText(int kind, int offset, std::string_view text) {
    if (const std::optional<DataOffset> at = WritableEntry(kind, offset)) {
        WriteGameStrings(DataOffsets{*at}, {std::string(text)}, NulByte::kWrite);
    }
}

void SetItemDataWords22And23(int kind) {
    // The two words overlap at byte 23, so the order matters. The first writes EE 00 at 22 and the
    // second 0F 00 at 23; the other way round, the 0F would be overwritten by 00. Together they
    // change the last behaviour word to 0x0FEE and clear the low byte of the description id at 24.
    SetItemDataField(kind, 22, 238);
    SetItemDataField(kind, 23, 15);
}

void SetKairoTableWord(int kindOrIndex, int offset, std::uint16_t value) {
    // The upper limit keeps the cast to 16 bits from turning a large number into a valid row:
    // 65536 would otherwise become 0.
    if (kindOrIndex < 0 || kindOrIndex > 0xFFFF || offset < 0) return;
    const std::optional<std::uint16_t> row = CircuitRowOf(static_cast<std::uint16_t>(kindOrIndex));
    if (!row) return;
    WriteWordAt(CircuitRows::kStart + CircuitRows::kRowSize * *row + static_cast<std::uint32_t>(offset), value);
}

void SetErekiTableWord(int kind, int offset, std::uint16_t value) {
    // Checked before the subtraction below, which would wrap to a huge row number for a kind below
    // the first.
    if (kind < ErekiBoxRows::kFirstKind || kind > ErekiBoxRows::kLastKind || offset < 0) return;
    WriteWordAt(ErekiBoxRows::kStart + ErekiBoxRows::kRowSize * static_cast<std::uint32_t>(kind - ErekiBoxRows::kFirstKind) +
                    static_cast<std::uint32_t>(offset),
                value);
}

}  // namespace game
