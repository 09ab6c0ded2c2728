// The Readjustment pair's names of disguised monsters and families 100-122.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/character_name_pool.h"
#include "game/records/monster_index_table.h"
#include "game/records/obj_table.h"
#include "game/util/random.h"
#include "readjustment_fixture.h"
#include "readjustment_monsters_fixture.h"

namespace {

using game::CharaRecord;

// Calls NameDisguisedMonster directly on a record built in a member buffer, so that the return
// value, the name and the colour byte can be checked for one naming at a time. The Families tests
// further down reach the same names through the whole pass, where the mark and the tier marker are
// added as well.
class ReadjustmentDisguise : public sim::ReadjustmentTest {
protected:
    using Naming = Readjustment::DisguiseNaming;
    // A start value that no table row in these tests brings (152, 141, 116 or 115) and that is not
    // zero, so a colour byte left alone can be told from one that was written or cleared.
    static constexpr std::uint8_t kColourBefore = 7;

    // A record disguised as `family`/`level`, named `name`, colour kColourBefore.
    game::ObjView Disguised(std::uint16_t family, std::uint16_t level, const std::string& name = "ケルナ") {
        // Every call starts from a zeroed record, so no name or colour carries over from the case
        // before. The same buffer is reused, which means a view from an earlier call must not be
        // read after the next one.
        buffer_ = {};
        game::ObjView r(buffer_);
        // Family 104 is the monster's own kind; the rows are looked up by the mimic kind and level
        // set below, not by this species and level.
        r.Set(CharaRecord::kSpecies, 104);
        r.Set(CharaRecord::kLevel, 1);
        r.Set(CharaRecord::kMimicKind, family);
        r.Set(CharaRecord::kMimicLevel, level);
        r.Set(CharaRecord::kByte497, kColourBefore);
        game::SetCharaName(r, name);
        return r;
    }

private:
    // Kept in the fixture rather than in Disguised, because the returned view is still used after
    // that call ends.
    game::ObjRecordBuffer buffer_{};
};

// One draw of eight picks the table; only a matching row names the monster.
TEST_F(ReadjustmentDisguise, DrawnTableNamesOnlyAMatchingRowOfThePickedTable) {
    // An empty name stands for no matching row: the call must return false and leave both the name
    // ケルナ and the colour 7 in place.
    struct Case {
        int draw;
        std::uint16_t family, level;
        std::optional<std::string> name;
        std::uint8_t colour;
    };
    // Draw 8 wraps round to the table of draw 0, which holds both 76/1 and 122/3. The pair 76/1 is
    // then missed with draws 1, 2 and 4, so a row in another table is not searched for. Level
    // counts too: 86/1 matches with draw 3 while 86/2 does not. Family 0 at level 0 is an ordinary
    // row of table 1.
    const Case cases[] = {
        {0, 76, 1, "ワルガマラ", 152},
        {8, 122, 3, "杖振りワルガキ", 152},
        {0, 102, 4, std::nullopt, kColourBefore},
        {1, 76, 1, std::nullopt, kColourBefore},
        {1, 0, 0, "ダミー", 141},
        {2, 102, 4, "ドドーロ", 116},
        {2, 121, 3, "飛びプルンプリン", 116},
        {2, 76, 1, std::nullopt, kColourBefore},
        {3, 86, 1, "ちびタンク", 115},
        {3, 86, 2, std::nullopt, kColourBefore},
        {4, 76, 1, std::nullopt, kColourBefore},
        {7, 86, 1, std::nullopt, kColourBefore},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "draw " << c.draw << ", " << c.family << "/" << c.level);
        const game::ObjView r = Disguised(c.family, c.level);
        game::ScriptRandom({c.draw});
        EXPECT_EQ(Readjustment::NameDisguisedMonster(r, Naming::kDrawnTable), c.name.has_value());
        EXPECT_EQ(game::CharaName(r), c.name.value_or("ケルナ"));
        EXPECT_EQ(r[CharaRecord::kByte497], c.colour);
        // The draw is used up even when no row matches, so a miss shifts the later random sequence
        // just as a hit does.
        EXPECT_EQ(game::ScriptedDrawsLeft(), 0u);
    }
}

