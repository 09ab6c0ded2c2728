/*
 * Assembles script routines as token lists and links them over entries of the CHR bank. Small
 * builders yield the roll, the call of 0x2AF34, the flag tests and the action blocks;
 * BuildChrBranchChain joins them and fills in the condition's open skip, and BuildChrIfElse adds
 * the jump over an else-part. Inner branches are built first, because an outer distance is the
 * finished length of what it passes. Distances count from their own low byte, so a skip is the
 * passed length plus 3 (two distance bytes and FF) and a jump the passed length plus 2.
 */
#include "game/script/chr_chance_routines.h"

#include <initializer_list>
#include <iterator>
#include <span>
#include <vector>

#include "game/script/chr_guard_chain_routines.h"
#include "game/script/token_run.h"

namespace game {

namespace {

// A code address enters a routine as three equal tokens, one for each byte slot of the reference,
// so the repeats must stay together and keep their count or the distances around them go wrong.
constexpr std::uint32_t kCode2AF34 = 0x2AF34;
constexpr std::uint32_t kCode2D760 = 0x2D760;
constexpr std::uint32_t kCode2D7BD = 0x2D7BD;

// Game code that routine 3419 calls.
constexpr std::uint32_t kCode4B576 = 0x4B576;
constexpr std::uint32_t kCode4B858 = 0x4B858;
constexpr std::uint32_t kCode29D68 = 0x29D68;
constexpr std::uint32_t kCode29F59 = 0x29F59;
constexpr std::uint32_t kCode29F5F = 0x29F5F;
constexpr std::uint32_t kCode2C555 = 0x2C555;
constexpr std::uint32_t kCode2B1CB = 0x2B1CB;

// The fixed routine 3419; its jump at 189 goes back to the call at 145.
constexpr std::uint32_t kRoutine3419[] = {
    0x1F, 0xB0, 0x01, 0x00, 0x00,
    0x1A, 0xB0, 0x04, 0x34, 0xD0, 0x01, 0x24, 0x07, 0x01, 0x97, 0xFF,
    0x15, 0x11, 0xB0, 0x04, 0x00, 0x00, 0x41, 0x19, 0x00, 0xFF,
    0x1A, 0x80, 0x01, 0x7D, kCode4B576, kCode4B576, kCode4B576, 0x00,
    0x15, 0x01, 0x80, 0x01, 0x41, 0x04, 0x00, 0xFF,
    0x00,
    0x1F, 0xB0, 0x01, 0x00, 0x01,
    0x15, 0x10, 0xB0, 0x01, 0x00, 0x00, 0x41, 0x3F, 0x00, 0xFF,
    0x1A, 0x80, 0x01, 0x7D, kCode4B576, kCode4B576, kCode4B576, 0x00,
    0x15, 0x01, 0x80, 0x01, 0x41, 0x04, 0x00, 0xFF,
    0x00,
    0x1A, 0xB0, 0x06, 0x4B, 0x00, 0xFF,
    0x1A, 0xB0, 0x08, 0x4B, 0xD0, 0x01,
    0x1A, 0xB0, 0x02, 0x30, 0xB0, 0x06, 0xB0, 0x08,
    0x1A, 0x80, 0x01, 0x7D, kCode4B858, kCode4B858, kCode4B858, 0x01, 0xB0, 0x02,
    0x15, 0x00, 0x80, 0x01, 0x41, 0x08, 0x00, 0xFF,
    0x1F, 0xB0, 0x01, 0x00, 0x01,
    0x15, 0x10, 0xB0, 0x01, 0x00, 0x01, 0x41, 0x43, 0x00, 0xFF,
    0x1A, 0xB0, 0x06, 0x4B, 0x00, 0xFF,
    0x1A, 0xB0, 0x02, 0x52, 0x00, 0x08,
    0x1F, 0xB0, 0x0E, 0x00, 0x00,
    0x1A, 0x80, 0x01, 0x7D, kCode4B858, kCode4B858, kCode4B858, 0x01, 0xB0, 0x02,
    0x15, 0x00, 0x80, 0x01, 0x41, 0x20, 0x00, 0xFF,
    0x20, 0xB0, 0x0E, 0x00, 0x01,
    0x15, 0x12, 0xB0, 0x0E, 0x00, 0x08, 0x41, 0x04, 0x00, 0xFF,
    0x00,
    0x20, 0xB0, 0x02, 0x00, 0x01,
    0x24, 0xB0, 0x02, 0x00, 0x07,
    0x12, 0xD3, 0xFF,
    0x1A, 0xB0, 0x07, 0x58, 0xB0, 0x06, 0xB0, 0x02,
    0x1A, 0x90, 0x01, 0x5B, 0xB0, 0x07, 0x01, 0x03, 0x04,
    0x15, 0x11, 0x90, 0x01, 0x00, 0x00, 0x41, 0x04, 0x00, 0xFF,
    0x00,
    0x1A, 0x88, 0x00, 0x7D, kCode29D68, kCode29D68, kCode29D68, 0x00,
    0x1A, 0x88, 0x00, 0x7D, kCode29F59, kCode29F59, kCode29F59, 0x01, 0xB0, 0x06,
    0x1A, 0xB0, 0x0B, 0x53, 0xB0, 0x06,
    0x1A, 0x88, 0x00, 0x7D, kCode29F5F, kCode29F5F, kCode29F5F, 0x01, 0xB0, 0x0B,
    0x57, 0x00, 0xFF, 0xB0, 0x02,
    0x1A, 0x88, 0x00, 0x7D, kCode2C555, kCode2C555, kCode2C555, 0x01, 0xB0, 0x02,
    0x1A, 0x88, 0x00, 0x7D, kCode2B1CB, kCode2B1CB, kCode2B1CB, 0x00,
    0x00,
};
// One token stands for one byte, each address filling three. The distances in the table are
// written by hand, so this catches a dropped or added token but not a wrong distance.
static_assert(std::size(kRoutine3419) == 278);

// 0x8001 := the 36-call of 0x70nn, and its test over the call of `code` and
// the end byte.
ScriptTokens Action(std::uint32_t functionLow, std::uint32_t code) {
    // The skip 0C is 9 + 3: it passes the eight tokens of the call and the end byte behind it. A
    // path that does make the call therefore ends the script there, and nothing joined behind the
    // action runs on that path.
    return {0x1A, 0x80, 0x01, 0x36, 0x70, functionLow, 0x00, 0x15, 0x01, 0x80, 0x01, 0x41, 0x0C, 0x00, 0xFF,
            0x1A, 0x88, 0x00, 0x7D, code,        code, code, 0x00, 0x00};
}

// A test of the roll and the value alone: 15 14 B0 01 B0 02 and an open skip.
ScriptTokens RollTest() { return {0x15, 0x14, 0xB0, 0x01, 0xB0, 0x02, 0x41, 0x00, 0x00, 0xFF}; }

ScriptTokens Joined(std::initializer_list<ScriptTokens> parts) {
    TokenRun run;
    for (const ScriptTokens& part : parts) run.Add(part);
    return run.Done();
}

// Only the low byte of the value survives, so 300 becomes 44. Code 10 together with the roll ends
// up as kRollCode12.
ScriptTokens ChanceCondition(std::uint32_t value, ChrChanceCheck check) {
    return BuildChrChanceCondition(static_cast<std::uint8_t>(value), Chr2AF34Test::kCode10, ChrRollCompare::kWith,
                                   check);
}

// The then-part of WriteChrChanceRoutineA: 7043, the flag test 01 over an end
// byte, 7044.
ScriptTokens ThenFlagEnd() {
    return Joined({BuildChrAction7043(), BuildChrBranchChain({BuildChrFlag401BTest(0x01)}, {BuildChrEndByte()}, {}),
                   BuildChrAction7044()});
}

void WriteChanceRoutineA(std::uint16_t routineId, std::uint32_t value, ChrChanceCheck check) {
    // The jump behind the then-part passes the else-part and lands on the end byte joined on
    // below, so that byte has to follow the if/else directly.
    const ScriptTokens routine =
            BuildChrIfElse(ChanceCondition(value, check), ThenFlagEnd(), BuildChrFlag401BActions());
    LinkScriptRoutine(Joined({routine, BuildChrEndByte()}), kChrBank, routineId);
}

}  // namespace

ScriptTokens BuildChrChanceRoll(std::uint8_t value) {
    // The value is stored before the roll; RollTest and the roll forms of the 0x2AF34 test read
    // both variables, so this has to run ahead of them.
    return {0x1F, 0xB0, 0x02, 0x00, value, 0x1A, 0xB0, 0x01, 0x52, 0x00, 0x64};
}

ScriptTokens BuildChrCall2AF34Test(Chr2AF34Test test) {
    TokenRun run{0x1A, 0xB0, 0x03, 0x7D, kCode2AF34, kCode2AF34, kCode2AF34, 0x00};
    switch (test) {
        case Chr2AF34Test::kCode11: run.Add({0x15, 0x11, 0xB0, 0x03, 0x00, 0x00}); break;
        case Chr2AF34Test::kCode10: run.Add({0x15, 0x10, 0xB0, 0x03, 0x00, 0x00}); break;
        case Chr2AF34Test::kRollCode15: run.Add({0x15, 0x15, 0xB0, 0x01, 0xB0, 0x02, 0x31, 0xB0, 0x03, 0x00, 0x00}); break;
        case Chr2AF34Test::kRollCode12: run.Add({0x15, 0x12, 0xB0, 0x01, 0xB0, 0x02, 0x10, 0xB0, 0x03, 0x00, 0x00}); break;
    }
    // Both distance bytes stay 0 here. BuildChrBranchChain finds them by position, which is why
    // these four tokens must close the block.
    return run.Add({0x41, 0x00, 0x00, 0xFF}).Done();
}

ScriptTokens BuildChrChanceCondition(std::uint8_t value, Chr2AF34Test test, ChrRollCompare roll,
                                     ChrChanceCheck check) {
    TokenRun run;
    run.Add(BuildChrChanceRoll(value));
    if (check == ChrChanceCheck::kWith) {
        // This must stand between the roll block, which sets 0xB002, and the test that compares
        // it: earlier, the value would overwrite the cleared 0. The skip 08 is 3 + 5 and passes
        // just the 1F.
        run.Add({0x1A, 0x80, 0x02, 0x33, 0x00, 0x01, 0x0F, 0x04, 0x00, 0x15, 0x00, 0x80, 0x02, 0x41, 0x08, 0x00, 0xFF,
                 0x1F, 0xB0, 0x02, 0x00, 0x00});
    }
    // Adding 10 turns kCode11 (0) into kRollCode15 and kCode10 (1) into kRollCode12. Pass only
    // those two with kWith: a test that already includes the roll would become 20 or 21, which
    // matches no case.
    const auto withRoll = static_cast<std::uint8_t>(static_cast<std::uint8_t>(test) + 10);
    return run.Add(BuildChrCall2AF34Test(roll == ChrRollCompare::kWith ? static_cast<Chr2AF34Test>(withRoll) : test))
            .Done();
}

ScriptTokens BuildChrAction7043() { return Action(0x43, kCode2D760); }
ScriptTokens BuildChrAction7044() { return Action(0x44, kCode2D7BD); }

ScriptTokens BuildChrFlag401BTest(std::uint8_t condition) {
    return {0x15, condition, 0x40, 0x1B, 0x41, 0x00, 0x00, 0xFF};
}

ScriptTokens BuildChrFlag401BActions() {
    // When neither action ends the script, control runs from 7044 into 7043, since no jump
    // separates the then-block from the rest.
    return BuildChrBranchChain({BuildChrFlag401BTest(0x00)}, {BuildChrAction7044()}, {BuildChrAction7043()});
}

ScriptTokens BuildChrBranchChain(const ChrBlocks& conditions, const ChrBlocks& thens, const ChrBlocks& rest) {
    // The condition is flattened into a plain vector because its distance slots are overwritten by
    // index; the other blocks only need appending.
    std::vector<std::uint32_t> condition;
    for (const ScriptTokens& block : conditions) condition.insert(condition.end(), block.begin(), block.end());
    TokenRun then;
    for (const ScriptTokens& block : thens) then.Add(block);
    if (condition.size() >= 3) {
        // The three extra bytes are the two distance bytes and the FF. A single end byte as
        // then-block gives 4, and a 24-byte action gives 27, written 1B 00.
        const std::uint32_t skip = then.size() + 3;
        // Low byte first. Only 16 bits are kept, so the then-blocks together must stay below 65533
        // bytes. Slots are patched in the outermost condition only; branches nested in the other
        // blocks keep the distances they were built with.
        condition[condition.size() - 3] = skip & 0xFF;
        condition[condition.size() - 2] = skip >> 8 & 0xFF;
    }
    TokenRun run;
    run.Add(std::span<const std::uint32_t>(condition)).Add(then.Done());
    for (const ScriptTokens& block : rest) run.Add(block);
    return run.Done();
}

ScriptTokens BuildChrIfElse(const ScriptTokens& condition, const ScriptTokens& thenPart, const ScriptTokens& elsePart) {
    // The jump belongs to the then-blocks, so the condition's skip passes it too and lands on the
    // first byte of the else-part. For an else-part of 56 bytes the jump distance is 58, written
    // 3A 00.
    const ScriptTokens jump = TokenRun{0x12}.LoHi(elsePart.size() + 2).Done();
    return BuildChrBranchChain({condition}, {thenPart, jump}, {elsePart});
}

void WriteChrRoutineWithValueC(std::uint16_t routineId, std::uint32_t value) {
    // 24 bytes of action 7043, 8 of flag test and 24 of action 7044 make 56. With the 3-byte jump
    // the condition's skip becomes 56 + 3 + 3 = 62.
    const ScriptTokens thenPart = Joined(
            {BuildChrAction7043(), BuildChrBranchChain({BuildChrFlag401BTest(0x00)}, {BuildChrAction7044()}, {})});
    const ScriptTokens routine =
            BuildChrIfElse(ChanceCondition(value, ChrChanceCheck::kWithout), thenPart, BuildChrFlag401BActions());
    LinkScriptRoutine(Joined({routine, BuildChrEndByte()}), kChrBank, routineId);
}

void WriteChrRoutine3474(std::uint16_t routineId, std::uint32_t value) {
    // Action 7044 stands as the condition: its skip slots are its last
    // reference's third slot (the linker's) and its argument count 00.
    const ScriptTokens elsePart = BuildChrBranchChain({BuildChrAction7044()}, {BuildChrAction7043()}, {});
    // The patch inside elsePart writes 24 + 3 = 27 as 1B and 00. The 00 falls on the argument
    // count and leaves it unchanged; a then-block of 253 bytes or more would alter that count.
    const ScriptTokens routine =
            BuildChrIfElse(ChanceCondition(value, ChrChanceCheck::kWithout), BuildChrAction7043(), elsePart);
    LinkScriptRoutine(Joined({routine, BuildChrEndByte()}), kChrBank, routineId);
}

void WriteChrChanceRoutineA(std::uint16_t routineId, std::uint32_t value) {
    WriteChanceRoutineA(routineId, value, ChrChanceCheck::kWithout);
}

void WriteChrChanceRoutineChecked(std::uint16_t routineId, std::uint32_t value) {
    WriteChanceRoutineA(routineId, value, ChrChanceCheck::kWith);
}

void WriteChrChanceRoutineCall2AF34(std::uint16_t routineId, std::uint32_t value) {
    // Call test 0 over 7044, then 7043; call test 1 over the flag test 01
    // (over the roll and test 14 over an end byte) and 7044; the end byte.
    const ScriptTokens first =
            BuildChrBranchChain({BuildChrCall2AF34Test(Chr2AF34Test::kCode11)}, {BuildChrAction7044()},
                                {BuildChrAction7043()});
    // The skip is 4, over the one end byte. This branch reads 0xB001 and 0xB002, so the chance
    // roll stands directly before it in the flag test's then-blocks.
    const ScriptTokens rollEnd = BuildChrBranchChain({RollTest()}, {BuildChrEndByte()}, {});
    // The skip covers the 11-byte roll and the 11-byte rollEnd, 22 + 3 = 25, so both are passed
    // together and control goes on at action 7044.
    const ScriptTokens flagTest = BuildChrBranchChain(
            {BuildChrFlag401BTest(0x01)}, {BuildChrChanceRoll(static_cast<std::uint8_t>(value)), rollEnd}, {});
    const ScriptTokens second = BuildChrBranchChain({BuildChrCall2AF34Test(Chr2AF34Test::kCode10)},
                                                    {flagTest, BuildChrAction7044()}, {});
    // 66 bytes of the first part, 72 of the second and the end byte give the 139 bytes of the
    // routine.
    LinkScriptRoutine(Joined({first, second, BuildChrEndByte()}), kChrBank, routineId);
}

void WriteChrChanceRoutineB(std::uint16_t routineId, std::uint32_t value) {
    WriteChrChanceRoutineChecked(routineId, value);
}

void WriteChrChanceRoutineC(std::uint16_t routineId, std::uint32_t value) {
    WriteChrRoutineWithValueC(routineId, value);
}

void WriteChrRoutine3419(std::uint16_t routineId) {
    // The table already holds its distances, so it is copied token by token without any branch
    // builder.
    LinkScriptRoutine(TokenRun().Add(std::span<const std::uint32_t>(kRoutine3419)).Done(), kChrBank, routineId);
}

}  // namespace game
