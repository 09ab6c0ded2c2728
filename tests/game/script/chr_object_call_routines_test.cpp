/*
 * Checks three routine writers that each vary one parameter inside an otherwise fixed script: a
 * 16-bit value in two of them, a flag byte in the third. Every listing function rebuilds the whole
 * expected routine as hex text around that parameter, and the tests pass it to the fixture
 * together with a lambda that calls the writer. Relative jumps are spelled out as bytes, so they
 * hold only while the bytes they span keep their length. That works here because a parameter
 * always fills the same number of bytes.
 */
#include "game/script/chr_object_call_routines.h"

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "script_listing.h"
#include "script_routine_fixture.h"

using namespace game;
using listing::Hex;

namespace {

class ChrObjectCallRoutines : public ScriptRoutineTest {};

// The routine that addresses the 0x047C call's result in 0x9002.
std::string ValueAListing(const std::string& value) {
    // The 0x22 jump near the start covers 3 operand bytes and 31 bytes of message setup and lands
    // on the 0x047C call, so both paths make that call. Later 80 02 chooses between two long arms:
    // 01 01 (257) passes over the first arm's 254 bytes to the second, and the first arm's closing
    // 12 8E 00 passes over the second's 140. Along with 12 94 01, which leaves before both arms,
    // these meet at the final 00. Changing the length of either arm therefore means recomputing
    // the jumps that span it.
    return
        "1A 88 00 7D [abs 0x2B1CB] 00 "
        "1A B0 02 4B 00 FF "
        "1A B0 01 5E 00 FF "
        "1F 90 01 50 06 "
        "1A B0 04 4B 90 01 "
        "1A 90 01 5B B0 04 01 03 04 "
        "1A 80 02 7D [abs 0x35FD1] 01 90 01 "
        "15 01 80 02 41 22 00 FF "
        "1A 88 00 33 00 01 FC 04 00 "
        "1A 88 00 7D [abs 0x29489] 02 00 04 00 01 "
        "4D 01 00 08 B0 00 4D 04 B0 00 "
        "1A 90 02 33 00 01 7C 04 02 01 " + value + " 00 00 "
        "1A 88 00 34 90 02 36 0E 01 00 00 "
        "1A 88 00 34 90 02 32 0E 01 00 00 "
        "1A 88 00 34 90 02 45 0E 01 00 01 "
        "1A 88 00 34 90 02 26 0E 01 00 01 "
        "3F 90 02 B0 02 "
        "15 10 70 09 00 00 30 90 01 00 00 41 37 00 FF "
        "15 01 80 02 41 1D 00 FF "
        "8A 02 01 00 F0 "
        "1A B0 05 34 90 02 B9 0D 03 97 FF B0 01 00 00 "
        "43 97 FF "
        "12 11 00 "
        "1A B0 05 34 90 02 B9 0D 03 97 FF B0 01 00 00 "
        "12 94 01 "
        "15 01 80 02 41 01 01 FF "
        "15 11 70 2E 00 00 41 16 00 FF "
        "1A 88 00 34 90 02 BC 0D 03 97 FF B0 02 B0 01 "
        "43 97 FF 00 "
        "8A 02 01 00 F0 "
        "1A 88 00 34 90 02 28 0E 01 00 01 "
        "4F "
        "1F 90 02 B0 04 "
        "00 "
        "10 4F "
        "20 90 02 00 00 "
        "00 "
        "10 00 40 4D 01 00 10 B0 00 4D 04 B0 00 "
        "1A 88 00 34 90 02 26 0E 01 00 00 "
        "1A B0 05 7D [abs 0x34CEB] 02 90 01 90 02 "
        "15 10 B0 05 00 02 41 07 00 FF "
        "43 97 FF 00 "
        "15 10 B0 05 00 01 41 3A 00 FF "
        "1A 80 01 34 90 02 B7 0D 04 97 FF 90 01 B0 01 00 00 "
        "15 01 80 01 41 0F 00 FF "
        "1A 88 00 34 90 02 E5 0D 00 "
        "12 11 00 "
        "1A 88 00 34 90 02 BC 0D 03 97 FF B0 04 B0 01 "
        "12 4B 00 "
        "1A 88 00 34 90 02 C7 0D 01 00 01 "
        "1A 88 00 34 90 02 BC 0D 03 97 FF B0 04 B0 01 "
        "1A 88 00 33 00 01 F1 04 01 00 01 "
        "1A 88 01 34 90 02 04 0E 00 "
        "11 25 73 82 CD 20 8A 4F 82 EA 82 BD 81 42 00 01 88 01 "
        "1A 88 00 33 00 01 F8 04 00 "
        "43 97 FF "
        "12 8E 00 "
        "15 11 70 2E 00 00 41 13 00 FF "
        "1A 88 00 34 90 02 BC 0D 03 97 FF B0 02 B0 01 "
        "00 "
        "1A B0 05 7D [abs 0x34CEB] 02 90 01 90 02 "
        "15 10 B0 05 00 02 41 04 00 FF "
        "00 "
        "15 10 B0 05 00 01 41 3A 00 FF "
        "1A 80 01 34 90 02 B7 0D 04 97 FF 90 01 B0 01 00 00 "
        "15 01 80 01 41 0F 00 FF "
        "1A 88 00 34 90 02 E5 0D 00 "
        "12 11 00 "
        "1A 88 00 34 90 02 BC 0D 03 97 FF B0 04 B0 01 "
        "12 1C 00 "
        "1A 88 00 34 90 02 C7 0D 01 00 01 "
        "1A 88 00 34 90 02 BC 0D 03 97 FF B0 04 B0 01 "
        "00 ";
}

// The same call with its result in 0x9001.
std::string ValueBListing(const std::string& value) {
    // Here the optional block before the 0x047C call is 53 bytes long, so its jump is 53 + 3 =
    // 0x38 and again lands on the call itself. The last test's jump of 6 passes over 43 97 FF and
    // lands on the closing 00, so both outcomes end the routine at the same byte. The value sits
    // behind a 01 tag, high byte first, as the first of the call's two arguments.
    return
        "1A 80 01 33 00 01 0F 04 00 "
        "15 00 80 01 41 0C 00 FF "
        "1A 88 00 7D [abs 0x31B8F] 00 "
        "00 "
        "1A 88 00 7D [abs 0x2B1CB] 00 "
        "1A B0 01 5E 00 FF "
        "1A B0 02 4B 00 FF "
        "1A B0 03 7D [abs 0x32E37] 02 B0 02 B0 01 "
        "1A 80 02 33 00 01 C4 04 02 B0 02 B0 03 "
        "15 01 80 02 41 38 00 FF "
        "1A 88 00 33 00 01 FC 04 00 "
        "1A B0 04 33 00 01 13 05 01 00 48 "
        "5F 03 B0 04 03 97 FF B0 02 B0 01 "
        "1A 88 00 7D [abs 0x29489] 02 00 04 00 01 "
        "4D 01 00 0C B0 00 4D 04 B0 00 "
        "1A 90 01 33 00 01 7C 04 02 01 " + value + " 00 00 "
        "1A 88 00 34 90 01 36 0E 01 00 00 "
        "1A 88 00 34 90 01 32 0E 01 00 00 "
        "1A 88 00 34 90 01 45 0E 01 00 0A "
        "1A 88 00 34 90 01 BA 0D 02 97 FF B0 01 "
        "18 90 01 "
        "15 01 80 02 41 06 00 FF "
        "43 97 FF 00 ";
}

TEST_F(ChrObjectCallRoutines, ValueRoutinesTakeTheLow16Bits) {
    // The value must be passed to the listing as two spaced hex bytes, high byte first: 639 is
    // 0x027F, so "02 7F", and 370 is 0x0172, so "01 72". Larger input is cut rather than rejected:
    // 0x12345 leaves 23 45 and 0xF0197 leaves 01 97. The totals 622 and 207 are given once per
    // writer, since no parameter changes the length.
    ExpectRoutines(kChrBank, {
        {"A 639", 2997, [] { WriteChrRoutineWithValueA(2997, 639); }, ValueAListing("02 7F"), 622},
        {"A 175", 3475, [] { WriteChrRoutineWithValueA(3475, 175); }, ValueAListing("00 AF")},
        {"A low 16 bits", 2997, [] { WriteChrRoutineWithValueA(2997, 0x12345); }, ValueAListing("23 45")},
        {"B 370", 3495, [] { WriteChrRoutineWithValueB(3495, 370); }, ValueBListing("01 72"), 207},
        // The routine id changes no byte.
        {"B 370 elsewhere", 2639, [] { WriteChrRoutineWithValueB(2639, 370); }, ValueBListing("01 72")},
        {"B low 16 bits", 3475, [] { WriteChrRoutineWithValueB(3475, 0xF0197); }, ValueBListing("01 97")},
    });
}

// The pull-in attack whose two tests compare `constant` with 1.
std::string FlagListing(std::uint8_t constant) {
    // The test on 80 03 splits the routine: its jump A1 01 (417 bytes) leaves the path with
    // messages for a shorter one that starts at the second 0x0775 call. Each path has its own copy
    // of the test on the constant, so both copies must carry the same byte or the flag would act
    // on one path only. Inside each copy, 18 00 and 15 00 step over the neighbouring branch and
    // are equal in both; only the exits that follow differ, 3C 00 in the first and 0A 00 in the
    // second, which reaches the final 00.
    return
        "1A B0 05 5C 97 FF "
        "15 10 B0 05 01 02 00 41 0C 00 FF "
        "1A 88 00 7D [abs 0x44741] 00 "
        "00 "
        "1A 90 01 7D [abs 0x334CF] 00 "
        "15 10 90 01 00 00 41 0C 00 FF "
        "1A 88 00 7D [abs 0x2B1CB] 00 "
        "00 "
        "1A B0 01 4B 00 FF "
        "1A B0 02 5E 00 FF "
        "1A 90 02 7D [abs 0x32C62] 03 B0 01 B0 02 01 03 04 "
        "15 10 90 02 00 00 41 0C 00 FF "
        "1A 88 00 7D [abs 0x2B1CB] 00 "
        "00 "
        "15 11 90 02 90 01 41 08 00 FF "
        "1F 90 01 90 02 "
        "1A 88 00 33 00 01 FC 04 00 "
        "1A B0 08 78 37 00 FF 90 01 "
        "1A B0 04 58 B0 01 B0 02 "
        "1A 80 01 33 00 01 33 06 01 90 01 "
        "1A 80 03 7D [abs 0x35FE1] 01 90 01 "
        "15 01 80 03 41 A1 01 FF "
        "15 10 B0 02 00 02 30 B0 02 00 06 41 0D 00 FF "
        "1A 88 00 7D [abs 0x29B42] 01 90 01 "
        "1A 88 00 7D [abs 0x29489] 02 00 04 00 01 "
        "1A B0 07 33 00 01 13 05 01 00 4F "
        "5F 03 B0 07 05 97 FF B0 01 B0 02 00 10 B0 08 "
        "1A 88 00 33 00 01 F1 04 00 "
        "1A 88 01 7D [abs 0x2B289] 00 "
        "11 25 73 82 CC 20 82 D0 82 AB 82 E6 82 B9 81 49 00 01 88 01 "
        "1A 88 00 33 00 01 F6 04 00 "
        "4D 01 00 0C B0 00 4D 04 B0 00 "
        "1A 88 00 34 90 01 75 07 01 00 00 "
        "4D 01 00 05 B0 00 4D 04 B0 00 "
        "15 00 80 01 41 B9 00 FF "
        "8A 02 01 01 7A "
        "1A B0 06 34 90 01 3A 07 00 "
        "15 10 B0 06 00 00 41 0D 00 FF "
        "1A 88 00 7D [abs 0x35ED1] 01 90 01 "
        "4F "
        "1F 90 01 B0 04 "
        "00 "
        "0A 4D 01 00 0B B0 00 4D 04 B0 00 "
        "1A 88 00 33 00 01 C6 04 01 90 01 "
        "1A 88 00 34 90 01 F7 07 00 "
        "15 10 B0 06 00 00 41 0D 00 FF "
        "1A 88 00 7D [abs 0x35EEA] 01 90 01 "
        "1A 88 00 34 90 01 F2 03 01 B0 04 "
        "43 97 FF "
        "1A 88 00 33 00 01 F8 04 00 "
        "1A 80 02 33 00 01 D9 05 01 B0 04 "
        "15 10 00 " + Hex(constant) + " 00 01 21 80 02 41 18 00 FF "
        "1A 88 00 7D [abs 0x2B1CB] 00 "
        "1A 88 00 7D [abs 0x35F9F] 01 90 01 "
        "12 15 00 "
        "15 00 40 13 00 C1 27 41 0B 00 FF "
        "1A 88 00 7D [abs 0x31B8F] 00 "
        "12 3C 00 "
        "1A 88 00 7D [abs 0x35F9F] 01 90 01 "
        "43 97 FF "
        "11 82 B5 82 A9 82 B5 20 82 C8 82 F1 82 C6 82 E0 82 C8 82 A9 82 C1 82 BD 81 49 00 00 "
        "1A 88 00 33 00 01 F8 04 00 "
        "1A 88 00 7D [abs 0x2B1CB] 00 "
        "15 10 B0 02 00 02 30 B0 02 00 06 41 0B 00 FF "
        "1A 88 00 7D [abs 0x29AB5] 00 "
        "12 84 00 "
        "1A 88 00 34 90 01 75 07 01 00 00 "
        "15 00 80 01 41 6A 00 FF "
        "3F 90 01 B0 04 "
        "1A 88 00 33 00 01 C6 04 01 90 01 "
        "1A 88 00 34 90 01 F7 07 00 "
        "1A 88 00 34 90 01 F2 03 01 B0 04 "
        "1A 80 02 33 00 01 D9 05 01 B0 04 "
        "15 10 00 " + Hex(constant) + " 00 01 21 80 02 41 18 00 FF "
        "1A 88 00 7D [abs 0x2B1CB] 00 "
        "1A 88 00 7D [abs 0x35F9F] 01 90 01 "
        "12 15 00 "
        "15 00 40 13 00 C1 27 41 0B 00 FF "
        "1A 88 00 7D [abs 0x31B8F] 00 "
        "12 0A 00 "
        "1A 88 00 7D [abs 0x2B1CB] 00 "
        "00 ";
}

TEST_F(ChrObjectCallRoutines, FlagSetsBothTestsToItsLowByteXor1) {
    // The constant is the flag's low byte with its lowest bit flipped: kOff gives 1, which equals
    // the 1 it is compared with, and kOn gives 0, which does not. 256 has a low byte of 0 and so
    // writes 1 like kOff. 2 becomes 3, which shows that the byte is not reduced to 0 or 1 first.
    ExpectRoutines(kChrBank, {
        {"off", 3012, [] { WriteChrRoutineWithFlag(3012, ChrPullFlag::kOff); }, FlagListing(1), 714},
        {"on", 2675, [] { WriteChrRoutineWithFlag(2675, ChrPullFlag::kOn); }, FlagListing(0)},
        {"256 as 0", 3012, [] { WriteChrRoutineWithFlag(3012, static_cast<ChrPullFlag>(256)); }, FlagListing(1)},
        {"2 kept", 3012, [] { WriteChrRoutineWithFlag(3012, static_cast<ChrPullFlag>(2)); }, FlagListing(3)},
    });
}

}  // namespace
