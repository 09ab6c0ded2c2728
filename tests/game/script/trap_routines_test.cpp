/*
 * Compares the code that the trap writers put into the game with listings spelled out by hand. The
 * listing parser is checked first, because every later expectation passes through it. The template
 * traps are built from shared pieces (Head, kFallback, kEffectTail) around the parts that vary
 * with the arguments. Two other traps copy a routine from the data resource and change one command
 * in it, so their fixture plants known bytes at those offsets. In each test the simulated game's
 * log must show one complete write or none.
 */
#include "game/script/trap_routines.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/util/program_wide.h"
#include "game/data/game_data_resource.h"
#include "game/script/script_routines.h"
#include "game/script/script_tokens.h"
#include "script_listing.h"
#include "script_routine_fixture.h"
#include "support/synthetic_resource.h"

using namespace game;

namespace {

using Bytes = std::vector<std::uint8_t>;

// The parser has to agree with LinkScriptTokens on widths and origins, or the listings would vouch
// for wrong bytes. For example, [abs 0x8C9AD] in slot 4 of a routine at 0x8C000 gives 0x8C9AD -
// 0x8C004 = 0x9A9, written as A9 09, and a reference after 7D takes three bytes.
TEST(ScriptListing, ResolvesReferencesAsTheLinkerDoes) {
    struct Case {
        const char* listing;
        std::uint32_t routine;
        Bytes expected;
    };
    const Case cases[] = {
        {"12 [start+10]", 0x8C9AD, {0x12, 0x09, 0x00}},
        {"06 06 06 06 06 41 [end-1] 06 06 06 06 06 06 06 06 06 06 06 06", 0x8C9AD,
         {6, 6, 6, 6, 6, 0x41, 0x0D, 0x00, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6}},
        {"06 06 06 06 [abs 0x8C9AD]", 0x8C000, {6, 6, 6, 6, 0xA9, 0x09}},
        {"06 06 06 7D [start+1]", 0x1000, {6, 6, 6, 0x7D, 0xFD, 0xFF, 0xFF}},
        {"06 06 06 35 [start+1]", 0x1000, {6, 6, 6, 0x35, 0xFD, 0xFF}},
        {"S \"A\"", 0, {0x1A, 0x88, 0x00, 0x33, 0x00, 0x01, 0xF8, 0x04, 0x01, 0x00, 0x00, 0x41}},
    };
    for (const Case& c : cases) EXPECT_EQ(listing::Bytes(c.listing, c.routine), c.expected) << c.listing;
}

// The head the templates share, with the effect code's low byte.
std::string Head(const std::string& code) {
    // A jump operand counts from its own slot: 41 04 00 FF 00 passes over the two operand bytes,
    // FF and 00. The %s marks the one byte that differs between the traps, and all the lines
    // together make 176 bytes.
    std::string head = R"(15 10 B8 00 00 00 41 04 00 FF
00
1A 88 00 33 00 01 FC 04 00
1A B0 02 5C B8 00
1A B0 07 4B B8 00
15 18 B0 02 00 10 41 1D 00 FF
1A B8 00 5B B0 07 01 03 04
15 10 B8 00 00 00 41 04 00 FF
00
1A B0 02 5C B8 00
1A 88 00 34 B8 00 75 07 01 00 00
1A 80 02 33 00 01 EB 04 01 B0 07
8A 02 01 00 %s
4D 01 00 02 B0 00 4D 04 B0 00
1A B0 08 34 B8 00 3A 07 00
15 11 B0 08 00 00 41 22 00 FF
1A 88 00 34 B8 00 99 06 04 97 FF 00 00 02 00 80 01 00 00
1A 88 00 33 00 01 CC 04 01 97 FF
00
1A 80 01 34 B8 00 B8 06 01 01 40 00
15 01 80 01 41 04 00 FF
00)";
    // `code` must be a two-digit hex byte; another width would shift everything behind it and
    // spoil the fixed jumps.
    return head.replace(head.find("%s"), 2, code);
}

// P1, the message of `text` without arguments, S.
std::string Framed1(const std::string& text) { return "P1 11 \"" + text + "\" 00 00 S"; }

