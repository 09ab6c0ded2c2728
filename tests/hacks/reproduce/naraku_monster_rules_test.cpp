// Naraku's monster hook against the simulated game, the hack selected as the
// menu selects it and its per-object pass run with scripted draws: the first
// visit by family, rule level, marker and floor, the family changes, the
// variants of families 90 and 97, the held items, and the rules of every new
// turn.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/item_record.h"
#include "game/records/obj_record.h"
#include "game/records/obj_table.h"
#include "game/records/write_back.h"
#include "game/snapshot/game_snapshot.h"
#include "naraku_fixture.h"

namespace {

using game::CharaRecord;
using game::ItemRecord;
using game::ObjExtRecord;

// A held item's kind and number (its flags are the item hook's after the pass).
struct Held {
    // The default of kind 0 and number 0 stands for an empty slot, which is why the tables below
    // can write an empty slot as {}.
    std::uint16_t kind = 0;
    std::int32_t number = 0;
    bool operator==(const Held&) const = default;
    // Found by GoogleTest when a comparison fails, so that the message shows kind and number
    // rather than raw bytes.
    friend void PrintTo(const Held& h, std::ostream* os) { *os << "kind " << h.kind << " number " << h.number; }
};

// Max HP, attack, defence, speed, experience as the game holds them.
struct Strength {
    // The order matters: the tables below fill these five fields by position.
    std::uint16_t maxHp, attack, defence, speed, exp;
    bool operator==(const Strength&) const = default;
    friend void PrintTo(const Strength& s, std::ostream* os) {
        *os << s.maxHp << "/" << s.attack << "/" << s.defence << "/" << s.speed << "/" << s.exp;
    }
};
// PlaceMonster's values.
constexpr Strength kUntouched{20, 7, 5, 2, 9};
// Reads the colour at +497 and the marker at +498 as one 16-bit word, with the colour in the low
// byte.
constexpr game::ObjField<std::uint16_t> kColourAndMarker{497};
constexpr game::ObjField<std::uint8_t> kByte480{480};

// Shared setup for the monster tests. The usual order is Start, Place, perhaps GiveItem, then Pass
// or NewTurnPass; the readers below look at the record as the simulated game holds it at the time
// of the call.
class NarakuMonsterRules : public sim::NarakuTest {
protected:
    static constexpr std::uint32_t kGivenItem = 310;

    // The hack on `floor`; an inventory item is the snapshot's template of
    // new held items.
    void Start(std::uint16_t floor, std::uint16_t turns = 10) {
        // The turn number is remembered here so that NewTurnPass can count on from it; a Pass
        // right after Start still runs on this same turn.
        turns_ = turns;
        Play(floor, turns);
        game.Item(400).Kind(2).InInventory(0).Set(ItemRecord::kKindStamp, 2).Set(ItemRecord::kKindStampCopy, 2);
        SetTurns(turns);
    }
    // A monster with its extension record and the marker.
    sim::CharaBuilder Place(std::uint16_t family, std::uint16_t level, std::uint8_t marker = 0,
                            const std::string& name = "ケルナ") {
        // The monster has a maximum HP of 20, which the tests of hurt monsters rely on.
        sim::CharaBuilder monster = PlaceMonster(family, level, 20, 20, name);
        monster.WithExtRecord().Set(CharaRecord::kTierByte498, marker);
        // The first extension byte is cleared because a value there can hold a monster back: 17
        // keeps family 97 from being changed at all.
        Mem().SetU8(game.ExtRecord(kRecord), 0);
        return monster;
    }
    // The monster holds item record 310 of kind 108.
    void GiveItem() {
        // Needs a monster placed beforehand, since the item is attached to the record that is
        // there. Its number is 0, so the tests expect {108, 0} where the item is kept.
        const game::GameAddress given[] = {game.Item(kGivenItem).Kind(108).Address()};
        sim::CharaBuilder(game, game.Record(kRecord)).Holding(given);
    }
    // The pass on the next floor turn.
    std::vector<Write> NewTurnPass(const std::vector<int>& draws = {}) {
        // The turn must move on before the pass, otherwise the rules for new turns would not run.
        ++turns_;
        SetTurns(turns_);
        return Pass(draws);
    }