// The rare table brings no colour; its first 83/3 row wins; without a row a
// '?' is appended with the mark, inside the field on a character boundary.
TEST_F(ReadjustmentDisguise, RareTableNamesOrAppendsAQuestionMark) {
    struct Case {
        std::uint16_t family, level;
        std::string before, after;
    };
    // The single-byte x makes the length odd: 1 + 14 * 2 = 29 bytes. Appending the two bytes of ?+
    // needs 27 bytes of name, 1 + 13 * 2, so exactly one whole ア has to go, which is what cutName
    // spells out.
    std::string fullName = "x";
    for (int i = 0; i < 14; ++i) fullName += "ア";  // 29 bytes, the whole text of the field
    std::string cutName = "x";
    for (int i = 0; i < 13; ++i) cutName += "ア";
    // The row for 83/2 starts with a name that already ends in the mark: the question mark goes in
    // before it and the mark is not doubled. 83/2 also shows that the level must match, since 83/3
    // has a row.
    const Case cases[] = {
        {83, 3, "ケルナ", "黄金トド"},
        {111, 3, "ケルナ", "タイガーウホホホホーン"},
        {121, 1, "ケルナ", "消えプルン"},
        {76, 1, "ケルナ", "ケルナ?+"},
        {83, 2, "ケルナ+", "ケルナ?+"},
        {76, 1, fullName, cutName + "?+"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.family << "/" << c.level);
        const game::ObjView r = Disguised(c.family, c.level, c.before);
        // True in the cases without a row as well, because the appended question mark counts as
        // naming. This differs from the drawn table, which returns false when nothing matches.
        EXPECT_TRUE(Readjustment::NameDisguisedMonster(r, Naming::kRareTable));
        EXPECT_EQ(game::CharaName(r), c.after);
        EXPECT_EQ(r[CharaRecord::kByte497], kColourBefore);
    }
}

// The longest of the game's names, then the hook's mark, stay in the field.
TEST_F(ReadjustmentDisguise, CharacterNameIsDrawnFromTheGamesNames) {
    const auto& pool = game::CharacterNamePool();
    ASSERT_FALSE(pool.empty());
    // Length is compared in bytes, not characters, since the field's limit is in bytes.
    const auto longest = std::ranges::max_element(pool, {}, [](const std::string& n) { return n.size(); });
    const game::ObjView r = Disguised(76, 1);
    // The scripted draw is the pool index itself, so the longest name can be chosen on purpose.
    // The disguise 76/1 has a row in a drawn table, yet the name comes from the pool.
    game::ScriptRandom({static_cast<int>(longest - pool.begin())});
    EXPECT_TRUE(Readjustment::NameDisguisedMonster(r, Naming::kCharacterName));
    EXPECT_EQ(game::CharaName(r), *longest);
    // An empty text with the flag set adds the mark alone, the worst case for space after the
    // longest name.
    game::AppendCharaNameText(r, "", true);
    EXPECT_EQ(game::CharaName(r), *longest + "+");
    // The last byte of the field must remain the terminating zero; a name that ran over it would
    // have no end within the field.
    EXPECT_EQ(r[CharaRecord::kName].back(), 0);
    EXPECT_EQ(r[CharaRecord::kByte497], kColourBefore);
}

// ---- Families 100-122 through the pass.

class ReadjustmentFamilies : public sim::ReadjustmentMonsterTest {
protected:
    // A fresh monster of `family` at `level` with `marker`, disguised as
    // `disguise` (family, level) when given.
    void Place(std::uint16_t family, std::uint16_t level, std::uint8_t marker = 0,
               std::pair<std::uint16_t, std::uint16_t> disguise = {0, 0}) {
        // The marker is what the pass reads to decide between drawing and taking a set variant: 0
        // is a monster not yet handled, 99 is what the pass leaves on one that stayed plain. A
        // disguise of 0/0 counts as none.
        PlaceMonster(family, level)
            .Set(CharaRecord::kTierByte498, marker)
            .Set(CharaRecord::kMimicKind, disguise.first)
            .Set(CharaRecord::kMimicLevel, disguise.second);
    }
};

