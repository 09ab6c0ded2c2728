/*
 * Converts script code between token lists and raw bytes. ScriptBytesToTokens lifts existing code,
 * turning the operands of its calls into absolute master-block offsets. LinkScriptTokens does the
 * reverse for a given routine position, making each reference relative to its own slot, and
 * LinkScriptRoutine looks that position up, links and writes the result.
 */
#include "game/script/script_tokens.h"

#include "game/memory/patch_writers.h"
#include "game/script/script_routines.h"

namespace game {

namespace {

// The bytes before a three-byte call operand and before a two-byte one.
constexpr std::uint8_t kCall24 = 0x7D;
constexpr std::uint8_t kCall16 = 0x35;

// The larger marker has to be tested first, since a from-start token also passes the from-end
// test. With 20 tokens, kScriptRefFromEnd + 1 gives routine + 19.
std::uint32_t TargetOf(std::uint32_t token, std::uint32_t routine, std::uint32_t count) {
    if (token >= kScriptRefFromStart) return routine + (token - kScriptRefFromStart);
    if (token >= kScriptRefFromEnd) return routine + count - (token - kScriptRefFromEnd);
    return token;
}

}  // namespace

Data::Array<std::uint8_t> LinkScriptTokens(const ScriptTokens& tokens, DataOffset routine) {
    const std::uint32_t count = tokens.size();
    Data::Array<std::uint8_t> bytes(count);
    std::uint32_t i = 0;
    while (i < count) {
        const std::uint32_t token = tokens[i];
        if (token < 0x100) {
            bytes[i++] = static_cast<std::uint8_t>(token);
            continue;
        }
        const std::uint32_t width = i > 0 && bytes[i - 1] == kCall24 ? 3 : 2;
        if (count - i < width) return {};
        // Counted from the operand's first slot: kScriptRefFromStart + 10 in slot 1 gives 9,
        // stored low byte first as 09 00.
        const std::uint32_t displacement = TargetOf(token, routine.Value(), count) - (routine.Value() + i);
        for (std::uint32_t k = 0; k < width; ++k) bytes[i + k] = static_cast<std::uint8_t>(displacement >> (8 * k));
        i += width;
    }
    return bytes;
}

bool LinkScriptRoutine(const ScriptTokens& tokens, std::uint16_t bank, std::uint16_t routineId) {
    if (tokens.empty()) return false;
    const ScriptRoutine routine = FindScriptRoutine(bank, routineId);
    if (routine.offset.IsZero()) return false;
    const Data::Array<std::uint8_t> bytes = LinkScriptTokens(tokens, routine.offset);
    // A failed link comes back empty, so its size differs from the non-empty token list.
    if (bytes.size() != tokens.size() || bytes.size() > routine.length) return false;
    WriteGameByteList(DataOffsets{routine.offset}, bytes);
    return true;
}

ScriptTokens ScriptBytesToTokens(const Data::Array<std::uint8_t>& bytes, std::uint32_t base) {
    const std::uint32_t count = bytes.size();
    ScriptTokens tokens(count);
    std::uint32_t i = 0;
    while (i < count) {
        const std::uint32_t previous = i > 0 ? tokens[i - 1] : 0x100;
        const std::uint32_t width = previous == kCall24 ? 3 : previous == kCall16 ? 2 : 0;
        if (width == 0 || count - i < width) {
            tokens[i] = bytes[i];
            ++i;
            continue;
        }
        std::uint32_t operand = 0;
        for (std::uint32_t k = 0; k < width; ++k) operand |= std::uint32_t{bytes[i + k]} << (8 * k);
        // Sign-extended from the operand's top bit.
        const std::uint32_t signBit = 1u << (8 * width - 1);
        // A two-byte 0xFFFE becomes 0x7FFE, then 0xFFFFFFFE, so adding it steps back 2 by unsigned
        // wraparound.
        const std::uint32_t displacement = (operand ^ signBit) - signBit;
        for (std::uint32_t k = 0; k < width; ++k) tokens[i + k] = base + i + displacement;
        i += width;
    }
    return tokens;
}

}  // namespace game
