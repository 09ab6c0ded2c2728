/*
 * Checks two routine writers that turn a pair of bounds into script operands. One takes byte
 * bounds and a kind and expects a count, high - low + 1; the other takes 16-bit bounds and expects
 * a plain difference, greatest - least, beside the least. The listing functions receive the
 * already derived operands, so the arithmetic under test is worked out by hand in the cases. Both
 * scripts have a fixed length, which lets their jumps and relative calls stand as literal bytes.
 */
#include "game/script/chr_range_money_routines.h"

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "script_listing.h"
#include "script_routine_fixture.h"

using namespace game;
using listing::Hex;

namespace {

class ChrRangeMoneyRoutines : public ScriptRoutineTest {};

// The summoning routine with its three caller bytes.
std::string RangeListing(std::uint8_t size, std::uint8_t low, std::uint8_t kind) {
    // The jumps 12 36 FF and 12 45 FF go backwards as signed 16-bit distances: 0xFF36 is -202 and
    // returns to 1F B0 0B 70 54, 0xFF45 is -187 and returns to the 58 call, past the new 52 00 08
    // draw. Code 35 is a relative call counted from the byte after it: 42 00 reaches the block
    // behind the first lone 00 that follows the loops. The kind appears three times, all in the
    // last helper, where 1 selects 55, 2 selects 56 and other values fall through to 57.
    return
        "1A 88 00 7D [abs 0x2B1CB] 00 "
        "1A B0 02 52 00 " + Hex(size) + " "
        "1F B0 02 00 " + Hex(low) + " "
        "1F B0 03 00 00 "
        "45 80 02 "
        "1A B0 06 4B 00 FF "
        "1A 80 03 33 00 01 EB 04 01 B0 06 "
        "15 01 80 03 41 25 00 FF "
        "1A 88 00 33 00 01 FC 04 00 "
        "1A 88 00 7D [abs 0x29489] 02 00 04 00 01 "
        "4D 01 00 16 B0 00 4D 04 B0 00 "
        "12 05 00 "
        "44 80 02 "
        "1F B0 0B 70 54 "
        "24 B0 0B 01 00 FF "
        "1A 80 01 33 00 01 0C 04 01 B0 0B "
        "15 00 80 01 41 0F 00 FF "
        "15 01 80 03 41 06 00 FF "
        "43 97 FF 00 "
        "1F B0 01 00 00 "
        "1A B0 04 52 00 08 "
        "1A B0 07 58 B0 06 B0 04 "
        "1A 80 01 7D [abs 0x32B06] 01 B0 07 "
        "15 01 80 01 41 80 00 FF "
        "1A 80 01 33 00 01 D9 05 01 B0 07 "
        "15 00 80 01 41 6D 00 FF "
        "15 00 80 02 41 46 00 FF "
        "1A 88 00 33 00 01 F1 04 00 "
        "1A 88 01 7D [abs 0x2B289] 00 "
        "11 25 73 82 CD 20 83 82 83 93 83 58 83 5E 81 5B 82 F0 20 82 E6 82 D1 82 BE 82 B5 82 BD 81 49 00 01 88 01 "
        "1A 88 00 33 00 01 F8 04 00 "
        "43 97 FF 44 80 02 "
        "1A 88 00 35 42 00 01 B0 07 "
        "20 B0 03 00 01 "
        "15 12 B0 03 B0 02 41 07 00 FF "
        "00 "
        "12 05 00 "
        "12 36 FF "
        "20 B0 01 00 01 "
        "15 15 B0 01 00 08 41 1A 00 FF "
        "20 B0 04 00 01 "
        "15 12 B0 04 00 08 41 08 00 FF "
        "1F B0 04 00 00 "
        "12 45 FF "
        "00 "
        "1A 70 54 35 E8 00 01 70 54 "
        "1A 80 02 35 B9 00 01 70 54 "
        "1A B0 05 52 00 08 "
        "1A 80 01 33 00 01 EB 04 01 B8 00 "
        "15 01 80 01 41 28 00 FF "
        "1A B0 04 33 00 01 13 05 01 00 47 "
        "5F 03 B0 04 03 00 00 B8 00 B0 05 "
        "8A 02 01 01 63 "
        "4D 01 00 14 B0 00 4D 04 B0 00 "
        "2B B8 00 B0 02 B0 03 "
        "1F B0 06 70 54 "
        "28 B0 06 00 08 "
        "1F B0 01 70 54 "
        "24 B0 01 01 00 FF "
        "1A 90 01 33 00 01 70 04 06 B0 01 00 FF B0 06 B0 05 B0 02 B0 03 "
        "1A 88 00 34 90 01 75 07 01 00 00 "
        "15 01 80 01 41 0E 00 FF "
        "1A 88 00 33 00 01 15 05 01 B0 04 "
        "1A 70 54 33 00 55 D0 14 00 "
        "1A 70 54 35 40 00 01 70 54 "
        "1A 80 02 35 11 00 01 70 54 "
        "15 00 80 02 41 06 00 FF "
        "12 DC FF "
        "00 "
        "1A B0 01 33 00 55 75 05 00 "
        "15 10 B0 01 00 00 41 06 00 FF "
        "1E 00 01 "
        "15 10 B8 00 B0 01 41 06 00 FF "
        "1E 00 00 "
        "1E 00 01 "
        "1F B0 01 B8 00 "
        "24 B0 01 01 00 FF "
        "15 10 B0 01 00 55 30 B0 01 00 56 30 B0 01 00 57 41 3E 00 FF "
        "1F B0 02 00 01 "
        "27 B0 02 00 08 "
        "15 10 00 " + Hex(kind) + " 00 01 41 0B 00 FF "
        "1F B0 01 00 55 "
        "12 19 00 "
        "15 10 00 " + Hex(kind) + " 00 02 41 0B 00 FF "
        "1F B0 01 00 56 "
        "12 07 00 "
        "1F B0 01 00 57 "
        "25 B0 01 B0 02 "
        "12 2B 00 "
        "1A B0 03 33 00 01 55 04 01 B0 01 "
        "1F B0 02 00 " + Hex(kind) + " "
        "15 14 B0 02 B0 03 41 08 00 FF "
        "1F B0 02 B0 03 "
        "27 B0 02 00 08 25 B0 01 B0 02 "
        "1E B0 01 ";
}

TEST_F(ChrRangeMoneyRoutines, RangeTakesSizeLowAndKind) {
    // The writer takes kind, low and high, while the listing takes size, low and kind, so the
    // arguments are reordered as well as derived. Bounds 3 and 3 count as one value, 3 to 5 as
    // three, and 0x32 to 0x3A as nine. Kind 4 and kind 0x71 both miss the tests for 1 and 2, and
    // only the bytes themselves differ between them.
    ExpectRoutines(kChrBank, {
        {"the summoning callers'", 2933, [] { WriteChrRoutineRange(2933, 4, 3, 3); }, RangeListing(1, 3, 4), 702},
        {"other bytes", 2933, [] { WriteChrRoutineRange(2933, 0x71, 0x32, 0x3A); }, RangeListing(9, 0x32, 0x71)},
        {"three counts", 3034, [] { WriteChrRoutineRange(3034, 4, 3, 5); }, RangeListing(3, 3, 4)},
        // Each byte keeps its low byte: a size of 256 writes 00.
        {"low bytes", 3353, [] { WriteChrRoutineRange(3353, 0x102, 0x100, 0x1FF); }, RangeListing(0, 0, 2)},
    });
}

// The theft routine with its span and base, each two bytes.
std::string MoneyListing(const std::string& span, const std::string& base) {
    // The span follows 52 01 and the base is added to that result in B0 01, so the amount starts
    // at the least. The next test can replace B0 01 with 88 02, the result of the 0x07E2 call,
    // before the 0x04E3 call and the message's %d use it; that order keeps the amount shown equal
    // to the amount passed on. The test on 80 02 then picks one of two arms, each with its own
    // copy of the message: B0 00 (176) reaches the second, and 12 51 00 takes the first to the
    // shared ending.
    return
        "1A 90 01 7D [abs 0x32BAF] 02 97 FF 01 03 04 "
        "15 10 90 01 00 00 41 0C 00 FF "
        "1A 88 00 7D [abs 0x1CB24] 00 "
        "00 "
        "1A 80 01 7D [abs 0x35F34] 02 90 01 00 04 "
        "15 01 80 01 41 04 00 FF "
        "00 "
        "1A 88 00 7D [abs 0x35F9F] 01 90 01 "
        "1A 88 00 34 90 01 75 07 01 00 00 "
        "1A 80 02 7D [abs 0x35FD1] 01 90 01 "
        "15 11 70 54 00 00 41 09 00 FF "
        "45 80 01 "
        "12 47 00 "
        "1A 80 01 33 00 01 35 04 01 90 01 "
        "15 00 80 01 21 C1 1B 41 19 00 FF "
        "1A 80 01 7D [abs 0x1CF73] 01 90 01 "
        "15 01 80 01 41 04 00 FF "
        "00 "
        "12 1B 00 "
        "1A 88 02 34 90 01 E2 07 00 "
        "45 80 01 "
        "15 11 88 02 00 00 41 06 00 FF "
        "44 80 01 "
        "15 00 80 01 41 0F 00 FF "
        "1A 88 00 7D [abs 0x1CB24] 00 "
        "00 "
        "12 [end-1] "
        "1A 88 00 7D [abs 0x2B1CB] 00 "
        "1A 80 01 33 00 01 35 04 01 90 01 "
        "15 01 80 01 00 C1 1B 41 87 00 FF "
        "1A 80 01 33 00 56 2F 10 01 00 3C "
        "15 01 80 01 31 F1 0B 00 00 41 6F 00 FF "
        "15 01 80 02 41 5C 00 FF "
        "1A 88 00 33 00 01 FC 04 00 "
        "1A 88 00 7D [abs 0x29489] 02 00 04 00 01 "
        "4D 01 00 0D B0 00 4D 04 B0 00 "
        "1A 88 00 33 00 01 F1 04 01 00 01 "
        "11 82 B5 82 A9 82 B5 20 82 C8 82 C9 82 E0 20 82 CA 82 B7 82 DC 82 EA 82 C8 82 A9 82 C1 82 BD 81 42 00 00 "
        "1A 88 00 33 00 01 F8 04 00 "
        "43 97 FF "
        "1A 88 00 7D [abs 0x35F9F] 01 90 01 "
        "00 "
        "1A B0 01 52 01 " + span + " "
        "20 B0 01 01 " + base + " "
        "15 14 B0 01 88 02 41 08 00 FF "
        "1F B0 01 88 02 "
        "1A 50 08 33 00 01 E3 04 02 90 01 B0 01 "
        "1A 90 03 8C 50 08 00 01 "
        "15 11 90 03 00 00 41 13 00 FF "
        "1A 88 00 34 90 03 E5 0D 00 "
        "8D 50 08 00 01 00 00 "
        "1F 90 02 50 08 "
        "1A B0 05 4B 00 FF "
        "1A B0 02 4B 90 01 "
        "15 01 80 02 41 B0 00 FF "
        "1A 88 00 33 00 01 FC 04 00 "
        "1A 88 00 7D [abs 0x29489] 02 00 04 00 01 "
        "4D 01 00 0D B0 00 4D 04 B0 00 "
        "1A 88 00 34 90 02 26 0E 01 00 01 "
        "1A 88 00 34 90 02 28 0E 01 00 01 "
        "3F 90 02 B0 02 4F "
        "1F 90 02 B0 05 "
        "00 "
        "10 4F "
        "20 90 02 00 00 "
        "00 "
        "10 00 5A 4D 01 00 0F B0 00 4D 04 B0 00 "
        "1A 88 00 34 90 02 28 0E 01 00 00 "
        "1A 88 00 34 90 02 26 0E 01 00 00 "
        "1A 88 00 33 00 01 F1 04 01 00 01 "
        "1A 88 01 7D [abs 0x2B289] 00 "
        "11 25 73 82 CD 20 25 64 83 4D 83 5E 83 93 93 90 82 F1 82 BE 81 49 00 02 88 01 B0 01 "
        "1A 88 00 33 00 01 F8 04 00 "
        "43 97 FF 45 80 03 "
        "12 51 00 "
        "1A 88 00 33 00 01 FC 04 00 "
        "1A 88 00 33 00 01 F1 04 01 00 01 "
        "1A 88 01 7D [abs 0x2B289] 00 "
        "11 25 73 82 CD 20 25 64 83 4D 83 5E 83 93 93 90 82 F1 82 BE 81 49 00 02 88 01 B0 01 "
        "1A 88 00 33 00 01 F8 04 00 "
        "1A 88 00 34 90 02 26 0E 01 00 00 "
        "44 80 03 "
        "1A 88 00 7D [abs 0x35F9F] 01 90 01 "
        "1F 70 54 00 02 "
        "1F 48 05 00 01 "
        "1A 88 00 7D [abs 0x2B072] 02 00 04 00 FF "
        "1A 88 00 7D [abs 0x2CCAF] 01 80 03 "
        "1A 88 00 7D [abs 0x31626] 01 97 FF "
        "00 ";
}

TEST_F(ChrRangeMoneyRoutines, MoneyTakesSpanAndBase) {
    // The span has no + 1, unlike the count in the range routine: 3000 - 500 = 2500 = 0x09C4. The
    // whole range 0 to 0xFFFF therefore still fits two bytes as FF FF. In the case with larger
    // inputs only the low halves matter, 0x0BB8 - 0x01F4 giving 09 C4 again. When the bounds are
    // swapped, the high byte comes from a division that rounds towards zero, -2500 / 256 = -9 or
    // F7, where an arithmetic shift would give F6; the remainder -196 becomes 3C.
    ExpectRoutines(kChrBank, {
        {"500 to 3000", 3419, [] { WriteChrMoneyRoutine(3419, 500, 3000); }, MoneyListing("09 C4", "01 F4"), 756},
        {"words", 3419, [] { WriteChrMoneyRoutine(3419, 0x1234, 0x5678); }, MoneyListing("44 44", "12 34")},
        {"low 16 bits", 2675, [] { WriteChrMoneyRoutine(2675, 0x301F4, 0x10BB8); }, MoneyListing("09 C4", "01 F4")},
        {"whole span", 3402, [] { WriteChrMoneyRoutine(3402, 0, 0xFFFF); }, MoneyListing("FF FF", "00 00")},
        // A least above the greatest: -2500 as -9 and -196, truncated.
        {"least above greatest", 3419, [] { WriteChrMoneyRoutine(3419, 3000, 500); }, MoneyListing("F7 3C", "0B B8")},
    });
}

}  // namespace