// A disguised 天狗 without a marker: 239 in 256 name it from the table one
// of eight draws picks (or keep its name); 102/4 in modes 3-7 is 黒オドロ.
TEST_F(ReadjustmentFamilies, DisguisedTenguIsNamedByTheDrawnTable) {
    struct Case {
        std::int32_t mode;
        std::pair<std::uint16_t, std::uint16_t> disguise;
        std::vector<int> draws;
        std::string name;
        std::uint8_t colour;
    };
    // The first draw chooses the ending and 17 is the lowest that leads to the table (17 to 255
    // are 239 values); the second picks the table. A row found there wins over 黒オドロ: in mode 3,
    // 102/4 with draw 2 is ドドーロ, and only with draw 0, whose table has no such row, does the
    // fallback name apply. Mode 2 and level 3 fall outside that fallback and keep ケルナ.
    const Case cases[] = {
        {0, {76, 1}, {17, 0}, "ワルガマラ+", 152},
        {0, {76, 1}, {255, 8}, "ワルガマラ+", 152},
        {0, {76, 1}, {17, 4}, "ケルナ+", 0},
        {0, {76, 1}, {17, 2}, "ケルナ+", 0},
        {3, {102, 4}, {17, 2}, "ドドーロ+", 116},
        {3, {102, 4}, {17, 0}, "黒オドロ+", 0},
        {7, {102, 4}, {17, 5}, "黒オドロ+", 0},
        {2, {102, 4}, {17, 0}, "ケルナ+", 0},
        {3, {102, 3}, {17, 0}, "ケルナ+", 0},
        {1, {86, 1}, {17, 3}, "ちびタンク+", 115},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << ", " << c.disguise.first << "/" << c.disguise.second
                                        << ", draw " << c.draws[1]);
        Start<Readjustment>(c.mode, 10);
        Place(104, 1, 0, c.disguise);
        Pass(c.draws);
        EXPECT_EQ(Name(), c.name);
        EXPECT_EQ(At(CharaRecord::kByte497), c.colour);
        EXPECT_EQ(At(CharaRecord::kMaxHp), 16);
        // The marker becomes 99 whether a row named the monster or not, so it does not tell the
        // two apart.
        EXPECT_EQ(At(CharaRecord::kTierByte498), 99);
    }
}

// The rare and the character-name endings, by draw or by marker; a marker
// of 99 takes the table. Undisguised, only markers 1 and 2 name it.
TEST_F(ReadjustmentFamilies, TenguEndingsByDrawAndMarker) {
    const auto& pool = game::CharacterNamePool();
    struct Case {
        std::uint8_t marker;
        std::pair<std::uint16_t, std::uint16_t> disguise;
        std::vector<int> draws;
        std::string name;
        std::uint8_t colour, markerAfter;
    };
    // A first draw of 16 leaves the table range; the second then selects the rare ending (0) or a
    // character name (1). The rare ending takes one more draw, 33 here with colour 160, and the
    // character name takes its pool index. Marker 5 goes straight to the rare ending and marker 3
    // to the character name, so they need only that last draw. The marker afterwards is 2 for
    // rare, 1 for a character name and 99 otherwise.
    const Case cases[] = {
        {0, {83, 3}, {16, 0, 33}, "黄金トド+", 160, 2},
        {0, {76, 1}, {16, 0, 33}, "ケルナ?+", 160, 2},
        {0, {83, 3}, {16, 1, 0}, pool[0] + "+", 0, 1},
        {5, {121, 1}, {33}, "消えプルン+", 160, 2},
        {3, {83, 3}, {2}, pool[2] + "+", 0, 1},
        {99, {76, 2}, {0}, "ワルガマグッチ+", 152, 99},
        {0, {0, 0}, {}, "ケルナ+", 0, 99},
        {1, {0, 0}, {}, "デタラメハヤブサ+", 152, 99},
        {2, {0, 0}, {}, "黒ハヤブサ+", 0, 99},
        {3, {0, 0}, {}, "ケルナ+", 0, 99},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "marker " << int{c.marker} << ", " << c.disguise.first << "/"
                                        << c.disguise.second);
        Start<Readjustment>(0, 10);
        Place(104, 2, c.marker, c.disguise);
        Pass(c.draws);
        EXPECT_EQ(Name(), c.name);
        EXPECT_EQ(At(CharaRecord::kByte497), c.colour);
        EXPECT_EQ(At(CharaRecord::kTierByte498), c.markerAfter);
        // Both values belong to level 2: a disguised monster gets 40 whichever ending names it, an
        // undisguised one 20 even when marker 1 or 2 renames it.
        EXPECT_EQ(At(CharaRecord::kMaxHp), c.disguise.first == 0 ? 20 : 40);
        // Shows that a marker really skips the choosing draws and that an undisguised monster
        // takes none of its own.
        EXPECT_EQ(drawsLeft, 0u);
    }
}

