/*
 * Checks, byte for byte, the scripts that four chr routine generators write, using expected
 * listings spelled as hex text. The listings are joined from shared pieces, so a case shows just
 * the bytes its arguments change. In the table tests each case empties the write log, runs one
 * generator, compares the result through ExpectRoutine and then checks the length of the listing
 * itself. Skips in the listings are relative, low byte first, and count from the skip word, so a
 * piece of another length can move the landing point of a skip around it.
 */
#include "game/script/chr_typed_routines.h"

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "script_listing.h"
#include "script_routine_fixture.h"

using namespace game;

namespace {

class ChrTypedRoutines : public ScriptRoutineTest {};

// Offsets 0-154 of the typed attack.
const std::string kTypedHead =
    "1A 88 00 7D [abs 0x2B1CB] 00 "
    "1A 90 01 7D [abs 0x32BAF] 02 97 FF 01 03 04 "
    "1A 80 01 7D [abs 0x35FD1] 01 90 01 "
    "15 01 80 01 41 0C 00 FF "
    "1A 88 00 33 00 01 FC 04 00 "
    "15 10 90 01 00 00 41 1B 00 FF "
    "15 01 80 01 41 12 00 FF "
    "1A 88 00 7D [abs 0x29489] 02 00 04 00 01 "
    "43 97 FF 00 1A B0 01 5E 00 FF "
    "1A B0 03 4B 90 01 "
    "15 01 80 01 41 35 00 FF "
    "1A 88 00 7D [abs 0x29489] 02 00 04 00 01 "
    "4D 01 00 0C B0 00 4D 04 B0 00 "
    "1A B0 04 33 00 01 13 05 01 00 42 "
    "5F 03 B0 04 03 90 01 B0 03 B0 01 45 80 02 "
    "12 05 00 "
    "44 80 02 ";
// Takes its value from B0 05, which the piece between head and calls has to fill. The id stands
// low byte first (99 06), while operands such as 90 01 stand high byte first.
const std::string kTypedCallWord = "1A 88 00 34 90 01 99 06 05 97 FF B0 05 01 00 01 00 01 80 02 ";
// The test on 70 32 chooses between two forms of the call. Its skip 1A 00 is 26: 3 bytes for the
// skip word and FF, 20 for the first call and 3 for the jump, so it lands on the second call. The
// jump 12 15 00 counts 21, its own word plus the 19 bytes of the second call, and so passes over
// it.
const std::string kTypedCalls = "15 10 70 32 00 00 41 1A 00 FF " + kTypedCallWord +
                                "12 15 00 "
                                "1A 88 00 34 90 01 99 06 05 97 FF B0 05 00 10 00 01 80 02 ";
// The skip 11 00 is 17 and lands on the closing 00, past both the 33 call and 43 97 FF.
const std::string kTypedTail =
    "15 01 80 01 41 11 00 FF "
    "1A 88 00 33 00 01 15 05 01 B0 04 "
    "43 97 FF 00";
// Fills B0 05 like the plain word form, but in 11 bytes instead of 6 and without the caller's
// value.
const std::string kCall07D1 = "1A B0 05 34 90 01 D1 07 01 97 FF ";

TEST_F(ChrTypedRoutines, TypedAttackByForm) {
    struct Case {
        const char* name;
        std::uint16_t routine;
        ChrTypedValue type;
        std::uint32_t value;
        ChrAttackCalls calls;
        std::string listing;
        std::size_t length;
    };
    // Just the piece between head and calls depends on the type. With a word the sum is 155 + 6 +
    // 52 + 23 = 236; an unknown type puts nothing there and gives 230. A word keeps its low 16
    // bits, so 0x12345 becomes 23 45. The single call drops the 10-byte test and the 19-byte
    // second call, hence 207.
    const Case cases[] = {
        {"word 150", 3411, ChrTypedValue::kWord, 150, ChrAttackCalls::kTested7032,
         kTypedHead + "1F B0 05 01 00 96 " + kTypedCalls + kTypedTail, 236},
        {"word, low 16 bits", 2644, ChrTypedValue::kWord, 0x12345, ChrAttackCalls::kTested7032,
         kTypedHead + "1F B0 05 01 23 45 " + kTypedCalls + kTypedTail, 236},
        {"call 0x07D1", 3411, ChrTypedValue::kCall07D1, 150, ChrAttackCalls::kTested7032,
         kTypedHead + kCall07D1 + kTypedCalls + kTypedTail, 241},
        {"call 0x06D6 and 78", 3411, ChrTypedValue::kCall06D6With78, 33, ChrAttackCalls::kTested7032,
         kTypedHead + "1A B0 05 34 90 01 D6 06 00 1A B0 05 78 3B B0 05 01 00 21 " + kTypedCalls + kTypedTail, 249},
        {"call 0x07D1, 78 and at least 1", 2717, ChrTypedValue::kCall07D1With78, 0x1FF,
         ChrAttackCalls::kTested7032,
         kTypedHead + kCall07D1 + "1A B0 05 78 3B B0 05 01 01 FF 15 10 B0 05 00 00 41 08 00 FF 20 B0 05 00 01 " +
             kTypedCalls + kTypedTail,
         266},
        {"unknown type", 3411, static_cast<ChrTypedValue>(5), 150, ChrAttackCalls::kTested7032,
         kTypedHead + kTypedCalls + kTypedTail, 230},
        // The jump behind the one call is kept as it stands.
        {"single call", 3411, ChrTypedValue::kWord, 150, ChrAttackCalls::kSingle,
         kTypedHead + "1F B0 05 01 00 96 " + kTypedCallWord + "12 15 00 " + kTypedTail, 207},
    };
    for (const Case& c : cases) {
        // All cases run on one fixture object, so writes logged by an earlier case have to go
        // first.
        game.ClearWriteLog();
        WriteChrRoutineTyped(c.routine, c.type, c.value, c.calls);
        ExpectRoutine(2, c.routine, c.listing, c.name);
        // Checks the table rather than the generator: a byte lost while editing a listing shows up
        // here as a wrong count. Base 0 is enough because only the size is used.
        EXPECT_EQ(listing::Bytes(c.listing, 0).size(), c.length) << c.name;
    }
}

// The value attack behind its guard; [end-3] is the closing 1E 80 01.
std::string ValueAttack(const std::string& guard, const std::string& setValue) {
    // The guard has to leave its result in 80 04, which the next test reads, and setValue has to
    // fill B8 01. Both come without outer spaces; the ones added here keep neighbouring bytes
    // apart. A guard may have any length, because its own skips reach no further than its end.
    return "1A 80 01 7D [abs 0x2DD21] 05 B8 00 B8 01 B8 02 B8 03 B8 04 " + guard +
           " 15 01 80 04 41 [end-3] FF " + setValue +
           " 15 10 B8 01 00 00 41 08 00 FF "
           "1F B8 01 00 01 "
           "1F B0 03 00 00 "
           "1A B0 04 4B B8 00 "
           "1A 80 02 7D [abs 0x35FD1] 01 B8 00 "
           "15 01 80 02 41 1F 00 FF "
           "1A B0 02 33 00 01 13 05 01 00 35 "
           "5F 03 B0 02 03 B8 00 B0 04 B0 03 45 80 03 "
           "12 05 00 "
           "44 80 03 "
           "1A 88 00 34 B8 00 99 06 05 97 FF B8 01 00 02 B8 03 80 03 "
           "15 01 80 02 41 0E 00 FF "
           "1A 88 00 33 00 01 15 05 01 B0 02 "
           "1E 80 01";
}

const std::string kCall45B95 = "1A 80 04 7D [abs 0x45B95] 03 B8 02 B8 01 B8 00";

TEST_F(ChrTypedRoutines, ValueAttackByModeAndGuard) {
    struct Case {
        const char* name;
        std::uint16_t routine;
        ChrAttackValue mode;
        std::uint32_t value;
        ChrGuard guard;
        std::string listing;
        std::size_t length;
    };
    // The call guard takes 28 bytes and gives 176. The others change the total by their own size:
    // 11 bytes give 159, 39 give 187 and 17 give 165. The 78 form needs 10 bytes for the value
    // instead of 6, hence 180.
    const Case cases[] = {
        {"3452, word 200", 3452, ChrAttackValue::kWord, 200, ChrGuard::kCall45B95,
         ValueAttack("15 00 80 01 41 14 00 FF " + kCall45B95 + " 12 05 00 45 80 04", "1F B8 01 01 00 C8"), 176},
        {"3475, word 50", 3475, ChrAttackValue::kWord, 50, ChrGuard::kCall45B95,
         ValueAttack("15 00 80 01 41 14 00 FF " + kCall45B95 + " 12 05 00 45 80 04", "1F B8 01 01 00 32"), 176},
        {"78 form", 3452, ChrAttackValue::kWith78, 200, ChrGuard::kCall45B95,
         ValueAttack("15 00 80 01 41 14 00 FF " + kCall45B95 + " 12 05 00 45 80 04", "1A B8 01 78 3B B8 01 01 00 C8"),
         180},
        {"fixed 45", 3452, ChrAttackValue::kWord, 0x10203, ChrGuard::kFixed45,
         ValueAttack("15 00 80 01 41 06 00 FF 45 80 04", "1F B8 01 01 02 03"), 159},
        {"call tested", 3452, ChrAttackValue::kWord, 200, ChrGuard::kCall45B95Tested,
         ValueAttack("15 00 80 01 41 1F 00 FF " + kCall45B95 + " 15 00 80 04 41 09 00 FF 44 80 04 12 05 00 45 80 04",
                     "1F B8 01 01 00 C8"),
         187},
        {"fixed 44", 3452, ChrAttackValue::kWord, 200, ChrGuard::kFixed44,
         ValueAttack("15 00 80 01 41 09 00 FF 44 80 04 12 05 00 45 80 04", "1F B8 01 01 00 C8"), 165},
    };
    for (const Case& c : cases) {
        game.ClearWriteLog();
        WriteChrValueAttackRoutine(c.routine, c.mode, c.value, c.guard);
        ExpectRoutine(2, c.routine, c.listing, c.name);
        EXPECT_EQ(listing::Bytes(c.listing, 0).size(), c.length) << c.name;
    }
}

TEST_F(ChrTypedRoutines, Routine3029ByRows) {
    // Skip 38 00 is 56 and lands on the first byte after this head, where the rows begin; 12 21 00
    // counts 33 and lands there too, past the text and the jump behind it. [end-6] is 1E 80 01 and
    // [end-3] is 1E 00 00, so each listing must close with those six bytes.
    const std::string head =
        "1A 80 01 7D [abs 0x2DD21] 05 B8 00 B8 01 B8 02 B8 03 B8 04 "
        "15 00 80 01 41 14 00 FF "
        "1A 80 04 7D [abs 0x45B95] 03 B8 02 B8 01 B8 00 "
        "12 05 00 "
        "45 80 04 "
        "15 01 80 04 41 [end-6] FF "
        "1A 80 01 33 00 01 35 04 01 B8 00 "
        "15 01 80 01 41 38 00 FF "
        "1A 80 01 33 00 56 78 10 01 00 5A "
        "15 00 80 01 41 06 00 FF "
        "12 21 00 "
        "11 82 B5 82 A9 82 B5 20 82 C8 82 F1 82 C6 82 E0 82 C8 82 A9 82 C1 82 BD 81 42 00 00 "
        "12 [end-3] ";
    // The text argument in Shift-JIS, closed by 00 00, between two 33 calls. With an empty text
    // all three commands disappear.
    const std::string konran =
        "1A 88 00 33 00 01 F1 04 01 00 01 "
        "11 8D AC 97 90 82 B5 82 BD 00 00 "
        "1A 88 00 33 00 01 F8 04 01 00 00 ";
    struct Case {
        const char* name;
        Data::Array<ChainedValueRow> rows;
        std::string text;
        std::string listing;
        std::size_t length;
    };
    // A row costs 11 bytes, with its id low byte first and its value cut to one byte, so 0x1FF
    // becomes FF. The total is 132 + 11 + 33 = 176, and a second row makes it 187.
    const Case cases[] = {
        {"the caller's", {ChainedValueRow(0x7A4, 3)}, "混乱した",
         head + "1A 88 00 34 B8 00 A4 07 01 00 03 " + konran + "1E 80 01 1E 00 00", 176},
        {"two rows, low byte", {ChainedValueRow(0x7A4, 3), ChainedValueRow(0x7C9, 0x1FF)}, "混乱した",
         head + "1A 88 00 34 B8 00 A4 07 01 00 03 1A 88 00 34 B8 00 C9 07 01 00 FF " + konran + "1E 80 01 1E 00 00",
         187},
        {"no rows, no text", {}, "", head + "1E 80 01 1E 00 00", 132},
    };
    for (const Case& c : cases) {
        game.ClearWriteLog();
        WriteChrRoutine3029(3029, c.rows, {0x1000005A}, c.text);
        ExpectRoutine(2, 3029, c.listing, c.name);
        EXPECT_EQ(listing::Bytes(c.listing, 0).size(), c.length) << c.name;
    }
}

TEST_F(ChrTypedRoutines, Routine3494IsFixed) {
    const std::string listing =
        "1F B0 01 B8 02 "
        "24 B0 01 01 00 FF "
        "15 10 B0 01 00 08 30 B0 01 00 09 41 06 00 FF "
        "1E 00 00 "
        "1A 80 01 7D [abs 0x2DD21] 05 B8 00 B8 01 B8 02 B8 03 B8 04 "
        "1E 80 01";
    // A listing of the wrong length ends the test here, before anything is written.
    ASSERT_EQ(listing::Bytes(listing, 0).size(), 50u);
    WriteChrRoutine3494(3494);
    ExpectRoutine(2, 3494, listing, "3494");
}

}  // namespace
