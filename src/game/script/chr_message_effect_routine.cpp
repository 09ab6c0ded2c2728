#include "game/script/chr_message_effect_routine.h"

#include <cstdint>
#include <iterator>
#include <span>

#include "game/script/script_emitters.h"
#include "game/script/script_routines.h"
#include "game/script/token_run.h"

namespace game {

namespace {

constexpr std::uint32_t kCode29489 = 0x29489;
constexpr std::uint32_t kCode2B1CB = 0x2B1CB;
constexpr std::uint32_t kCode2B289 = 0x2B289;
constexpr std::uint32_t kCode32BAF = 0x32BAF;
constexpr std::uint32_t kCode334CF = 0x334CF;
constexpr std::uint32_t kCode35FD1 = 0x35FD1;
constexpr std::uint32_t kCode36147 = 0x36147;
constexpr std::uint32_t kCode36F1D = 0x36F1D;
constexpr std::uint32_t kCode3A7A9 = 0x3A7A9;
// The routine's last byte, and the start of its 24-byte tail.
constexpr std::uint32_t kEnd1 = kScriptRefFromEnd + 1;
constexpr std::uint32_t kTailStart = kScriptRefFromEnd + 24;

constexpr std::uint16_t kTarget = 0x9001;
constexpr std::uint16_t kEffectValue = 0xB003;
constexpr std::uint16_t kLevelVariable = 0x7009;

// 0x9001 := the code at 0x32BAF (0x97FF, word 0x0304).
constexpr std::uint32_t kSearchTarget[] = {
    0x1A, 0x90, 0x01, 0x7D, kCode32BAF, kCode32BAF, kCode32BAF, 0x02, 0x97, 0xFF, 0x01, 0x03, 0x04,
};
// 0x9001 := the code at 0x334CF.
constexpr std::uint32_t kAlternativeTarget[] = {
    0x1A, 0x90, 0x01, 0x7D, kCode334CF, kCode334CF, kCode334CF, 0x00,
};
// The checks of the target (0x35FD1, 0x36147) that end the routine, the
// test of 0x8001 that leaves for the last byte, and 0x8801 filled for the
// message.
constexpr std::uint32_t kHead[] = {
    0x1A, 0x80, 0x01, 0x7D, kCode35FD1, kCode35FD1, kCode35FD1, 0x01, 0x90, 0x01,
    0x15, 0x10, 0x90, 0x01, 0x00, 0x00, 0x41, 0x0C, 0x00, 0xFF,
    0x1A, 0x88, 0x00, 0x7D, kCode3A7A9, kCode3A7A9, kCode3A7A9, 0x00,
    0x00,
    0x1A, 0x80, 0x02, 0x7D, kCode36147, kCode36147, kCode36147, 0x01, 0x90, 0x01,
    0x15, 0x01, 0x80, 0x02, 0x41, 0x0C, 0x00, 0xFF,
    0x1A, 0x88, 0x00, 0x7D, kCode3A7A9, kCode3A7A9, kCode3A7A9, 0x00,
    0x00,
    0x1A, 0x88, 0x00, 0x7D, kCode2B1CB, kCode2B1CB, kCode2B1CB, 0x00,
    0x15, 0x01, 0x80, 0x01, 0x41, kEnd1, kEnd1, 0xFF,
    0x1A, 0x88, 0x00, 0x33, 0x00, 0x01, 0xFC, 0x04, 0x00,
    0x1A, 0x88, 0x00, 0x7D, kCode29489, kCode29489, kCode29489, 0x02, 0x00, 0x04, 0x00, 0x01,
    0x43, 0x97, 0xFF,
    0x1A, 0x88, 0x00, 0x33, 0x00, 0x01, 0xF1, 0x04, 0x00,
    0x1A, 0x88, 0x01, 0x7D, kCode2B289, kCode2B289, kCode2B289, 0x00,
};
static_assert(std::size(kHead) == 113);
constexpr std::uint32_t kCall04F6[] = {
    0x1A, 0x88, 0x00, 0x33, 0x00, 0x01, 0xF6, 0x04, 0x00,
};
// Up to the jump over the tests: 0x8001 := the 0x0630 call of 0x9001; when
// it answers, 0x8800 := the code at 0x36F1D (0x97FF, 0x9001) and 0x9001 :=
// 0x97FF.
constexpr std::uint32_t kRedirect[] = {
    0x1A, 0x80, 0x01, 0x33, 0x00, 0x01, 0x30, 0x06, 0x01, 0x90, 0x01,
    0x15, 0x01, 0x80, 0x01, 0x41, 0x17, 0x00, 0xFF,
    0x1A, 0x88, 0x00, 0x7D, kCode36F1D, kCode36F1D, kCode36F1D, 0x02, 0x97, 0xFF, 0x90, 0x01,
    0x1F, 0x90, 0x01, 0x97, 0xFF,
};
static_assert(std::size(kRedirect) == 36);
// 0xB001 := 4B (0x9001), 0xB002 := the 0x0513 call (byte 67) and the 5F
// command over both.
constexpr std::uint32_t kMiddle[] = {
    0x1A, 0xB0, 0x01, 0x4B, 0x90, 0x01,
    0x1A, 0xB0, 0x02, 0x33, 0x00, 0x01, 0x13, 0x05, 0x01, 0x00, 0x43,
    0x5F, 0x03, 0xB0, 0x02, 0x03, 0x00, 0x00, 0xB0, 0x01, 0x00, 0x00,
};
static_assert(std::size(kMiddle) == 28);
constexpr std::uint32_t kTail[] = {
    0x1A, 0x88, 0x00, 0x33, 0x00, 0x01, 0xF8, 0x04, 0x00,
    0x1A, 0x88, 0x00, 0x33, 0x00, 0x01, 0x15, 0x05, 0x01, 0xB0, 0x02,
    0x43, 0x97, 0xFF, 0x00,
};
static_assert(std::size(kTail) == 24);

using Tokens = std::span<const std::uint32_t>;

// 1F 0xB003, word v.
ScriptTokens StoreEffectValue(std::uint16_t value) {
    TokenRun run{0x1F};
    return run.HiLo(kEffectValue).Add(EmitU16(value)).Done();
}

// 65 bytes: value4, then value k when 0x7009 holds k, and the row's call.
ScriptTokens EffectBlock(const ChainedValueRow& row) {
    // The test's skip passes over the store behind it.
    constexpr std::int32_t kSkipStore = 9;
    const std::uint16_t chosen[] = {row.value1, row.value2, row.value3};
    TokenRun run;
    run.Add(StoreEffectValue(row.value4));
    for (std::uint16_t level = 1; level <= std::size(chosen); ++level) {
        run.Add(EmitIf10(kLevelVariable, level, kSkipStore)).Add(StoreEffectValue(chosen[level - 1]));
    }
    return run.Add(EmitCommand34(0x8800, kTarget, row.id, {{OperandType::kU16, kEffectValue}})).Done();
}

}  // namespace

void WriteChrMessageEffectRoutine(std::uint16_t routineId, const std::string& name,
                                  const Data::Array<ChainedValueRow>& effects,
                                  const Data::Array<std::uint32_t>& conditions, ChrRedirect redirect,
                                  ChrAttackTarget target) {
    TokenRun run;
    run.Add(target == ChrAttackTarget::kAlternative ? Tokens(kAlternativeTarget) : Tokens(kSearchTarget));
    run.Add(Tokens(kHead)).Add(EmitText("%sの " + name, {0x8801}, MessageStyle::kBare)).Add(Tokens(kCall04F6));
    const ScriptTokens chain = EmitConditionalMessages(kTailStart, conditions, MessageStyle::kBare, kTarget);
    // The redirect's jump lands behind the chain.
    if (redirect == ChrRedirect::kRedirect) run.Add(Tokens(kRedirect)).Add(EmitJump(chain.size() + 2));
    run.Add(chain).Add(Tokens(kMiddle));
    for (const ChainedValueRow& row : effects) run.Add(EffectBlock(row));
    LinkScriptRoutine(run.Add(Tokens(kTail)).Done(), kChrBank, routineId);
}

}  // namespace game
