/*
 * Checks the charm classes against one table that lists, for each of them, the hero's counters,
 * flag bits and effect words it holds. The fixture puts a charm on the floor, in the inventory or
 * in a carried pot, runs a hack for one tick and compares whole blocks of game memory, so a stray
 * write shows as well as a missing one. Further tests call a hook directly on a local buffer,
 * compare the definitions with the charm rows, and follow a floor start and the trap-sight charm
 * over several ticks. Place the charm before the tick that is to see it.
 */
#include "items/original_item_omamori.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/util/bytes.h"
#include "game/records/chara_record.h"
#include "game/records/fixed_records.h"
#include "game/records/item_tables.h"
#include "game/records/obj_table.h"
#include "game/records/trap_record.h"
#include "hack/veyra_hack.h"
#include "support/attached_game.h"

using namespace game;
using items::CharmRow;
using items::TextId;

namespace {

// Also picks the circuit row checked at the floor start: rows are counted from kind 606, so kind
// 610 has row 4.
constexpr std::uint16_t kCharmKind = 610;
constexpr std::uint32_t kCharmRecord = 400;
constexpr std::uint32_t kPotRecord = 401;

class CharmGame : public sim::AttachedGameTest {
protected:
    // The tick at the end lets the hack see floor 3 at turn 10 before a test begins. It may run
    // here because members are initialized before the constructor body, although hack is declared
    // last.
    CharmGame() : AttachedGameTest(sim::Start::kGame) {
        game.EnterDungeon(2, 3);
        game.SetWorkArea(GameWorkArea::kFloorTurns, 10);
        Drive();
    }

    // This overload lets a test drive a hack of its own, so that charms registered in earlier
    // rounds do not act in the current one.
    void Drive(hack::VeyraHack& running) { Tick([&] { running.Update(); }); }
    void Drive() { Drive(hack); }

    enum class Carried { kNo, kInInventory, kInsideAPot };
    // The charm record, listed in the inventory or inside a carried pot, or
    // lying on the floor.
    void Carry(Carried how) {
        // The first inventory entry is emptied before the new place is set, so that a charm or pot
        // from an earlier call is no longer listed. After a pot round the pot record still names
        // the charm as its content, but it counts as carried only through this entry.
        const GameAddress inventory = game.Record(ObjTable::kHeroInventoryRecord);
        Mem().Set(inventory + HeroInventoryRecord::kItems[0], 0);
        game.Item(kCharmRecord).Kind(kCharmKind);
        switch (how) {
        case Carried::kNo:
            game.Item(kCharmRecord).At(3, 4);
            break;
        case Carried::kInInventory:
            game.Item(kCharmRecord).At(0, 0).InInventory(0);
            break;
        case Carried::kInsideAPot:
            game.Item(kCharmRecord).At(0, 0);
            // The charm itself is not in the inventory here. It is reached in two steps, from the
            // inventory entry to the pot and from the pot's contents to the charm.
            game.Item(kPotRecord).Kind(390).Contents({game.Record(kCharmRecord)}).InInventory(0);
            break;
        }
    }

    GameAddress Words() { return (game.ObjTable() + GameWorkArea::kEffectWords).address; }
    std::vector<std::uint8_t> HeroBytes() { return Mem().Bytes(game.Record(ObjTable::kHeroRecord), ObjLayout::kSize); }
    std::vector<std::uint8_t> WordBytes() { return Mem().Bytes(Words(), GameWorkArea::kEffectWords.kCount); }