// Takes 53 bytes, and the listings jump past it with 12 37 00: 0x37 is 2 operand bytes plus 53.
// Its own closing jump goes to the routine's last byte, so a new text here needs a new operand
// there.
const std::string kFallback = Framed1("しかし なんともなかった。") + " 12 [end-1]";
// The jump 41 0F 00 passes over the F9 call and the 12 jump to reach the CC call (3 + 9 + 3 = 15).
// The 12 0D 00 then passes over the CC call to the final 00 (2 + 11 = 13).
constexpr char kEffectTail[] =
    "1A 88 01 34 B8 00 BA 06 00 15 10 B8 00 D0 04 41 0F 00 FF 1A 88 00 33 00 01 F9 04 00 12 0D 00 "
    "1A 88 00 33 00 01 CC 04 01 97 FF 00";

// Fixes the bank at 8 for all the traps.
class TrapRoutines : public ScriptRoutineTest {
protected:
    void ExpectRoutine(std::uint16_t id, const std::string& text, const char* name) {
        // The name above hides the base's version, so the call has to name the class.
        ScriptRoutineTest::ExpectRoutine(8, id, text, name);
    }
};

// Each condition word adds 19 bytes. The guard's jump is thus 59 plus 19 per word: 0x3B for none,
// 0x4E for one, 0x61 for two and 0x74 for three. The words' own jumps all land on the fallback, so
// they are 6 plus 19 for each word that follows: 0x2C, 0x19, 0x06. A row's negative value appears
// as one signed byte, -5 as FB.
TEST_F(TrapRoutines, EffectTemplateWritesItsListing) {
    const std::string test1078_6B = "1A 80 01 33 00 56 78 10 01 00 6B 15 00 80 01 41";
    const std::string test102F = "1A 80 01 33 00 56 2F 10 01 00";
    struct Case {
        const char* name;
        std::uint16_t routine;
        std::uint16_t code;
        std::string text;
        Data::Array<ChainedValueRow> rows;
        Data::Array<std::uint32_t> words;
        std::string listing;
        std::size_t length;
    };
    const Case cases[] = {
        {"Dokukeshi", 4937, 113, "ちからが回復した", {ChainedValueRow(0x7CA, 99)},
         {0x1000006B, 0x20000042, 0x2000005F},
         Head("71") + " 1A 80 01 33 00 01 35 04 01 B8 00 15 01 80 01 41 74 00 FF " + test1078_6B + " 2C 00 FF " +
             test102F + " 42 15 00 80 01 41 19 00 FF " + test102F + " 5F 15 00 80 01 41 06 00 FF 12 37 00 " +
             kFallback + " 1A 88 00 34 B8 00 CA 07 01 00 63 " + Framed1("ちからが回復した") + " " + kEffectTail,
         403},
        {"Ikaku", 4944, 114, "最大満腹度が増えた", {ChainedValueRow(0x7C9, 5)}, {0x1000006B},
         Head("72") + " 1A 80 01 33 00 01 35 04 01 B8 00 15 01 80 01 41 4E 00 FF " + test1078_6B +
             " 06 00 FF 12 37 00 " + kFallback + " 1A 88 00 34 B8 00 C9 07 01 00 05 " +
             Framed1("最大満腹度が増えた") + " " + kEffectTail,
         0},
        {"Ishuku", 4924, 115, "最大満腹度が減った", {ChainedValueRow(0x7C9, static_cast<std::uint16_t>(-5))},
         {0x1000006B},
         Head("73") + " 1A 80 01 33 00 01 35 04 01 B8 00 15 01 80 01 41 4E 00 FF " + test1078_6B +
             " 06 00 FF 12 37 00 " + kFallback + " 1A 88 00 34 B8 00 C9 07 01 00 FB " +
             Framed1("最大満腹度が減った") + " " + kEffectTail,
         0},
        {"Shiawase", 4936, 121, "", {ChainedValueRow(0x69D, 1)}, {0x1000006B, 0x20000055},
         Head("79") + " 1A 80 01 33 00 01 35 04 01 B8 00 15 01 80 01 41 61 00 FF " + test1078_6B + " 19 00 FF " +
             test102F + " 55 15 00 80 01 41 06 00 FF 12 37 00 " + kFallback + " 1A 88 00 34 B8 00 9D 06 01 00 01 " +
             kEffectTail,
         0},
        {"Kunekune", 4917, 37, "", {ChainedValueRow(0x69D, static_cast<std::uint16_t>(-1))}, {0x1000006B, 0x20000055},
         Head("25") + " 1A 80 01 33 00 01 35 04 01 B8 00 15 01 80 01 41 61 00 FF " + test1078_6B + " 19 00 FF " +
             test102F + " 55 15 00 80 01 41 06 00 FF 12 37 00 " + kFallback + " 1A 88 00 34 B8 00 9D 06 01 00 FF " +
             kEffectTail,
         0},
        // No words: the guard passes over the jump and the fallback message alone.
        {"Kahun", 4937, 37, "目がかゆくなった！", {ChainedValueRow(0x746, 20)}, {},
         Head("25") + " 1A 80 01 33 00 01 35 04 01 B8 00 15 01 80 01 41 3B 00 FF 12 37 00 " + kFallback +
             " 1A 88 00 34 B8 00 46 07 01 00 14 " + Framed1("目がかゆくなった！") + " " + kEffectTail,
         0},
    };
    for (const Case& c : cases) {
        // ExpectRoutine compares the complete list of block writes, so the previous case's write
        // must go first.
        game.ClearWriteLog();
        WriteTrapEffectRoutine(c.routine, c.code, c.text, c.rows, c.words);
        ExpectRoutine(c.routine, c.listing, c.name);
        if (c.length != 0) {
            EXPECT_EQ(listing::Bytes(c.listing, 0).size(), c.length) << c.name;
        }
    }
}

