/*
 * Compares three chr attack generators with complete listings. Two of them take a list of values,
 * which shows up in the routine only as a 63-byte chain; the third takes a single word. The
 * helpers build the expected text from the inside out, and the table passes each case to
 * ExpectRoutines with its generator call, listing and length. Chain and word have a fixed size, so
 * the skips around them are the same for every value.
 */
#include "game/script/chr_value_list_routines.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/script/script_routines.h"
#include "script_listing.h"
#include "script_routine_fixture.h"

using namespace game;

namespace {

class ChrValueListRoutines : public ScriptRoutineTest {};

// The 63-byte value chain with the four words (hi lo).
std::string Chain(const std::string& v1, const std::string& v2, const std::string& v3, const std::string& v4) {
    // Tests 70 09 against 1, 2 and 3 and stores the matching value in B0 04; the fourth value has
    // no test and serves the remaining cases. Skip 0C 00 is 12 and passes over the 6-byte store
    // and 3-byte jump to the next test. The jumps 2E, 1B and 08 (46, 27 and 8) shrink by 19, the
    // size of one link, so that each lands just behind the chain.
    return "15 10 70 09 00 01 41 0C 00 FF 1F B0 04 01 " + v1 +
           " 12 2E 00 "
           "15 10 70 09 00 02 41 0C 00 FF 1F B0 04 01 " +
           v2 +
           " 12 1B 00 "
           "15 10 70 09 00 03 41 0C 00 FF 1F B0 04 01 " +
           v3 + " 12 08 00 1F B0 04 01 " + v4 + " ";
}

// The discharge attack around its chain (offsets 0-66 and 130-437).
std::string Discharge(const std::string& chain) {
    // The first skip behind the chain is 2C 01, low byte first, so 300. Its word sits at offset
    // 137, and 137 + 300 = 437 is the closing 00. The same test on B0 06 stands before the 4F 54
    // that gets B0 08 and before the later one that gets B0 07, the value read by 4F 55, so the
    // two places belong together.
    return
    "1A 90 01 7D [abs 0x32BAF] 02 97 FF 01 03 04 "
    "15 10 90 01 00 00 41 0C 00 FF "
    "1A 88 00 7D [abs 0x31B8F] 00 "
    "00 "
    "1A 80 02 7D [abs 0x36147] 01 90 01 "
    "15 01 80 02 41 0C 00 FF "
    "1A 88 00 7D [abs 0x31B8F] 00 "
    "00 "
    "1A 88 00 7D [abs 0x2B1CB] 00 "
        + chain +
    "15 11 90 01 00 00 41 2C 01 FF "
    "1A 80 01 7D [abs 0x35FD1] 01 90 01 "
    "15 01 80 01 41 C5 00 FF "
    "1A 88 00 33 00 01 FC 04 00 "
    "1A 88 00 34 97 FF FA 03 01 90 01 "
    "1A B0 06 5E 00 FF 4D 01 00 03 B0 00 4D 04 B0 00 "
    "15 12 B0 06 00 03 13 B0 06 00 05 41 1A 00 FF "
    "1A B0 07 4F 55 00 FF "
    "1F B0 08 B0 07 "
    "20 B0 08 00 64 "
    "4F 54 00 FF B0 08 "
    "1A 88 00 7D [abs 0x29489] 02 00 04 00 01 "
    "8A 02 01 01 06 "
    "4D 01 00 09 B0 00 4D 04 B0 00 "
    "1A 88 00 33 00 01 F1 04 01 00 01 "
    "1A 88 01 7D [abs 0x2B289] 00 "
    "11 25 73 82 CD 20 95 FA 93 64 82 B5 82 BD 81 49 00 01 88 01 "
    "1A 88 00 33 00 01 F6 04 00 "
    "1A B0 01 5E 90 01 "
    "1A B0 02 4B 90 01 "
    "8A 02 01 01 BE "
    "1A B0 03 33 00 01 13 05 01 00 53 "
    "5F 03 B0 03 03 90 01 B0 02 B0 01 45 80 03 "
    "12 05 00 "
    "44 80 03 "
    "1A 88 00 34 90 01 99 06 05 97 FF B0 04 02 00 80 08 00 01 80 03 "
    "15 01 80 01 41 38 00 FF "
    "1A 88 00 33 00 01 15 05 01 B0 03 "
    "1A 88 00 33 00 01 F8 04 00 "
    "15 12 B0 06 00 03 13 B0 06 00 05 41 09 00 FF "
    "4F 54 00 FF B0 07 43 97 FF "
    "1A 88 00 34 97 FF F9 03 00 "
    "00 ";
}

// The beam attack around its chain (offsets 0-293 and 357-425).
std::string Beam(const std::string& chain) {
    // Here the chain lies inside a skip: 6A 00 is 106, made of 3 bytes of its own, the 11-byte A7
    // 07 call, the 63-byte chain and the 29-byte 21 06 call. A chain of another length would send
    // that skip to the wrong command.
    return
    "1A 88 00 7D [abs 0x2B1CB] 00 "
    "1A B0 01 5E 00 FF "
    "1A B0 02 4B 00 FF "
    "1A 90 01 7D [abs 0x32C62] 03 B0 02 B0 01 01 03 04 "
    "44 80 02 "
    "15 11 90 01 00 00 41 0C 00 FF "
    "1A B0 04 4B 90 01 "
    "12 25 00 "
    "1A B0 05 78 50 B0 02 B0 01 01 03 E7 "
    "15 10 B0 05 00 00 41 06 00 FF "
    "45 80 02 1A B0 04 59 B0 02 B0 01 B0 05 "
    "1A 80 03 7D [abs 0x35FE1] 01 90 01 "
    "15 00 80 03 41 28 00 FF "
    "15 11 90 01 00 00 41 1E 00 FF "
    "1A B0 07 7D [abs 0x32DB9] 03 B0 04 B0 01 00 14 "
    "1A 80 03 33 00 01 C4 04 02 B0 02 B0 07 "
    "15 01 80 03 41 79 00 FF "
    "1A 88 00 33 00 01 FC 04 00 "
    "1A 88 00 7D [abs 0x29489] 02 00 04 00 01 "
    "4D 01 00 09 B0 00 4D 04 B0 00 "
    "15 01 80 02 41 1B 00 FF "
    "1A B0 03 33 00 01 13 05 01 00 3E "
    "5F 03 B0 03 04 97 FF B0 02 B0 01 B0 04 "
    "1A 88 00 33 00 01 F1 04 01 00 01 "
    "1A 88 01 7D [abs 0x2B289] 00 "
    "11 25 73 82 CD 20 83 72 81 5B 83 80 82 F0 20 93 66 82 A2 82 BD 81 49 00 01 88 01 "
    "1A 88 00 33 00 01 F6 04 00 "
    "15 11 90 01 00 00 41 6A 00 FF "
    "1A 88 00 34 90 01 A7 07 01 00 00 "
        + chain +
    "1A 88 00 33 00 01 21 06 09 97 FF 90 01 B0 01 00 14 B0 04 00 05 02 00 80 1C 00 00 00 00 "
    "15 01 80 03 41 22 00 FF "
    "15 01 80 02 41 0E 00 FF "
    "1A 88 00 33 00 01 15 05 01 B0 03 "
    "1A 88 00 33 00 01 F8 04 00 "
    "43 97 FF 00 ";
}

// The piercing beam around its value (offsets 0-346 and 349-395).
std::string Piercing(const std::string& value) {
    // The value comes with its leading 01, three bytes in all, of which the last two vary. It sits
    // inside a loop: 12 A1 FF is a jump of -95, back to the 1A B0 05 59 command, and skip 35 00
    // also spans it, so its size must not change. The earlier loop closes with 12 D3 FF, which is
    // -45 and returns to 1A B0 08 59.
    return
    "1A 88 00 7D [abs 0x2B1CB] 00 "
    "1A B0 02 4B 00 FF "
    "1A B0 03 5E 00 FF "
    "1A B0 08 7D [abs 0x271BD] 02 B0 02 B0 03 "
    "1A 80 01 33 00 01 C4 04 02 B0 02 B0 08 "
    "15 01 80 01 41 DA 00 FF "
    "1A 88 00 33 00 01 FC 04 00 "
    "1A 88 00 7D [abs 0x29489] 02 00 03 00 01 "
    "4D 01 00 0C B0 00 4D 04 B0 00 "
    "1A B0 01 33 00 01 13 05 01 00 55 "
    "1F B0 07 00 37 "
    "15 12 B0 03 00 03 13 B0 03 00 05 41 4C 00 FF "
    "1F B0 06 00 1C "
    "1F 90 01 97 FF "
    "1A B0 08 59 B0 02 B0 03 B0 06 "
    "1A 90 01 5B B0 08 01 03 04 "
    "15 10 90 01 00 00 41 15 00 FF "
    "21 B0 06 00 01 "
    "15 12 B0 06 00 01 41 06 00 FF "
    "12 D3 FF "
    "5F 03 B0 01 04 90 01 B0 02 B0 03 B0 07 "
    "12 0F 00 "
    "5F 03 B0 01 04 97 FF B0 02 B0 03 B0 07 4D 01 00 04 B0 00 4D 04 B0 00 "
    "1A 88 00 33 00 01 F1 04 00 "
    "1A 88 01 7D [abs 0x2B289] 00 "
    "11 25 73 82 CC 20 8A D1 92 CA 8C F5 90 FC 81 49 00 01 88 01 "
    "1A 88 00 33 00 01 F6 04 00 "
    "1A 88 00 33 00 01 15 05 01 B0 01 "
    "1F B0 06 00 01 "
    "1F B0 04 00 37 "
    "1A B0 05 59 B0 02 B0 03 B0 06 "
    "1A 90 01 5B B0 05 01 03 04 "
    "15 11 90 01 00 00 41 35 00 FF "
    "1A 80 02 33 00 01 EB 04 01 B0 05 "
    "15 01 80 02 41 09 00 FF "
    "45 80 03 "
    "12 05 00 "
    "44 80 03 "
        "1A 88 00 34 90 01 99 06 05 97 FF " + value + " 02 00 80 01 00 01 80 03 " +
    "20 B0 06 00 01 "
    "15 13 B0 06 B0 04 41 06 00 FF "
    "12 A1 FF "
    "15 01 80 01 41 0F 00 FF "
    "43 97 FF "
    "1A 88 00 33 00 01 F8 04 00 "
    "00 ";
}

TEST_F(ChrValueListRoutines, ValueListsByCase) {
    // Each generator call is wrapped in a lambda, so nothing is written while the table is being
    // built. A short list repeats its last value: {5, 15, 160} ends in 00 A0 twice, while an empty
    // list gives four zeros. Values keep their low 16 bits, so 70000, which is 0x11170, appears as
    // 11 70.
    const std::vector<RoutineCase> cases = {
        {"discharge, listing", 2838, [] { WriteChrRoutineValueListA(2838, {5, 15, 160}); },
         Discharge(Chain("00 05", "00 0F", "00 A0", "00 A0")), 438},
        {"discharge, one value everywhere", 2838, [] { WriteChrRoutineValueListA(2838, {50}); },
         Discharge(Chain("00 32", "00 32", "00 32", "00 32")), 438},
        {"discharge, empty list", 2644, [] { WriteChrRoutineValueListA(2644, {}); },
         Discharge(Chain("00 00", "00 00", "00 00", "00 00")), 438},
        {"discharge, low 16 bits and a fifth value ignored", 2838,
         [] { WriteChrRoutineValueListA(2838, {70000, 2, 3, 4, 5}); },
         Discharge(Chain("11 70", "00 02", "00 03", "00 04")), 438},
        {"beam, listing", 3495, [] { WriteChrRoutineValueListB(3495, {10, 20, 40}); },
         Beam(Chain("00 0A", "00 14", "00 28", "00 28")), 426},
        {"beam, another routine: only the chain differs", 3402, [] { WriteChrRoutineValueListB(3402, {100}); },
         Beam(Chain("00 64", "00 64", "00 64", "00 64")), 426},
        {"piercing, listing", 2859, [] { WriteChrRoutine2859(2859, 200); }, Piercing("01 00 C8"), 396},
        {"piercing, low 16 bits", 2859, [] { WriteChrRoutine2859(2859, 0x12345); }, Piercing("01 23 45"), 396},
    };
    ExpectRoutines(kChrBank, cases);
}

}  // namespace
