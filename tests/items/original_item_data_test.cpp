// The custom item's definition in the game's item tables, byte for byte on
// the synthetic master block.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/records/item_definition.h"
#include "game/records/item_tables.h"
#include "items/original_item.h"
#include "support/attached_game.h"

using namespace game;
using items::OriginalItem;
using items::TextId;

namespace {

// Each test compares the complete log of block writes, offset and bytes in order, with a list
// built from these helpers, so an extra, missing or reordered write fails. Text lengths count two
// bytes for a Japanese character and one for an ASCII one: 品360 is 5 bytes.
class OriginalItemData : public sim::AttachedGameTest {
protected:
    // The block offset of column `column` of the kind's ITEMDATA entry.
    static std::uint32_t Column(std::uint16_t kind, std::uint32_t column) {
        return ItemDataEntryOf(kind).value().Value() + column;
    }
    static std::vector<std::uint8_t> Text(const std::string& text) {
        std::vector<std::uint8_t> bytes(text.begin(), text.end());
        // The closing zero belongs to the write, because it ends a shorter text inside the space
        // of a longer one.
        bytes.push_back(0);
        return bytes;
    }
    // Words are stored low byte first, so 0x0102 becomes 02 01.
    static std::vector<std::uint8_t> Word(std::uint16_t value) {
        return {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8)};
    }
    // One floor start's write of the item registered for `kind`.
    std::vector<Write> FloorStart(OriginalItem& item, std::uint16_t kind) {
        // Clearing the log first leaves only this item's writes in the result.
        game.ClearWriteLog();
        item.WriteItemData(kind);
        return BlockWrites();
    }
};

// Name columns: weapons 44, shields 40, staffs, pots and thrown items 34,
// every other kind 32.
TEST_F(OriginalItemData, EachFloorStartWritesTheCategoryWordAndBoundaryKindsGetNothingElse) {
    // An empty word means that no category word is written; boundary marks a kind whose record
    // fields must not reach its entry.
    struct Case {
        std::uint16_t kind;
        std::uint32_t nameColumn;
        std::optional<std::string> word;
        bool boundary;
    };
    // Kind 128 is a boundary without a word, so its expected list is empty. Kind 160 has no word
    // either but is no boundary, so it gets only the field at column 0.
    const Case cases[] = {
        {1, 44, "武", false},    {44, 40, "盾", true},    {79, 40, "盾", false},  {80, 32, "腕輪", true},
        {190, 32, "巻物", true}, {254, 32, "巻物", false}, {351, 34, "杖", true},  {386, 34, "杖", false},
        {387, 34, "壺", true},   {412, 34, "壺", false},   {128, 34, std::nullopt, true},
        {413, 32, std::nullopt, true}, {606, 32, std::nullopt, true}, {160, 32, std::nullopt, false},
    };
    for (const Case& c : cases) {
        OriginalItem item;
        item.Reset(c.kind);
        // This field goes to column 0 and serves as the probe for whether anything beyond the
        // category word is written.
        item.recordFields[476] = 0x0102;
        std::vector<Write> expected;
        if (c.word) expected.push_back({Column(c.kind, c.nameColumn), Text(*c.word)});
        if (!c.boundary) expected.push_back({Column(c.kind, 0), Word(0x0102)});
        EXPECT_EQ(FloorStart(item, c.kind), expected) << c.kind;
    }
}

TEST_F(OriginalItemData, ATableNameNeverRunsPastTheNameItReplaces) {
    OriginalItem staff;
    staff.Reset(360);  // "品360", 5 bytes
    // The new name is 8 bytes and the limit is the 5 bytes of 品360, not the 2 of the category word
    // written just before. The fifth byte would be half of の, so the cut falls back to the 4 bytes
    // of 1000.
    staff.texts[TextId::kTableName] = "1000の杖";
    EXPECT_EQ(FloorStart(staff, 360), (std::vector<Write>{{Column(360, 34), Text("杖")}, {Column(360, 34), Text("1000")}}));
}

// The whole definition in its order: word, bracelet tests turned away from
// the kind, columns by ascending offset, prices, texts.
TEST_F(OriginalItemData, ABraceletKindAlsoTurnsTheGamesTestsOfTheKindAway) {
    OriginalItem ring;
    ring.Reset(81);
    ring.recordFields[476] = 9;
    ring.recordFields[448] = 0x0304;
    ring.values[128] = 1500;
    ring.texts[TextId::kTableName] = "指輪";
    std::vector<Write> expected{{Column(81, 32), Text("腕輪")}};
    // The kind byte of each of the kind's function tests.
    for (const std::uint32_t site : {0x1327C, 0x26532, 0x28A56, 0x2C66C, 0x2CBFF, 0x2CC94}) {
        // The byte becomes 80, the bracelet boundary kind, so these tests no longer match 81.
        expected.push_back({site + 10, {80}});
    }
    // Ascending order means the record offset, not the column: 448 comes before 476, so column 2
    // is written before column 0, although the test sets 476 first. The table name comes last and
    // replaces the category word in the same column.
    expected.push_back({Column(81, 2), Word(0x0304)});
    expected.push_back({Column(81, 0), Word(9)});
    expected.push_back({Column(81, 28), Word(1500)});
    expected.push_back({Column(81, 32), Text("指輪")});
    EXPECT_EQ(FloorStart(ring, 81), expected);
}

