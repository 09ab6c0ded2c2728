// Ooikari's and OoikariEasy's hooks against the simulated game through the
// real selection, driver and per-object pass: the hero, the gitan piles, the
// two pots, the floor-start rows, statuses and houses, and the values drawn
// on every tick and every new turn. Each case table runs both classes.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/data/dungeon_block_format.h"
#include "game/records/chara_record.h"
#include "game/records/fixed_records.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "game/records/obj_record.h"
#include "game/records/obj_table.h"
#include "hack/hack_context.h"
#include "hack/monster_pop_control.h"
#include "inventory_room.h"
#include "ooikari_fixture.h"
#include "support/house_lists.h"
#include "support/section_rows.h"

namespace {

using game::CharaRecord;
using game::GameAddress;
using game::ItemRecord;
using game::Monster;
using game::ObjTable;
using Bytes = std::vector<std::uint8_t>;
using Words = std::vector<std::uint16_t>;

constexpr std::uint16_t K = 0xFFFF;
// A filler that the floor start is not expected to write. A word still reading 0x7777 after the
// start was left alone, which a zero left behind could not prove.
constexpr std::uint16_t kMarkerWord = 0x7777;

// Holds no state of its own. Each helper looks up its address in the simulated game at the call,
// so a test can start another floor or select another variant without holding an outdated address.
// Expected values come from the pristine tables, and actual ones from the memory of the running
// game.
class OoikariHooks : public sim::OoikariTest {
protected:
    static std::string NameOf(Variant variant) { return variant == kEasy ? "OoikariEasy" : "Ooikari"; }

    // The numbers that tests add to this address, such as 350 or 444, are byte distances from the
    // start of the dungeon state record.
    GameAddress State() { return game.Record(ObjTable::kDungeonStateRecord); }
    // Writes the floor field alone, without running a floor start, so a case can change the floor
    // between two passes and keep everything else as it was.
    void SetCurrentFloor(std::uint16_t floor) { Mem().SetU16(State() + game::DungeonStateRecord::kCurrentFloor.Offset(), floor); }
    std::uint16_t HeroU16(std::uint16_t offset) { return Mem().U16(game.Record(ObjTable::kHeroRecord) + offset); }
    // The 12 counts bytes, not words: with two-byte words, this is the word at index 6.
    GameAddress EffectWord12() { return game.ObjTable() + game::GameWorkArea::kEffectWords.Offset() + 12; }
    Bytes Data(std::uint32_t offset, std::uint32_t count) { return Mem().Bytes(Block() + offset, count); }

    // The key's status record as the game's table holds it, at the place
    // the pristine table gives.
    static game::MonsterStatusAll Pristine(const Monster& key) {
        return game::MonsterStatusAll(key, game::DataSource::kPristine);
    }
    // The place and the length come from the pristine table, the bytes from the live block. The
    // result is therefore right only while the game keeps the record where the pristine table has
    // it. A family whose table word has been redirected is still read at its old place.
    Bytes StatusInGame(const Monster& key) {
        const game::MonsterStatusAll pristine = Pristine(key);
        return Mem().Bytes(Block() + game::kMonsterStatusTable.Value() +
                               static_cast<std::uint32_t>(pristine.levelRecordOffset),
                           pristine.statusRecord.size());
    }
    // Bytes +44 to +49: sleep, drop rate, two wake bytes, drop item.
    Bytes SleepAndDrop(const Monster& key) {
        // The copy renumbers the bytes: index 0 is +44 (sleep), 1 is +45 (drop rate), 2 and 3 are
        // +46 and +47 (wake), 4 and 5 are +48 and +49 (drop item). The two helpers below expect
        // this six-byte form, not a whole status record.
        const Bytes status = StatusInGame(key);
        return Bytes(status.begin() + 44, status.begin() + 50);
    }
    // Leaves out index 1, the drop rate, and the item, so that sleep checks don't depend on the
    // drop rules. For example, FF 3F FF FF B2 00 becomes FF FF FF.
    static Bytes SleepOnly(Bytes bytes) { return {bytes[0], bytes[2], bytes[3]}; }
    // The item is stored low byte first: 0x53 at index 4 and 0x02 at index 5 give 0x0253, which is
    // 595.
    static std::uint16_t DropItem(const Bytes& bytes) { return static_cast<std::uint16_t>(bytes[4] | bytes[5] << 8); }

