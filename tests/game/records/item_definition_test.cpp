/*
 * Checks how an item kind's definition is put together from the data block, the technique and
 * circuit rows, monster status and the kind table, and how the writers change the game's copy of
 * that block. A read names its source: kPristine uses the loaded resource, while kGame reads the
 * attached game and so sees values written there. Offsets from EntryAt count from the start of the
 * block and serve for both copies. A test that swaps the global resource has to put the synthetic
 * one back, because later tests read it.
 */
#include "game/records/item_definition.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/data_block_reads.h"
#include "game/data/game_data_resource.h"
#include "game/data/trap_data.h"
#include "game/records/ereki_box.h"
#include "game/records/item_tables.h"
#include "game/records/monster_status.h"
#include "support/attached_game.h"
#include "support/synthetic_itemdata.h"
#include "support/program_records.h"
#include "support/synthetic_resource.h"

using namespace game;

namespace {

using Bytes = std::vector<std::uint8_t>;
using ItemDefinitions = sim::AttachedGameTest;

// The kind must have an entry, as the result is dereferenced unchecked. Add Block() to get an
// address in the game, or use the offset as it is to index the pristine bytes.
std::uint32_t EntryAt(int kind) { return ItemDataEntryOf(kind)->Value(); }

TEST_F(ItemDefinitions, KindsWithoutDefinitionAreEmpty) {
    // Gaps between the kind ranges count as undefined just like 0 and values past the last kind,
    // 639.
    for (const std::uint16_t kind : {0, 43, 44, 255, 413, 606, 640, 0xFFFF}) {
        EXPECT_TRUE(ItemDefinition(kind, DataSource::kPristine).IsEmpty()) << kind;
        EXPECT_TRUE(ItemDefinition(kind, DataSource::kPristine).name.empty()) << kind;
    }
}

TEST_F(ItemDefinitions, ReadsTheClub) {
    const ItemDefinition club(1, DataSource::kPristine);
    EXPECT_EQ(club.kind, 1);
    EXPECT_EQ(club.name, "こんぼう");
    EXPECT_EQ(club.reading, "こんぼう");
    EXPECT_EQ(club.description, "木のこんぼう");
    EXPECT_EQ(club.buyPrice, 400);
    EXPECT_EQ(club.sellPrice, 200);
    EXPECT_EQ(club.baseStrength, 3);
    EXPECT_EQ(club.sealCapacity, 3);
    EXPECT_EQ(club.word36, sim::kClubWord36);
    EXPECT_EQ(club.word40, 2001);
    EXPECT_EQ(club.word42, 3001);
    EXPECT_EQ(club.maxNumber, 99);
    EXPECT_EQ(club.typeCode, 1);
    EXPECT_EQ(club.tableValue0, 43691);
    EXPECT_EQ(club.tableValues, (std::array<std::int32_t, 3>{41143, 85502, 85493}));
    EXPECT_EQ(club.entryOffset, static_cast<std::int32_t>(EntryAt(1)));
}

// The class, second code and number cap expected for one sample kind.
struct KindCase {
    std::uint16_t kind;
    std::uint16_t itemClass;
    std::uint16_t secondCode;
    std::int32_t maxNumber;
};
TEST_F(ItemDefinitions, ClassSecondCodeAndCapByKindRange) {
    // Neighbouring kinds can share a class and still differ: 566 and 567 are both class 12, but
    // only 566 has the cap of 99999999.
    const KindCase cases[] = {{2, 0, 0, 99},    {45, 1, 1, 99},    {81, 2, 2, 0},     {138, 3, 13, 99},  {140, 4, 9, 99},
                              {145, 4, 10, 99}, {147, 5, 8, 0},    {200, 7, 5, 0},    {352, 9, 4, 99},   {388, 10, 11, 10},
                              {565 + 1, 12, 12, 99999999},         {567, 12, 24, 0},  {569, 13, 7, 0},   {607, 14, 23, 0},
                              {631, 14, 14, 0}, {638, 14, 21, 0},  {639, 14, 10, 0}};
    for (const KindCase& c : cases) {
        const ItemDefinition d(c.kind, DataSource::kPristine);
        EXPECT_EQ(d.itemClass, c.itemClass) << c.kind;
        EXPECT_EQ(d.secondCode, c.secondCode) << c.kind;
        EXPECT_EQ(d.maxNumber, c.maxNumber) << c.kind;
        // Of these samples only 607 and 639 carry the first table value; for the rest it is unset,
        // not 0.
        EXPECT_EQ(d.tableValue0.has_value(), c.kind == 607 || c.kind == 639) << c.kind;
    }
    // Kind 571 takes its second code from the trap data, so the expected value is looked up there.
    EXPECT_EQ(ItemDefinition(571, DataSource::kPristine).secondCode, TrapFirstValueOf(5));
    // 352 % 4 is 0, so the expected value is 3.
    EXPECT_EQ(ItemDefinition(352, DataSource::kPristine).value100, 3 + 352 % 4);
    EXPECT_EQ(ItemDefinition(81, DataSource::kPristine).value100, 100);
}

TEST_F(ItemDefinitions, DecodesPrices) {
    // The expected prices fit three bands. Up to 10000 the stored word is the price. From 10001 it
    // is (32768 - v) * 100, so 20000 gives 12768 * 100 = 1276800. From 0x8000 on it is (65536 - v)
    // * 100, so 65436 gives 100 * 100 = 10000.
    EXPECT_EQ(ItemDefinition(2, DataSource::kPristine).buyPrice, 10000);    // 65436
    EXPECT_EQ(ItemDefinition(3, DataSource::kPristine).buyPrice, 1276800);  // 20000
    EXPECT_EQ(DecodeItemPrice(10000), 10000);
    EXPECT_EQ(DecodeItemPrice(10001), 2276700);
    EXPECT_EQ(DecodeItemPrice(0x8000), 3276800);
}

TEST_F(ItemDefinitions, TechniqueBookTakesTheTechniqueRow) {
    const ItemDefinition book(256, DataSource::kPristine);
    EXPECT_EQ(book.name, "会心剣の秘技書");
    EXPECT_EQ(book.reading, "かいしんけんのひぎしょ");
    EXPECT_EQ(book.buyPrice, 3000);
    EXPECT_EQ(book.sellPrice, 1500);
    EXPECT_EQ(book.itemClass, 8);
    EXPECT_EQ(TechniqueBookPriceOf(DataSource::kPristine, 351), 100);  // index 96
}

TEST_F(ItemDefinitions, ErekiBoxTakesItsMonsterAndRow) {
    const ItemDefinition box(420, DataSource::kPristine);
    // The box's name and status words are derived from the monster that belongs to its kind, so
    // the expectations are built from that monster and not written out as constants.
    const MonsterStatusAll monster(Monster(MonsterOfErekiBoxKind(420)), DataSource::kPristine);
    const ConstMonsterStatusView s = monster.Status();
    EXPECT_EQ(box.name, monster.RawName() + "の箱");
    // Maximum HP and attack each appear twice and the second word stays 0. The two 100s are fixed,
    // not taken from the monster.
    EXPECT_EQ(box.boxStatus, (std::array<std::uint16_t, 9>{s[MonsterStatusRecord::kMaxHp], 0, s[MonsterStatusRecord::kMaxHp],
                                                           s[MonsterStatusRecord::kAttack], s[MonsterStatusRecord::kAttack], 100,
                                                           100, s[MonsterStatusRecord::kAttack2],
                                                           s[MonsterStatusRecord::kDefence]}));
    // The first three words of the box's own row hold the buy price, the sell price and the seal
    // capacity.
    EXPECT_EQ(box.buyPrice, sim::SyntheticBoxValue(420, 0));
    EXPECT_EQ(box.sellPrice, sim::SyntheticBoxValue(420, 1));
    EXPECT_EQ(box.sealCapacity, sim::SyntheticBoxValue(420, 2));
    EXPECT_EQ(box.reading, "はこ");
}

TEST_F(ItemDefinitions, CircuitTakesItsRow) {
    const ItemDefinition circuit(608, DataSource::kPristine);
    EXPECT_EQ(circuit.name, sim::SyntheticItemName(608));
    EXPECT_EQ(circuit.reading, sim::SyntheticItemReading(608));
    EXPECT_EQ(circuit.description, sim::SyntheticItemDescription(608));
    EXPECT_EQ(circuit.buyPrice, 210);
    EXPECT_EQ(circuit.sellPrice, 105);
    // A stored price of 0 is read as 100, so a caller can't tell it from a real 100.
    EXPECT_EQ(CircuitPriceOf(DataSource::kPristine, 610), 100);  // stored 0
    // Kind 631 lies past the circuit rows, so its text is empty.
    EXPECT_EQ(CircuitTextOf(DataSource::kPristine, 631, CircuitText::kName), "");
}

// Message, technique-book and circuit descriptions, and kinds without one.
TEST_F(ItemDefinitions, PristineDescriptionSizeIsTheDefinitionsOwn) {
    int described = 0;
    // The loop includes kItemKindCount itself, so the value at the upper limit is compared too.
    for (std::uint16_t kind = 0; kind <= kItemKindCount; ++kind) {
        const std::size_t size = ItemDefinition(kind, DataSource::kPristine).description.size();
        EXPECT_EQ(PristineItemDescriptionSize(kind), size) << kind;
        described += size != 0 ? 1 : 0;
    }
    // Without this check the loop would also pass if both sides gave 0 for every kind.
    EXPECT_GT(described, 0);
    EXPECT_EQ(PristineItemDescriptionSize(1), std::string("木のこんぼう").size());
    EXPECT_EQ(PristineItemDescriptionSize(608), sim::SyntheticItemDescription(608).size());
    EXPECT_EQ(PristineItemDescriptionSize(0xFFFF), 0u);
}

TEST_F(ItemDefinitions, FromTheGameReadsItsChangedValuesAndOnlyWhatItNeeds) {
    // 900 lies in the band where the stored word is the price itself, so it must come back
    // unchanged.
    Mem().SetU16(Block() + EntryAt(1) + 28, 900);
    const int reads = game.Proc().readCalls;
    const ItemDefinition fromGame(1, DataSource::kGame);
    // The read count is bounded so that one definition is fetched in a few small reads and not by
    // copying the whole block.
    EXPECT_LE(game.Proc().readCalls - reads, 6);
    EXPECT_EQ(fromGame.buyPrice, 900);
    EXPECT_EQ(fromGame.name, "こんぼう");
    EXPECT_EQ(ItemDefinition(1, DataSource::kPristine).buyPrice, 400);
}

TEST_F(ItemDefinitions, FromTheGameWithoutABlockIsEmpty) {
    // With the handle closed nothing can be read from the game, and the definition comes back
    // empty, not filled from the pristine data.
    CloseHandle();
    EXPECT_TRUE(ItemDefinition(1, DataSource::kGame).IsEmpty());
}

TEST_F(ItemDefinitions, TextWithoutTerminatorEndsAtTheBlockEnd) {
    const std::uint32_t field = EntryAt(2) + ItemDataTable::kReadingOffset;
    Bytes block(PristineMasterBlock().begin(), PristineMasterBlock().end());
    // A text pointer is a 16-bit little-endian distance counted from the field that holds it, so
    // the field's own offset is added.
    const std::uint32_t reading = field + (block[field] | block[field + 1] << 8);
    // The block now ends three bytes into the reading, and those bytes are overwritten with 'A',
    // which leaves no terminator before the end.
    block.resize(reading + 3);
    std::fill(block.end() - 3, block.end(), std::uint8_t{'A'});
    ItemDefinition d;
    d.Read(2, block);
    EXPECT_EQ(d.reading, "AAA");
    EXPECT_EQ(d.name, sim::SyntheticItemName(2));
    // An entry pointer past the copy: empty.
    block.resize(EntryAt(2));
    // The same object is read again, so this also shows that a failed read clears the earlier
    // values.
    d.Read(2, block);
    EXPECT_TRUE(d.IsEmpty());
}

TEST_F(ItemDefinitions, Word354And356) {
    // 1292 is past the item kinds and gives 1292 - 1280 = 12, without a definition being involved.
    EXPECT_EQ(ItemRecordWord354Of(1280 + 12), 12);
    EXPECT_EQ(ItemRecordWord354Of(80), 0);
    EXPECT_EQ(ItemRecordWord354Of(1), sim::kClubWord36);
    EXPECT_EQ(ItemRecordWord356Of(1), 2001);
    EXPECT_EQ(ItemRecordWord356Of(50), 0);  // a shield
    EXPECT_EQ(ItemRecordWord354Of(0xFFFF), 0);  // -1
    EXPECT_EQ(ItemRecordWord354Of(43), 0);  // a separator
}

TEST_F(ItemDefinitions, WritersChangeTheGamesTablesByteForByte) {
    const std::uint32_t club = EntryAt(1);
    SetItemDataField(1, 28, 0x1234);
    SetItemDataByte(1, 32, 7);
    SetItemDataText(1, 44, "AB");
    // Two 16-bit words are written at 22 and 23 and overlap by one byte. The second write replaces
    // the first one's high byte, leaving EE 0F 00, so their order matters.
    SetItemDataWords22And23(2);
    // The row can be named by kind or by index: 607 is row 607 - 606 = 1 at +12, and 3 is row 3 at
    // +36, with 12 bytes to a row.
    SetKairoTableWord(607, 10, 0x0102);
    SetKairoTableWord(3, 0, 0x0304);
    // Kind 414 is row 0 of the box table, so the word lands at the table's start plus 2.
    SetErekiTableWord(414, 2, 0x0506);
    const std::uint32_t kairo = CircuitRows::kStart.Value();
    const std::uint32_t ereki = ErekiBoxRows::kStart.Value();
    EXPECT_EQ(BlockWrites(), (std::vector<Write>{{club + 28, {0x34, 0x12}},
                                                 {club + 32, {7}},
                                                 {club + 44, {'A', 'B', 0}},
                                                 {EntryAt(2) + 22, {0xEE, 0x00}},
                                                 {EntryAt(2) + 23, {0x0F, 0x00}},
                                                 {kairo + 12 + 10, {0x02, 0x01}},
                                                 {kairo + 36, {0x04, 0x03}},
                                                 {ereki + 2, {0x06, 0x05}}}));
    EXPECT_EQ(Mem().Bytes(Block() + EntryAt(2) + 22, 3), (Bytes{0xEE, 0x0F, 0x00}));
}

TEST_F(ItemDefinitions, WritersOutsideTheirTablesWriteNothing) {
    // 25 and 631 name the same row, as 631 - 606 = 25. For the boxes, 413 and 565 lie on either
    // side of the range.
    SetKairoTableWord(25, 0, 1);
    SetKairoTableWord(631, 0, 1);
    SetKairoTableWord(-1, 0, 1);
    SetErekiTableWord(413, 0, 1);
    SetErekiTableWord(565, 0, 1);
    SetItemDataField(0, 0, 1);
    SetItemDataField(640, 0, 1);
    SetItemDataField(1, -2, 1);
    EXPECT_TRUE(BlockWrites().empty());
    CloseHandle();
    // A field that was writable before is now dropped silently, because the handle is closed.
    SetItemDataField(1, 28, 1);
    EXPECT_TRUE(Writes().empty());
}

TEST_F(ItemDefinitions, MessageMap) {
    EXPECT_EQ(ItemMessages().Find(sim::kRepeatedMessageId)->text, "後の説明");  // the later list wins
    EXPECT_EQ(ItemMessages().Find(1)->text, "木のこんぼう");
    EXPECT_EQ(ItemMessages().Find(0xFFF0), nullptr);

    Bytes block(PristineMasterBlock().begin(), PristineMasterBlock().end());
    const std::uint32_t start = ItemMessageMap::kStart.Value();
    const auto put16 = [&](std::uint32_t at, std::uint16_t v) {
        block[at] = static_cast<std::uint8_t>(v);
        block[at + 1] = static_cast<std::uint8_t>(v >> 8);
    };
    // List 63: 600 entries of ids 0x8000 + i, no terminator: only 500 are read.
    const std::uint32_t list = 0x7000;
    // The list table holds 16-bit offsets relative to the map's start. Each list entry has 6
    // bytes: a 16-bit id and a 32-bit text offset, here 0x10.
    put16(start + 2 * 63, list);
    for (std::uint32_t i = 0; i < 600; ++i) {
        put16(start + list + 6 * i, static_cast<std::uint16_t>(0x8000 + i));
        for (int b = 0; b < 4; ++b) block[start + list + 6 * i + 2 + b] = b == 0 ? 0x10 : 0;
    }
    // List 62 points past the block; an entry's text too.
    put16(start + 2 * 62, 0xFFF0);
    // This sets the upper half of entry 3's text offset, making it 0x7FFF0010. The entry is left
    // out, yet the entries after it are still read.
    put16(start + list + 6 * 3 + 4, 0x7FFF);
    const ItemMessageMap map = ItemMessageMap::Build(block);
    // Ids 0x8000 to 0x8000 + 499 make up the 500 entries read, so the next id must be missing.
    EXPECT_NE(map.Find(0x8000 + 499), nullptr);
    EXPECT_EQ(map.Find(0x8000 + 500), nullptr);
    EXPECT_EQ(map.Find(0x8000 + 3), nullptr);
}

TEST_F(ItemDefinitions, KindTableCheckPassesOnTheResource) {
    EXPECT_TRUE(ItemKindTableCheck().ok) << ItemKindTableCheck().message;
    EXPECT_EQ(ItemKindTableValue(414, 0), 43828);
    EXPECT_EQ(ItemKindTableValue(414, 2), 164782);
    EXPECT_EQ(ItemKindTableValue(639, 3), 63171);
    // Kind 0 and value index 4 are both outside the table, which has four values per kind, and
    // answer 0.
    EXPECT_EQ(ItemKindTableValue(0, 1), 0);
    EXPECT_EQ(ItemKindTableValue(2, 4), 0);
    EXPECT_EQ(ItemKindWord482Of(2), std::nullopt);
    // Every box's reading is the one shared text.
    EXPECT_EQ(ItemKindTableValue(500, 3), 63929);
}

TEST_F(ItemDefinitions, KindTableCheckFailsOnAnotherResource) {
    Bytes bytes = sim::SyntheticResource();
    // Kind 639's reading one byte later.
    const std::uint32_t field = EntryAt(639) + ItemDataTable::kReadingOffset;
    bytes[field] = static_cast<std::uint8_t>(bytes[field] + 1);
    const GameDataResource::LoadResult other = GameDataResource::FromBytes(bytes);
    SetGameDataResource(&*other.resource);
    // The check has to be worked out anew for the resource just set; a result kept from the
    // synthetic one would still say ok.
    const ItemKindTableStatus& check = ItemKindTableCheck();
    EXPECT_FALSE(check.ok);
    EXPECT_NE(check.message.find("639"), std::string::npos) << check.message;
    // The global pointer refers to other, which ends with this test, so it must be set back before
    // returning.
    SetGameDataResource(&sim::SyntheticDataResource());
}

TEST_F(ItemDefinitions, NameOffsetOfType) {
    EXPECT_EQ(ItemNameOffsetOfType(1, 1), 44);
    EXPECT_EQ(ItemNameOffsetOfType(50, 2), 40);
    EXPECT_EQ(ItemNameOffsetOfType(390, 0), 34);
    EXPECT_EQ(ItemNameOffsetOfType(414, 26), 32);
    // An unknown type gives 0. For 631 and 5000 below the kind decides: type 1 gives 44 for kind
    // 1, but 32 and 34 there.
    EXPECT_EQ(ItemNameOffsetOfType(10, 99), 0);
    EXPECT_EQ(ItemNameOffsetOfType(631, 1), 32);
    EXPECT_EQ(ItemNameOffsetOfType(5000, 1), 34);
}

}  // namespace