TEST_F(OriginalItemData, RecordFieldsGoToTheirColumnsForTheirKindsOnly) {
    // The result is 0 for an offset the method knows, even if this kind has no column for it, and
    // -1 for an unknown one. An empty column means that nothing is written.
    struct Case {
        std::uint16_t kind;
        std::int32_t offset;
        std::uint16_t value;
        int result;
        std::optional<std::uint32_t> column;
        std::vector<std::uint8_t> bytes;
    };
    // Offset 348 depends most on the kind: weapon 5 and shield 50 store one byte, so 300 is capped
    // at 255, kind 130 stores a whole word, and kind 160 stores nothing yet still returns 0.
    // Offset 346 reaches column 32 for staff 360 and pot 400 but not for a weapon.
    const Case cases[] = {
        {5, 476, 0x1234, 0, 0, {0x34, 0x12}},
        {160, 448, 0x0102, 0, 2, {0x02, 0x01}},
        {160, 468, 7, 0, 22, {7, 0}},
        {360, 346, 9, 0, 32, {9, 0}},
        {400, 346, 9, 0, 32, {9, 0}},
        {5, 346, 9, 0, std::nullopt, {}},
        {5, 348, 300, 0, 32, {255}},
        {50, 348, 12, 0, 32, {12}},
        {130, 348, 0x0203, 0, 32, {3, 2}},
        {160, 348, 1, 0, std::nullopt, {}},
        {5, 350, 7, 0, 33, {7}},
        {50, 444, 17, 0, 34, {17}},
        {5, 352, 4, 0, 35, {4}},
        {50, 354, 0x0506, 0, 36, {6, 5}},
        {5, 356, 0x0708, 0, 40, {8, 7}},
        {50, 356, 1, 0, std::nullopt, {}},
        {5, 358, 2, 0, 42, {2, 0}},
        {5, 470, 1, -1, std::nullopt, {}},
        {5, 236, 1, -1, std::nullopt, {}},
    };
    for (const Case& c : cases) {
        OriginalItem item;
        item.Reset(c.kind);
        game.ClearWriteLog();
        EXPECT_EQ(item.WriteItemDataField(c.kind, c.offset, c.value), c.result) << c.kind << " " << c.offset;
        std::vector<Write> expected;
        if (c.column) expected.push_back({Column(c.kind, *c.column), c.bytes});
        EXPECT_EQ(BlockWrites(), expected) << c.kind << " " << c.offset;
    }
}

TEST_F(OriginalItemData, PricesUpTo65535OnlyAndHalfTheBuyPriceInTheCircuitRow) {
    constexpr std::uint16_t kCircuit = 610;
    // The circuit rows begin at kind 606, so kind 610 uses the row at index 4; half its buy price
    // goes 10 bytes into that row.
    const std::uint32_t circuitRow = CircuitRows::kStart.Value() + CircuitRows::kRowSize * (kCircuit - 606);
    struct Case {
        std::uint16_t kind;
        std::int32_t buy;
        std::int32_t sell;
        std::vector<Write> expected;
    };
    // Each price is checked on its own: 65536 or -1 is skipped without stopping the other. Half of
    // 5001 is rounded down to 2500, and a skipped buy price of 70000 leaves the circuit row alone
    // too.
    const Case cases[] = {
        {160, 65535, 100, {{Column(160, 28), Word(65535)}, {Column(160, 30), Word(100)}}},
        {160, 65536, 65536, {}},
        {160, -1, 7, {{Column(160, 30), Word(7)}}},
        {kCircuit, 5000, 2500, {{Column(kCircuit, 28), Word(5000)}, {circuitRow + 10, Word(2500)}, {Column(kCircuit, 30), Word(2500)}}},
        {kCircuit, 5001, 70000, {{Column(kCircuit, 28), Word(5001)}, {circuitRow + 10, Word(2500)}}},
        {kCircuit, 70000, 1, {{Column(kCircuit, 30), Word(1)}}},
    };
    for (const Case& c : cases) {
        OriginalItem item;
        item.Reset(c.kind);
        item.values[128] = c.buy;
        item.values[132] = c.sell;
        EXPECT_EQ(FloorStart(item, c.kind), c.expected) << c.kind << " " << c.buy;
    }
}