    // An item the item rules have met already: its kind stamped.
    static void Stamp(sim::ItemBuilder item, std::uint16_t kind) {
        // Both fields get the same kind. The tests rely on this to keep the item rules from
        // converting or refilling an object that they place in a finished state.
        item.Set(ItemRecord::kKindStamp, kind).Set(ItemRecord::kKindStampCopy, kind);
    }
};

// ---- The hero.

// Invincibility lasts 50 turns up to current floor 50, 20 beyond, and the
// hero staggers while it runs; staggering without invincibility ends.
TEST_F(OoikariHooks, InvincibilityMakesTheHeroStagger) {
    struct Case {
        std::uint16_t currentFloor;
        std::uint16_t invincible, staggering;
        std::uint16_t invincibleAfter, staggeringAfter;
    };
    // Floors 50 and 51 stand on either side of the change from 50 turns to 20. The first three
    // rows start with staggering at 0, so invincibility counts as new and its counter is replaced,
    // whether it was 3 or 1. The fourth starts at 0xFFFF and must keep its 7: resetting the
    // counter on each pass would make invincibility endless.
    const Case cases[] = {
        {40, 3, 0, 50, 0xFFFF}, {50, 1, 0, 50, 0xFFFF}, {51, 3, 0, 20, 0xFFFF},
        // Already staggering: the counter runs down as the game counts.
        {40, 7, 0xFFFF, 7, 0xFFFF},
        // Staggering set by anything else ends while not invincible.
        {40, 0, 9, 0, 0},
        {40, 0, 0, 0, 0},
    };
    for (const Variant variant : kVariants) {
        Play(variant, 40);
        for (const Case& c : cases) {
            SCOPED_TRACE(NameOf(variant) + " floor " + std::to_string(c.currentFloor) + " counters " +
                         std::to_string(c.invincible) + "/" + std::to_string(c.staggering));
            // The variant is selected once for the whole table, so each row sets the floor and
            // both counters itself and inherits nothing from the row before.
            SetCurrentFloor(c.currentFloor);
            game.Hero()
                .Set(CharaRecord::StatusCounterAt(416), c.invincible)
                .Set(CharaRecord::StatusCounterAt(440), c.staggering);
            Pass();
            EXPECT_EQ(HeroU16(416), c.invincibleAfter);
            EXPECT_EQ(HeroU16(440), c.staggeringAfter);
        }
    }
}

// The disposable sword (19) and shield (57) worn together: Ooikari saves
// effect word 12 and gives it back; Easy writes 0xFFFF and 0.
TEST_F(OoikariHooks, WornPairSwitchesEffectWord12) {
    struct Case {
        Variant variant;
        std::vector<std::uint16_t> worn;
        std::uint16_t wordAfter;
    };
    // The rows are steps of one sequence per variant and can't be reordered freely. Ooikari must
    // save 0x1234 when the pair goes on and return it when the pair comes off, twice over, so the
    // second saving must not pick up its own 0xFFFF. Easy's rows end with the pair on, which the
    // check after the loop starts from.
    const Case cases[] = {
        // The word comes back once the pair is off; one piece alone is off.
        {kOoikari, {19, 57}, 0xFFFF}, {kOoikari, {19}, 0x1234}, {kOoikari, {2, 57}, 0x1234},
        {kOoikari, {19, 57}, 0xFFFF}, {kOoikari, {}, 0x1234},   {kEasy, {19, 57}, 0xFFFF},
        {kEasy, {}, 0},               {kEasy, {19}, 0},         {kEasy, {19, 57}, 0xFFFF},
    };
    for (const Variant variant : kVariants) {
        Play(variant, 40);
        // A value that differs from both 0 and 0xFFFF, so that a restored word can be told from
        // one that Easy cleared.
        Mem().SetU16(EffectWord12(), 0x1234);
        for (const Case& c : cases) {
            // Skipping keeps the order of the remaining rows, so each variant still goes through
            // its own sequence.
            if (c.variant != variant) continue;
            SCOPED_TRACE(NameOf(variant) + " wearing " + std::to_string(c.worn.size()));
            sim::WearKinds(game, c.worn);
            Pass();
            EXPECT_EQ(Mem().U16(EffectWord12()), c.wordAfter);
        }
    }
    // Easy leaves a word it did not set alone while the pair is off.
    sim::WearKinds(game, {});
    // This runs against Easy because kVariants ends with it and the last Play is still in force.
    // The 5 replaces the 0xFFFF of the last row before any pass has seen the pair off, so clearing
    // the word here would show as 0.
    Mem().SetU16(EffectWord12(), 5);
    Pass();
    EXPECT_EQ(Mem().U16(EffectWord12()), 5);
}

// ---- Gitan piles in the tagged place.

TEST_F(OoikariHooks, GitanPilesOf5000And10000BecomeItems) {
    struct Case {
        std::int32_t amount;
        int draw;
        std::uint16_t kind;
    };
    // The amount must match exactly: 5001 and 9999 stay gitan (566) although draw 0 would turn a
    // pile of 5000 into 178. For the two matching amounts, the draw chooses the item from a list
    // belonging to that amount.
    const Case cases[] = {
        {5000, 0, 178}, {5000, 7, 169}, {10000, 1, 205}, {10000, 6, 28}, {5001, 0, 566}, {9999, 0, 566},
    };
    for (const Variant variant : kVariants) {
        Play(variant, 40);
        for (const Case& c : cases) {
            SCOPED_TRACE(NameOf(variant) + " amount " + std::to_string(c.amount));
            PlaceItem(566, c.amount).PlaceState(ItemRecord::kPlaceState0).SubState(game::ObjRecord::kSubStateTagged);
            Pass({c.draw});
            const game::ObjRecordBuffer after = ReadRecord();
            EXPECT_EQ(game::ConstObjView(after)[ItemRecord::kKind], c.kind);
            if (c.kind == 566) {
                // An equal kind alone would also pass if the hook had written the same values
                // back. This demands that the record was not written at all.
                EXPECT_FALSE(RecordWritten());
            }
        }
        // A pile met before (its kind stamped) stays.
        SCOPED_TRACE(NameOf(variant) + " stamped");
        auto pile = PlaceItem(566, 5000).PlaceState(ItemRecord::kPlaceState0).SubState(game::ObjRecord::kSubStateTagged);
        Stamp(pile, 566);
        // The same amount and draw as the first row of the table, which gives 178. The stamp is
        // the one difference, so it must be what stops the conversion.
        Pass({0});
        EXPECT_FALSE(RecordWritten());
    }
}

// ---- The pots.

// The self-filling pot fills its free capacity, at most ten contents, with
// kinds of its list; the treasure pot keeps its four treasures and turns
// anything else into one of them.
TEST_F(OoikariHooks, PotsFillAndConvertTheirContents) {
    // New records are made from an inventory item's.
    sim::WearKinds(game, {2});
    for (const Variant variant : kVariants) {
        hacks::VeyraHackOoikari& hack = Play(variant, 40);
        std::vector<std::uint16_t> kinds;
        // The comparison below covers the order of the entries as well as their kinds. Two of
        // them, 404 and 405, are the pots used in the rest of this test.
        for (const auto& entry : hack.OriginalItems()) kinds.push_back(entry.itemKind);
        EXPECT_EQ(kinds, (std::vector<std::uint16_t>{403, 404, 405, 378, 379, 380}));

        // Pairs of the pot's number and the contents expected after one pass: 3 gives three, 0
        // gives none, and 50 is cut to ten.
        for (const auto& [number, count] : std::vector<std::pair<std::int32_t, std::uint16_t>>{{3, 3}, {0, 0}, {50, 10}}) {
            SCOPED_TRACE(NameOf(variant) + " pot number " + std::to_string(number));
            // Clears records 301 to 329, so that contents made for the previous pot neither take
            // up room nor get mistaken for new ones.
            for (std::uint32_t k = 301; k < 330; ++k) game.Free(k);
            // The pot is stamped first, so that the item rules take it as already met and the
            // number set here is the one the filling works from.
            Stamp(PlaceItem(404, number), 404);
            Pass({91});
            const game::ObjRecordBuffer pot = ReadRecord();
            const game::ConstObjView view(pot);
            ASSERT_EQ(view[ItemRecord::kPotCount], count);
            // An empty pot has no first content whose address could be followed below.
            if (count == 0) continue;
            // The list's last entry for draw 91.
            const GameAddress first(view[ItemRecord::kPotContents[0]]);
            // A contents entry holds the game address of the item's record, not its index. One
            // draw is scripted, so the kind of the first content is the one checked.
            EXPECT_EQ(Mem().U16(first + ItemRecord::kKind.Offset()), 225);
        }

        SCOPED_TRACE(NameOf(variant) + " treasure pot");
        for (std::uint32_t k = 301; k < 330; ++k) game.Free(k);
        // The first four are the treasures that the pot must keep. The last two, 160 and 23, are
        // the ones it must convert. Their position decides the record: index 0 goes to record 301
        // and index 5 to 306.
        const std::uint16_t held[] = {258, 161, 220, 144, 160, 23};
        std::vector<GameAddress> contents;
        std::vector<Bytes> before;
        for (std::uint32_t k = 0; k < std::size(held); ++k) {
            auto item = game.Item(301 + k).Kind(held[k]).Number(1).PlaceState(32);
            Stamp(item, held[k]);
            contents.push_back(game.Record(301 + k));
            // Taken after the stamp, so the later comparison covers the whole record and finds any
            // write to a treasure, not just a changed kind.
            before.push_back(Mem().Bytes(game.Record(301 + k), game::ObjLayout::kSize));
        }
        auto pot = PlaceItem(405, 0);
        Stamp(pot, 405);
        // The contents have to exist before this point, because the pot stores their addresses.
        // The count is set separately below; both are needed for the pot to hold six items.
        for (std::size_t k = 0; k < contents.size(); ++k) pot.Set(ItemRecord::kPotContents[k], contents[k].Value());
        pot.Set(ItemRecord::kPotCount, static_cast<std::int64_t>(contents.size()));
        // Draw 7 gives the thrown treasure (144) three of; draw 4 the book (258).
        // Draw 7 for 160, then 4s for whatever comes before 23's draw.
        std::vector<int> draws(12, 4);
        draws[0] = 7;
        Pass(draws);
        // The first four contents must be identical byte for byte, stamps and number included.
        for (std::uint32_t k = 0; k < 4; ++k) {
            EXPECT_EQ(Mem().Bytes(game.Record(301 + k), game::ObjLayout::kSize), before[k]) << held[k];
        }
        // Record 305 is 301 + 4, which held kind 160 with number 1. Draw 7 turns it into 144 with
        // number 3. Both stamps must follow the new kind, or the item would no longer count as
        // met.
        const game::ObjRecordBuffer thrown = ReadRecord(305);
        const game::ConstObjView thrownView(thrown);
        EXPECT_EQ(thrownView[ItemRecord::kKind], 144);
        EXPECT_EQ(thrownView[ItemRecord::kNumber], 3);
        EXPECT_EQ(thrownView[ItemRecord::kKindStamp], 144);
        EXPECT_EQ(thrownView[ItemRecord::kKindStampCopy], 144);
        // Record 306 is 301 + 5, which held kind 23 and becomes the book.
        const game::ObjRecordBuffer book = ReadRecord(306);
        EXPECT_EQ(game::ConstObjView(book)[ItemRecord::kKind], 258);
        EXPECT_EQ(game::ConstObjView(book)[ItemRecord::kKindStamp], 258);
    }
}

// ---- Floor start: item categories, sections and the floor count words.

TEST_F(OoikariHooks, SectionRowsAndCountWordByFloor) {
    struct Case {
        std::uint16_t floor;
        std::uint16_t wide;  // section 4 column 0
        std::uint16_t ooikariWord, easyWord;
    };
    // The floors come in pairs around each change: 49 and 50, 65 and 66, 80 and 81. The first
    // column does not simply grow with the floor: it is 8 on 66, 6 again on 80 and 8 on 81. Easy's
    // count word is 8 throughout, while Ooikari's goes 4, 3, 1, 2.
    const Case cases[] = {
        {49, 6, 4, 8}, {50, 6, 3, 8}, {65, 6, 3, 8}, {66, 8, 1, 8}, {80, 6, 1, 8}, {81, 8, 2, 8},
    };
    for (const Variant variant : kVariants) {
        Play(variant, 40);
        for (const Case& c : cases) {
            SCOPED_TRACE(NameOf(variant) + " floor " + std::to_string(c.floor));
            // The order matters: enter the floor, read its rows as the baseline, then run the
            // floor start. Reading before entering could take the rows of another floor, and
            // reading after the start would compare the edits with themselves.
            Dungeon().Enter(c.floor);
            for (std::uint32_t k = 0; k < 8; ++k) Mem().SetU16(State() + 350 + 2 * k, kMarkerWord);
            // The last argument is the number of words in a row, here 17. The expected rows below
            // are built from these copies.
            const auto section4 = sim::SectionRows(Mem(), game::kSection4, 2, 17);
            const auto section3 = sim::SectionRows(Mem(), game::kSection3, 3, 17);
            const auto section1 = sim::SectionRows(Mem(), game::kItemWeightSection, 0, 15);
            StartFloor(c.floor);

            Words words(8, kMarkerWord);
            // Index 2 is the word at byte 354 of the state record. The other seven must still hold
            // the marker, which shows that the hook writes no neighbouring word.
            words[2] = variant == kEasy ? c.easyWord : c.ooikariWord;
            for (std::uint32_t k = 0; k < 8; ++k) EXPECT_EQ(Mem().U16(State() + 350 + 2 * k), words[k]) << k;
            const auto rows4 = sim::SectionRows(Mem(), game::kSection4, 2, 17);
            // Stops the test if the number of rows changed, because the loop below indexes both
            // lists with the same i.
            ASSERT_EQ(rows4.size(), section4.size());
            for (std::size_t i = 0; i < rows4.size(); ++i) {
                // Starting from the baseline row means that each column not named here is checked
                // as unchanged.
                Words expected = section4[i];
                expected[0] = c.wide;
                expected[5] = 0;
                // Column 2 is where the variants differ in this section: Ooikari sets it to 2,
                // Easy leaves the floor's own value.
                if (variant == kOoikari) expected[2] = 2;
                EXPECT_EQ(rows4[i], expected) << "section 4 row " << i;
            }
            const auto rows3 = sim::SectionRows(Mem(), game::kSection3, 3, 17);
            ASSERT_EQ(rows3.size(), section3.size());
            for (std::size_t i = 0; i < rows3.size(); ++i) {
                Words expected = section3[i];
                expected[8] = 0;
                EXPECT_EQ(rows3[i], expected) << "section 3 row " << i;
            }
            // Section 5's rows and the item categories: Ooikari drops gitan too.
            for (const Words& row : sim::SectionRows(Mem(), game::kSection5, 4, 13)) {
                // The whole row is fixed, so no baseline is needed: the first column takes 200 and
                // the other twelve are cleared.
                EXPECT_EQ(row, (Words{200, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
            }
            const auto rows1 = sim::SectionRows(Mem(), game::kItemWeightSection, 0, 15);
            ASSERT_EQ(rows1.size(), section1.size());
            for (std::size_t i = 0; i < rows1.size(); ++i) {
                Words expected = section1[i];
                // Columns 3 and 4 are cleared by both variants, column 12 by Ooikari alone.
                expected[3] = 0;
                expected[4] = 0;
                if (variant == kOoikari) expected[12] = 0;
                EXPECT_EQ(rows1[i], expected) << "section 1 row " << i;
            }
        }
    }
}

// Outside group A the first column stays; type 18 keeps section 3, type 19
// section 5.
TEST_F(OoikariHooks, SectionRowsByDungeonType) {
    struct Case {
        std::uint8_t type;
        bool wideColumn, section3, section5;
    };
    // True means that the floor start edits that section in this dungeon type, false that the
    // value read beforehand must survive. Floor 66 is used because the first column becomes 8
    // there in the table of the test above.
    const Case cases[] = {{17, false, true, true}, {18, false, false, true}, {19, false, true, false}, {23, true, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type));
        Play(kOoikari, 41, c.type);
        Dungeon().Enter(66);
        const auto section4 = sim::SectionRows(Mem(), game::kSection4, 2, 17);
        const auto section3 = sim::SectionRows(Mem(), game::kSection3, 3, 17);
        const auto section5 = sim::SectionRows(Mem(), game::kSection5, 4, 13);
        StartFloor(66);
        // One column of the first row stands for its section here; the full rows are covered by
        // the test by floor.
        EXPECT_EQ(sim::SectionRows(Mem(), game::kSection4, 2, 17)[0][0], c.wideColumn ? 8 : section4[0][0]);
        EXPECT_EQ(sim::SectionRows(Mem(), game::kSection3, 3, 17)[0][8], c.section3 ? 0 : section3[0][8]);
        EXPECT_EQ(sim::SectionRows(Mem(), game::kSection5, 4, 13)[0][0], c.section5 ? 200 : section5[0][0]);
    }
}

// The floor's monster setting bytes in draw order, clamped as written.
TEST_F(OoikariHooks, MonsterSettingBytes) {
    for (const Variant variant : kVariants) {
        SCOPED_TRACE(NameOf(variant));
        Play(variant, 40);
        // The byte is expected to end as 0, so it is first set to something else. Otherwise the
        // check would pass even if nothing were written.
        Mem().SetU8(State() + 444, 7);
        StartFloor(41, {98, 99, 5});
        EXPECT_EQ(Mem().U8(State() + 448), 99);
        EXPECT_EQ(Mem().U8(State() + 450), 1);
        EXPECT_EQ(Mem().U8(State() + 444), 0);
        EXPECT_EQ(Mem().U8(State() + 430), 3);
    }
}

// ---- Floor start: statuses.

// Type 311 becomes 271's status with 268's look + 3, its values and its
// sleep and drop bytes.
TEST_F(OoikariHooks, NewMonsterType311) {
    for (const Variant variant : kVariants) {
        SCOPED_TRACE(NameOf(variant));
        Play(variant, 40);
        // Every draw gives the weed, which the tick's drop keeps.
        StartFloor(41, std::vector<int>(8, 200));
        const Monster key(311);
        const Bytes status = StatusInGame(key);
        const game::MonsterStatusAll source = Pristine(Monster(271));
        // The view reads from the bytes held by status, which must therefore stay alive and
        // unchanged as long as the view is used.
        const game::ConstMonsterStatusView record(status.data());
        using Rec = game::MonsterStatusRecord;
        EXPECT_EQ(record[Rec::kMaxHp], 120);
        EXPECT_EQ(record[Rec::kAttack], 4);
        EXPECT_EQ(record[Rec::kDefence], 15);
        EXPECT_EQ(record[Rec::kSpeedClass], 3);
        EXPECT_EQ(record[Rec::kExp], 4);
        // Not a fixed number like the values above: the routine must be the one in 271's pristine
        // status, which shows that the record was copied from there before its values were set.
        EXPECT_EQ(record[Rec::kRoutine0], source.Status()[Rec::kRoutine0]);
        // In order: sleep 0xFF, drop rate 63 (0x3F), both wake bytes 0xFF, then item 178 with its
        // low byte first.
        EXPECT_EQ(SleepAndDrop(key), (Bytes{0xFF, 0x3F, 0xFF, 0xFF, 178, 0}));
        const game::MonsterStatusAll pristine = Pristine(key);
        // The look belongs to the header of the family's entry and not to the level's status
        // record, so it is read at entryOffset instead of through StatusInGame.
        const std::uint16_t look = Mem().U16(Block() + game::kMonsterStatusTable.Value() +
                                             static_cast<std::uint32_t>(pristine.entryOffset));
        EXPECT_EQ(look, Pristine(Monster(268)).Header()[game::MonsterStatusHeader::kLook] + 3);
    }
}

// The floors test both ends of a range: from 90 to 9999 the sleep and wake bytes of 183 and 259
// are all 0xFF, while 89 and 10000 have the lower values. The eight types in the inner loop have
// 0xFF on all four floors, in and out of the range.
TEST_F(OoikariHooks, SleepAndWakeBytesByFloor) {
    struct Case {
        std::uint16_t floor;
        Bytes of183, of259;
    };
    const Bytes allFF{0xFF, 0xFF, 0xFF};
    const Case cases[] = {
        {89, {0xE6, 0x80, 0x80}, {0xC0, 0x80, 0xCC}},
        {90, allFF, allFF},
        {9999, allFF, allFF},
        {10000, {0xE6, 0x80, 0x80}, {0xC0, 0x80, 0xCC}},
    };
    for (const Variant variant : kVariants) {
        Play(variant, 40);
        for (const Case& c : cases) {
            SCOPED_TRACE(NameOf(variant) + " floor " + std::to_string(c.floor));
            StartFloor(c.floor);
            EXPECT_EQ(SleepOnly(SleepAndDrop(Monster(183))), c.of183);
            EXPECT_EQ(SleepOnly(SleepAndDrop(Monster(259))), c.of259);
            for (const int type : {268, 269, 270, 271, 291, 317, 318, 319}) {
                EXPECT_EQ(SleepOnly(SleepAndDrop(Monster(type))), allFF) << type;
            }
        }
    }
}

TEST_F(OoikariHooks, DropRows) {
    struct Case {
        int type;
        std::uint16_t item;
        std::uint8_t rate;
    };
    // The rate is the raw byte of the status record, so 255 is the highest it can hold. Type 209
    // has item 0 and still a rate of 84.
    const Case cases[] = {
        {210, 595, 255}, {213, 595, 255}, {259, 357, 10}, {260, 360, 10}, {261, 361, 10}, {209, 0, 84},
        {232, 147, 3},   {235, 147, 3},   {298, 191, 10}, {300, 191, 10},
    };
    for (const Variant variant : kVariants) {
        SCOPED_TRACE(NameOf(variant));
        Play(variant, 40);
        StartFloor(41);
        for (const Case& c : cases) {
            const Bytes bytes = SleepAndDrop(Monster(c.type));
            EXPECT_EQ(DropItem(bytes), c.item) << c.type;
            EXPECT_EQ(bytes[1], c.rate) << c.type;
        }
        // Every level of families 91 (type 209) and 95 (type 218).
        const Monster family91(209);
        // A monster built from a type number gives its family in kind. The loop combines that with
        // levels 1 to 99, so it also reaches levels beyond the one that the type number stands
        // for.
        const Monster family95(218);
        for (std::uint16_t level = 1; level <= 99; ++level) {
            const Bytes of91 = SleepAndDrop(Monster(family91.kind, level));
            EXPECT_EQ(of91[1], 84) << "family 91 level " << level;
            const Bytes of95 = SleepAndDrop(Monster(family95.kind, level));
            EXPECT_EQ(DropItem(of95), 179) << "family 95 level " << level;
            EXPECT_EQ(of95[1], 63) << "family 95 level " << level;
        }
        // Easy alone: the revival grass from 297.
        const Bytes of297 = SleepAndDrop(Monster(297));
        // For Ooikari all six bytes are compared with the pristine ones, so a stray write to the
        // sleep or wake bytes of 297 would be found too.
        const game::MonsterStatusAll pristine = Pristine(Monster(297));
        const Bytes pristine297(pristine.statusRecord.begin() + 44, pristine.statusRecord.begin() + 50);
        if (variant == kEasy) {
            EXPECT_EQ(DropItem(of297), 162);
            EXPECT_EQ(of297[1], 16);
        } else {
            EXPECT_EQ(of297, pristine297);
        }
    }
}

// ---- Every tick and every new turn.

// Type 169's family points at family 126's entry data for draws below 64.
TEST_F(OoikariHooks, RedirectedEntryOfType169) {
    // The table starts with one u16 per family, so the family number times two gives the place of
    // its word.
    const std::uint32_t word = game::kMonsterStatusTable.Value() + 2u * Monster(169).kind;
    for (const Variant variant : kVariants) {
        Play(variant, 40);
        StartFloor(41);
        // Moves to a new turn once, so that the plain ticks below all run within the same turn.
        NewTurn(1);
        // The low byte of the draw decides: 255 + 256 * 3 is 1023, whose low byte 255 is not below
        // 64, while 256 has a low byte of 0 and redirects. The last row also shows that a family
        // set back to its own data can be redirected again.
        for (const auto& [draw, data] : std::vector<std::pair<int, std::uint32_t>>{{63, 0x529F2}, {64, 0x501DB},
                                                                                  {255 + 256 * 3, 0x501DB},
                                                                                  {256, 0x529F2}}) {
            SCOPED_TRACE(NameOf(variant) + " draw " + std::to_string(draw));
            DriverTick({draw});
            // The table stores the distance from the word itself to the entry's data, cut to 16
            // bits, and not an absolute offset.
            EXPECT_EQ(Mem().U16(Block() + word), static_cast<std::uint16_t>(data - word));
        }
    }
}

// Type 174 is awake only on a new turn; the salt monsters and 311 drop the
// herb or the weed by one draw every tick.
TEST_F(OoikariHooks, TickStatusesOf174AndTheSaltMonsters) {
    for (const Variant variant : kVariants) {
        Play(variant, 40);
        StartFloor(41);
        NewTurn(1);
        // The same-turn case comes first, while the turn set by NewTurn(1) still stands. Running
        // the new-turn case first would change nothing for the drops but would leave the turn
        // counter further on.
        for (const bool newTurn : {false, true}) {
            // Draws 127 and 128 stand on either side of the split: the lower half gives 157, the
            // upper half 178.
            for (const auto& [draw, item] : std::vector<std::pair<int, std::uint16_t>>{{127, 157}, {128, 178}}) {
                SCOPED_TRACE(NameOf(variant) + (newTurn ? " new turn" : " same turn") + " draw " + std::to_string(draw));
                if (newTurn) {
                    // The turn is counted on from the snapshot, so it differs from the last one
                    // for both draws. The leading 0 goes to the tick's first draw, the redirected
                    // entry of 169; the second draw chooses the drop.
                    NewTurn(static_cast<std::uint16_t>(game::TheGameSnapshot().floorTurns + 1), {0, draw});
                } else {
                    DriverTick({0, draw});
                }
                const Bytes of174 = SleepOnly(SleepAndDrop(Monster(174)));
                // On a tick within the same turn the sleep byte and the first wake byte are 0,
                // while the second wake byte stays 0xFF.
                EXPECT_EQ(of174, newTurn ? (Bytes{0xFF, 0xFF, 0xFF}) : (Bytes{0, 0, 0xFF}));
                for (const int type : {268, 269, 270, 271, 311}) {
                    const Bytes bytes = SleepAndDrop(Monster(type));
                    EXPECT_EQ(DropItem(bytes), item) << type;
                    EXPECT_EQ(bytes[1], 63) << type;
                }
            }
        }
    }
}

// In type 16 the late monsters (mode 0) join from turn 750 on floors 41-45
// and 61 on; the rows are rewritten only when the mode changes.
TEST_F(OoikariHooks, LateMonstersOfType16) {
    struct Case {
        std::uint16_t floor;
        std::uint16_t turns;
        std::uint32_t mode;
        bool written;
    };
    // Turn 749 against 750 tests the start, floor 50 lies in the gap between the two floor ranges,
    // and 61 is the first floor of the second range.
    const Case cases[] = {
        {42, 749, hack::kMonsterPopVariant0, false},
        {42, 750, hack::kMonsterPopAll, true},
        {50, 750, hack::kMonsterPopVariant0, false},
        {61, 750, hack::kMonsterPopAll, true},
    };
    for (const Variant variant : kVariants) {
        for (const Case& c : cases) {
            SCOPED_TRACE(NameOf(variant) + " floor " + std::to_string(c.floor) + " turn " + std::to_string(c.turns));
            hacks::VeyraHackOoikari& hack = Play(variant, c.floor);
            StartFloor(c.floor);
            NewTurn(5);
            // The floor start and turn 5 may already have set these fields. Resetting both here
            // means that what is checked next comes from the one turn that follows.
            hack.monsterPop.mode = hack::kMonsterPopVariant0;
            hack.monsterPop.enabled = false;
            NewTurn(c.turns);
            EXPECT_EQ(hack.monsterPop.mode, c.mode);
            EXPECT_EQ(hack.monsterPop.enabled, c.written);
            if (!c.written) continue;
            // The next turn changes nothing more.
            hack.monsterPop.enabled = false;
            // The mode already matches and enabled was cleared by hand, so finding it still false
            // shows that an unchanged mode does not ask for the rows again.
            NewTurn(static_cast<std::uint16_t>(c.turns + 1));
            EXPECT_EQ(hack.monsterPop.mode, c.mode);
            EXPECT_FALSE(hack.monsterPop.enabled);
        }
    }
    // Other dungeon types keep the mode.
    hacks::VeyraHackOoikari& hack = Play(kOoikari, 42, 15);
    // Floor 42 and turn 750 would switch the mode in type 16, so the type is the one condition
    // that is not met here.
    StartFloor(42);
    hack.monsterPop.mode = hack::kMonsterPopVariant0;
    NewTurn(750);
    EXPECT_EQ(hack.monsterPop.mode, hack::kMonsterPopVariant0);
}

// The staffs of family 109's levels 2 and 3 (u16 big-endian), drawn on each
// new turn after the tick's two draws.
TEST_F(OoikariHooks, StaffListsByFloor) {
    struct Case {
        std::uint16_t floor;
        int level2Draw, level3Draw;
        std::uint16_t level2, level3;
    };
    const Case cases[] = {
        {89, 2, 3, 373, 361}, {89, 4, 1, 353, 361}, {90, 3, 1, 360, 363}, {90, 1, 0, 354, 356}, {99, 0, 2, 353, 360},
    };
    // Unlike the drop items, these kinds are stored high byte first: 373 is 0x0175 and gives the
    // bytes 01 75.
    const auto bigEndian = [](std::uint16_t kind) { return Bytes{static_cast<std::uint8_t>(kind >> 8), static_cast<std::uint8_t>(kind)}; };
    for (const Variant variant : kVariants) {
        Play(variant, 40);
        for (const Case& c : cases) {
            SCOPED_TRACE(NameOf(variant) + " floor " + std::to_string(c.floor));
            StartFloor(c.floor);
            // The two leading zeros serve the draws of every tick. Without them the staff draws
            // would be used up by the redirected entry and the salt monsters' drop.
            NewTurn(3, {0, 0, c.level2Draw, c.level3Draw});
            EXPECT_EQ(Data(0x27540, 2), bigEndian(c.level2));
            EXPECT_EQ(Data(0x27551, 2), bigEndian(c.level3));
        }
    }
}

// ---- Floor start: houses.

class OoikariHouses : public OoikariHooks {
protected:
    // Support tables 1, 7, 10 and 11 each hold one monster of their own, made
    // for the current type so that the hack's own tables are not loaded.
    void FillSupportTables(hacks::VeyraHackOoikari& hack) {
        // Needs the hack to be selected in its dungeon already, because the type is taken from the
        // current snapshot. It also has to run before the floor start that reads the tables.
        hack.housePop.dungeonType = game::TheGameSnapshot().dungeonType;
        for (const auto& [table, monster] : kTables) {
            hack.housePop.GetTable(table)->clear();
            hack.housePop.Add(table, Monster(monster));
        }
    }
    // Tells which support table filled a house by its single monster: for each table it builds the
    // rows that monster alone would give, in the same number of entries, and compares all bytes. A
    // result of 0 means that no table matches, for instance when a list was left as the dungeon
    // has it.
    std::uint16_t TableIn(int houseKind) {
        const Bytes rows = sim::HouseListRows(Mem(), houseKind);
        for (const auto& [table, monster] : kTables) {
            if (rows == sim::HouseRowsOf({{monster}}, rows.size() / game::kPopEntrySize)) return static_cast<std::uint16_t>(table);
        }
        return 0;
    }

    // Pairs of table number and monster type. The monsters must differ from each other, since
    // TableIn returns the first match and could not tell two equal tables apart.
    static constexpr std::pair<int, std::uint16_t> kTables[] = {{1, 171}, {7, 209}, {10, 218}, {11, 232}};
};

TEST_F(OoikariHouses, SupportTableByFloorAndSection7Row) {
    struct Case {
        Variant variant;
        std::uint16_t floor;
        int table;
        Words section7;
    };
    // In Ooikari's rows the table follows the floor's remainder by three: 0 gives table 1, 1 gives
    // 10, 2 gives 11. In Easy's, 0 gives 10, 1 gives 11 and 2 gives 1, except for floor 13, which
    // has 10. The first column of section 7 is 37 up to floor 30, 23 from 31 and 15 on 70; the
    // second is 3 for Ooikari and 5 for Easy.
    const Case cases[] = {
        {kOoikari, 6, 1, {37, 3, 1, 1, 1, 0, 1, 1, 1}},   {kOoikari, 7, 10, {37, 3, 1, 1, 1, 0, 1, 1, 1}},
        {kOoikari, 8, 11, {37, 3, 1, 1, 1, 0, 1, 1, 1}},  {kOoikari, 30, 1, {37, 3, 1, 1, 1, 0, 1, 1, 1}},
        {kOoikari, 31, 10, {23, 3, 1, 1, 1, 0, 1, 1, 1}}, {kOoikari, 69, 1, {23, 3, 1, 1, 1, 0, 1, 1, 1}},
        {kOoikari, 70, 10, {15, 3, 1, 1, 1, 0, 1, 1, 1}}, {kEasy, 7, 11, {37, 5, 1, 1, 1, 0, 1, 1, 1}},
        {kEasy, 8, 1, {37, 5, 1, 1, 1, 0, 1, 1, 1}},      {kEasy, 9, 10, {37, 5, 1, 1, 1, 0, 1, 1, 1}},
        {kEasy, 10, 11, {37, 5, 1, 1, 1, 0, 1, 1, 1}},    {kEasy, 13, 10, {37, 5, 1, 1, 1, 0, 1, 1, 1}},
        {kEasy, 70, 11, {15, 5, 1, 1, 1, 0, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(NameOf(c.variant) + " floor " + std::to_string(c.floor));
        // The tables are filled anew for each case, after Play has selected the variant and before
        // the floor start turns them into house lists.
        FillSupportTables(Play(c.variant, 5));
        StartFloor(c.floor);
        EXPECT_EQ(TableIn(1), c.table);
        // House kind 7 takes support table 7 on all these floors, whichever table goes to house
        // kind 1.
        EXPECT_EQ(TableIn(7), 7);
        for (const Words& row : sim::SectionRows(Mem(), game::kSection7, 6, 9)) EXPECT_EQ(row, c.section7);
    }
}

TEST_F(OoikariHouses, NothingInTypes18And22) {
    for (const Variant variant : kVariants) {
        for (const std::uint8_t type : {18, 22}) {
            SCOPED_TRACE(NameOf(variant) + " type " + std::to_string(type));
            // The tables are filled here as well, so that unchanged lists are due to the dungeon
            // type and not to a lack of monsters to place.
            FillSupportTables(Play(variant, 5, type));
            Dungeon().Enter(7);
            // Copies taken on the entered floor but before its start, to be compared with the same
            // lists afterwards.
            const Bytes house1 = sim::HouseListRows(Mem(), 1);
            const Bytes house7 = sim::HouseListRows(Mem(), 7);
            const auto section7 = sim::SectionRows(Mem(), game::kSection7, 6, 9);
            StartFloor(7);
            EXPECT_EQ(sim::HouseListRows(Mem(), 1), house1);
            EXPECT_EQ(sim::HouseListRows(Mem(), 7), house7);
            EXPECT_EQ(sim::SectionRows(Mem(), game::kSection7, 6, 9), section7);
        }
    }
}

// ---- Easy's starting items.

class OoikariStartingItems : public OoikariHooks {
protected:
    void PrepareInventory(std::uint8_t capacity, std::uint32_t held) {
        // The shared helper has no access to the fixture's Tick, so it receives it as a callable.
        sim::PrepareInventory(game, [this] { Tick(); }, capacity, held);
    }
    // Has the fields that the test checks on a given item. The defaulted comparison covers all
    // four, so a wrong one fails the whole item.
    struct Held {
        std::uint16_t kind;
        std::int32_t number;
        std::uint16_t sealCapacity;
        std::uint8_t identified;
        bool operator==(const Held&) const = default;
    };
    // Reads the inventory from the given row on. Passing the number of items held before leaves
    // out the fillers and returns just what was added after them.
    std::vector<Held> ItemsFrom(std::uint32_t row) {
        std::vector<Held> items;
        for (const game::ObjRecordBuffer& record : sim::InventoryRecordsFrom(game, row)) {
            const game::ConstObjView item(record);
            // The flags are masked down to the identified bit, so other flags on the item don't
            // affect the comparison.
            items.push_back({item[ItemRecord::kKind], item[ItemRecord::kNumber], item[ItemRecord::kSealCapacity],
                             static_cast<std::uint8_t>(item[ItemRecord::kFlags] & ItemRecord::kFlagIdentified)});
        }
        return items;
    }
};

TEST_F(OoikariStartingItems, EasyGivesThreeItemsWhileThereIsRoom) {
    struct Case {
        Variant variant;
        std::uint8_t capacity;
        std::uint32_t held;
        std::vector<std::uint16_t> given;
    };
    // Items are given in a fixed order until the inventory is full: with 4 places and 3 held there
    // is room for 131 alone, and with 3 of 3 for none. Ooikari gives nothing even with twenty free
    // places.
    const Case cases[] = {
        {kEasy, 20, 0, {131, 405, 2}},
        {kEasy, 4, 3, {131}},
        {kEasy, 3, 3, {}},
        {kOoikari, 20, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(NameOf(c.variant) + " room " + std::to_string(c.capacity - c.held));
        Play(c.variant, 1);
        // A new adventure: nothing given yet.
        hack::TheHackContext().startingItemCounter = 0;
        // The game's own mark has to be cleared along with the counter in the hack context, so
        // that neither reports the items as given already.
        Mem().Set(game.Record(kFloorStateRecord) + game::FloorStateRecord::kStartItemsGiven, 0);
        PrepareInventory(c.capacity, c.held);
        // Play leaves the floor turn counter at 10, so 11 counts as a new turn.
        NewTurn(11);
        std::vector<std::uint16_t> kinds;
        const std::vector<Held> items = ItemsFrom(c.held);
        for (const Held& item : items) kinds.push_back(item.kind);
        EXPECT_EQ(kinds, c.given);
        if (c.given.size() == 3) {
            // The seal capacity is compared with itself, which leaves it out of the check for this
            // item. Kind, number 20 and the identified bit are what count.
            EXPECT_EQ(items[0], (Held{131, 20, items[0].sealCapacity, 1}));
            EXPECT_EQ(items[1].number, 1);
            EXPECT_EQ(items[2], (Held{2, 0, 5, 1}));
        }
    }
}

}  // namespace
