/*
 * Checks the info window text that lists Isekai's companions, the freeing of companion slots on a
 * new turn, and the hero level each order needs. The fixture selects the hack on floor 5; a test
 * then fills slots and lays out monster records by hand, and runs either a whole pass or the hero
 * hook alone. Results are read from the slots, from the text in the shared hack context and from
 * the count of game reads and writes. Slots and records have to agree before a new turn, since
 * that is when a slot is checked against its record.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "game/records/chara_record.h"
#include "game/records/monster.h"
#include "game/records/obj_record.h"
#include "game/records/obj_table.h"
#include "game/records/record_field.h"
#include "hack/hack_context.h"
#include "hacks/monster/planted_status.h"
#include "isekai_fixture.h"

namespace {

using game::CharaRecord;
using game::ObjRecord;

// The line of a free slot, as wide as a 16-byte name, the 3-byte separator and a 16-byte order
// text: 16 + 3 + 16 = 35.
const std::string kFreeLine(35, '-');

class IsekaiWindowTest : public sim::IsekaiTest {
protected:
    // The turn the hack is selected on. A test reaches a new turn by going to a number above it.
    static constexpr std::uint16_t kTurn = 10;

    IsekaiWindowTest() { Play(5, kTurn); }

    // Slot `slot` holds record `index` as a companion of (species, level).
    Isekai::Entry& Hold(std::size_t slot, std::uint32_t index, std::uint16_t species, std::uint16_t level,
                        std::int32_t order = 1, std::uint8_t heroLevel = 1) {
        // Sets these five fields and leaves the others, dirty among them, as they were. A test
        // that needs a rebuilt text has to set dirty or empty the text itself; the returned
        // reference serves for such further fields.
        Isekai::Entry& entry = Hack().companions[slot];
        entry.address = game.Record(index).Value();
        entry.order = order;
        entry.species = species;
        entry.level = level;
        entry.heroLevel = heroLevel;
        return entry;
    }
    // A monster record at `index` that is no companion of the monster hook's (+5 left 0).
    void PlaceChara(std::uint32_t index, std::uint16_t species, std::uint16_t level) {
        // Cleared first because the cases reuse the same index, and leftovers of an item or an
        // earlier monster would blur what is tested.
        ClearRecord(index);
        game.Monster(index, species).Level(level).Hp(20).At(7, 7);
    }
    std::string InfoText() { return sim::InfoWindowText(); }
    // The hero hook alone, inside a tick: its game calls.
    sim::Process::Counts HeroHookCalls() {
        // The counts are taken directly before and after the hook, inside Run, so the work of Run
        // itself is left out. The hook gets zeroed local buffers for the hero, which means that
        // any counted call is one it makes on its own.
        sim::Process::Counts calls;
        Run([&] {
            game::ObjRecordBuffer hero{};
            game::ObjExtBuffer ext{};
            const sim::Process::Counts before = game.Proc().CountsNow();
            Hack().ObjConvertVeyra(game::ObjView(hero), game::ObjExtView(ext), game.Record(game::ObjTable::kHeroRecord));
            calls = game.Proc().CountsNow() - before;
        });
        return calls;
    }
};

TEST_F(IsekaiWindowTest, TheTextListsEachSlotInShiftJisWithNamesPaddedToSixteenBytes) {
    // Sixteen bytes exactly, and eighteen bytes kept whole.
    const sim::PlantedStatus exact(game::Monster(46, 1), "ロケットイノシシ");
    // Nine characters of two bytes make 18 bytes, over the column width of 16: the name is neither
    // cut nor padded, and the separator moves right.
    const sim::PlantedStatus longer(game::Monster(65, 1), "タイガーウホーンだ");
    // No name is planted for species 31, and its line shows F31-1, made of species and level.
    Hold(0, 301, 31, 1, 1);
    Hold(1, 302, 46, 1, 0);
    Hold(2, 303, 65, 1, 3, 35);
    Hold(4, 304, 31, 2, 2, 24);  // order 2 is not offered below hero level 25
    // Set to a value other than 0 so that the reset during the pass can be seen.
    Hack().gitanCounter = 7;
    Pass();

    // Slot 3 was not filled and gives the dashed line. Slot 4 keeps its name, but its order text
    // is empty because the order is not offered at hero level 24.
    const std::string expected = "F31-1            : いっしょにいてね \n"
                                 "ロケットイノシシ : バッチリがんばれ\n"
                                 "タイガーウホーンだ : とくぎつかうな\n" +
                                 kFreeLine + "\n" + "F31-2            : \n";
    EXPECT_EQ(InfoText(), expected);
    // The order text of the first line, byte for byte.
    EXPECT_EQ(InfoText().substr(16, 21), " : \x82\xa2\x82\xc1\x82\xb5\x82\xe5\x82\xc9\x82\xa2\x82\xc4\x82\xcb \n");
    // The second line starts at byte 37: a 16-byte name, then the 21 bytes checked above
    // (separator 3, order text 17 with its trailing space, line break 1).
    EXPECT_EQ(InfoText().substr(37, 16), "\x83\x8d\x83\x50\x83\x62\x83\x67\x83\x43\x83\x6d\x83\x56\x83\x56");
    EXPECT_EQ(Hack().gitanCounter, 0);
    // Building the text clears the dirty marks, so the next hook has no reason to build it again.
    for (const Isekai::Entry& entry : Hack().companions) EXPECT_EQ(entry.dirty, 0);
}

TEST_F(IsekaiWindowTest, TheTextFollowsADirtySlotOrAnEmptyTextAndCostsNoGameCall) {
    Hold(0, 301, 31, 1, 1);
    Pass();
    const std::string fourFree = kFreeLine + "\n" + kFreeLine + "\n" + kFreeLine + "\n" + kFreeLine + "\n";
    ASSERT_EQ(InfoText(), "F31-1            : いっしょにいてね \n" + fourFree);

    // Nothing dirty: a text another writer left stays.
    hack::TheHackContext().SetInfoText("web");
    // The order changes without a dirty mark. A rebuild would now give a different text, so "web"
    // surviving proves that none took place.
    Hack().companions[0].order = 0;
    const sim::Process::Counts steady = HeroHookCalls();
    EXPECT_EQ(steady.reads + steady.writes, 0);
    EXPECT_EQ(InfoText(), "web");

    // A dirty slot, even another one, rebuilds it.
    Hack().companions[3].dirty = 1;
    // Slot 3 is free, yet its mark rebuilds all lines: the new text also picks up the order that
    // slot 0 was given silently above.
    const sim::Process::Counts calls = HeroHookCalls();
    EXPECT_EQ(calls.reads + calls.writes, 0);
    EXPECT_EQ(InfoText(), "F31-1            : バッチリがんばれ\n" + fourFree);

    // An empty text too.
    hack::TheHackContext().SetInfoText("");
    // Again changed without a dirty mark, so the empty text is the one trigger left.
    Hack().companions[0].order = 1;
    HeroHookCalls();
    EXPECT_EQ(InfoText(), "F31-1            : いっしょにいてね \n" + fourFree);
}

TEST_F(IsekaiWindowTest, ANewTurnFreesSlotsThatNoLongerHoldTheirCompanionOrTrackARecordTwice) {
    struct Case {
        const char* what;
        std::uint32_t index;
        std::function<void(std::uint32_t)> lay;
        // Added to the slot's address after Hold, to aim it at a place that is not the start of a
        // record.
        std::uint32_t addressOffset;
        bool freed;
    };
    const auto companion = [this](std::uint32_t index) { PlaceChara(index, 31, 1); };
    // Apart from the first, each case breaks one condition for keeping a slot. With two slots on
    // one record, the later one is freed and slot 0 stays.
    const std::vector<Case> cases = {
        {"still there", 302, companion, 0, false},
        {"the same record as slot 0", 301, companion, 0, true},
        {"died", 302, [this](std::uint32_t index) { Mem().Set(game.Record(index) + ObjRecord::kTypeWord, game::kFreeObjMarker); },
         0, true},
        {"changed level", 302, [this](std::uint32_t index) { PlaceChara(index, 31, 2); }, 0, true},
        {"changed species", 302, [this](std::uint32_t index) { PlaceChara(index, 32, 1); }, 0, true},
        {"not a character", 302,
         [this](std::uint32_t index) {
             // Species and level match the companion, so the record's type is what must give it
             // away.
             ClearRecord(index);
             game.Item(index).Kind(31).At(7, 7).Set(CharaRecord::kSpecies, 31).Set(CharaRecord::kLevel, 1);
         },
         0, true},
        // Four bytes in, the record reads as the companion.
        {"inside a record", 302,
         [this](std::uint32_t index) {
             // Type, species and level are also written 4 bytes further on, so a check of these
             // fields alone would accept the shifted address. It has to be refused for not being
             // the start of a record.
             PlaceChara(index, 31, 1);
             const game::GameAddress at = game.Record(index) + 4;
             Mem().SetU8(at + ObjRecord::kType.Offset(), game::ObjType::kChara);
             Mem().SetU16(at + ObjRecord::kSpecies.Offset(), 31);
             Mem().SetU16(at + CharaRecord::kLevel.Offset(), 1);
         },
         4, true},
        {"past the table", game::ObjTable::kRecordCount, [](std::uint32_t) {}, 0, true},
    };
    // Carried across the cases so that each gets a number not used before: 11 for the first, 18
    // for the eighth.
    std::uint16_t turn = kTurn;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Slots keep their contents from one case to the next unless they are reset here.
        for (Isekai::Entry& entry : Hack().companions) entry.Reset();
        PlaceChara(301, 31, 1);
        c.lay(c.index);
        Hold(0, 301, 31, 1, 0);
        // Order 3, hero level 40, x and refresh all differ from the values of a freed slot, so a
        // field that was not reset shows up.
        Isekai::Entry& tested = Hold(1, c.index, 31, 1, 3, 40);
        tested.address += c.addressOffset;
        tested.x = 7;
        tested.refresh = 1;

        // Without a new turn every slot stays.
        Pass();
        EXPECT_EQ(tested.order, 3);
        EXPECT_EQ(tested.address, game.Record(c.index).Value() + c.addressOffset);

        NewTurn(++turn);
        EXPECT_EQ(Hack().companions[0].address, game.Record(301).Value());
        // Order 0 differs from the 1 that a freed slot gets, which proves slot 0 was left alone
        // and not freed and filled again.
        EXPECT_EQ(Hack().companions[0].order, 0);
        if (c.freed) {
            EXPECT_EQ(tested.address, 0u);
            EXPECT_EQ(tested.order, 1);
            EXPECT_EQ(tested.species + tested.level + tested.x + tested.heroLevel + tested.refresh, 0);
            // The freed slot is left dirty, the mark that makes the hero hook rebuild the text.
            EXPECT_EQ(tested.dirty, 1);
        } else {
            EXPECT_EQ(tested.address, game.Record(c.index).Value());
            EXPECT_EQ(tested.order, 3);
            EXPECT_EQ(tested.refresh, 1);
        }
    }
}

TEST_F(IsekaiWindowTest, TheChecksOfANewTurnReadNothingFromTheGame) {
    PlaceChara(301, 31, 1);
    PlaceChara(302, 46, 1);
    Hold(0, 301, 31, 1);
    // The record is level 1 but the slot says 2. That slot must be freed, which shows the checks
    // really ran while the call count stayed at 0.
    Hold(1, 302, 46, 2);
    Pass();
    // Moves the turn number alone; the checks are then left to the hero hook, where their calls
    // are counted.
    SetTurns(kTurn + 1);
    const sim::Process::Counts calls = HeroHookCalls();
    EXPECT_EQ(calls.reads, 0);
    EXPECT_EQ(calls.writes, 0);
    EXPECT_EQ(Hack().companions[0].address, game.Record(301).Value());
    EXPECT_EQ(Hack().companions[1].address, 0u);
}

TEST(IsekaiOrderTexts, EachOrderIsOfferedFromItsHeroLevel) {
    struct Case {
        std::uint8_t heroLevel;
        std::vector<std::string> texts;
    };
    // Both sides of each threshold: order 2 appears between 24 and 25, order 3 between 34 and 35.
    // Orders 0 and 1 are offered from level 0.
    const Case cases[] = {
        {0, {"バッチリがんばれ", "いっしょにいてね ", "", ""}},
        {24, {"バッチリがんばれ", "いっしょにいてね ", "", ""}},
        {25, {"バッチリがんばれ", "いっしょにいてね ", "ここでまってて", ""}},
        {34, {"バッチリがんばれ", "いっしょにいてね ", "ここでまってて", ""}},
        {35, {"バッチリがんばれ", "いっしょにいてね ", "ここでまってて", "とくぎつかうな"}},
    };
    for (const Case& c : cases) {
        hacks::VeyraHackIsekai::Entry entry;
        entry.heroLevel = c.heroLevel;
        std::vector<std::string> texts;
        for (std::int32_t order = 0; order < 4; ++order) texts.emplace_back(entry.GetOrderText(order));
        EXPECT_EQ(texts, c.texts) << int{c.heroLevel};
        // Orders outside 0 to 3 give an empty text at each of these levels, so -1 and 4 must not
        // be used to index the texts.
        EXPECT_EQ(entry.GetOrderText(-1), "");
        EXPECT_EQ(entry.GetOrderText(4), "");
    }
}

}  // namespace