// A name form replaces a game name or scroll short name only when its key
// matches that text's length, never blanking it nor running past it; a
// description only when it is no longer than the game's own.
TEST_F(OriginalItemData, TextsReplaceGameTextsOnlyInTheirPlaceAndLength) {
    // Both texts of kind 160 are 5 bytes long, which sets the limits for its name form and
    // description below.
    const ItemDefinition grass(160, DataSource::kPristine);  // "品160", "説160"
    const std::uint32_t grassDescription = ItemMessageMap::kStart.Value() + grass.descriptionOffset;
    struct Case {
        std::uint16_t kind;
        std::int32_t id;
        std::string text;
        std::vector<Write> expected;
    };
    // A name form that is too long is cut at a whole character: ABCD杖 is 6 bytes and keeps only
    // ABCD. A description that is too long is dropped instead, as with 説明文 at 6 bytes against 5.
    // The scroll short names lie back to back: 229 at 0x6A433 takes 6 bytes and a zero, and 230
    // starts at 0x6A43A, so one byte too many would damage the next name.
    const Case cases[] = {
        {360, TextId::NameForm(5), "杖五", {{Column(360, 34), Text("杖五")}}},
        {360, TextId::NameForm(5), "ABCDEFG", {{Column(360, 34), Text("ABCDE")}}},
        {360, TextId::NameForm(5), "ABCD杖", {{Column(360, 34), Text("ABCD")}}},
        {360, TextId::NameForm(5), "", {}},
        {360, TextId::NameForm(4), "ABCD", {}},
        {360, TextId::NameForm(6), "ABCDEF", {}},
        {400, TextId::NameForm(5), "壺壺X", {{Column(400, 34), Text("壺壺X")}}},
        {130, TextId::NameForm(5), "矢矢X", {{Column(130, 34), Text("矢矢X")}}},
        {160, TextId::NameForm(5), "草草X", {{Column(160, 32), Text("草草X")}}},
        {639, TextId::NameForm(12), "十二バイト名", {{Column(639, 32), Text("十二バイト名")}}},
        {5, TextId::NameForm(5), "剣剣X", {}},
        {100, TextId::NameForm(5), "輪輪X", {}},
        {146, TextId::NameForm(5), "飯飯X", {}},
        // Scroll short names: 191 (4 bytes), 229 (6), 230 (10), 227 and 228 (7 each), stored 229, 230, 227, 228.
        {191, TextId::NameForm(4), "識別", {{0x6A32B, Text("識別")}}},
        {229, TextId::NameForm(6), "六字名", {{0x6A433, Text("六字名")}}},
        {230, TextId::NameForm(10), "十字の短名", {{0x6A43A, Text("十字の短名")}}},
        {227, TextId::NameForm(7), "七字名X", {{0x6A445, Text("七字名X")}}},
        {228, TextId::NameForm(7), "ABCDEFGHI", {{0x6A44D, Text("ABCDEFG")}}},
        {230, TextId::NameForm(6), "六字名", {}},
        {160, TextId::kDescription, "説明", {{grassDescription, Text("説明")}}},
        {160, TextId::kDescription, "説明文", {}},
        {160, TextId::kName, "名", {}},
        {160, TextId::kReading, "よみ", {}},
        {160, 8192 + 11, "ABCDEFGHIJK", {}},
        {160, 8192 + 23, "ABC", {}},
    };
    for (const Case& c : cases) {
        OriginalItem item;
        item.Reset(c.kind);
        game.ClearWriteLog();
        item.WriteItemDataText(c.kind, c.id, c.text);
        EXPECT_EQ(BlockWrites(), c.expected) << c.kind << " " << c.id << " " << c.text;
    }
}

// The forms SetTexts fills in: the one whose key matches the name's length
// is written, shorter or not; for staffs it follows the category word.
TEST_F(OriginalItemData, TheNameFormOfTheNamesLengthIsChosen) {
    OriginalItem last;
    last.Reset(639);  // "最後の品物だ", 12 bytes
    // The 8-byte name is written although the game's name has 12 bytes: the form is chosen by the
    // length of the name it replaces, not by its own.
    last.SetTexts("最後", "", "", "最後の品");
    EXPECT_EQ(FloorStart(last, 639), (std::vector<Write>{{Column(639, 32), Text("最後の品")}}));

    OriginalItem staff;
    staff.Reset(360);
    staff.SetTexts("杖", "魔杖");
    // This replaces the form for 5-byte names after SetTexts, and its own 5 bytes fill the space
    // of 品360 exactly.
    staff.texts[TextId::NameForm(5)] = "魔杖X";
    EXPECT_EQ(FloorStart(staff, 360), (std::vector<Write>{{Column(360, 34), Text("杖")}, {Column(360, 34), Text("魔杖X")}}));
}

}  // namespace