// A plain パ王 on floors 68-83 (mode 2: from 28) becomes パオパ王ーン,
// also with marker 99; a variant's marker keeps it.
TEST_F(ReadjustmentFamilies, PlainPaouDeepBecomesPaopaoun) {
    struct Case {
        std::int32_t mode;
        std::uint16_t floor;
        std::uint8_t marker;
        bool changed;
    };
    // Floors 67 and 84 lie just outside the range on either side. In mode 2 the change begins at
    // 28 and still holds on floor 90, so the upper limit of 83 does not apply there.
    const Case cases[] = {
        {0, 68, 0, true},  {0, 83, 99, true}, {3, 75, 0, true},  {0, 67, 0, false}, {0, 84, 0, false},
        {2, 28, 99, true}, {2, 27, 0, false}, {2, 90, 0, true},  {0, 70, 12, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << ", floor " << c.floor << ", marker " << int{c.marker});
        Start<Readjustment>(c.mode, c.floor);
        Place(109, 1, c.marker);
        Pass({255});
        // Species and level are joined into one id, so the check covers both fields at once.
        const std::uint32_t id = game::MonsterIdOfFamilyLevel(At(CharaRecord::kSpecies), At(CharaRecord::kLevel));
        EXPECT_EQ(id == 261, c.changed);
    }
}

// パ王's level-1 window: both sides of T and of S.
TEST_F(ReadjustmentFamilies, PaouLevel1VariantsByWindow) {
    struct Case {
        std::int32_t mode;
        std::uint16_t floor;
        std::vector<int> draws;
        std::string name;
        std::uint8_t marker;
    };
    // The first draw must be below T for a variant, the second below S for 魔象, otherwise it is
    // 64パ王. On floor 19 in mode 0, 63 passes and 64 fails, so T is 64; on floor 17 even 255
    // passes, and 127 against 128 puts S at 128. Mode 2 has a window on floor 12 but none on 17,
    // where a draw of 0 still gives nothing.
    const Case cases[] = {
        {0, 17, {255, 127}, "魔象+", 11},   {0, 17, {255, 128}, "64パ王+", 12}, {0, 19, {63, 31}, "魔象+", 11},
        {0, 19, {64}, "ケルナ+", 99},       {3, 19, {127, 96}, "64パ王+", 12},  {2, 12, {127, 63}, "魔象+", 11},
        {2, 17, {0}, "ケルナ+", 99},        {5, 19, {127, 64}, "64パ王+", 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << ", floor " << c.floor << ", draw " << c.draws[0]);
        Start<Readjustment>(c.mode, c.floor);
        Place(109, 1);
        Pass(c.draws);
        EXPECT_EQ(Name(), c.name);
        EXPECT_EQ(At(CharaRecord::kTierByte498), c.marker);
        // The variant also moves the level: marker 11 goes with level 3 and marker 12 with level
        // 2, while a plain monster stays at 1.
        EXPECT_EQ(At(CharaRecord::kLevel), c.marker == 11 ? 3 : c.marker == 12 ? 2 : 1);
    }
}