    hack::VeyraHack hack;
};

// The expected hold of one charm. Counters are byte offsets of 16-bit fields in the hero's record,
// and words are byte offsets into the effect words, hence even. A bit entry splits into byte and
// mask: 0x15680 is byte 0x156, or 342, with mask 0x80, and 0x6504 is byte 101 with mask 4.
struct Case {
    CharmRow row;
    std::function<std::unique_ptr<items::OriginalItem>()> make;
    std::vector<std::uint16_t> counters;
    // byte << 8 | mask
    std::vector<std::uint32_t> bits;
    std::vector<std::uint8_t> words;
};

template <typename Charm>
std::function<std::unique_ptr<items::OriginalItem>()> Make() {
    return [] { return std::unique_ptr<items::OriginalItem>(new Charm); };
}

// Every charm class with what it holds on the hero, as the game's offsets.
std::vector<Case> Cases() {
    using namespace items;
    // Rows with three empty lists expect the hero's record and the effect words to stay as they
    // were. Such a charm may act elsewhere, as the trap-sight one does, which has its own test
    // below.
    return {
        {CharmRow::k2000, Make<OriginalItemOmamori2000>(), {}, {}, {}},
        {CharmRow::kBakufuuyoke, Make<OriginalItemOmamoriBakufuuyoke>(), {}, {}, {18}},
        {CharmRow::kDengekiyoke, Make<OriginalItemOmamoriDengekiyoke>(), {}, {}, {20}},
        {CharmRow::kDokutaisei, Make<OriginalItemOmamoriDokutaisei>(), {}, {0x6504}, {}},
        {CharmRow::kFaito, Make<OriginalItemOmamoriFaito>(), {434}, {}, {}},
        {CharmRow::kFumin, Make<OriginalItemOmamoriFumin>(), {}, {0x6501}, {}},
        {CharmRow::kHaraherazu, Make<OriginalItemOmamoriHaraherazu>(), {}, {0x6502}, {}},
        {CharmRow::kHaraheri, Make<OriginalItemOmamoriHaraheri>(), {}, {}, {}},
        {CharmRow::kHarai, Make<OriginalItemOmamoriHarai>(), {}, {}, {}},
        {CharmRow::kHichu, Make<OriginalItemOmamoriHichu>(), {}, {0x6620}, {}},
        {CharmRow::kHikuchiu, Make<OriginalItemOmamoriHikuchiu>(), {}, {}, {}},
        {CharmRow::kHonooyoke, Make<OriginalItemOmamoriHonooyoke>(), {}, {}, {16}},
        {CharmRow::kIkari, Make<OriginalItemOmamoriIkari>(), {442}, {}, {}},
        {CharmRow::kIyashi, Make<OriginalItemOmamoriIyashi>(), {}, {}, {}},
        {CharmRow::kKabenuke, Make<OriginalItemOmamoriKabenuke>(), {}, {0x15680, 0x15780}, {}},
        {CharmRow::kKaraburi, Make<OriginalItemOmamoriKaraburi>(), {436}, {}, {}},
        {CharmRow::kKonranyoke, Make<OriginalItemOmamoriKonranyoke>(), {}, {}, {}},
        {CharmRow::kMahouyoke, Make<OriginalItemOmamoriMahouyoke>(), {}, {0x15708}, {}},
        {CharmRow::kMikawashi, Make<OriginalItemOmamoriMikawashi>(), {}, {}, {0}},
        {CharmRow::kMikiri, Make<OriginalItemOmamoriMikiri>(), {}, {}, {12}},
        {CharmRow::kShiawase, Make<OriginalItemOmamoriShiawase>(), {}, {}, {}},
        {CharmRow::kSuichu, Make<OriginalItemOmamoriSuichu>(), {}, {0x15701}, {}},
        {CharmRow::kTodo, Make<OriginalItemOmamoriTodo>(), {}, {}, {8}},
        {CharmRow::kToushi, Make<OriginalItemOmamoriToushi>(), {}, {}, {}},
        {CharmRow::kTouzoku, Make<OriginalItemOmamoriTouzoku>(), {}, {0x6508}, {}},
        {CharmRow::kWanamie, Make<OriginalItemOmamoriWanamie>(), {}, {}, {}},
        {CharmRow::kYokukiki, Make<OriginalItemOmamoriYokukiki>(), {420}, {}, {}},
    };
}

// Each charm, carried in the inventory or inside a carried pot, holds its
// counters at 0xFFFF, its bits set and its effect word at 0xFFFF, the game's
// bytes compared whole; lying on the floor it holds nothing, and dropped it
// undoes nothing.
TEST_F(CharmGame, EachCharmHoldsItsStatusWhileCarriedAndLeavesItWhenDropped) {
    // Ties the list to the charm table: a row added there without a case here stops the test
    // instead of going unchecked.
    ASSERT_EQ(Cases().size(), items::kCharmRowCount);
    // Gives the offsets used in the table values that differ from the held ones: counters 4, flag
    // bytes 0, words 3. Without this, a hold left by the previous charm would make the next one
    // pass without doing anything. A new offset in the table has to be added here too.
    const auto reset = [&] {
        const GameAddress hero = game.Record(ObjTable::kHeroRecord);
        for (const std::uint32_t counter : {420u, 434u, 436u, 442u}) Mem().SetU16(hero + counter, 4);
        for (const std::uint32_t byte : {101u, 102u, 342u, 343u}) Mem().SetU8(hero + byte, 0);
        for (std::uint8_t index = 0; index < 24; index += 2) Mem().SetU16(Words() + index, 3);
    };
    for (const Case& c : Cases()) {
        for (const Carried how : {Carried::kInInventory, Carried::kInsideAPot}) {
            const std::string what = std::string(items::CharmDefinitionOf(c.row).name) +
                                     (how == Carried::kInsideAPot ? " inside a pot" : " in the inventory");
            hack::VeyraHack charmHack;
            charmHack.AddOriginalItem(c.make(), kCharmKind, 1, hack::kToLastFloor);
            reset();
            Carry(Carried::kNo);
            // The baseline is taken after the charm is laid down and before the tick, so the two
            // comparisons that follow prove that this tick changed neither block.
            const std::vector<std::uint8_t> hero = HeroBytes();
            const std::vector<std::uint8_t> words = WordBytes();
            Drive(charmHack);
            EXPECT_EQ(HeroBytes(), hero) << what << " on the floor";
            EXPECT_EQ(WordBytes(), words) << what << " on the floor";

            // The expected bytes are the baseline plus this charm's entries and nothing else. Bits
            // are merged with OR, so two entries for the same byte would add up.
            std::vector<std::uint8_t> heldHero = hero;
            std::vector<std::uint8_t> heldWords = words;
            for (const std::uint16_t counter : c.counters) StoreSaturatedU16(heldHero.data(), counter, 0xFFFF);
            for (const std::uint32_t bit : c.bits) heldHero[bit >> 8] |= static_cast<std::uint8_t>(bit & 0xFF);
            for (const std::uint8_t index : c.words) StoreSaturatedU16(heldWords.data(), index, 0xFFFF);
            Carry(how);
            Drive(charmHack);
            EXPECT_EQ(HeroBytes(), heldHero) << what;
            EXPECT_EQ(WordBytes(), heldWords) << what;

            // The blocks are not reset before this tick. The expected values are still the held
            // ones, which shows that dropping the charm neither clears nor restores them.
            Carry(Carried::kNo);
            Drive(charmHack);
            EXPECT_EQ(HeroBytes(), heldHero) << what << " dropped";
            EXPECT_EQ(WordBytes(), heldWords) << what << " dropped";
        }
    }
}

// The hook answers one write-back of the character block however many of
// its fields it set, and nothing once they are held; it acts on the hero's
// record only.
TEST_F(CharmGame, TheHookAsksForOneWriteBackOfTheHerosBlock) {
    // This charm suits the test because it sets bits in two different fields, so an answer given
    // per field would differ from the single mask expected.
    items::OriginalItemOmamoriKabenuke charm;
    charm.Reset(kCharmKind);
    Carry(Carried::kInInventory);
    Tick([&] {
        ObjRecordBuffer hero{};
        ObjExtBuffer ext{};
        // The hook works on this local copy of the record and only answers which block should be
        // written back. ASSERT_TRUE leaves just the lambda on failure, not the whole test.
        ASSERT_TRUE(Mem().Read(game.Record(ObjTable::kHeroRecord).Value(), hero.data(), hero.size()));
        const ObjView view(hero);
        EXPECT_EQ(charm.ObjConvert(kCharmKind, view, ext, game.Record(ObjTable::kHeroRecord)), WriteBack::kCharaBlock);
        EXPECT_EQ(view[CharaRecord::kMove1] & 0x80, 0x80);
        EXPECT_EQ(view[CharaRecord::kMove2] & 0x80, 0x80);
        // Both bits are set in the buffer by now, so the same call has nothing left to change and
        // asks for no write.
        EXPECT_EQ(charm.ObjConvert(kCharmKind, view, ext, game.Record(ObjTable::kHeroRecord)), 0u);

        // The copy still has the bits from the calls above, so the first field is cleared;
        // otherwise its value could not show whether the hook touched this record.
        ObjRecordBuffer monster = hero;
        const ObjView other(monster);
        other.Set(CharaRecord::kSpecies, 2);
        other.Set(CharaRecord::kMove1, 0);
        EXPECT_EQ(charm.ObjConvert(kCharmKind, other, ext, game.Record(301)), 0u);
        EXPECT_EQ(other[CharaRecord::kMove1], 0);
    });
}

// Every charm shares the circuit fields and the charm prices, and carries
// its row's three texts.
TEST(OriginalItemOmamori, EveryCharmDefinesTheCommonFieldsPricesAndItsTexts) {
    const std::map<std::int32_t, std::uint16_t> fields = {{474, 13}, {448, 22}, {450, 0},
                                                          {458, 4050}, {462, 4070}, {346, 0}};
    const std::map<std::int32_t, std::int32_t> prices = {{128, 10000}, {132, 3000}};
    // The texts are taken from the charm's own row, so this checks that each class is tied to the
    // right row. It cannot notice a wrong text in the table itself, which is why one row is
    // compared with literals after the loop.
    for (const Case& c : Cases()) {
        const items::CharmDefinition& row = items::CharmDefinitionOf(c.row);
        std::unique_ptr<items::OriginalItem> charm = c.make();
        charm->Reset(kCharmKind);
        EXPECT_EQ(charm->recordFields, fields) << row.name;
        EXPECT_EQ(charm->values, prices) << row.name;
        const std::map<std::int32_t, std::string> texts = {{TextId::kName, std::string(row.name)},
                                                           {TextId::kReading, std::string(row.reading)},
                                                           {TextId::kDescription, std::string(row.description)}};
        EXPECT_EQ(charm->texts, texts) << row.name;
    }
    EXPECT_EQ(items::CharmDefinitionOf(CharmRow::kFumin).name, "不眠のお守り");
    EXPECT_EQ(items::CharmDefinitionOf(CharmRow::kFumin).description, "持っているだけで\n眠らなくなる。");
}

// At a floor start a charm's circuit row gets 258 at its byte 3, beside the
// half price the base writes at byte 10; the rest of the row is untouched.
TEST_F(CharmGame, AtFloorStartTheCircuitRowGetsTheCharmWord) {
    hack.AddOriginalItem(std::make_unique<items::OriginalItemOmamoriFumin>(), kCharmKind, 1, hack::kToLastFloor);
    // The address is the start of the rows plus four row sizes, because 610 - 606 is 4.
    const GameAddress row = Block() + CircuitRows::kStart.Value() + CircuitRows::kRowSize * (kCharmKind - 606);
    // The row is read before the floor changes and then patched to the expected state, so the
    // bytes between the two words are compared with their earlier values. The 5000 is half of the
    // buying price of 10000, not the selling price of 3000.
    std::vector<std::uint8_t> expected = Mem().Bytes(row, CircuitRows::kRowSize);
    StoreSaturatedU16(expected.data(), 3, 258);
    StoreSaturatedU16(expected.data(), 10, 5000);
    game.EnterDungeon(2, 4);
    game.SetWorkArea(GameWorkArea::kFloorTurns, 1);
    Drive();
    EXPECT_EQ(Mem().Bytes(row, CircuitRows::kRowSize), expected);
}

// The trap-sight charm marks the plain active traps seen from the tick it
// is carried on: not an inactive one, not one of a kind from 40 or kind 9,
// nor one with both hidden bits; dropped, it marks no new trap, and the ones
// marked stay marked.
TEST_F(CharmGame, TheTrapSightCharmRevealsPlainActiveTrapsWhileCarried) {
    hack.AddOriginalItem(std::make_unique<items::OriginalItemOmamoriWanamie>(), kCharmKind, 1, hack::kToLastFloor);
    struct Trap {
        std::uint32_t record;
        std::uint16_t kind;
        std::uint8_t placeState;
        bool revealed;
    };
    // One trap per reason to be passed over, beside two that are revealed. Record 301 has only one
    // of the two hidden bits, 0x10, and still counts as plain; record 305 has both, 0x18, and does
    // not.
    const Trap traps[] = {
        {300, 3, 0x00, true}, {301, 12, 0x10, true}, {302, 3, 0x01, false},
        {303, 9, 0x00, false}, {304, 40, 0x00, false}, {305, 3, 0x18, false},
    };
    const auto place = [&](const Trap& trap) {
        // The column is the record number less 290, so records 300 to 306 lie on separate squares
        // from 10 to 16 in row 5.
        game.Trap(trap.record, trap.kind).At(static_cast<std::uint8_t>(trap.record - 290), 5).PlaceState(trap.placeState)
            .WithExtRecord();
    };
    const auto bytes = [&](std::uint32_t record) { return Mem().Bytes(game.Record(record), ObjLayout::kSize); };
    const auto ext = [&](std::uint32_t record) { return Mem().U8(game.ExtRecord(record)); };
    for (const Trap& trap : traps) place(trap);
    Carry(Carried::kNo);
    // The pass stamps the traps' kinds first.
    Drive();
    // Taken only after the first tick, since that one changes the trap records by itself. From
    // here on a difference can come only from the charm.
    std::vector<std::vector<std::uint8_t>> before;
    for (const Trap& trap : traps) before.push_back(bytes(trap.record));
    Drive();
    for (std::size_t k = 0; k < std::size(traps); ++k) EXPECT_EQ(bytes(traps[k].record), before[k]) << k;

    Carry(Carried::kInInventory);
    Drive();
    for (std::size_t k = 0; k < std::size(traps); ++k) {
        // Revealing touches three places: byte 2 and the shown bit of byte 96 in the trap's
        // record, and the first byte of its extension record. The other traps must match their
        // earlier bytes completely.
        std::vector<std::uint8_t> expected = before[k];
        if (traps[k].revealed) {
            expected[2] = 1;
            expected[96] |= TrapRecord::kShown;
        }
        EXPECT_EQ(bytes(traps[k].record), expected) << k;
        EXPECT_EQ(ext(traps[k].record), traps[k].revealed ? 1 : 0) << k;
    }

    Carry(Carried::kNo);
    const Trap late{306, 3, 0x00, false};
    place(late);
    // Writes by hand the kind that the pass would stamp into the new trap. Without it the next
    // tick would change the record for that reason and the comparison with lateBefore would fail.
    Mem().SetU16(game.Record(late.record) + 492, late.kind);
    const std::vector<std::uint8_t> lateBefore = bytes(late.record);
    std::vector<std::vector<std::uint8_t>> shown;
    for (const Trap& trap : traps) shown.push_back(bytes(trap.record));
    Drive();
    EXPECT_EQ(bytes(late.record), lateBefore);
    EXPECT_EQ(ext(late.record), 0);
    for (std::size_t k = 0; k < std::size(traps); ++k) EXPECT_EQ(bytes(traps[k].record), shown[k]) << k;
}

}  // namespace
