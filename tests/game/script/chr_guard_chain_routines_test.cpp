/*
 * Checks routines built as chains of guards, each guard a call followed by a test whose skip leads
 * to a common ending. One family ends in the call of 0x32EA8, the other returns 1 or 0 through 1E.
 * The routines with known callers are listed in full; the other templates are compared with sums
 * of the fragment strings below, so those strings also record the order in which a template joins
 * its parts. Further tests cover empty and oversized list entries, fragments outside the
 * templates, and routine numbers that must be refused.
 */
#include "game/script/chr_guard_chain_routines.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/script/token_run.h"
#include "script_listing.h"
#include "script_routine_fixture.h"

using namespace game;

namespace {

class ChrGuardChains : public ScriptRoutineTest {};


// The routines as the callers write them.
TEST_F(ChrGuardChains, CallersRoutinesWriteTheirListings) {
    // The list entry 0x071A appears low byte first as 1A 07. The sizes give a check by hand:
    // ValueObjects is 17 for the start check, 29 + 18 + 17 + 18 + 22 for its guards, 19 for the
    // one entry, 1 for the end byte and 9 for the exit block, 150 in all. Routine 3418 has no list
    // and mixes both ways to fail, with returns of its own in the first four guards and [end-3] in
    // the last two.
    ExpectRoutines(kChrBank, {
        {"ValueObjects 3372", 3372, [] { WriteChrRoutineValueObjects(3372, 15, {0x071A}); },
         "1A 80 01 7D [abs 0x33197] 00 "
         "15 01 80 01 41 04 00 FF "
         "00 "
         "1A B0 01 52 00 64 "
         "1A B0 02 7D [abs 0x2AF34] 00 "
         "15 15 B0 01 00 0F 31 B0 02 00 00 41 [end-9] FF "
         "1A 90 01 7D [abs 0x334CF] 00 "
         "15 11 90 01 00 00 41 [end-9] FF "
         "1A 80 01 34 90 01 0E 0A 00 "
         "15 00 80 01 41 [end-9] FF "
         "1A 80 01 7D [abs 0x36147] 01 90 01 "
         "15 00 80 01 41 [end-9] FF "
         "1A B0 01 7D [abs 0x31680] 02 97 FF 90 01 "
         "15 11 B0 01 00 00 41 [end-9] FF "
         "1A B0 05 34 90 01 1A 07 00 "
         "15 10 B0 05 00 00 41 [end-9] FF "
         "00 "
         "1A 88 00 7D [abs 0x32EA8] 00 "
         "00",
         150},
        {"ObjectsA 2623", 2623, [] { WriteChrRoutineObjectsA(2623, {0x071A}); },
         "1A 90 01 7D [abs 0x334CF] 00 "
         "15 10 90 01 00 00 41 06 00 FF "
         "1E 00 00 "
         "1A B0 01 7D [abs 0x31680] 02 97 FF 90 01 "
         "15 11 B0 01 00 00 41 [end-3] FF "
         "1A 80 01 7D [abs 0x36147] 01 90 01 "
         "15 00 80 01 41 [end-3] FF "
         "1A 80 01 34 90 01 0E 0A 00 "
         "15 00 80 01 41 [end-3] FF "
         "1A B0 05 34 90 01 1A 07 00 "
         "15 11 B0 05 00 00 41 06 00 FF "
         "1E 00 00 "
         "1A B0 01 78 38 00 FF 90 01 "
         "57 00 FF B0 01 "
         "1E 00 01 "
         "1E 00 00",
         120},
        {"ObjectsB 3296", 3296, [] { WriteChrRoutineObjectsB(3296, {0x0722}); },
         "1A 90 01 7D [abs 0x334CF] 00 "
         "15 10 90 01 00 00 41 06 00 FF "
         "1E 00 00 "
         "1A B0 05 34 90 01 22 07 00 "
         "15 11 B0 05 00 00 41 06 00 FF "
         "1E 00 00 "
         "1A 80 01 7D [abs 0x33223] 00 "
         "15 01 80 01 41 [end-3] FF "
         "1E 00 01 "
         "1E 00 00",
         65},
        {"3418", 3418, [] { WriteChrRoutine3418(3418); },
         "1A B0 01 4B 00 FF "
         "1A 90 01 5B B0 01 00 10 "
         "15 10 90 01 00 00 41 06 00 FF "
         "1E 00 00 "
         "1A 80 01 34 90 01 3A 0E 01 00 01 "
         "15 01 80 01 41 06 00 FF "
         "1E 00 00 "
         "1A 80 01 34 90 01 B6 0D 02 00 00 00 01 "
         "15 00 80 01 41 06 00 FF "
         "1E 00 00 "
         "1A 90 01 7D [abs 0x334CF] 00 "
         "15 10 90 01 00 00 41 06 00 FF "
         "1E 00 00 "
         "1A 80 01 7D [abs 0x36147] 01 90 01 "
         "15 00 80 01 41 [end-3] FF "
         "1A 80 01 7D [abs 0x36C69] 00 "
         "15 00 80 01 41 [end-3] FF "
         "1A B0 01 78 38 00 FF 90 01 "
         "57 00 FF B0 01 "
         "1F 50 06 90 01 "
         "1E 00 01 "
         "1E 00 00",
         153},
    });
}

// The fragments as listed, for the templates without a caller.
const std::string kStartCheck = "1A 80 01 7D [abs 0x33197] 00 15 01 80 01 41 04 00 FF 00 ";
// The block is 9 bytes long, the address taking three, and so [end-9] is its first byte. It must
// stay last in its family of templates. The string has no space at its end, unlike the guards, so
// anything appended needs one in front.
const std::string kExitBlock = "1A 88 00 7D [abs 0x32EA8] 00 00";
// The ToExit guards skip on failure, the Return0 guards below skip on success to pass their own
// return. The comparison is therefore turned round between the two: 15 11 here against 15 10 in
// kGuard334CFReturn0. Copying the test from one form to the other would invert the guard.
const std::string kGuard334CFToExit = "1A 90 01 7D [abs 0x334CF] 00 15 11 90 01 00 00 41 [end-9] FF ";
// Chance guard with the value 2A.
const std::string kChanceGuard2AToExit =
    "1A B0 01 52 00 64 1A B0 02 7D [abs 0x2AF34] 00 15 15 B0 01 00 2A 31 B0 02 00 00 41 [end-9] FF ";
// The same reversal applies to this call: 15 01 here, 15 00 in kGuardCmd33Return0.
const std::string kGuardCmd33ToExit = "1A 80 01 33 00 01 0F 04 00 15 01 80 01 41 [end-9] FF ";
const std::string kGuardCmd34ToExit = "1A 80 01 34 90 01 0E 0A 00 15 00 80 01 41 [end-9] FF ";
const std::string kGuard36147ToExit = "1A 80 01 7D [abs 0x36147] 01 90 01 15 00 80 01 41 [end-9] FF ";
// Two arguments follow the address, which makes the call 12 bytes and the whole guard 22.
const std::string kGuard31680ToExit =
    "1A B0 01 7D [abs 0x31680] 02 97 FF 90 01 15 11 B0 01 00 00 41 [end-9] FF ";
const std::string kGuard32B56ToExit = "1A 80 01 7D [abs 0x32B56] 01 90 01 15 00 80 01 41 [end-9] FF ";
// Same shape as the 0x31680 guard, but with three arguments, the third being 00 00.
const std::string kGuard31447ToExit =
    "1A B0 01 7D [abs 0x31447] 03 97 FF 90 01 00 00 15 11 B0 01 00 00 41 [end-9] FF ";
// Level guard with the level 33.
const std::string kLevelGuard33ToExit = "1A B0 01 78 37 00 FF 90 01 15 13 B0 01 00 33 41 [end-9] FF ";
// The inner skips are plain distances, only the failures use the end. The skip 1B (27) passes the
// 0x0727 call, its test and the setting of 90 03, 3 + 9 + 10 + 5, and lands on the next comparison
// of 90 03. The skip 22 (34) passes the 78 4F part with its jump and lands on 44 80 01, which the
// jump 12 05 00 steps over in turn. Both ways meet at the following test of 80 01, so each must
// leave a result there.
const std::string kBlock32CC4ToExit =
    "1A B0 06 4B 00 FF "
    "1A B0 05 78 38 00 FF 90 01 "
    "1A 90 03 7D [abs 0x32CC4] 03 B0 06 B0 05 01 03 04 "
    "15 11 90 03 90 01 11 90 03 00 00 41 1B 00 FF "
    "1A 90 02 34 90 03 27 07 00 "
    "15 10 90 02 90 01 41 08 00 FF "
    "1F 90 03 90 01 "
    "15 10 90 03 90 01 41 [end-9] FF "
    "1A B0 02 78 37 00 FF 90 01 "
    "15 11 B0 02 00 01 41 22 00 FF "
    "1A B0 07 4B 90 01 "
    "1A B0 08 78 38 90 01 00 FF "
    "1A 80 01 78 4F 00 01 B0 07 B0 08 B0 02 "
    "12 05 00 "
    "44 80 01 "
    "15 01 80 01 41 [end-9] FF "
    "1A 80 01 78 19 00 00 B0 06 B0 05 "
    "15 01 80 01 41 [end-9] FF ";
// The list loop with the entries 0x0101 and 0x0202.
const std::string kLoopToExit =
    "1A B0 05 34 90 01 01 01 00 15 10 B0 05 00 00 41 [end-9] FF "
    "1A B0 05 34 90 01 02 02 00 15 10 B0 05 00 00 41 [end-9] FF ";

// The failure return stands inside the guard, so the skip is always 3 + 3 = 6 and doesn't depend
// on where the guard sits or how long the routine is.
const std::string kGuard334CFReturn0 = "1A 90 01 7D [abs 0x334CF] 00 15 10 90 01 00 00 41 06 00 FF 1E 00 00 ";
const std::string kGuardCmd33Return0 = "1A 80 01 33 00 01 0F 04 00 15 00 80 01 41 06 00 FF 1E 00 00 ";
// The 31680, 36147, 32B56, 31447 and 34 guards to the failure return carry the same call and test
// as their ToExit forms and differ in the target alone.
const std::string kGuard31680ToFail = "1A B0 01 7D [abs 0x31680] 02 97 FF 90 01 15 11 B0 01 00 00 41 [end-3] FF ";
const std::string kGuard36147ToFail = "1A 80 01 7D [abs 0x36147] 01 90 01 15 00 80 01 41 [end-3] FF ";
const std::string kGuard36C69ToFail = "1A 80 01 7D [abs 0x36C69] 00 15 00 80 01 41 [end-3] FF ";
// The last three bytes, 1E 00 00, are the target of [end-3]. The 1E 00 01 in front is what a chain
// reaches when no guard has left it, so nothing may be placed between the two or behind them.
const std::string kReturn1Then0 = "1E 00 01 1E 00 00";
const std::string kCmd78Pair = "1A B0 01 78 38 00 FF 90 01 57 00 FF B0 01 ";
const std::string kSet5006 = "1F 50 06 90 01 ";
const std::string kGuardCmd34ToFail = "1A 80 01 34 90 01 0E 0A 00 15 00 80 01 41 [end-3] FF ";
// This form keeps the level in B0 03, while the ToExit form uses B0 01. The two are not
// interchangeable by target alone.
const std::string kLevelGuard33ToFail = "1A B0 03 78 37 00 FF 90 01 15 13 B0 03 00 33 41 [end-3] FF ";
// The compared 01 is fixed and has its own comparison, 11 instead of 13. It comes in addition to
// the guard with the caller's level, not in its place.
const std::string kLevelGuardOneToFail = "1A B0 03 78 37 00 FF 90 01 15 11 B0 03 00 01 41 [end-3] FF ";
const std::string kGuard32B56ToFail = "1A 80 01 7D [abs 0x32B56] 01 90 01 15 00 80 01 41 [end-3] FF ";
const std::string kGuard31447ToFail =
    "1A B0 01 7D [abs 0x31447] 03 97 FF 90 01 00 00 15 11 B0 01 00 00 41 [end-3] FF ";
const std::string kGuard33223ToFail = "1A 80 01 7D [abs 0x33223] 00 15 01 80 01 41 [end-3] FF ";
// Each entry costs 22 bytes here, 9 for the call, 10 for the test and 3 for the return. The ToExit
// loop needs 19, as it has no return of its own.
const std::string kLoopReturn0 =
    "1A B0 05 34 90 01 01 01 00 15 11 B0 05 00 00 41 06 00 FF 1E 00 00 "
    "1A B0 05 34 90 01 02 02 00 15 11 B0 05 00 00 41 06 00 FF 1E 00 00 ";

// Every template on two list entries, a value 2A and a level 33; the long
// ones over routine 3419 (767 bytes).
TEST_F(ChrGuardChains, TemplatesJoinTheirFragmentsInOrder) {
    // Both entries have equal bytes, so they show the order of the entries but not the byte order
    // within one; the callers' listings above do that with 0x071A.
    const ChrParameterList list = {0x0101, 0x0202};
    // Templates with similar names differ in the order of their guards, and the sums below fix
    // that order. LevelObjectsB sets 50 06 before the loop, LevelObjectsA only after the 78 38
    // pair. LevelValueObjectsA places the level guard before the chance guard, LevelValueObjectsB
    // long after it. The level comes before the value in the argument list, so swapped arguments
    // would show up as 33 and 2A in each other's place.
    ExpectRoutines(kChrBank, {
        {"ValueObjectsShort", 2623, [&] { WriteChrRoutineValueObjectsShort(2623, 0x2A, list); },
         kStartCheck + kChanceGuard2AToExit + kGuard334CFToExit + kLoopToExit + "00 " + kExitBlock, 0},
        {"ValueObjects", 3419, [&] { WriteChrRoutineValueObjects(3419, 0x2A, list); },
         kStartCheck + kChanceGuard2AToExit + kGuard334CFToExit + kGuardCmd34ToExit + kGuard36147ToExit +
             kGuard31680ToExit + kLoopToExit + "00 " + kExitBlock,
         0},
        {"LevelValueObjectsA", 3419, [&] { WriteChrRoutineLevelValueObjectsA(3419, 0x33, 0x2A, list); },
         kStartCheck + kGuardCmd33ToExit + kGuard334CFToExit + kGuardCmd34ToExit + kLevelGuard33ToExit +
             kChanceGuard2AToExit + kLoopToExit + "00 " + kExitBlock,
         0},
        {"LevelValueObjectsB", 3419, [&] { WriteChrRoutineLevelValueObjectsB(3419, 0x33, 0x2A, list); },
         kStartCheck + kGuardCmd33ToExit + kChanceGuard2AToExit + kGuard334CFToExit + kGuard36147ToExit +
             kGuard32B56ToExit + kGuard31680ToExit + kLevelGuard33ToExit + kLoopToExit + "1F 50 07 90 01 00 " +
             kExitBlock,
         0},
        {"ValueObjects31447", 3419, [&] { WriteChrRoutineValueObjects31447(3419, 0x2A, list); },
         kStartCheck + kChanceGuard2AToExit + kGuard334CFToExit + kGuard31447ToExit + kLoopToExit + "00 " +
             kExitBlock,
         0},
        {"LevelValueObjects32CC4", 3419, [&] { WriteChrRoutineLevelValueObjects32CC4(3419, 0x33, 0x2A, list); },
         kStartCheck + kChanceGuard2AToExit + kGuard334CFToExit + kGuard31447ToExit + kLevelGuard33ToExit +
             kBlock32CC4ToExit + kLoopToExit + "00 " + kExitBlock,
         0},
        {"StartCheckOnly", 2623, [] { WriteChrRoutineStartCheckOnly(2623); }, kStartCheck + kExitBlock, 26},
        {"Objects36C69", 3419, [&] { WriteChrRoutineObjects36C69(3419, list); },
         kGuard334CFReturn0 + kGuard36147ToFail + kGuard36C69ToFail + kLoopReturn0 + kCmd78Pair + kSet5006 +
             kReturn1Then0,
         0},
        {"LevelObjectsA", 3419, [&] { WriteChrRoutineLevelObjectsA(3419, 0x33, list); },
         kGuard334CFReturn0 + kGuardCmd34ToFail + kGuardCmd33Return0 + kLevelGuard33ToFail + kLoopReturn0 +
             kCmd78Pair + kSet5006 + kReturn1Then0,
         0},
        {"LevelObjectsB", 3419, [&] { WriteChrRoutineLevelObjectsB(3419, 0x33, list); },
         kGuardCmd33Return0 + kGuard334CFReturn0 + kGuard36147ToFail + kGuard32B56ToFail + kGuard31680ToFail +
             kLevelGuard33ToFail + kSet5006 + kLoopReturn0 + kCmd78Pair + kReturn1Then0,
         0},
        {"Objects31447", 3419, [&] { WriteChrRoutineObjects31447(3419, list); },
         kGuard334CFReturn0 + kGuard31447ToFail + kGuard36147ToFail + kLoopReturn0 + kCmd78Pair + kReturn1Then0, 0},
        {"LevelObjects31447", 3419, [&] { WriteChrRoutineLevelObjects31447(3419, 0x33, list); },
         kGuard334CFReturn0 + kGuard31447ToFail + kGuard36147ToFail + kLevelGuard33ToFail + kLevelGuardOneToFail +
             kLoopReturn0 + kCmd78Pair + kReturn1Then0,
         0},
        {"ObjectsB", 3419, [&] { WriteChrRoutineObjectsB(3419, list); },
         kGuard334CFReturn0 + kLoopReturn0 + kGuard33223ToFail + kReturn1Then0, 0},
    });
}

// Without entries the loop is gone and the failure exits still reach the exit
// block and the closing 1E 00 00; an entry above 0xFFFF is FF FF.
TEST_F(ChrGuardChains, ListEdges) {
    // An empty list removes more than the loop in ObjectsB: the 0x334CF guard goes as well,
    // leaving 16 + 6 = 22 bytes. ObjectsA and ValueObjectsShort keep that guard. Entries too large
    // for two bytes are capped, not cut: 0x12345 gives FF FF, where cutting would give 45 23, and
    // 0x10000 does not turn into 0.
    ExpectRoutines(kChrBank, {
        {"ValueObjectsShort, no entries", 2623, [] { WriteChrRoutineValueObjectsShort(2623, 0x2A, {}); },
         kStartCheck + kChanceGuard2AToExit + kGuard334CFToExit + "00 " + kExitBlock, 0},
        {"ObjectsA, no entries", 2623, [] { WriteChrRoutineObjectsA(2623, {}); },
         kGuard334CFReturn0 + kGuard31680ToFail + kGuard36147ToFail + kGuardCmd34ToFail + kCmd78Pair + kReturn1Then0,
         0},
        {"ObjectsB, no entries", 3296, [] { WriteChrRoutineObjectsB(3296, {}); }, kGuard33223ToFail + kReturn1Then0,
         22},
        {"ObjectsB, entries above 0xFFFF", 3296, [] { WriteChrRoutineObjectsB(3296, {0x10000, 0x7FFFFFFF}); },
         kGuard334CFReturn0 +
             "1A B0 05 34 90 01 FF FF 00 15 11 B0 05 00 00 41 06 00 FF 1E 00 00 "
             "1A B0 05 34 90 01 FF FF 00 15 11 B0 05 00 00 41 06 00 FF 1E 00 00 " +
             kGuard33223ToFail + kReturn1Then0,
         0},
        {"ValueObjects, entry above 0xFFFF", 3372, [] { WriteChrRoutineValueObjects(3372, 15, {0x12345}); },
         kStartCheck +
             "1A B0 01 52 00 64 1A B0 02 7D [abs 0x2AF34] 00 15 15 B0 01 00 0F 31 B0 02 00 00 41 [end-9] FF " +
             kGuard334CFToExit + kGuardCmd34ToExit + kGuard36147ToExit + kGuard31680ToExit +
             "1A B0 05 34 90 01 FF FF 00 15 10 B0 05 00 00 41 [end-9] FF 00 " + kExitBlock,
         0},
    });
}

// The fragments that no template holds: the chance guard without its call,
// the 32CC4 block that fails to the closing 1E 00 00, the end byte.
TEST_F(ChrGuardChains, FragmentsWithoutATemplate) {
    // The builders don't take a routine length, so their exits can be turned into distances only
    // when the joined run is linked. Linking the loose fragments into a real routine tests that
    // step along with their bytes. The order of the Add calls is the order of the listing below.
    LinkScriptRoutine(TokenRun{}
                              .Add(BuildChrChanceGuardToExit(0x2A, ChrChanceCall::kWithout))
                              .Add(BuildChrGuardBlock32CC4ToFail())
                              .Add(BuildChrEndByte())
                              .Add(BuildChrExit32EA8())
                              .Add(BuildChrReturn1Then0())
                              .Done(),
                      kChrBank, 3419);
    // Without its call, the chance guard tests B0 02 alone and no longer compares the roll in B0
    // 01 with the value, so 2A does not appear. The 0x32CC4 block differs from its ToExit form in
    // more than the target: it keeps B0 04 where the other has B0 05, its first test has one
    // comparison instead of two, and it has no branch around the 78 4F call.
    ExpectRoutine(kChrBank, 3419,
                  "1A B0 01 52 00 64 15 11 B0 02 00 00 41 [end-9] FF "
                  "1A B0 06 4B 00 FF "
                  "1A B0 04 78 38 00 FF 90 01 "
                  "1A 90 03 7D [abs 0x32CC4] 03 B0 06 B0 04 01 03 04 "
                  "15 11 90 03 90 01 41 1B 00 FF "
                  "1A 90 02 34 90 03 27 07 00 "
                  "15 10 90 02 90 01 41 08 00 FF "
                  "1F 90 03 90 01 "
                  "15 10 90 03 90 01 41 [end-3] FF "
                  "1A B0 07 4B 90 01 "
                  "1F B0 05 B0 04 "
                  "20 B0 05 00 04 "
                  "24 B0 05 00 07 "
                  "1A 80 01 78 4F 00 01 B0 07 B0 05 B0 02 "
                  "15 01 80 01 41 [end-3] FF "
                  "1A 80 01 78 19 00 00 B0 06 B0 04 "
                  "15 01 80 01 41 [end-3] FF "
                  "57 00 FF B0 04 "
                  "00 " +
                      kExitBlock + " " + kReturn1Then0,
                  "fragments");
}

TEST_F(ChrGuardChains, UnknownRoutineWritesNothing) {
    // Neither number belongs to a routine these writers accept. They must return without a block
    // write, both for a fixed listing and for one built from a list.
    WriteChrRoutine3418(3417);
    WriteChrRoutineObjectsA(0, {0x071A});
    EXPECT_TRUE(BlockWrites().empty());
}

}  // namespace