// プルン: 消え only from its marker, with the extension byte and its mask
// bit only when an extension record exists; unmarked 逃げ in 4 of 6.
TEST_F(ReadjustmentFamilies, PurunVariants) {
    struct Case {
        std::int32_t mode;
        std::uint8_t marker;
        bool withExt;
        std::vector<int> draws;
        std::string name;
    };
    // Unmarked, a first draw of 5 gives a variant and 6 does not; the second then splits them, 3
    // being 逃げ and 4 飛び. In mode 2 even a draw of 0 leaves the monster plain, but marker 13 still
    // works there.
    const Case cases[] = {
        {0, 13, true, {}, "消えプルン+"},    {0, 13, false, {}, "消えプルン+"}, {2, 13, true, {}, "消えプルン+"},
        {0, 0, true, {5, 3, 255}, "逃げプルン+"}, {0, 0, true, {5, 4, 1}, "飛びプルン+"},
        {0, 0, true, {6}, "ケルナ+"},         {2, 0, true, {0}, "ケルナ+"},     {0, 12, true, {}, "飛びプルン+"},
        {0, 99, true, {}, "ケルナ+"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << ", marker " << int{c.marker} << ", ext " << c.withExt);
        Start<Readjustment>(c.mode, 10);
        Place(121, 1, c.marker);
        const game::GameAddress ext = game.ExtRecord(kRecord);
        const auto extByte0 = ext + game::ObjExtRecord::kByte0.Offset();
        // Cleared first, so that a 17 found after the pass must have been written by it.
        Mem().SetBytes(extByte0, std::vector<std::uint8_t>{0});
        // An address of zero stands for no extension record. The memory at ext is still there, so
        // the check below can show that the pass did not write to it.
        Mem().Set(game.Record(kRecord) + CharaRecord::kExtAddress, c.withExt ? ext.Value() : 0u);
        Pass(c.draws);
        EXPECT_EQ(Name(), c.name);
        const bool vanishing = c.name == "消えプルン+";
        EXPECT_EQ(Mem().U8(extByte0), vanishing && c.withExt ? 17 : 0);
        if (vanishing) {
            // The sub state is set with or without an extension record; only the extension byte
            // depends on it.
            EXPECT_EQ(At(CharaRecord::kSubState), 9);
        }
        if (c.name != "ケルナ+") {
            EXPECT_EQ(At(CharaRecord::kPairByte148), 1);
            EXPECT_EQ(At(CharaRecord::kMaxHp), 35);
        }
    }
}

// A held item becomes the variant's staff: 3-5 charges, 5-7 in
// Readjustment's mode 2.
TEST_F(ReadjustmentFamilies, KangarooStaffCharges) {
    struct Case {
        bool hard;
        std::int32_t mode;
        std::uint16_t floor;
        int chargeDraw;
        std::int32_t charges;
    };
    // Charges are a base plus the draw: 5 + 2 = 7 for Readjustment in mode 2, but 3 + 2 = 5 for
    // the hard one in the same mode and 3 + 0 = 3 in mode 0.
    const Case cases[] = {
        {false, 2, 18, 2, 7}, {false, 2, 18, 0, 5}, {true, 2, 18, 2, 5}, {false, 0, 36, 0, 3}, {true, 0, 36, 2, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.hard ? "Hard" : "Readjustment") << " mode " << c.mode);
        StartEither(c.hard, c.mode, c.floor);
        Place(110, 2);
        // The item has to be in place before the pass, which turns it into the staff.
        GiveItem();
        // The first draw, 0, secures the variant; the second sets the charges.
        Pass({0, c.chargeDraw});
        EXPECT_EQ(Name(), "64エビルカンガルー+");
        EXPECT_EQ(HeldItem().kind, 367);
        EXPECT_EQ(HeldItem().number, c.charges);
    }
}

