/*
 * Finds prices, capacities and texts of item kinds in the game's data block and derives the text
 * bases that new item records need. The side table functions turn a kind into a row, compute the
 * row's offset and read one field, with a fallback where there is no row. The item kind table is
 * built once, on first use, from the pristine data: one known name base fixes a common base, and
 * the block offset of each text is subtracted from it. The result is then compared with the values
 * known from the game, and that status decides whether the bases may be used.
 */
#include "game/records/item_tables.h"

#include <algorithm>
#include <string>

#include "game/util/program_wide.h"
#include "game/data/higi.h"
#include "game/records/ereki_box.h"
#include "game/records/item_block_reader.h"
#include "game/records/item_definition.h"
#include "game/records/item_kind.h"
#include "game/records/monster_status.h"

namespace game {

namespace {

struct NameOffsetRule {
    std::uint16_t offset;
    std::initializer_list<std::uint16_t> typeCodes;
};
// No type code stands in two rules, so the order of the rules does not affect the result.
const NameOffsetRule kNameOffsets[] = {
    {34, {0, 3, 4, 8, 11, 12, 15, 16}},
    {44, {1, 35}},
    {40, {2}},
    {32, {5, 6, 7, 9, 10, 21, 26, 27, 49, 50}},
};

// The item kind table's values known from the game: column 0 and the three
// text bases of four kinds.
struct KnownKindRow {
    std::uint16_t kind;
    std::uint16_t word482;
    // In the order description, name, reading, the same as TextOffsets; Build compares the two
    // index by index.
    std::array<std::int32_t, 3> bases;
};
constexpr KnownKindRow kKnownKindRows[] = {
    {1, 43691, {41143, 85502, 85493}},
    {414, 43828, {133503, 164782, 63929}},
    {607, 43253, {4357, 57275, 57013}},
    {639, 43221, {36722, 63184, 63171}},
};
// The kind whose name fixes the base that the game's bases are counted from.
constexpr std::uint16_t kAnchorKind = 1;
constexpr int kNameColumn = 1;  // among the three text bases

const KnownKindRow* KnownRowOf(int kind) {
    const auto row = std::ranges::find(kKnownKindRows, kind, &KnownKindRow::kind);
    return row != std::end(kKnownKindRows) ? &*row : nullptr;
}

// Kind 414 gives row 0 and kind 20 gives row 19. Kinds 0 and 413 both come to -1 and have no row.
std::optional<std::uint16_t> BoxRowOf(std::uint16_t kind) {
    const int row = kind >= 413 ? kind - ErekiBoxRows::kFirstKind : kind - 1;
    if (row < 0) return std::nullopt;
    return static_cast<std::uint16_t>(row);
}


// Does not check the row, so pass one that CircuitRowOf returned. Row 3 starts 36 bytes after
// kStart.
std::uint32_t CircuitRowStart(std::uint16_t row) { return CircuitRows::kStart.Value() + CircuitRows::kRowSize * row; }

// Block offsets of a kind's description, name and reading, as the game
// points at them; 0 for a text it lacks.
using TextOffsets = std::array<std::uint32_t, 3>;

TextOffsets TextOffsetsOf(const ItemBlockReader& pristine, std::uint16_t kind) {
    TextOffsets texts{};
    if (!HasItemDefinition(kind)) return texts;
    // The second condition is needed because CircuitRowOf also accepts bare row numbers: without
    // it, kind 5 would be read as circuit row 5. Kinds from 631 get no row and go on to their
    // ITEMDATA entry.
    if (const std::optional<std::uint16_t> row = CircuitRowOf(kind); row && kind >= CircuitRows::kFirstKind) {
        const std::uint32_t start = CircuitRowStart(*row);
        return {pristine.Relative(start + static_cast<std::uint16_t>(CircuitText::kDescription)),
                pristine.Relative(start + static_cast<std::uint16_t>(CircuitText::kName)),
                pristine.Relative(start + static_cast<std::uint16_t>(CircuitText::kReading))};
    }
    // Kinds 256 to 350 take their texts from technique rows 1 to 95; kind 300 reads row 45. Kind
    // 255 itself goes on to the entry lookup below.
    if (kind > TechniqueBookRows::kFirstKind && kind <= 350) {
        const std::uint32_t start = HigiTable::kStart.Value() + HigiTable::kRecordSize * (kind - TechniqueBookRows::kFirstKind);
        return {pristine.Relative(start + static_cast<std::uint16_t>(HigiText::kHelp)),
                pristine.Relative(start + static_cast<std::uint16_t>(HigiText::kName)),
                pristine.Relative(start + static_cast<std::uint16_t>(HigiText::kReading))};
    }
    const std::optional<DataOffset> entry = ItemDataEntryOf(kind);
    if (!entry) return texts;
    const std::uint32_t at = entry->Value();
    // A description id without a message leaves the offset at 0, which stands for a missing text.
    if (const ItemMessage* message = ItemMessages().Find(pristine.U16(at + ItemDataTable::kDescriptionId))) {
        texts[0] = ItemMessageMap::kStart.Value() + static_cast<std::uint32_t>(message->offset);
    }
    texts[1] = at + ItemNameOffsetOfType(kind, pristine.U16(at + ItemDataTable::kTypeCode));
    texts[2] = pristine.Relative(at + ItemDataTable::kReadingOffset);
    // Must come after the general case, because it replaces the name found there: a box is named
    // by its monster, whose name follows the status values in the level record. A monster without
    // such a record gives 0.
    if (kind >= ErekiBoxRows::kFirstKind && kind <= ErekiBoxRows::kLastKind) {
        const MonsterStatusAll monster(Monster(MonsterOfErekiBoxKind(kind)), DataSource::kPristine);
        texts[1] = monster.levelRecordOffset != 0
                       ? kMonsterStatusTable.Value() + static_cast<std::uint32_t>(monster.levelRecordOffset) +
                             MonsterStatusLayout::kSize
                       : 0;
    }
    return texts;
}

struct ItemKindTable {
    bool built = false;
    ItemKindTableStatus status;
    std::array<std::array<std::int32_t, 3>, kItemKindCount> bases{};
};

void Build(ItemKindTable& table) {
    // Set before the first return, so a failed build is not repeated and later calls get the same
    // failed status.
    table.built = true;
    const ItemBlockReader pristine(DataSource::kPristine);
    if (!pristine.Ok()) {
        table.status = {false, "データリソースがないため、アイテムの種類の変更と作成はできません。"};
        return;
    }
    // Dereferenced without a test, so kAnchorKind must keep its row in kKnownKindRows.
    const KnownKindRow& anchor = *KnownRowOf(kAnchorKind);
    // A text base is the common base minus the text's offset, so adding the anchor's name offset
    // to its known name base gives the common base. A smaller text base means a later text: kind 1
    // has 85502 for the name and 85493 for the reading, so its reading must lie 9 bytes after its
    // name.
    const std::int64_t base = std::int64_t{anchor.bases[kNameColumn]} + TextOffsetsOf(pristine, kAnchorKind)[kNameColumn];
    for (std::uint16_t kind = 1; kind < kItemKindCount; ++kind) {
        const TextOffsets texts = TextOffsetsOf(pristine, kind);
        // Kinds without a definition keep three zeros. A defined kind that lacks a text stores the
        // common base itself, since its offset is 0.
        if (!HasItemDefinition(kind)) continue;
        for (std::size_t c = 0; c < texts.size(); ++c) table.bases[kind][c] = static_cast<std::int32_t>(base - texts[c]);
    }
    for (const KnownKindRow& row : kKnownKindRows) {
        for (std::size_t c = 0; c < row.bases.size(); ++c) {
            // The anchor's name base only returns the value it was derived from, so the check
            // rests on the other eleven. The first mismatch ends it, but the bases stay filled in;
            // only the status tells that they must not be used.
            if (table.bases[row.kind][c] == row.bases[c]) continue;
            table.status = {false, "アイテムの種類の表がこのゲームのデータと合いません（種類 " + std::to_string(row.kind) +
                                       " の値 " + std::to_string(c + 1) + ": " + std::to_string(row.bases[c]) + " のはずが " +
                                       std::to_string(table.bases[row.kind][c]) +
                                       "）。アイテムの種類の変更と作成はできません。"};
            return;
        }
    }
    table.status = {true, {}};
}

ItemKindTable& TheItemKindTable() {
    ItemKindTable& table = ProgramWide<ItemKindTable>();
    if (!table.built) Build(table);
    return table;
}

}  // namespace

std::uint16_t ItemNameOffsetOfType(std::uint16_t kind, std::uint16_t typeCode) {
    // Has to be tested first, since these kinds would also pass the next test and get 32.
    if (kind > 4095) return 34;
    if (kind >= 631) return 32;
    for (const NameOffsetRule& rule : kNameOffsets) {
        if (std::ranges::find(rule.typeCodes, typeCode) != rule.typeCodes.end()) return rule.offset;
    }
    return 0;
}

std::uint16_t ErekiBoxRowValue(const ItemBlockReader& reader, std::uint16_t kind, std::uint16_t field) {
    const std::optional<std::uint16_t> row = BoxRowOf(kind);
    if (!row) return 0;
    // The field is a byte offset inside the row: the seal capacity of kind 420 is read at kStart +
    // 6 * 6 + 4.
    return reader.U16(ErekiBoxRows::kStart.Value() + ErekiBoxRows::kRowSize * *row + field);
}

std::uint16_t ErekiBoxPriceOf(DataSource source, std::uint16_t kind, ErekiBoxPrice price) {
    return ErekiBoxRowValue(ItemBlockReader(source), kind,
                            price == ErekiBoxPrice::kBuy ? ErekiBoxRows::kBuyPrice : ErekiBoxRows::kSellPrice);
}

std::uint16_t ErekiBoxCapacityOf(DataSource source, std::uint16_t kind) {
    return ErekiBoxRowValue(ItemBlockReader(source), kind, ErekiBoxRows::kSealCapacity);
}

std::uint16_t TechniqueBookPriceOf(const ItemBlockReader& reader, std::uint16_t kind) {
    // A kind and its bare index lead to the same row: 300 and 45 both read row 45.
    const int index = kind >= TechniqueBookRows::kFirstKind ? kind - TechniqueBookRows::kFirstKind : kind;
    if (index >= HigiTable::kRecordCount) return 100;
    const std::uint16_t price = reader.U16(HigiTable::kStart.Value() +
                                           HigiTable::kRecordSize * static_cast<std::uint32_t>(index) +
                                           TechniqueBookRows::kPrice);
    return price != 0 ? price : 100;
}

std::uint16_t TechniqueBookPriceOf(DataSource source, std::uint16_t kind) {
    return TechniqueBookPriceOf(ItemBlockReader(source), kind);
}

std::optional<std::uint16_t> CircuitRowOf(std::uint16_t kindOrIndex) {
    // Kind 609 and row number 3 both give row 3. Kind 631 comes to 25 and has no row, and neither
    // do the numbers 25 to 605.
    const int row = kindOrIndex >= CircuitRows::kFirstKind ? kindOrIndex - CircuitRows::kFirstKind : kindOrIndex;
    if (row >= CircuitRows::kRowCount) return std::nullopt;
    return static_cast<std::uint16_t>(row);
}

std::string CircuitTextOf(const ItemBlockReader& reader, std::uint16_t kindOrIndex, CircuitText field) {
    const std::optional<std::uint16_t> row = CircuitRowOf(kindOrIndex);
    if (!row) return {};
    // The field holds an offset counted from its own place, so its position is passed to Relative
    // and the text is read where that leads.
    return reader.Text(reader.Relative(CircuitRowStart(*row) + static_cast<std::uint16_t>(field)));
}

std::string CircuitTextOf(DataSource source, std::uint16_t kindOrIndex, CircuitText field) {
    return CircuitTextOf(ItemBlockReader(source), kindOrIndex, field);
}

std::uint16_t CircuitPriceOf(const ItemBlockReader& reader, std::uint16_t kindOrIndex) {
    const std::optional<std::uint16_t> row = CircuitRowOf(kindOrIndex);
    if (!row) return 100;
    const std::uint16_t price = reader.U16(CircuitRowStart(*row) + CircuitRows::kPrice);
    return price != 0 ? price : 100;
}

std::uint16_t CircuitPriceOf(DataSource source, std::uint16_t kindOrIndex) {
    return CircuitPriceOf(ItemBlockReader(source), kindOrIndex);
}

std::optional<std::uint16_t> ItemKindWord482Of(int kind) {
    const KnownKindRow* row = KnownRowOf(kind);
    return row != nullptr ? std::optional<std::uint16_t>(row->word482) : std::nullopt;
}

std::int32_t ItemKindTableValue(int kind, int column) {
    if (kind < 0 || kind >= kItemKindCount || column < 0 || column > 3) return 0;
    // Answered from the known rows alone, so column 0 neither builds the table nor depends on its
    // check. A 0 here can mean an unknown value; ItemKindWord482Of tells the two apart.
    if (column == 0) return ItemKindWord482Of(kind).value_or(0);
    return TheItemKindTable().bases[static_cast<std::size_t>(kind)][static_cast<std::size_t>(column - 1)];
}

// Builds the table when needed, so it can be called before anything else here.
const ItemKindTableStatus& ItemKindTableCheck() { return TheItemKindTable().status; }

}  // namespace game
