#pragma once

// The game's script routines that generated code may replace, and the
// byte-code tests built for conditional messages.

#include <cstdint>
#include <vector>

#include "game/memory/game_address.h"
#include "game/script/script_tokens.h"

namespace game {

// A routine of the master data block: where it lies and how many bytes it
// may hold. A routine the table does not know has offset 0 and length 0.
struct ScriptRoutine {
    DataOffset offset;
    std::uint32_t length = 0;
    friend constexpr bool operator==(const ScriptRoutine&, const ScriptRoutine&) = default;
};

// The script banks that generated code replaces routines of.
inline constexpr std::uint16_t kGameSeqBank = 0;
inline constexpr std::uint16_t kChrBank = 2;
inline constexpr std::uint16_t kItemBank = 6;
inline constexpr std::uint16_t kCampBank = 7;
inline constexpr std::uint16_t kTrapBank = 8;

ScriptRoutine FindScriptRoutine(std::uint16_t bank, std::uint16_t routineId);

// What EmitConditionalMessages keeps while it builds a message's conditions.
struct ConditionBuilder {
    // Tokens of what follows the test; each built array adds its count.
    int runningLength = 0;
    // The subject of the call tests.
    std::uint16_t functionId = 0;
    std::vector<ScriptTokens> first;
    std::vector<ScriptTokens> second;
};

// Appends the test of one condition word to one of the builder's lists and
// adds its token count to the running length; the test skips the running
// length plus 6 (its low 16 bits). The type is the top four bits: 1 and 2 a
// byte value, 3 an item kind, 4 a 16-bit parameter; the fixed words
// 0xF0000001, 0xF0000002, 0xF0000101 and 0xF0000102 take none. Any other
// word appends an empty array to the second list.
void BuildConditionTokens(ConditionBuilder& builder, std::uint32_t word);

}  // namespace game
