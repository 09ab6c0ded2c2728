/*
 * Builds one long CHR routine that picks a target, announces the curse, may redirect it, runs the
 * immunity tests and hands over a count of turns. Most distances are written by hand and depend on
 * the exact length of the blocks they pass; only the count selection and the choice of source are
 * measured by BuildChrIfElse. In the script 0x9001 holds the target, 0x9002 the earlier target
 * after a redirect, and 0xB004 the count. The closing bytes must stay last, because references
 * count back from the end.
 */
#include "game/script/chr_death_curse_routine.h"

#include <array>
#include <cstddef>
#include <span>

#include "game/script/chr_chance_routines.h"
#include "game/script/script_emitters.h"
#include "game/script/script_routines.h"
#include "game/script/token_run.h"

namespace game {

namespace {

// Game code called by the routine; the numbers are offsets handed to EmitCallRoutine.
constexpr std::uint32_t kCode2925F = 0x2925F;
constexpr std::uint32_t kCode29489 = 0x29489;
constexpr std::uint32_t kCode2B1CB = 0x2B1CB;
constexpr std::uint32_t kCode2B289 = 0x2B289;
constexpr std::uint32_t kCode32BAF = 0x32BAF;
constexpr std::uint32_t kCode35ED1 = 0x35ED1;
constexpr std::uint32_t kCode35EEA = 0x35EEA;
constexpr std::uint32_t kCode35F34 = 0x35F34;
constexpr std::uint32_t kCode35F9F = 0x35F9F;
constexpr std::uint32_t kCode35FD1 = 0x35FD1;
constexpr std::uint32_t kCode36147 = 0x36147;
constexpr std::uint32_t kCode36F1D = 0x36F1D;
constexpr std::uint32_t kCode36FCD = 0x36FCD;

// The routine's closing 0x04F8 call and 43 97 FF 00, which the fallback
// jump of the immunity tests reaches.
constexpr std::uint32_t kClosingFromEnd = 13;

// The final 00 ends the script and is also a landing place of its own: several tests of 0x8002
// skip to exactly this byte. The Keep form leaves it out so that the script runs on.
constexpr std::array<std::uint8_t, 4> kEndAttack = {0x43, 0x97, 0xFF, 0x00};
constexpr std::array<std::uint8_t, 3> kEndAttackKeep = {0x43, 0x97, 0xFF};
constexpr std::array<std::uint8_t, 10> kShowCurse = {0x4D, 0x01, 0x00, 0x0E, 0xB0, 0x00, 0x4D, 0x04, 0xB0, 0x00};
constexpr std::array<std::uint8_t, 10> kShowCount = {0x4D, 0x01, 0x00, 0x1E, 0xB0, 0x00, 0x4D, 0x04, 0xB0, 0x00};
// Code 15 of 0xB005 against 0xB004 and code 11 of 0xB005 against 0, over
// the 1F that follows.
constexpr std::array<std::uint8_t, 15> kOwnCountTest = {0x15, 0x15, 0xB0, 0x05, 0xB0, 0x04, 0x11, 0xB0,
                                                         0x05, 0x00, 0x00, 0x41, 0x08, 0x00, 0xFF};

using Bytes = std::span<const std::uint8_t>;

constexpr ScriptArgument Variable(std::uint16_t id) { return {OperandType::kU16, id}; }
constexpr ScriptArgument Byte(std::uint8_t value) { return {OperandType::kU8, value}; }

ScriptTokens Command33(std::uint16_t result, std::uint16_t parameter, const ScriptArguments& arguments = {}) {
    return EmitCommand33(result, 0x0001, parameter, arguments);
}

// 0x8800 := the code at 0x29489 (byte 4, byte 1).
ScriptTokens Call29489() { return EmitCallRoutine(0x8800, kCode29489, {Byte(4), Byte(1)}); }

// 0xB004 := the count that 0x7009 selects.
ScriptTokens CountChain(std::uint8_t first, std::uint8_t second, std::uint8_t third) {
    // The skip argument 0 is a placeholder that BuildChrIfElse overwrites. The inner choice is
    // built first, because the outer jump needs its length.
    const ScriptTokens inner =
            BuildChrIfElse(EmitIf10(0x7009, 2, 0), EmitSetVar(0xB004, second), EmitSetVar(0xB004, third));
    return BuildChrIfElse(EmitIf10(0x7009, 1, 0), EmitSetVar(0xB004, first), inner);
}

}  // namespace

void WriteDeathCurseRoutine(std::uint16_t routineId, const Data::Array<std::uint8_t>& turnCounts,
                            const Data::Array<std::uint32_t>& conditions) {
    std::array<std::uint8_t, 3> counts{};
    // Fills the gaps from the left: {5} becomes 5, 5, 5; {5, 3} becomes 5, 3, 3; an empty list
    // gives 0, 0, 0.
    for (std::size_t i = 0; i < counts.size(); ++i) {
        const std::uint8_t before = i == 0 ? 0 : counts[i - 1];
        counts[i] = i < turnCounts.size() ? turnCounts[i] : before;
    }

    TokenRun run;
    // The target, and the end when there is none or it cannot be reached.
    run.Add(EmitCallRoutine(0x8800, kCode2B1CB, {}));
    run.Add(EmitCallRoutine(0x9001, kCode32BAF, {Variable(0x97FF), {OperandType::kU16, 0x0204}}));
    // With no target the jump runs: 20 is 2 + the 10-byte call + the 8-byte test of 0x8001, so it
    // lands on the test of 0x8002. Otherwise the skip of 6 passes the jump.
    run.Add(EmitIf10(0x9001, 0x0000, 6)).Add(EmitJump(0x14));
    run.Add(EmitCallRoutine(0x8001, kCode36147, {Variable(0x9001)}));
    // The first distance passes the whole 25-byte block (3 + 8 + 25 = 36); the second, 27, stops
    // one byte short, on the closing 00.
    run.Add(EmitIf01(0x8001, 0x24)).Add(EmitIf01(0x8002, 0x1B));
    run.Add(Command33(0x8800, 0x04FC)).Add(Call29489()).Add(Bytes(kEndAttack));

    // The announcement.
    run.Add(EmitSetVar(0x9003, 0x9001)).Add(EmitCallRoutine(0x8002, kCode35FD1, {Variable(0x9003)}));
    run.Add(EmitIf01(0x8002, 0x6B));
    run.Add(Command33(0x8800, 0x04FC)).Add(Call29489()).Add(Bytes(kShowCurse)).Add(EmitOp8A(2, 0x163));
    run.Add(Command33(0x8800, 0x04F1)).Add(EmitCallRoutine(0x8801, kCode2B289, {}));
    run.Add(EmitText("%sは 死の呪いを かけた！", {0x8801}, MessageStyle::kBare));
    run.Add(Command33(0x8800, 0x04F6)).Add(Bytes(kEndAttackKeep));
    run.Add(EmitCallRoutine(0x8800, kCode2925F, {Byte(0)}));
    run.Add(EmitCallRoutine(0x8800, kCode35F9F, {Variable(0x9003)}));
    // 0 in 0x9002 stands for no redirect; the source of the count and the closing calls depend on
    // it later.
    run.Add(EmitCommand34(0x8800, 0x9003, 0x0775, {Byte(0)})).Add(EmitSetVar(0x9002, 0x0000));

    // The redirect to another target.
    run.Add(Command33(0x8001, 0x0630, {Variable(0x9001)}));
    // The first skip goes to the read of 0x073A, the second passes only the 12-byte call and lands
    // on the assignments.
    run.Add(EmitIf01(0x8001, 0x24)).Add(EmitIf01(0x8002, 0x0F));
    run.Add(EmitCallRoutine(0x8800, kCode36F1D, {Variable(0x97FF), Variable(0x9001)}));
    // The old target must be saved before 0x9001 is overwritten. The jump of 73 is 2 + 71 and
    // lands on the 0x35F34 call, past the checks of 0x073A and 0x062F.
    run.Add(EmitSetVar(0x9002, 0x9001)).Add(EmitSetVar(0x9001, 0x97FF)).Add(EmitJump(0x49));

    // The target's parameter 0x073A, then the 0x35F34 check.
    run.Add(EmitCommand34(0xB007, 0x9001, 0x073A, {})).Add(EmitIf10(0xB007, 0x0000, 0x37));
    run.Add(Command33(0x8001, 0x062F, {Variable(0x9001)}));
    run.Add(EmitIf01(0x8001, 0x24)).Add(EmitIf01(0x8002, 0x1B));
    run.Add(EmitCallRoutine(0x8800, kCode36FCD, {Variable(0x97FF), Variable(0x9001)}));
    run.Add(Command33(0x8800, 0x04F8)).Add(Bytes(kEndAttack));
    run.Add(EmitCallRoutine(0x8001, kCode35F34, {Variable(0x9001), Byte(255)}));
    // The block is 9 + 4 = 13 bytes: 24 = 3 + 8 + 13 passes it, 15 = 3 + 12 lands on its final 00.
    run.Add(EmitIf01(0x8001, 0x18)).Add(EmitIf01(0x8002, 0x0F));
    run.Add(Command33(0x8800, 0x04F8)).Add(Bytes(kEndAttack));

    run.Add(EmitConditionalMessages(kScriptRefFromEnd + kClosingFromEnd, conditions, MessageStyle::kBare, 0x9001));

    // The count.
    run.Add(EmitIf01(0x8002, 0x21)).Add(EmitCallRoutine(0x8800, kCode35ED1, {Variable(0x9001)}));
    run.Add(Bytes(kShowCount)).Add(EmitCallRoutine(0x8800, kCode35EEA, {Variable(0x9001)}));
    run.Add(CountChain(counts[0], counts[1], counts[2]));
    run.Add(EmitCommand34(0xB005, 0x9001, 0x0759, {})).Add(Bytes(kOwnCountTest)).Add(EmitSetVar(0xB004, 0xB005));
    // Read before 0x075B hands over the new count; the message part tests this copy.
    run.Add(EmitCommand34(0xB006, 0x9001, 0x0759, {}));
    const auto handCount = [](std::uint16_t from) {
        return EmitCommand34(0x8800, 0x9001, 0x075B, {Variable(0xB004), Variable(from)});
    };
    // The last argument names the source: 0x97FF without a redirect, else the earlier target kept
    // in 0x9002.
    run.Add(BuildChrIfElse(EmitIf10(0x9002, 0x0000, 0), handCount(0x97FF), handCount(0x9002)));

    // The message with the count, and the closing calls.
    run.Add(EmitIf01(0x8002, 0x5B)).Add(EmitCommand34(0x8801, 0x9001, 0x06BA, {}));
    run.Add(EmitIf11(0xB006, 0x0000, 8)).Add(EmitOp21(0xB004, 0x0001));
    run.Add(EmitText("%sは あと%dターンの命！", {0x8801, 0xB004}, MessageStyle::kBare));
    // The skip of 15 passes the 9-byte 0x04F9 call and the jump. The jump goes to the last four
    // bytes, so just one of 0x04F9 and 0x04F8 runs.
    run.Add(EmitIf10(0x9002, 0x0000, 0x0F)).Add(Command33(0x8800, 0x04F9)).Add(EmitJump(kScriptRefFromEnd + 4));
    run.Add(Command33(0x8800, 0x04F8)).Add(Bytes(kEndAttack));
    LinkScriptRoutine(run.Done(), kChrBank, routineId);
}

}  // namespace game