// The other families' telling rows, on both sides of their chances.
TEST_F(ReadjustmentFamilies, TellingRows) {
    struct Case {
        std::int32_t mode;
        std::uint16_t floor, family, level;
        std::uint8_t marker;
        std::vector<int> draws;
        std::string name;
        std::uint16_t maxHp, levelAfter;
        std::uint8_t colour, markerAfter;
    };
    // Rows with neighbouring draws mark a chance: 31 and 32 for a limit of 32, or 47 and 48
    // followed by 169 and 170 where a second draw picks between two variants. A marker given
    // beforehand needs no such draw and ignores the floor: 112/1 on floor 5 stays plain with draw
    // 0 but turns with marker 11. Where the level changes, the marker's tens digit keeps the old
    // one: 100/2 ends at level 1 with marker 21.
    const Case cases[] = {
        {0, 10, 100, 2, 0, {31}, "初代隊長アリ+", 90, 1, 152, 21},
        {0, 10, 100, 2, 0, {32}, "ケルナ+", 90, 2, 0, 99},
        {2, 10, 100, 3, 0, {63}, "大将アリ+", 150, 1, 152, 31},
        {3, 10, 102, 4, 0, {31}, "黒オドーロ+", 145, 4, 116, 1},
        {3, 10, 102, 4, 0, {32}, "黒オドロ+", 20, 4, 0, 99},
        {0, 10, 102, 4, 0, {31}, "ドドーロ+", 145, 4, 116, 1},
        {0, 10, 102, 4, 0, {32}, "ケルナ+", 20, 4, 0, 99},
        {0, 10, 103, 3, 0, {}, "ケルナ+", 80, 3, 0, 99},
        {0, 10, 106, 1, 0, {31}, "かっとびイノシシ+", 20, 1, 152, 1},
        {0, 30, 107, 1, 0, {}, "いやガッパ+", 20, 1, 0, 99},
        {0, 2, 107, 1, 0, {}, "ケルナ+", 20, 1, 152, 1},
        {0, 10, 108, 4, 0, {31}, "64乱れ馬王+", 160, 4, 152, 1},
        {0, 10, 108, 4, 0, {32}, "ケルナ+", 120, 4, 0, 99},
        {0, 19, 110, 1, 0, {15}, "64バットカンガルー+", 20, 2, 152, 11},
        {0, 19, 110, 1, 0, {16}, "ケルナ+", 20, 1, 0, 99},
        {4, 19, 110, 1, 0, {8}, "ケルナ+", 20, 1, 0, 99},
        {0, 50, 110, 1, 11, {}, "64バットカンガルー+", 20, 2, 152, 11},
        {2, 48, 110, 3, 0, {63}, "64デビルカンガルー+", 20, 1, 152, 31},
        {0, 3, 112, 1, 0, {7}, "しおいいやん+", 7, 1, 116, 11},
        {0, 5, 112, 1, 0, {0}, "ケルナ+", 20, 1, 0, 99},
        {0, 5, 112, 1, 11, {}, "しおいいやん+", 7, 1, 116, 11},
        {4, 10, 113, 1, 0, {}, "足軽どん+", 40, 1, 152, 1},
        {0, 10, 113, 1, 0, {16}, "ケルナ+", 20, 1, 0, 99},
        {0, 10, 113, 3, 0, {63, 31}, "大将どん+", 20, 3, 152, 1},
        {0, 10, 113, 3, 0, {63, 32}, "殿様どん+", 20, 3, 116, 2},
        {0, 10, 113, 3, 0, {64}, "ケルナ+", 20, 3, 0, 99},
        {0, 10, 113, 3, 7, {}, "殿様どん+", 20, 3, 116, 2},
        {0, 10, 114, 3, 0, {47, 169}, "竜族カミカゼ+", 140, 3, 152, 1},
        {0, 10, 114, 3, 0, {47, 170}, "竜族ダイレップウ+", 140, 3, 116, 2},
        {0, 10, 114, 3, 0, {48}, "ケルナ+", 140, 3, 0, 99},
        {2, 10, 114, 3, 0, {24}, "ケルナ+", 140, 3, 0, 99},
        {0, 10, 116, 1, 0, {31}, "フェニックス+", 5, 1, 116, 1},
        {2, 10, 116, 1, 0, {16}, "ケルナ+", 20, 1, 0, 99},
        {2, 10, 118, 2, 0, {127}, "初代チェインヘッド+", 110, 2, 152, 1},
        {0, 10, 118, 2, 0, {32}, "ケルナ+", 110, 2, 0, 99},
        {2, 10, 119, 3, 0, {7}, "神龍+", 150, 3, 152, 1},
        {0, 10, 119, 3, 0, {16}, "ケルナ+", 20, 3, 0, 99},
        {0, 10, 120, 2, 0, {4}, "ケルナ+", 70, 2, 0, 99},
        {0, 2, 122, 1, 0, {31, 9}, "杖振りワラベ+", 10, 2, 152, 11},
        {3, 2, 122, 1, 0, {31, 9}, "杖振りワラベ+", 10, 1, 152, 11},
        {2, 2, 122, 1, 0, {}, "ケルナ+", 10, 1, 0, 99},
        {2, 14, 122, 3, 0, {63, 9}, "杖振りワルガキ+", 60, 2, 152, 31},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << ", floor " << c.floor << ", " << c.family << "/"
                                        << c.level << ", marker " << int{c.marker});
        Start<Readjustment>(c.mode, c.floor);
        Place(c.family, c.level, c.marker);
        Pass(c.draws);
        EXPECT_EQ(Name(), c.name);
        // Max HP is checked for plain results too, since some families get their own value without
        // a variant, such as 90 for 100/2, while others change only with one: 116/1 has 20 plain
        // and 5 as フェニックス.
        EXPECT_EQ(At(CharaRecord::kMaxHp), c.maxHp);
        EXPECT_EQ(At(CharaRecord::kLevel), c.levelAfter);
        EXPECT_EQ(At(CharaRecord::kByte497), c.colour);
        EXPECT_EQ(At(CharaRecord::kTierByte498), c.markerAfter);
    }
}

}  // namespace