TEST_F(TrapRoutines, EffectTemplateLongerThanTheRoutineWritesNothing) {
    // A row takes 11 bytes in the listings above, so twenty of them add 220. The result must be
    // refused as a whole, not cut to the routine's length.
    const Data::Array<ChainedValueRow> rows(std::vector<ChainedValueRow>(20, ChainedValueRow(0x7CA, 99)));
    WriteTrapEffectRoutine(4936, 113, "ちからが回復した", rows, {0x1000006B});
    EXPECT_TRUE(game.WriteLog().empty());
}

// The amount 5000 is 0x1388 and doesn't fit a signed byte, so the 1F command carries 01 and two
// bytes, high byte first. Unlike the effect template, the guard here jumps to the routine's last
// byte.
TEST_F(TrapRoutines, GitanWritesItsListing) {
    const std::string listing =
        Head("27") + " 1A 80 01 33 00 01 35 04 01 B8 00 15 01 80 01 41 [end-1] FF"
        " 1A 80 01 33 00 56 2F 10 01 00 3C 15 00 80 01 41 19 00 FF"
        " 06 06 06 06 06 06 06 06 06 15 10 F1 0B 00 00 41 06 00 FF 12 37 00 " + kFallback +
        " 1F B0 01 01 13 88"
        " 1A 88 02 34 B8 00 E2 07 00"
        " 15 14 B0 01 88 02 41 08 00 FF"
        " 1F B0 01 88 02"
        " 1A 50 08 33 00 01 E3 04 02 B8 00 B0 01 " + Framed1("ギタンを盗まれた") +
        " 1A 88 01 34 B8 00 BA 06 00 15 10 B8 00 D0 04 41 0F 00 FF 1A 88 00 33 00 01 F9 04 00 12 0D 00"
        " 1A 88 00 33 00 01 F8 04 01 00 00 1A 88 00 33 00 01 CC 04 01 97 FF 00";
    // Checks the listing's own length first, so that a slip in the text stops the test before the
    // comparison.
    ASSERT_EQ(listing::Bytes(listing, 0).size(), 427u);
    WriteGitanTrapRoutine(4944, 5000);
    ExpectRoutine(4944, listing, "Gitan");
}

