/*
 * Checks the routine written by WriteDeathCurseRoutine for different lists of counts and condition
 * words. CurseListing assembles the expected text from a fixed frame, three count bytes and a
 * chain of tests that each case supplies. The counts change bytes in place, while the words change
 * the length of the chain and move everything behind it. Jumps from the chain to the closing calls
 * are therefore given as distances from the end, which lets one frame serve every case.
 */
#include "game/script/chr_death_curse_routine.h"

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "script_listing.h"
#include "script_routine_fixture.h"

using namespace game;
using listing::Hex;

namespace {

class ChrDeathCurseRoutine : public ScriptRoutineTest {};

// The immunity tests of the caller's words 0x10000056, 0x20000043 and
// 0xF0000001.
const std::string kCallerChain =
        "1A 80 01 33 00 01 35 04 01 90 01 "
        "15 01 80 01 41 29 00 FF "
        "1A 80 01 33 00 56 78 10 01 00 56 "
        "15 00 80 01 41 2D 00 FF "
        "1A 80 01 33 00 56 2F 10 01 00 43 "
        "15 00 80 01 41 1A 00 FF "
        "1A 80 01 34 90 01 B8 06 01 01 40 00 "
        "15 00 80 01 41 06 00 FF "
        "12 21 00 "
        "11 82 B5 82 A9 82 B5 20 82 C8 82 F1 82 C6 82 E0 82 C8 82 A9 82 C1 82 BD 81 42 00 00 "
        "12 [end-13] ";

// The test of 0x9001 in front of the tests of the words, and the fallback.
const std::string kCallTest = "1A 80 01 33 00 01 35 04 01 90 01 15 01 80 01 41 ";
// The jump 21 is 33: 2 for its operand, 28 for the message and 3 for the jump behind the message.
// It lands on the first command after the chain. The other jump goes to the last 13 bytes, the
// 0x04F8 call of 9 bytes and the closing 43 97 FF 00.
const std::string kFallback =
        "12 21 00 "
        "11 82 B5 82 A9 82 B5 20 82 C8 82 F1 82 C6 82 E0 82 C8 82 A9 82 C1 82 BD 81 42 00 00 "
        "12 [end-13] ";

// The curse with the counts in the chain of 0x7009 and the immunity tests
// `chain`; [end-13] and [end-4] reach the closing calls wherever they lie.
std::string CurseListing(std::uint8_t first, std::uint8_t second, std::uint8_t third, const std::string& chain) {
    // No numeric skip of the frame crosses the chain; those in front of it end at or before its
    // first byte, and those behind it start later. Of the three counts, the first two stand behind
    // tests of 0x7009 against 1 and 2, and the third has no test, so it serves what the two tests
    // leave over. Their jumps 12 19 00 and 12 07 00 meet behind the third, at the 0x0759 call.
    return
        "1A 88 00 7D [abs 0x2B1CB] 00 "
        "1A 90 01 7D [abs 0x32BAF] 02 97 FF 01 02 04 "
        "15 10 90 01 00 00 41 06 00 FF "
        "12 14 00 "
        "1A 80 01 7D [abs 0x36147] 01 90 01 "
        "15 01 80 01 41 24 00 FF "
        "15 01 80 02 41 1B 00 FF "
        "1A 88 00 33 00 01 FC 04 00 "
        "1A 88 00 7D [abs 0x29489] 02 00 04 00 01 "
        "43 97 FF 00 "
        "1F 90 03 90 01 "
        "1A 80 02 7D [abs 0x35FD1] 01 90 03 "
        "15 01 80 02 41 6B 00 FF "
        "1A 88 00 33 00 01 FC 04 00 "
        "1A 88 00 7D [abs 0x29489] 02 00 04 00 01 "
        "4D 01 00 0E B0 00 4D 04 B0 00 "
        "8A 02 01 01 63 "
        "1A 88 00 33 00 01 F1 04 00 "
        "1A 88 01 7D [abs 0x2B289] 00 "
        "11 25 73 82 CD 20 8E 80 82 CC 8E F4 82 A2 82 F0 20 82 A9 82 AF 82 BD 81 49 00 01 88 01 "
        "1A 88 00 33 00 01 F6 04 00 "
        "43 97 FF "
        "1A 88 00 7D [abs 0x2925F] 01 00 00 "
        "1A 88 00 7D [abs 0x35F9F] 01 90 03 "
        "1A 88 00 34 90 03 75 07 01 00 00 "
        "1F 90 02 00 00 "
        "1A 80 01 33 00 01 30 06 01 90 01 "
        "15 01 80 01 41 24 00 FF "
        "15 01 80 02 41 0F 00 FF "
        "1A 88 00 7D [abs 0x36F1D] 02 97 FF 90 01 "
        "1F 90 02 90 01 "
        "1F 90 01 97 FF "
        "12 49 00 "
        "1A B0 07 34 90 01 3A 07 00 "
        "15 10 B0 07 00 00 41 37 00 FF "
        "1A 80 01 33 00 01 2F 06 01 90 01 "
        "15 01 80 01 41 24 00 FF "
        "15 01 80 02 41 1B 00 FF "
        "1A 88 00 7D [abs 0x36FCD] 02 97 FF 90 01 "
        "1A 88 00 33 00 01 F8 04 00 "
        "43 97 FF 00 "
        "1A 80 01 7D [abs 0x35F34] 02 90 01 00 FF "
        "15 01 80 01 41 18 00 FF "
        "15 01 80 02 41 0F 00 FF "
        "1A 88 00 33 00 01 F8 04 00 "
        "43 97 FF 00 "
        + chain +
        "15 01 80 02 41 21 00 FF "
        "1A 88 00 7D [abs 0x35ED1] 01 90 01 "
        "4D 01 00 1E B0 00 4D 04 B0 00 "
        "1A 88 00 7D [abs 0x35EEA] 01 90 01 "
        "15 10 70 09 00 01 41 0B 00 FF "
        "1F B0 04 00 " + Hex(first) + " "
        "12 19 00 "
        "15 10 70 09 00 02 41 0B 00 FF "
        "1F B0 04 00 " + Hex(second) + " "
        "12 07 00 "
        "1F B0 04 00 " + Hex(third) + " "
        "1A B0 05 34 90 01 59 07 00 "
        "15 15 B0 05 B0 04 11 B0 05 00 00 41 08 00 FF "
        "1F B0 04 B0 05 "
        "1A B0 06 34 90 01 59 07 00 "
        "15 10 90 02 00 00 41 13 00 FF "
        "1A 88 00 34 90 01 5B 07 02 B0 04 97 FF "
        "12 0F 00 "
        "1A 88 00 34 90 01 5B 07 02 B0 04 90 02 "
        "15 01 80 02 41 5B 00 FF "
        "1A 88 01 34 90 01 BA 06 00 "
        "15 11 B0 06 00 00 41 08 00 FF "
        "21 B0 04 00 01 "
        "11 25 73 82 CD 20 82 A0 82 C6 25 64 83 5E 81 5B 83 93 82 CC 96 BD 81 49 00 02 88 01 B0 04 "
        "15 10 90 02 00 00 41 0F 00 FF "
        "1A 88 00 33 00 01 F9 04 00 "
        "12 [end-4] "
        "1A 88 00 33 00 01 F8 04 00 "
        "43 97 FF 00 ";
}

TEST_F(ChrDeathCurseRoutine, CountsAndImmunityTests) {
    // The top digit of a word picks its call: 1 gives 0x1078, 2 gives 0x102F and F gives 0x06B8.
    // In this chain the first skip, 0x29 from the operand at 16, lands on 57, the test of
    // 0xF0000001. The leading 0x9001 test thus passes over the first two words only, while with a
    // single plain word it passes over the whole list.
    const Data::Array<std::uint32_t> caller = {0x10000056, 0x20000043, 0xF0000001};
    // A count left out repeats the last one given, so {30, 20} acts as 30, 20, 20; an empty list
    // gives zeros. In the listing 30 appears as 1E.
    ExpectRoutines(kChrBank, {
        {"the caller's", 3380, [&] { WriteDeathCurseRoutine(3380, {30, 20, 10}, caller); },
         CurseListing(30, 20, 10, kCallerChain), 766},
        {"one count", 3380, [&] { WriteDeathCurseRoutine(3380, {30}, caller); },
         CurseListing(30, 30, 30, kCallerChain)},
        {"two counts", 3380, [&] { WriteDeathCurseRoutine(3380, {30, 20}, caller); },
         CurseListing(30, 20, 20, kCallerChain)},
        {"no counts", 3380, [&] { WriteDeathCurseRoutine(3380, {}, caller); }, CurseListing(0, 0, 0, kCallerChain)},
        {"a fourth count ignored", 3380, [&] { WriteDeathCurseRoutine(3380, {30, 20, 10, 5}, caller); },
         CurseListing(30, 20, 10, kCallerChain)},
        // A shorter chain moves everything behind it.
        {"one word", 3402, [] { WriteDeathCurseRoutine(3402, {30, 20, 10}, {0x1000006B}); },
         CurseListing(30, 20, 10,
                      kCallTest + "16 00 FF 1A 80 01 33 00 56 78 10 01 00 6B 15 00 80 01 41 06 00 FF " + kFallback)},
        {"no words", 3380, [] { WriteDeathCurseRoutine(3380, {30, 20, 10}, {}); },
         CurseListing(30, 20, 10, kCallTest + "03 00 FF " + kFallback)},
    });
}

}  // namespace
