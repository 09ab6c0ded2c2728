/*
 * Builds CHR routines as rows of guards followed by one call test per list parameter. Two frames
 * exist: WriteExitTemplate sends a failed guard to a closing call of 0x32EA8, while
 * WriteFailTemplate answers 1 at the end of its path and 0 on failure. Failure distances count
 * back from the routine's end, so guards can be combined freely but the closing blocks must keep
 * their place and length. Guards share script variables: the one calling 0x334CF sets 0x9001,
 * which later guards and the list tests read, and 0xB001 is reused from guard to guard.
 */
#include "game/script/chr_guard_chain_routines.h"

#include <initializer_list>

#include "game/script/script_emitters.h"
#include "game/script/token_run.h"

namespace game {

namespace {

// The failure exits: the exit block (the routine's last 9 bytes) and the
// closing 1E 00 00.
constexpr std::uint32_t kExit = kScriptRefFromEnd + 9;
// 3 is the length of the last 1E 00 00 that BuildChrReturn1Then0 writes; a change to that block's
// end has to be repeated here.
constexpr std::uint32_t kFail = kScriptRefFromEnd + 3;

// Game code the guards call.
constexpr std::uint32_t kCode2AF34 = 0x2AF34;
constexpr std::uint32_t kCode31447 = 0x31447;
constexpr std::uint32_t kCode31680 = 0x31680;
constexpr std::uint32_t kCode32B56 = 0x32B56;
constexpr std::uint32_t kCode32CC4 = 0x32CC4;
constexpr std::uint32_t kCode32EA8 = 0x32EA8;
constexpr std::uint32_t kCode33197 = 0x33197;
constexpr std::uint32_t kCode33223 = 0x33223;
constexpr std::uint32_t kCode334CF = 0x334CF;
constexpr std::uint32_t kCode36147 = 0x36147;
constexpr std::uint32_t kCode36C69 = 0x36C69;

// 1A r(hi,lo) 7D [code], then the argument count and operands as they stand.
TokenRun CallCode(std::uint16_t result, std::uint32_t code, std::initializer_list<std::uint32_t> arguments) {
    // The first token in `arguments` is the argument count, which nothing checks against the
    // operands that follow it.
    TokenRun run{0x1A};
    run.HiLo(result).Add({0x7D, code, code, code}).Add(arguments);
    return run;
}

// 15, the clauses, 41 and the skip, FF.
TokenRun& AddTest(TokenRun& run, std::initializer_list<std::uint32_t> clauses, std::uint32_t skip) {
    // The added 15 opens the test. A clause list that itself starts with 15 is no slip: that one
    // is a comparison code. Short skips count from their own low byte, so they are the passed
    // length plus 3.
    return run.Add({0x15}).Add(clauses).Add({0x41}).Skip(skip).Add({0xFF});
}

// r := the code (arguments), then the test.
ScriptTokens CallGuard(std::uint16_t result, std::uint32_t code, std::initializer_list<std::uint32_t> arguments,
                       std::initializer_list<std::uint32_t> clauses, std::uint32_t skip) {
    TokenRun run = CallCode(result, code, arguments);
    return AddTest(run, clauses, skip).Done();
}

// The inline 1E 00 00 that a "return 0" guard skips.
constexpr std::uint32_t kSkipReturn0 = 6;
// Three bytes, hence the skip of 3 + 3 = 6 above. At namespace scope the list's backing array
// lives as long as the program, so handing the list around is fine.
constexpr std::initializer_list<std::uint32_t> kReturn0 = {0x1E, 0x00, 0x00};

ScriptTokens Guard334CF(std::initializer_list<std::uint32_t> clauses, std::uint32_t skip) {
    return CallGuard(0x9001, kCode334CF, {0x00}, clauses, skip);
}

// 0x8001 := the code (0x9001); fail when it answers 0.
ScriptTokens Guard8001Of9001(std::uint32_t code, std::uint32_t exit) {
    // One operand, the word 0x9001, so a guard made here has to follow the one that calls 0x334CF.
    return CallGuard(0x8001, code, {0x01, 0x90, 0x01}, {0x00, 0x80, 0x01}, exit);
}

ScriptTokens Guard31680(std::uint32_t exit) {
    // 0xB001 is set immediately before its test; no later guard relies on this answer.
    return CallGuard(0xB001, kCode31680, {0x02, 0x97, 0xFF, 0x90, 0x01}, {0x11, 0xB0, 0x01, 0x00, 0x00}, exit);
}

ScriptTokens Guard31447(std::uint32_t exit) {
    return CallGuard(0xB001, kCode31447, {0x03, 0x97, 0xFF, 0x90, 0x01, 0x00, 0x00}, {0x11, 0xB0, 0x01, 0x00, 0x00},
                     exit);
}

// 1A 80 01 then the 33- or 34-form command, then the test.
ScriptTokens GuardCommand(std::initializer_list<std::uint32_t> command, std::initializer_list<std::uint32_t> clauses,
                          std::uint32_t skip) {
    TokenRun run{0x1A, 0x80, 0x01};
    run.Add(command);
    return AddTest(run, clauses, skip).Done();
}

constexpr std::initializer_list<std::uint32_t> kCmd33 = {0x33, 0x00, 0x01, 0x0F, 0x04, 0x00};
constexpr std::initializer_list<std::uint32_t> kCmd34 = {0x34, 0x90, 0x01, 0x0E, 0x0A, 0x00};

// variable := 78 37 (255, 0x9001), then the test cc(variable, byte value).
ScriptTokens LevelGuard(std::uint16_t variable, std::uint8_t condition, std::uint8_t value, std::uint32_t exit) {
    // The variable is written twice, as destination of the 78 37 command and as left side of the
    // test. The byte value becomes a word with high byte 0.
    TokenRun run{0x1A};
    run.HiLo(variable).Add({0x78, 0x37, 0x00, 0xFF, 0x90, 0x01, 0x15, condition}).HiLo(variable);
    return run.Add({0x00, value, 0x41}).Skip(exit).Add({0xFF}).Done();
}

enum class Exit : std::uint8_t { kExitBlock, kReturn0 };

// One 0x9001 call per parameter: to the exit block when it answers 0, or
// returning 0 inline.
ScriptTokens ListLoop(const ChrParameterList& list, Exit exit) {
    TokenRun run;
    // The tests follow the order of the list, and an empty list adds no tokens.
    for (const std::int32_t parameter : list) {
        run.Add(exit == Exit::kExitBlock ? EmitCallTestB005(0x9001, parameter, kExit, 1)
                                         : EmitCallTestB005(0x9001, parameter, 1, 0));
    }
    return run.Done();
}

// The start check, the guards, the loop, `tail`, 00 and the exit block.
void WriteExitTemplate(std::uint16_t routineId, std::initializer_list<ScriptTokens> guards,
                       const ChrParameterList& list, const ScriptTokens& tail = {}) {
    TokenRun run;
    // This comes first because its end byte stops the script before the other guards are reached.
    run.Add(BuildChrStartCheck33197());
    for (const ScriptTokens& guard : guards) run.Add(guard);
    // A script that gets through the loop runs the tail and stops at the end byte. The exit block
    // behind it is reached only by the guards' distances, and must remain the last 9 bytes.
    run.Add(ListLoop(list, Exit::kExitBlock)).Add(tail).Add(BuildChrEndByte()).Add(BuildChrExit32EA8());
    LinkScriptRoutine(run.Done(), kChrBank, routineId);
}

// The guards, the loop, `tail`, 1E 00 01 and 1E 00 00.
void WriteFailTemplate(std::uint16_t routineId, std::initializer_list<ScriptTokens> guards,
                       const ChrParameterList& list, std::initializer_list<ScriptTokens> tail) {
    TokenRun run;
    for (const ScriptTokens& guard : guards) run.Add(guard);
    // The parameter tests return 0 inline, whereas the guards ending in ToFail share the final 1E
    // 00 00.
    run.Add(ListLoop(list, Exit::kReturn0));
    for (const ScriptTokens& part : tail) run.Add(part);
    // The path that passes everything meets 1E 00 01 first; the 1E 00 00 behind it serves the
    // failed guards.
    run.Add(BuildChrReturn1Then0());
    LinkScriptRoutine(run.Done(), kChrBank, routineId);
}

}  // namespace

ScriptTokens BuildChrStartCheck33197() {
    TokenRun run = CallCode(0x8001, kCode33197, {0x00});
    // The distance 4 is 3 + 1 and passes the single end byte.
    return AddTest(run, {0x01, 0x80, 0x01}, 4).Add({0x00}).Done();
}

// Here the skip leads to failure, so the clause is 11; the Return0 form uses 10, because there the
// skip leads onward past the inline return.
ScriptTokens BuildChrGuard334CFToExit() { return Guard334CF({0x11, 0x90, 0x01, 0x00, 0x00}, kExit); }

ScriptTokens BuildChrChanceGuardToExit(std::uint8_t value, ChrChanceCall call) {
    TokenRun run{0x1A, 0xB0, 0x01, 0x52, 0x00, 0x64};
    // Without the call `value` goes unused, and the test reads whatever an earlier part of the
    // script left in 0xB002.
    if (call == ChrChanceCall::kWithout) return AddTest(run, {0x11, 0xB0, 0x02, 0x00, 0x00}, kExit).Done();
    run.Add(CallCode(0xB002, kCode2AF34, {0x00}).Done());
    // The roll is compared with the value itself, as a word with high byte 0, and 0xB002 holds the
    // answer of 0x2AF34. BuildChrChanceCondition uses 0xB002 for the value and 0xB003 for the
    // answer, so the two forms cannot share a test.
    return AddTest(run, {0x15, 0xB0, 0x01, 0x00, value, 0x31, 0xB0, 0x02, 0x00, 0x00}, kExit).Done();
}

ScriptTokens BuildChrGuardCmd33ToExit() { return GuardCommand(kCmd33, {0x01, 0x80, 0x01}, kExit); }
ScriptTokens BuildChrGuardCmd34ToExit() { return GuardCommand(kCmd34, {0x00, 0x80, 0x01}, kExit); }
ScriptTokens BuildChrGuard36147ToExit() { return Guard8001Of9001(kCode36147, kExit); }
ScriptTokens BuildChrGuard31680ToExit() { return Guard31680(kExit); }
ScriptTokens BuildChrGuard32B56ToExit() { return Guard8001Of9001(kCode32B56, kExit); }
ScriptTokens BuildChrGuard31447ToExit() { return Guard31447(kExit); }
ScriptTokens BuildChrLevelGuardToExit(std::uint8_t level) { return LevelGuard(0xB001, 0x13, level, kExit); }

ScriptTokens BuildChrGuardBlock32CC4ToExit() {
    TokenRun run{0x1A, 0xB0, 0x06, 0x4B, 0x00, 0xFF, 0x1A, 0xB0, 0x05, 0x78, 0x38, 0x00, 0xFF, 0x90, 0x01};
    run.Add(CallCode(0x9003, kCode32CC4, {0x03, 0xB0, 0x06, 0xB0, 0x05, 0x01, 0x03, 0x04}).Done());
    // The distance 27 is 3 + 24 and passes the 9-byte command, the 10-byte test and the 5-byte
    // assignment, landing on the last comparison of 0x9003 with 0x9001.
    AddTest(run, {0x11, 0x90, 0x03, 0x90, 0x01, 0x11, 0x90, 0x03, 0x00, 0x00}, 0x1B);
    run.Add({0x1A, 0x90, 0x02, 0x34, 0x90, 0x03, 0x27, 0x07, 0x00});
    // The distance 8 passes only the assignment below. When 0x9002 equals 0x9001, 0x9003 takes
    // that value too and the next test holds; otherwise 0x9003 stays different and the guard
    // fails.
    AddTest(run, {0x10, 0x90, 0x02, 0x90, 0x01}, 8);
    run.Add({0x1F, 0x90, 0x03, 0x90, 0x01});
    AddTest(run, {0x10, 0x90, 0x03, 0x90, 0x01}, kExit);
    run.Add({0x1A, 0xB0, 0x02, 0x78, 0x37, 0x00, 0xFF, 0x90, 0x01});
    // The distance 34 is 3 + 6 + 9 + 13 + 3. It passes the two reads, the 78 4F command and the
    // jump, and lands on 44 80 01.
    AddTest(run, {0x11, 0xB0, 0x02, 0x00, 0x01}, 0x22);
    run.Add({0x1A, 0xB0, 0x07, 0x4B, 0x90, 0x01});
    run.Add({0x1A, 0xB0, 0x08, 0x78, 0x38, 0x90, 0x01, 0x00, 0xFF});
    run.Add({0x1A, 0x80, 0x01, 0x78, 0x4F, 0x00, 0x01, 0xB0, 0x07, 0xB0, 0x08, 0xB0, 0x02});
    // The jump of 5 is 2 + 3 and hops over 44 80 01, so an answer from 78 4F reaches the test
    // untouched. The other path arrives at 44 80 01 directly; both meet at the test of 0x8001.
    run.Add({0x12, 0x05, 0x00, 0x44, 0x80, 0x01});
    AddTest(run, {0x01, 0x80, 0x01}, kExit);
    // 0xB006 and 0xB005 still hold what the first two commands of the block stored; nothing
    // written in between may reuse them.
    run.Add({0x1A, 0x80, 0x01, 0x78, 0x19, 0x00, 0x00, 0xB0, 0x06, 0xB0, 0x05});
    return AddTest(run, {0x01, 0x80, 0x01}, kExit).Done();
}

// Nine bytes: eight for the call and one end byte. kExit counts on this length.
ScriptTokens BuildChrExit32EA8() { return CallCode(0x8800, kCode32EA8, {0x00}).Add({0x00}).Done(); }
ScriptTokens BuildChrEndByte() { return {0x00}; }
ScriptTokens BuildChrSet5007() { return {0x1F, 0x50, 0x07, 0x90, 0x01}; }

ScriptTokens BuildChrGuard334CFReturn0() {
    return TokenRun{}.Add(Guard334CF({0x10, 0x90, 0x01, 0x00, 0x00}, kSkipReturn0)).Add(kReturn0).Done();
}

// Same command as BuildChrGuardCmd33ToExit with clause 00 in place of 01, again because this skip
// leads onward instead of to a failure.
ScriptTokens BuildChrGuardCmd33Return0() {
    return TokenRun{}.Add(GuardCommand(kCmd33, {0x00, 0x80, 0x01}, kSkipReturn0)).Add(kReturn0).Done();
}

ScriptTokens BuildChrGuard31680ToFail() { return Guard31680(kFail); }
ScriptTokens BuildChrGuard36147ToFail() { return Guard8001Of9001(kCode36147, kFail); }
ScriptTokens BuildChrGuard36C69ToFail() { return CallGuard(0x8001, kCode36C69, {0x00}, {0x00, 0x80, 0x01}, kFail); }
ScriptTokens BuildChrReturn1Then0() { return {0x1E, 0x00, 0x01, 0x1E, 0x00, 0x00}; }

ScriptTokens BuildChrCmd78Pair() {
    // The 57 command takes 0xB001 right after it is set, so the two stay in one block.
    return {0x1A, 0xB0, 0x01, 0x78, 0x38, 0x00, 0xFF, 0x90, 0x01, 0x57, 0x00, 0xFF, 0xB0, 0x01};
}

ScriptTokens BuildChrSet5006() { return {0x1F, 0x50, 0x06, 0x90, 0x01}; }
ScriptTokens BuildChrGuardCmd34ToFail() { return GuardCommand(kCmd34, {0x00, 0x80, 0x01}, kFail); }
// Uses 0xB003 where the exit form uses 0xB001; otherwise the tokens differ only in the distance.
ScriptTokens BuildChrLevelGuardToFail(std::uint8_t level) { return LevelGuard(0xB003, 0x13, level, kFail); }
ScriptTokens BuildChrLevelGuardOneToFail() { return LevelGuard(0xB003, 0x11, 0x01, kFail); }
ScriptTokens BuildChrGuard32B56ToFail() { return Guard8001Of9001(kCode32B56, kFail); }
ScriptTokens BuildChrGuard31447ToFail() { return Guard31447(kFail); }
ScriptTokens BuildChrGuard33223ToFail() { return CallGuard(0x8001, kCode33223, {0x00}, {0x01, 0x80, 0x01}, kFail); }

ScriptTokens BuildChrPrefix3418() {
    // 0x9001 comes from the 5B command here, and the two 34 commands below work on it. Each of the
    // three tests passes its own inline 1E 00 00, so this block does not depend on the routine's
    // end.
    TokenRun run{0x1A, 0xB0, 0x01, 0x4B, 0x00, 0xFF, 0x1A, 0x90, 0x01, 0x5B, 0xB0, 0x01, 0x00, 0x10};
    AddTest(run, {0x10, 0x90, 0x01, 0x00, 0x00}, kSkipReturn0).Add(kReturn0);
    run.Add({0x1A, 0x80, 0x01, 0x34, 0x90, 0x01, 0x3A, 0x0E, 0x01, 0x00, 0x01});
    AddTest(run, {0x01, 0x80, 0x01}, kSkipReturn0).Add(kReturn0);
    run.Add({0x1A, 0x80, 0x01, 0x34, 0x90, 0x01, 0xB6, 0x0D, 0x02, 0x00, 0x00, 0x00, 0x01});
    return AddTest(run, {0x00, 0x80, 0x01}, kSkipReturn0).Add(kReturn0).Done();
}

ScriptTokens BuildChrGuardBlock32CC4ToFail() {
    TokenRun run{0x1A, 0xB0, 0x06, 0x4B, 0x00, 0xFF, 0x1A, 0xB0, 0x04, 0x78, 0x38, 0x00, 0xFF, 0x90, 0x01};
    run.Add(CallCode(0x9003, kCode32CC4, {0x03, 0xB0, 0x06, 0xB0, 0x04, 0x01, 0x03, 0x04}).Done());
    // The distances 27 and 8 pass the same blocks as in the exit form: 9 + 10 + 5 bytes, and the
    // 5-byte assignment.
    AddTest(run, {0x11, 0x90, 0x03, 0x90, 0x01}, 0x1B);
    run.Add({0x1A, 0x90, 0x02, 0x34, 0x90, 0x03, 0x27, 0x07, 0x00});
    AddTest(run, {0x10, 0x90, 0x02, 0x90, 0x01}, 8);
    run.Add({0x1F, 0x90, 0x03, 0x90, 0x01});
    AddTest(run, {0x10, 0x90, 0x03, 0x90, 0x01}, kFail);
    run.Add({0x1A, 0xB0, 0x07, 0x4B, 0x90, 0x01});
    // The arithmetic is done on the copy in 0xB005, because the 78 19 command and the closing 57
    // still need 0xB004 as it was read.
    run.Add({0x1F, 0xB0, 0x05, 0xB0, 0x04, 0x20, 0xB0, 0x05, 0x00, 0x04, 0x24, 0xB0, 0x05, 0x00, 0x07});
    run.Add({0x1A, 0x80, 0x01, 0x78, 0x4F, 0x00, 0x01, 0xB0, 0x07, 0xB0, 0x05, 0xB0, 0x02});
    AddTest(run, {0x01, 0x80, 0x01}, kFail);
    run.Add({0x1A, 0x80, 0x01, 0x78, 0x19, 0x00, 0x00, 0xB0, 0x06, 0xB0, 0x04});
    AddTest(run, {0x01, 0x80, 0x01}, kFail);
    return run.Add({0x57, 0x00, 0xFF, 0xB0, 0x04}).Done();
}

void WriteChrRoutineValueObjectsShort(std::uint16_t routineId, std::uint8_t value, const ChrParameterList& list) {
    // The guards run in the order given. The one for 0x334CF has to come before the list tests,
    // since these work on the 0x9001 it sets.
    WriteExitTemplate(routineId, {BuildChrChanceGuardToExit(value, ChrChanceCall::kWith), BuildChrGuard334CFToExit()},
                      list);
}

void WriteChrRoutineValueObjects(std::uint16_t routineId, std::uint8_t value, const ChrParameterList& list) {
    WriteExitTemplate(routineId,
                      {BuildChrChanceGuardToExit(value, ChrChanceCall::kWith), BuildChrGuard334CFToExit(),
                       BuildChrGuardCmd34ToExit(), BuildChrGuard36147ToExit(), BuildChrGuard31680ToExit()},
                      list);
}

void WriteChrRoutineLevelValueObjectsA(std::uint16_t routineId, std::uint8_t level, std::uint8_t value,
                                       const ChrParameterList& list) {
    // The 33 command needs no 0x9001 and can stand first; the 34 command and the level guard read
    // it and therefore follow the 0x334CF guard.
    WriteExitTemplate(routineId,
                      {BuildChrGuardCmd33ToExit(), BuildChrGuard334CFToExit(), BuildChrGuardCmd34ToExit(),
                       BuildChrLevelGuardToExit(level), BuildChrChanceGuardToExit(value, ChrChanceCall::kWith)},
                      list);
}

void WriteChrRoutineLevelValueObjectsB(std::uint16_t routineId, std::uint8_t level, std::uint8_t value,
                                       const ChrParameterList& list) {
    // The tail sets 0x5007 to 0x9001 only after the last parameter test has passed, so a failed
    // routine leaves 0x5007 as it was.
    WriteExitTemplate(routineId,
                      {BuildChrGuardCmd33ToExit(), BuildChrChanceGuardToExit(value, ChrChanceCall::kWith),
                       BuildChrGuard334CFToExit(), BuildChrGuard36147ToExit(), BuildChrGuard32B56ToExit(),
                       BuildChrGuard31680ToExit(), BuildChrLevelGuardToExit(level)},
                      list, BuildChrSet5007());
}

void WriteChrRoutineValueObjects31447(std::uint16_t routineId, std::uint8_t value, const ChrParameterList& list) {
    WriteExitTemplate(routineId,
                      {BuildChrChanceGuardToExit(value, ChrChanceCall::kWith), BuildChrGuard334CFToExit(),
                       BuildChrGuard31447ToExit()},
                      list);
}

void WriteChrRoutineLevelValueObjects32CC4(std::uint16_t routineId, std::uint8_t level, std::uint8_t value,
                                           const ChrParameterList& list) {
    // The 0x32CC4 block stands last among the guards. It overwrites 0xB002, which held the answer
    // in the chance guard, at a point where that answer has already been tested.
    WriteExitTemplate(routineId,
                      {BuildChrChanceGuardToExit(value, ChrChanceCall::kWith), BuildChrGuard334CFToExit(),
                       BuildChrGuard31447ToExit(), BuildChrLevelGuardToExit(level), BuildChrGuardBlock32CC4ToExit()},
                      list);
}

void WriteChrRoutineStartCheckOnly(std::uint16_t routineId) {
    // There is no end byte between the two blocks, unlike in WriteExitTemplate, so a script that
    // passes the start check runs straight into the closing call.
    LinkScriptRoutine(TokenRun{}.Add(BuildChrStartCheck33197()).Add(BuildChrExit32EA8()).Done(), kChrBank,
                      routineId);
}

void WriteChrRoutineObjects36C69(std::uint16_t routineId, const ChrParameterList& list) {
    // 0x5006 is set in the tail, after the list, so it changes only when the routine goes on to
    // answer 1.
    WriteFailTemplate(routineId,
                      {BuildChrGuard334CFReturn0(), BuildChrGuard36147ToFail(), BuildChrGuard36C69ToFail()}, list,
                      {BuildChrCmd78Pair(), BuildChrSet5006()});
}

void WriteChrRoutineObjectsA(std::uint16_t routineId, const ChrParameterList& list) {
    WriteFailTemplate(routineId,
                      {BuildChrGuard334CFReturn0(), BuildChrGuard31680ToFail(), BuildChrGuard36147ToFail(),
                       BuildChrGuardCmd34ToFail()},
                      list, {BuildChrCmd78Pair()});
}

void WriteChrRoutineLevelObjectsA(std::uint16_t routineId, std::uint8_t level, const ChrParameterList& list) {
    WriteFailTemplate(routineId,
                      {BuildChrGuard334CFReturn0(), BuildChrGuardCmd34ToFail(), BuildChrGuardCmd33Return0(),
                       BuildChrLevelGuardToFail(level)},
                      list, {BuildChrCmd78Pair(), BuildChrSet5006()});
}

void WriteChrRoutineLevelObjectsB(std::uint16_t routineId, std::uint8_t level, const ChrParameterList& list) {
    // Here 0x5006 is set among the guards: it already holds 0x9001 while the list is tested and
    // keeps it even if a parameter then returns 0. In WriteChrRoutineLevelObjectsA the same block
    // waits until the list has passed.
    WriteFailTemplate(routineId,
                      {BuildChrGuardCmd33Return0(), BuildChrGuard334CFReturn0(), BuildChrGuard36147ToFail(),
                       BuildChrGuard32B56ToFail(), BuildChrGuard31680ToFail(), BuildChrLevelGuardToFail(level),
                       BuildChrSet5006()},
                      list, {BuildChrCmd78Pair()});
}

void WriteChrRoutineObjects31447(std::uint16_t routineId, const ChrParameterList& list) {
    WriteFailTemplate(routineId,
                      {BuildChrGuard334CFReturn0(), BuildChrGuard31447ToFail(), BuildChrGuard36147ToFail()}, list,
                      {BuildChrCmd78Pair()});
}

void WriteChrRoutineLevelObjects31447(std::uint16_t routineId, std::uint8_t level, const ChrParameterList& list) {
    // Two level guards follow each other: the first compares with `level` under code 13, the
    // second reads the level again and compares it with 1 under code 11. Either one can fail the
    // routine.
    WriteFailTemplate(routineId,
                      {BuildChrGuard334CFReturn0(), BuildChrGuard31447ToFail(), BuildChrGuard36147ToFail(),
                       BuildChrLevelGuardToFail(level), BuildChrLevelGuardOneToFail()},
                      list, {BuildChrCmd78Pair()});
}

void WriteChrRoutineObjectsB(std::uint16_t routineId, const ChrParameterList& list) {
    // With an empty list no test reads 0x9001, so the guard that sets it is dropped and an empty
    // block, which adds nothing, takes its place.
    const ScriptTokens guard = list.size() == 0 ? ScriptTokens{} : BuildChrGuard334CFReturn0();
    WriteFailTemplate(routineId, {guard}, list, {BuildChrGuard33223ToFail()});
}

void WriteChrRoutine3418(std::uint16_t routineId) {
    // The prefix works on its own 0x9001; the 0x334CF guard then replaces it, and the later parts
    // use the new one. List and tail are empty, so the last two blocks sit among the guards and
    // run just before 1E 00 01.
    WriteFailTemplate(routineId,
                      {BuildChrPrefix3418(), BuildChrGuard334CFReturn0(), BuildChrGuard36147ToFail(),
                       BuildChrGuard36C69ToFail(), BuildChrCmd78Pair(), BuildChrSet5006()},
                      {}, {});
}

}  // namespace game