// The bytes depend on the routine's place only through the two [abs] calls. The floor value and
// the last argument must not show up in the code.
TEST_F(TrapRoutines, SuberiIsTheSameRoutineWhateverItIsGiven) {
    const char* listing = R"(15 10 B8 00 00 00 41 04 00 FF
00
1A B0 02 5C B8 00
15 10 B0 02 00 10 41 22 00 FF
1A B0 03 4B B8 00
1A B8 00 5B B0 03 01 03 04
15 11 B8 00 00 00 41 09 00 FF
1A B0 02 5C B8 00
24 B0 02 01 03 04
15 10 B0 02 00 00 41 06 00 FF
12 42 00
15 01 C1 1D 41 0F 00 FF
1A B0 01 35 [abs 0x8A3F7] 01 00 07
12 0D 00
1A B0 01 52 00 03
20 B0 01 00 02
8A 02 01 00 92
1A 88 00 34 B8 00 99 06 04 97 FF B0 01 00 11 00 00
1A 88 00 33 00 01 CC 04 01 97 FF
15 10 B8 00 00 00 41 06 00 FF
12 36 00
1A B0 02 5C B8 00
15 10 B0 02 00 10 41 27 00 FF
1F B8 00 00 00
1A B0 05 4B 00 FF
1A B8 00 5B B0 05 01 03 04
15 11 B8 00 00 00 41 09 00 FF
1A B0 02 5C B8 00
1A 88 00 33 00 01 FC 04 00
15 11 B8 00 00 00 41 48 00 FF
1A 88 00 34 B8 00 75 07 01 00 00
15 18 B0 02 01 02 04 41 0B 00 FF
4A B8 00 00 02
12 20 00
1A B0 04 34 B8 00 AE 06 00
15 18 B0 02 01 01 00 10 B0 04 00 49 41 08 00 FF
4A B8 00 00 02
1A 88 00 35 [abs 0x8A2D6] 01 B8 00
8A 02 01 00 9F
8A 02 00 0E
4A 00 FF 00 0B 4D 01 00 08 B0 00 4D 04 B0 00 4A 00 FF 00 0A
15 11 B8 00 00 00 41 A7 00 FF
1F B0 01 00 07
1A 88 00 33 00 01 CC 04 01 97 FF
15 18 B0 02 01 03 04 41 2A 00 FF
1A B0 03 34 B8 00 3A 07 00
15 11 B0 03 00 00 41 17 00 FF
1A 88 00 34 B8 00 99 06 04 97 FF 00 00 02 00 80 01 00 00
00
1A B0 06 34 B8 00 25 07 00
15 10 B0 06 00 00 41 52 00 FF
1A 88 00 34 B8 00 A7 07 01 B0 01
15 18 B0 02 01 03 00 41 3C 00 FF
1A 88 01 34 B8 00 BA 06 00
1A 88 00 33 00 01 F1 04 01 00 01
11 25 73 82 CD 20 91 AB 82 F0 82 CD 82 B3 82 DC 82 EA 82 BD 81 49 00 01 88 01
1A 88 00 33 00 01 F8 04 01 00 00
00)";
    ASSERT_EQ(listing::Bytes(listing, 0).size(), 498u);
    for (const std::uint16_t floorValue : {7, 20, 30}) {
        game.ClearWriteLog();
        WriteSuberiTrapRoutine(4937, floorValue, 5);
        ExpectRoutine(4937, listing, "Suberi");
    }
}

// The synthetic resource with routines where the copying traps look for the
// game's: each holds a 35-call, and the command the trap changes.
class CopiedTrapRoutines : public TrapRoutines {
protected:
    CopiedTrapRoutines() {
        // Built once and static, so the bytes outlive every resource that View makes from them.
        static const std::vector<std::uint8_t> planted = Planted();
        resource_ = std::make_unique<GameDataResource>(std::move(*GameDataResource::View(planted).resource));
        // The game code gets a bare pointer, so resource_ has to own the object for the length of
        // the test.
        SetGameDataResource(resource_.get());
    }

    // The offsets of routines 4921 and 4942 in the data block.
    static constexpr std::uint32_t kDaikanpa = 0x8BDDA;
    static constexpr std::uint32_t kTsurara = 0x8DBA3;

    static void Plant(std::vector<std::uint8_t>& bytes, std::uint32_t at, const Bytes& run) {
        std::copy(run.begin(), run.end(), bytes.begin() + at);
    }
    static std::vector<std::uint8_t> Planted() {
        std::vector<std::uint8_t> bytes = sim::SyntheticResource();
        // No-ops around them: filler could hold 35 or 7D with a call beyond the block.
        std::fill_n(bytes.begin() + kDaikanpa, 528, 0x06);
        // These 165 bytes end at 0x8DC48, where routine 4943 begins.
        std::fill_n(bytes.begin() + kTsurara, 165, 0x06);
        Plant(bytes, kDaikanpa + 10, {0x1A, 0xB0, 0x01, 0x35, 0x26, 0xE5, 0x00});  // the call of 0x8A30E
        // The command starts at 286, which puts its value, the last byte, at 290.
        Plant(bytes, kDaikanpa + 286, {0x1F, 0xB0, 0x03, 0x00, 0x05});
        Plant(bytes, kTsurara + 20, {0x1A, 0xB0, 0x01, 0x35, 0x3C, 0xC8, 0x00});  // the call of 0x8A3F7
        // The jump 12 07 00 has its operand at 125 and lands on 132, right behind the 1F command.
        // A longer command therefore needs a larger jump. The value byte is at 131.
        Plant(bytes, kTsurara + 124, {0x12, 0x07, 0x00, 0x1F, 0xB0, 0x05, 0x00, 0x09});
        return bytes;
    }
    static Bytes PlantedBytes(std::uint32_t offset, std::uint32_t count) {
        static const std::vector<std::uint8_t> planted = Planted();
        return Bytes(planted.begin() + offset, planted.begin() + offset + count);
    }