    template <typename T>
    T At(game::ObjField<T> field) {
        return ItemValue(field);
    }
    std::string Name() { return game::CharaName(ReadRecord()); }
    Strength StrengthNow() {
        // Only the first of the speeds is taken; the tests that care about the second read it
        // themselves.
        return {At(CharaRecord::kMaxHp), At(CharaRecord::kStrength), At(CharaRecord::kDefence),
                At(CharaRecord::kSpeeds[0]), At(CharaRecord::kExperienceGiven)};
    }
    Held HeldAt(std::size_t slot) {
        const game::GameAddress held{At(CharaRecord::kHeldItems[slot])};
        // A slot stores the address of an item record, and zero means empty; the return keeps the
        // reads below from using address zero.
        if (held.IsZero()) return {};
        return {Mem().Get(held + ItemRecord::kKind), Mem().Get(held + ItemRecord::kNumber)};
    }
    // The routine words +464..+491 of a record, and of the monster's as the game holds it.
    static std::vector<std::uint16_t> RoutinesOf(game::ConstObjView r) {
        // Works on any record view, so the same words can be taken from an expected record built
        // by a test and from the live one.
        std::vector<std::uint16_t> words;
        for (std::size_t k = 0; k < CharaRecord::kRoutineWords.kCount; ++k) {
            words.push_back(r[CharaRecord::kRoutineWords[k]]);
        }
        return words;
    }
    std::vector<std::uint16_t> Routines() { return RoutinesOf(ReadRecord()); }

private:
    std::uint16_t turns_ = 0;
};

// ---- The first visit.

// The frame and the families that choose: a marked name is left alone with
// its marker; the rule level from markers 11-49; the family changes only at
// marker 0; the variants of 90 and 97 by marker, floor and draw; levels past
// the table and families without rows get only the mark.
TEST_F(NarakuMonsterRules, FirstVisitByFamilyMarkerAndFloor) {
    // The first five fields set up the monster and its scripted draws, and the name comes last of
    // the inputs. The marker decides which rule level applies and whether the family may change.
    struct Case {
        std::uint16_t family, level;
        std::uint8_t marker;
        std::uint16_t floor;
        std::vector<int> draws;
        const char* name;
        // Expected.
        std::uint16_t familyAfter;
        std::string nameAfter;
        Strength strength;
        std::uint16_t levelAfter;
        std::uint8_t colour, markerAfter;
        // Draws the pass must leave unused. A case offers one too many to prove that no draw is
        // made, as for a monster that is already marked.
        std::size_t drawsLeft = 0;
    };
    // Marker 31 means rule level 3, so family 83 at level 2 with marker 31 ends like the one at
    // level 3 with marker 0. Neighbouring values pin the limits: draw 50 turns family 89 at level
    // 2 into 168 and 51 does not; family 97 has variants from floor 41 but not on 40; draws 127
    // and 128 choose between them.
    const Case cases[] = {
        {83, 1, 5, 30, {0}, "ケルナ+", 83, "ケルナ+", kUntouched, 1, 0, 5, 1},
        {83, 3, 0, 30, {}, "ケルナ", 83, "ゴットドファーザ+", {60, 50, 50, 2, 1200}, 2, 0, 31},
        {83, 2, 31, 30, {}, "ケルナ", 83, "ゴットドファーザ+", {60, 50, 50, 2, 1200}, 2, 0, 31},
        {83, 1, 0, 30, {}, "ケルナ", 83, "ワルっトド+", {40, 12, 18, 2, 75}, 1, 0, 11},
        {85, 1, 0, 30, {1}, "ケルナ", 170, "ゼンマイガー+", {100, 3, 7, 2, 300}, 1, 123, 99},
        {85, 1, 0, 30, {2}, "ケルナ", 85, "クロスボウヤー+", {28, 3, 9, 2, 33}, 1, 144, 99},
        {85, 1, 1, 5, {0}, "ケルナ", 85, "ケルナ+", {28, 3, 7, 2, 28}, 1, 0, 99, 1},
        {89, 1, 0, 30, {31}, "ケルナ", 168, "ボーグマムル+", {75, 10, 99, 2, 1}, 1, 131, 99},
        {89, 2, 0, 30, {50, 2}, "ケルナ", 168, "ジェロニマムル+", {20, 150, 99, 2, 25000}, 2, 182, 99},
        {89, 2, 0, 30, {51}, "ケルナ", 89, "ケルナ+", {10, 70, 99, 4, 10000}, 2, 0, 99},
        {89, 3, 0, 30, {0}, "ケルナ", 89, "ケルナ+", kUntouched, 3, 0, 99, 1},
        {90, 3, 0, 18, {255}, "ケルナ", 90, "イカキング+", {69, 30, 15, 2, 160}, 3, 122, 2},
        {90, 4, 0, 59, {255}, "ケルナ", 90, "イカエンペラー+", {84, 62, 46, 2, 4000}, 4, 122, 2},
        {90, 3, 0, 20, {}, "ケルナ", 90, "ケルナ+", {80, 40, 22, 2, 900}, 3, 0, 1},
        {90, 4, 0, 18, {}, "ケルナ", 90, "ケルナ+", {100, 76, 47, 2, 2600}, 4, 0, 1},
        {90, 1, 2, 30, {255}, "ケルナ", 90, "ケルナ+", kUntouched, 1, 0, 2},
        {90, 3, 1, 18, {}, "ケルナ", 90, "ケルナ+", {80, 40, 22, 2, 900}, 3, 0, 1},
        {97, 1, 0, 40, {0}, "ケルナ", 97, "ケルナ+", {4, 10, 0, 2, 1}, 1, 0, 99, 1},
        {97, 1, 0, 41, {127}, "ケルナ", 97, "将軍ゾンビ+", {10, 20, 0, 2, 1}, 1, 141, 2},
        {97, 1, 0, 41, {128}, "ケルナ", 97, "ぼうれいはんにゃ+", {5, 30, 0, 2, 1}, 1, 120, 1},
        {97, 1, 2, 50, {0}, "ケルナ", 97, "将軍ゾンビ+", {10, 20, 0, 2, 1}, 1, 141, 2, 1},
        {97, 1, 99, 50, {0}, "ケルナ", 97, "ぼうれいはんにゃ+", {5, 30, 0, 2, 1}, 1, 120, 1, 1},
        {73, 4, 0, 30, {}, "ケルナ", 73, "ケルナ+", kUntouched, 4, 0, 99},
        {133, 1, 0, 30, {}, "ケルナ", 133, "ケルナ+", kUntouched, 1, 0, 99},
        {74, 1, 0, 33, {}, "ケルナ", 74, "ケルナ+", {100, 50, 40, 4, 0}, 1, 0, 99},
        {74, 1, 0, 34, {}, "ケルナ", 74, "猛犬+", {150, 80, 40, 4, 0}, 1, 156, 99},
        {74, 1, 0, 67, {}, "ケルナ", 74, "闘犬+", {200, 120, 40, 4, 0}, 1, 124, 99},
        {129, 2, 0, 30, {}, "ケルナ", 129, "ケルナ+", {65, 40, 18, 2, 450}, 2, 0, 99},
        {130, 2, 0, 30, {}, "ケルナ", 130, "ケルナ+", {65, 40, 18, 2, 450}, 2, 0, 99},
        {153, 1, 0, 30, {}, "ケルナ", 153, "闇かむろ+", {55, 30, 20, 2, 130}, 1, 143, 99},
        {153, 2, 0, 30, {}, "ケルナ", 153, "妖魔かむろ+", {55, 30, 20, 2, 130}, 2, 141, 99},
        {127, 2, 0, 30, {}, "ケルナ", 127, "大ヒャクメ+", {80, 35, 21, 2, 800}, 3, 124, 21},
        {143, 1, 0, 30, {}, "ケルナ", 143, "まどろみ使い+", {13, 5, 7, 2, 15}, 3, 156, 11},
        {155, 3, 0, 30, {}, "ケルナ", 155, "壺つり長老+", {180, 80, 25, 2, 4000}, 2, 144, 31},
        {87, 1, 0, 63, {}, "ケルナ", 87, "ケルナ+", {120, 20, 20, 1, 2500}, 1, 0, 99},
        {87, 1, 0, 64, {}, "ケルナ", 87, "ガンコ戦車+", {140, 20, 38, 2, 3000}, 1, 143, 99},
    };
    for (const Case& c : cases) {
        // The marker is widened to int because a byte-sized value would be printed as a character.
        SCOPED_TRACE(::testing::Message() << "family " << c.family << " level " << c.level << " marker "
                                          << int{c.marker} << " floor " << c.floor);
        // The game is started for each case because the floor is part of its conditions, and the
        // monster is placed only afterwards.
        Start(c.floor);
        Place(c.family, c.level, c.marker, c.name);
        Pass(c.draws);
        // The family is read back as well, since a change such as 85 to 170 also decides which
        // name and strength follow.
        EXPECT_EQ(At(CharaRecord::kSpecies), c.familyAfter);
        EXPECT_EQ(Name(), c.nameAfter);
        EXPECT_EQ(StrengthNow(), c.strength);
        EXPECT_EQ(At(CharaRecord::kLevel), c.levelAfter);
        EXPECT_EQ(At(CharaRecord::kByte497), c.colour);
        EXPECT_EQ(At(CharaRecord::kTierByte498), c.markerAfter);
        // Checks both directions: a case with 0 must have used all its draws, and a case with 1
        // must not have touched the spare one.
        EXPECT_EQ(drawsLeft, c.drawsLeft);
    }
}

// The level-3 family 83 stays at rule level 3 once the game has taken its
// mark away.
TEST_F(NarakuMonsterRules, RewrittenLevelKeepsItsRuleLevel) {
    Start(30);
    Place(83, 3);
    Pass();
    // The rest of the test depends on this: the record now says level 2, so only the marker still
    // tells that the monster began at level 3.
    ASSERT_EQ(At(CharaRecord::kLevel), 2);
    // The maximum HP goes back to 20, so that the 60 expected at the end can only come from the
    // second pass.
    game.Monster(kRecord, 83).Set(CharaRecord::kMaxHp, 20);
    // A name without the trailing plus makes the monster look unvisited again, while the marker 31
    // stays in place.
    Mem().SetBytes(game.Record(kRecord) + CharaRecord::kName.Offset(), std::vector<std::uint8_t>{'A', 0});
    Pass();
    EXPECT_EQ(Name(), "ゴットドファーザ+");
    EXPECT_EQ(StrengthNow(), (Strength{60, 50, 50, 2, 1200}));
    EXPECT_EQ(At(CharaRecord::kTierByte498), 31);
}

// A colour with a marker is one word at +497, written at once.
TEST_F(NarakuMonsterRules, ColourAndMarkerAsOneWord) {
    // The words follow from the two variants of family 97: colour 141 with marker 2 is 141 + 2 *
    // 256 = 653, and colour 120 with marker 1 is 120 + 256 = 376.
    for (const auto& [draw, word] : {std::pair{127, 653}, std::pair{128, 376}}) {
        SCOPED_TRACE(draw);
        Start(45);
        Place(97, 1);
        Pass({draw});
        EXPECT_EQ(At(kColourAndMarker), word);
        std::vector<std::pair<std::uint32_t, std::size_t>> touching;
        for (const auto& [offset, size] : RecordWrites()) {
            // Keeps every write that overlaps bytes 497 and 498, even one that starts earlier or
            // runs on past them.
            if (offset <= 498 && offset + size > 497) touching.emplace_back(offset, size);
        }
        // Stops here if the count is wrong, because the checks below read the first element.
        ASSERT_EQ(touching.size(), 1u);
        EXPECT_LE(touching[0].first, 497u);
        // Together with the line above, this requires the one write to span both bytes: it starts
        // at 497 or before and ends at 499 or after.
        EXPECT_GE(touching[0].first + touching[0].second, 499u);
    }
}

// Family 97 held back by its record answers only its mask: nothing is
// written, on a new turn neither.
TEST_F(NarakuMonsterRules, HeldBackGhostAnswersItsMaskAlone) {
    // Three separate reasons to hold the monster back, each tried alone: the byte at +60, a
    // missing extension record, and 17 in the first extension byte.
    enum class Hold { kByte60, kNoExtRecord, kExtByte17 };
    for (const Hold hold : {Hold::kByte60, Hold::kNoExtRecord, Hold::kExtByte17}) {
        SCOPED_TRACE(static_cast<int>(hold));
        // Floor 45 lies in the range where family 97 would otherwise draw for a variant, so an
        // unchanged record is due to the hold and not to the floor.
        Start(45);
        sim::CharaBuilder ghost = Place(97, 1);
        if (hold == Hold::kByte60) ghost.Set(CharaRecord::kByte60, 8);
        // The placed monster does have an extension record; clearing its address in the record is
        // enough to make it count as missing.
        if (hold == Hold::kNoExtRecord) ghost.Set(CharaRecord::kExtAddress, 0);
        if (hold == Hold::kExtByte17) Mem().SetU8(game.ExtRecord(kRecord), 17);
        // The turn moves on first, so this one pass gives both the first visit and the rules of
        // new turns a chance to act.
        NewTurnPass({0});
        EXPECT_FALSE(RecordWritten());
        EXPECT_EQ(drawsLeft, 1u);
        game::ObjRecordBuffer record = ReadRecord();
        game::ObjExtBuffer ext{};
        // The hook is now called directly, so the extension buffer must repeat what the simulated
        // record holds for this case.
        ext[0] = hold == Hold::kExtByte17 ? 17 : 0;
        // Starting from 0 makes sure that the expected flag comes from the hook itself.
        game::WriteBackMask mask = 0;
        Run([&] { mask = Hack().ObjConvertMonster(record, ext, game.Record(kRecord)); });
        EXPECT_EQ(mask, game::WriteBack::kSkipKindSync);
        // The local copy is checked too: the hook must not change the buffer and rely on the mask
        // to keep the change from being written back.
        EXPECT_EQ(game::CharaName(game::ConstObjView(record)), "ケルナ");
    }
}

// The flag bytes and words beside the status, from bytes all set (0xFF)
// or clear.
TEST_F(NarakuMonsterRules, RowsSetTheirBitsAndWords) {
    // The fields are in the order in which the check below reads them, and the numbers are the
    // offsets in the record.
    struct Bytes {
        std::uint8_t b342, b343, b103, b101, b482;
        bool operator==(const Bytes&) const = default;
    };
    struct Case {
        std::uint16_t family, level, floor;
        // All five bytes start with this value: 0x00 makes bits that get set visible, 0xFF makes
        // bits that get cleared visible.
        std::uint8_t before;
        Bytes after;
    };
    // For family 92 at level 1, 0xFF turning into 0xFD at +343 means that bit 0x02 was cleared; at
    // level 2, 0x00 turning into 0x02 means that the same bit was set. Bytes equal to the starting
    // value must not be touched.
    const Case cases[] = {
        {81, 1, 30, 0x00, {0x10, 0x00, 0x00, 0x00, 0}},
        {83, 1, 30, 0x00, {0x00, 0x00, 0x00, 0x00, 44}},
        {90, 4, 57, 0x00, {0x00, 0x00, 0x00, 0x20, 44}},
        {92, 1, 30, 0xFF, {0xFF, 0xFD, 0xFB, 0xFF, 0xFF}},
        {92, 2, 30, 0x00, {0x00, 0x02, 0x00, 0x00, 0}},
        {105, 3, 30, 0x00, {0x02, 0x00, 0x00, 0x00, 0}},
        {122, 1, 30, 0xFF, {0xFF, 0xF9, 0xFF, 0xFF, 0xFF}},
        {131, 2, 30, 0xFF, {0x00, 0x41, 0xFF, 0xFF, 0xFF}},
        {139, 2, 30, 0xFF, {0xFF, 0xFB, 0xFF, 0xFF, 0xFF}},
        {139, 3, 30, 0x00, {0x00, 0x04, 0x00, 0x00, 0}},
        {149, 1, 30, 0xFF, {0xFF, 0xBF, 0xFF, 0xFF, 0xFF}},
        {153, 3, 30, 0xFF, {0xFB, 0xB7, 0xFF, 0xFF, 0xFF}},
        {153, 2, 30, 0x00, {0x01, 0x40, 0x00, 0x00, 0}},
        {155, 3, 30, 0x00, {0x00, 0x20, 0x00, 0x00, 44}},
        {155, 4, 30, 0x00, {0x00, 0x00, 0x00, 0x00, 0}},
        {168, 1, 30, 0x00, {0x00, 0x40, 0x00, 0x00, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "family " << c.family << " level " << c.level);
        Start(c.floor);
        Place(c.family, c.level)
            .Set(CharaRecord::kMove1, c.before)
            .Set(CharaRecord::kMove2, c.before)
            .Set(CharaRecord::kFlagByte103, c.before)
            .Set(CharaRecord::kFlagByte101, c.before)
            .Set(CharaRecord::kByte482, c.before);
        // Three draws are offered to every family whether it needs them or not; how many are left
        // over is not checked here.
        Pass({255, 255, 255});
        // The extra parentheses keep the commas in the braces from splitting the macro's
        // arguments.
        EXPECT_EQ((Bytes{At(CharaRecord::kMove1), At(CharaRecord::kMove2), At(CharaRecord::kFlagByte103),
                         At(CharaRecord::kFlagByte101), At(CharaRecord::kByte482)}),
                  c.after);
    }
}

// Routines in the rows' order, then the words written over them.
TEST_F(NarakuMonsterRules, RowsCopyRoutinesAndWords) {
    using Mode = game::CharaChangeMode;
    // The routines are applied in the listed order, then the one chosen by index, then the single
    // words, so a later entry overrides an earlier one.
    struct Case {
        std::uint16_t family, level;
        std::vector<std::pair<int, Mode>> routines;
        int index;  // SetCharaRoutineByIndex, -1 for none
        std::vector<std::pair<game::ObjField<std::uint16_t>, std::uint16_t>> words;
    };
    // The order shows in family 83: type 268 first fills the words from 468 to 472, then 192
    // replaces the one at 468. Listing them the other way round would lose the second.
    const Case cases[] = {
        {83, 1, {{268, Mode::kRoutine466}, {268, Mode::kRoutines468To472}, {200, Mode::kRoutine474From14},
                 {192, Mode::kRoutine468}},
         0, {{CharaRecord::kRoutineWords[11], 2358}, {CharaRecord::kRoutineWords[9], 44}}},
        {76, 2, {{268, Mode::kRoutine466}, {268, Mode::kRoutines468To472}, {171, Mode::kRoutine468}}, -1, {}},
        {95, 1, {}, -1, {{CharaRecord::kRoutineWords[8], 2563}}},
        {96, 2, {}, -1, {{CharaRecord::kRoutineWord478, 3338}}},
        {124, 1, {}, -1, {{CharaRecord::kRoutineWord478, 2320}}},
        {131, 1, {{200, Mode::kRoutine466}, {200, Mode::kRoutines468To472}}, -1, {}},
        {155, 2, {{268, Mode::kRoutine466}, {190, Mode::kRoutines468To472}, {190, Mode::kLookRoutine476From16},
                  {273, Mode::kRoutine468}}, -1, {}},
        {105, 3, {{181, Mode::kRoutine466}, {181, Mode::kRoutines468To472}, {246, Mode::kRoutine474From14},
                  {246, Mode::kRoutine476From16}}, 6, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "family " << c.family << " level " << c.level);
        Start(30);
        Place(c.family, c.level);
        // The expectation starts as a copy of the monster before the pass, so routine words that
        // no row touches must keep their values.
        game::ObjRecordBuffer expected = ReadRecord();
        Run([&] {
            for (const auto& [type, mode] : c.routines) game::ApplyMonsterToChara(expected, type, mode);
            // Index 0 is a valid choice, used by family 83, which is why the value for none is
            // negative.
            if (c.index >= 0) game::SetCharaRoutineByIndex(expected, c.index);
        });
        const game::ObjView want(expected);
        for (const auto& [field, value] : c.words) want.Set(field, value);
        // The byte at +480 lies inside the compared words from +464 to +491, so the value family
        // 131 gets there must be part of the expectation.
        if (c.family == 131) want.Set(kByte480, 4);
        Pass();
        EXPECT_EQ(Routines(), RoutinesOf(want));
    }
}

// ---- Held items of the first visit.

// Given, drawn or replaced by family, level and floor: the current held item
// and the slots after it.
TEST_F(NarakuMonsterRules, HeldItemsByFamilyLevelAndDraw) {
    const Held given{108, 0};
    // `holds` tells whether the monster starts with the item of kind 108; `slots` lists what its
    // first three slots must contain after the pass.
    struct Case {
        std::uint16_t family, level, floor;
        bool holds;
        std::vector<int> draws;
        std::vector<Held> slots;  // the first three
        std::size_t drawsLeft = 0;
    };
    // The limits are tested from both sides: draw 20 gives family 157 an item and 21 does not, and
    // family 137 at level 3 gets two extra items on floor 91 but not on 90. Where a family acts
    // only on a monster that holds something, the case without an item must leave its draw unused.
    const Case cases[] = {
        {109, 1, 30, true, {1}, {{360, 4}, {}, {}}},
        {109, 3, 30, true, {0}, {{374, 4}, {}, {}}},
        {109, 1, 30, false, {0}, {{}, {}, {}}, 1},
        {121, 1, 30, true, {20}, {{181, 0}, {}, {}}},
        {121, 1, 30, true, {5}, {{163, 0}, {}, {}}},
        {121, 3, 30, true, {}, {{401, 1}, {}, {}}},
        {124, 2, 30, true, {22}, {{604, 0}, {}, {}}},
        {124, 2, 30, false, {0}, {{}, {}, {}}, 1},
        {137, 1, 30, false, {}, {{585, 0}, {}, {}}},
        {137, 2, 30, true, {}, {given, {}, {}}},
        {137, 3, 90, false, {}, {{585, 0}, {}, {}}},
        {137, 3, 91, false, {}, {{585, 0}, {595, 0}, {595, 0}}},
        {137, 3, 91, true, {}, {given, {}, {}}},
        {157, 1, 30, false, {20, 1}, {{356, 6}, {}, {}}},
        {157, 1, 30, false, {21}, {{}, {}, {}}},
        {157, 3, 30, true, {0}, {given, {}, {}}, 1},
        {164, 1, 30, false, {31}, {{227, 0}, {}, {}}},
        {167, 1, 30, false, {20, 4, 1}, {{361, 5}, {}, {}}},
        {167, 1, 30, false, {20, 0, 0}, {{354, 4}, {}, {}}},
        {167, 1, 30, false, {21}, {{}, {}, {}}},
        {168, 1, 30, false, {1}, {{27, 0}, {}, {}}},
        {168, 1, 30, true, {7}, {{584, 0}, {}, {}}},
        {168, 2, 30, false, {0}, {{76, 0}, {}, {}}},
        {170, 1, 30, true, {}, {{129, 99}, {}, {}}},
        {149, 1, 30, false, {}, {{147, 0}, {}, {}}},
        {90, 4, 59, false, {31}, {{227, 0}, {}, {}}},
        {90, 4, 59, false, {32}, {{}, {}, {}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "family " << c.family << " level " << c.level << " floor " << c.floor
                                          << " holds " << c.holds);
        Start(c.floor);
        Place(c.family, c.level);
        // Comes after placing the monster, because the item is attached to its record.
        if (c.holds) GiveItem();
        Pass(c.draws);
        std::vector<Held> slots;
        // All three slots are read even when only one item is expected, so a surplus item shows up
        // as a difference.
        for (std::size_t slot = 0; slot < 3; ++slot) slots.push_back(HeldAt(slot));
        EXPECT_EQ(slots, c.slots);
        EXPECT_EQ(drawsLeft, c.drawsLeft);
    }
}

// A held item outside the object table is never written: the item goes
// into a record of the table.
TEST_F(NarakuMonsterRules, HeldItemOutsideTheTableIsNotWritten) {
    constexpr std::uint32_t kOutside = 0x00400000;
    // Both families replace the held item on their first visit, 109 with a draw and 170 without
    // one, so each has a reason to write to the item it finds.
    for (const std::uint16_t family : {109, 170}) {
        SCOPED_TRACE(family);
        Start(30);
        // Only the address is stored in the slot; no item is built there. Marker 99 leaves the
        // monster's own level in force.
        Place(family, 1, 99).Set(CharaRecord::kHeldItems[0], kOutside);
        Pass({0});
        for (const auto& [address, bytes] : Writes()) {
            // True when a write shares at least one byte with the record at the outside address,
            // including writes that only reach into its start or end.
            EXPECT_FALSE(address < kOutside + game::ObjLayout::kSize && address + bytes.size() > kOutside)
                << std::hex << address;
        }
        const game::GameAddress held{At(CharaRecord::kHeldItems[0])};
        std::optional<std::uint32_t> index;
        Run([&] { index = game::ObjRecordIndexAt(held); });
        // The slot must now lead to a record of the table, which shows that the replacement was
        // stored elsewhere and not just dropped.
        EXPECT_TRUE(index.has_value());
    }
}

// ---- Every new turn.

// Family 83 takes the routines of 190 while it holds an item and of 268
// otherwise, marked or not; nothing is written on the same turn or when the
// routines are already those.
TEST_F(NarakuMonsterRules, TodoRoutinesByHeldItemOnNewTurns) {
    for (const bool holds : {false, true}) {
        SCOPED_TRACE(holds);
        Start(30);
        // The name already ends in a plus, so the first visit is over and only the rules of new
        // turns can change this monster.
        Place(83, 1, 11, "ワルっトド+");
        if (holds) GiveItem();
        // Taken after the item is given, so that the expected record also contains the filled
        // slot.
        game::ObjRecordBuffer expected = ReadRecord();
        for (const game::CharaChangeMode mode :
             {game::CharaChangeMode::kRoutine466, game::CharaChangeMode::kRoutines468To472}) {
            Run([&] { game::ApplyMonsterToChara(expected, holds ? 190 : 268, mode); });
        }
        Pass();
        // This pass runs on the turn the game was started with, so the routines must wait although
        // they are not yet the right ones.
        EXPECT_FALSE(RecordWritten());
        NewTurnPass();
        // The whole record is compared, not only the routines, so a stray change to any other byte
        // fails as well.
        EXPECT_EQ(ReadRecord(), expected);
        EXPECT_EQ(At(CharaRecord::kTierByte498), 11);
        NewTurnPass();
        // The turn has moved on again, but the routines are already right, so the rule runs
        // without writing.
        EXPECT_FALSE(RecordWritten());
    }
}

// Family 115 at rule level 2 hurries below a quarter of its maximum HP and
// slows down to 2 above it; other levels keep their speed.
TEST_F(NarakuMonsterRules, HurtFamily115SpeedsUpOnNewTurns) {
    struct Case {
        std::uint16_t level;
        std::uint8_t marker;
        std::uint16_t hp, speed, speedAfter;
    };
    // The maximum is 20, so a quarter is 5: with 4 HP the speed becomes 4, with 5 it becomes 2.
    // Marker 21 puts a level-1 monster at rule level 2, so it hurries too, while levels 1 and 3
    // with marker 99 do not.
    const Case cases[] = {
        {2, 99, 4, 2, 4}, {1, 21, 4, 2, 4}, {2, 99, 5, 4, 2}, {2, 99, 5, 2, 2},
        {2, 99, 4, 4, 4}, {1, 99, 4, 2, 2}, {3, 99, 4, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "level " << c.level << " hp " << c.hp << " speed " << c.speed);
        Start(30);
        sim::CharaBuilder monster = Place(115, c.level, c.marker, "オトト兵+");
        monster.Hp(c.hp);
        // The speeds start out equal, so a rule that changed only the first one would be caught by
        // the check of the second.
        for (std::size_t k = 0; k < 3; ++k) monster.Set(CharaRecord::kSpeeds[k], c.speed);
        Pass();
        EXPECT_FALSE(RecordWritten());
        NewTurnPass();
        // A write is expected only when the speed really changes; a hurt monster already at 4 must
        // not be written again.
        EXPECT_EQ(RecordWritten(), c.speed != c.speedAfter);
        EXPECT_EQ(At(CharaRecord::kSpeeds[0]), c.speedAfter);
        EXPECT_EQ(At(CharaRecord::kSpeeds[1]), c.speedAfter);
    }
}

// Family 155 with a held item hurries and flees once; at rule level 3 its
// item becomes a pot of 3-5.
TEST_F(NarakuMonsterRules, PotFamily155OnNewTurns) {
    struct Case {
        std::uint16_t level;
        std::uint8_t marker;
        bool holds;
        std::vector<int> draws;
        Held held;
    };
    constexpr std::uint16_t kPotKind = 403;
    const Held given{108, 0};
    // The number of the pot is 3 plus the draw: 2 gives 5 and 0 gives 3. Marker 31 puts the
    // level-2 monster at rule level 3, and marker 21 keeps another at rule level 2, where the item
    // is not replaced.
    const Case cases[] = {
        {1, 11, true, {}, given},
        {2, 31, true, {2}, {403, 5}},
        {3, 99, true, {0}, {403, 3}},
        {2, 21, true, {}, given},
        {3, 31, false, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "level " << c.level << " marker " << int{c.marker});
        Start(30);
        Place(155, c.level, c.marker, "壺つりジジイ+");
        if (c.holds) GiveItem();
        game::ObjRecordBuffer expected = ReadRecord();
        // Without an item the expectation stays the record as placed, so the routines must not
        // change either.
        if (c.holds) {
            for (const game::CharaChangeMode mode :
                 {game::CharaChangeMode::kRoutine474From14, game::CharaChangeMode::kRoutine476From14,
                  game::CharaChangeMode::kRoutine466, game::CharaChangeMode::kRoutines468To472}) {
                // All four changes take their routines from type 171 and are applied to the local
                // copy only; the live record is still untouched at this point.
                Run([&] { game::ApplyMonsterToChara(expected, 171, mode); });
            }
        }
        const game::ConstObjView want(expected);
        NewTurnPass(c.draws);
        EXPECT_EQ(drawsLeft, 0u);
        // The 2 is the speed the monster was placed with, so without an item it must simply stay.
        EXPECT_EQ(At(CharaRecord::kSpeeds[0]), c.holds ? 4 : 2);
        EXPECT_EQ(At(CharaRecord::kSpeeds[1]), c.holds ? 4 : 2);
        // These two bytes are set together with the speed, and stay 0 for a monster that holds
        // nothing.
        EXPECT_EQ(At(CharaRecord::kPairByte148), c.holds ? 1 : 0);
        EXPECT_EQ(At(CharaRecord::kPairByte504), c.holds ? 2 : 0);
        EXPECT_EQ(Routines(), RoutinesOf(want));
        // The given item is the item hook's on a new turn: its kind is kept.
        const auto heldNow = [&] {
            const Held held = HeldAt(0);
            // The number is compared only for the pot. For another item it is replaced by 0, since
            // the item's own rules may change it in the same pass.
            return held.kind == kPotKind ? held : Held{held.kind, 0};
        };
        EXPECT_EQ(heldNow(), c.held);
        // Once fast, it keeps its item.
        NewTurnPass({0});
        EXPECT_FALSE(RecordWritten());
        // The second turn offers a draw of 0, which would make a pot of 3; the pot of 5 must stay
        // 5, so the item is not chosen anew.
        EXPECT_EQ(heldNow(), c.held);
    }
}

}  // namespace