    std::unique_ptr<GameDataResource> resource_;
};

TEST_F(CopiedTrapRoutines, DaikanpaChangesOnlyTheOperand) {
    WriteDaikanpaTrapRoutine(4921, 5);
    // The value 5 is the planted one, so the copy equals its source. The whole 528-byte routine is
    // written all the same.
    EXPECT_EQ(BlockWrites(), (std::vector<Write>{{kDaikanpa, PlantedBytes(kDaikanpa, 528)}}));

    game.ClearWriteLog();
    WriteDaikanpaTrapRoutine(4921, 0x10A);
    Bytes expected = PlantedBytes(kDaikanpa, 528);
    // Only the low byte of 0x10A is stored; the command keeps its length and nothing behind it
    // moves.
    expected[290] = 0x0A;
    EXPECT_EQ(BlockWrites(), (std::vector<Write>{{kDaikanpa, expected}}));
}

TEST_F(CopiedTrapRoutines, TsuraraTakesAByteAndRefusesAWord) {
    // 127 is the largest value that fits a signed byte, so the command stays in its short form.
    for (const std::uint8_t value : {100, 127}) {
        game.ClearWriteLog();
        WriteTsuraraTrapRoutine(4942, value);
        Bytes expected = PlantedBytes(kTsurara, 165);
        expected[131] = value;
        EXPECT_EQ(BlockWrites(), (std::vector<Write>{{kTsurara, expected}})) << int{value};
    }

    // 12 08 00 1F B0 05 01 00 C8: 166 bytes for a routine of 165.
    for (const std::uint16_t value : {128, 200}) {
        game.ClearWriteLog();
        WriteTsuraraTrapRoutine(4942, value);
        EXPECT_TRUE(game.WriteLog().empty()) << value;
    }
}

// Over the longer routine 4943 (at 0x8DC48) the word form fits, and the call
// at offset 24 keeps its target.
TEST_F(CopiedTrapRoutines, TsuraraWordFormOverALongerRoutine) {
    // The source is still the code planted for 4942; only the destination changes.
    WriteTsuraraTrapRoutine(4943, 200);
    const Bytes planted = PlantedBytes(kTsurara, 165);
    Bytes expected(planted.begin(), planted.begin() + 124);
    expected.insert(expected.end(), {0x12, 0x08, 0x00, 0x1F, 0xB0, 0x05, 0x01, 0x00, 0xC8});
    // Skips the 8 planted bytes 124 to 131, which the 9 bytes above replace, so the result is 166
    // bytes long.
    expected.insert(expected.end(), planted.begin() + 132, planted.end());
    // The operand counts from its own new place: 0x8A3F7 - 0x8DC60 = -0x3869, whose low 16 bits
    // are 0xC797, written as 97 C7. Copying the planted operand unchanged would move the call's
    // target.
    const std::uint32_t displacement = 0x8A3F7 - (0x8DC48 + 24);
    expected[24] = displacement & 0xFF;
    expected[25] = displacement >> 8 & 0xFF;
    EXPECT_EQ(BlockWrites(), (std::vector<Write>{{0x8DC48, expected}}));
}

// Runs on the plain fixture, whose resource has nothing planted. The writers must find the command
// they are to change before they write anything.
TEST_F(TrapRoutines, CopyingTrapsWriteNothingWithoutTheirCommand) {
    WriteDaikanpaTrapRoutine(4921, 10);
    WriteTsuraraTrapRoutine(4942, 100);
    EXPECT_TRUE(game.WriteLog().empty());
}

}  // namespace
