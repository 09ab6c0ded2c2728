#pragma once

// Generated script code as tokens, and the linker that writes it over one of
// the game's routines.
//
// Each token fills one slot and becomes one byte of the linked routine:
//   below 256                      the byte itself;
//   kScriptRefFromEnd + n          a reference to the routine's byte n before
//                                  the list's end (n = 1: its last byte);
//   kScriptRefFromStart + n        a reference to the routine's byte n;
//   256 up to kScriptRefFromEnd    a reference to that master-block offset.
// A reference becomes the displacement from its own slot to its target: three
// slots (24 bits) when the byte before it is 0x7D, else two; the linker fills
// the companion slots itself, so they may hold anything.
//
//   LinkScriptRoutine({0x12, kScriptRefFromStart + 10, 0, ...}, 8, 4912);

#include <cstdint>

#include "game/memory/game_address.h"
#include "game/records/data_array.h"

namespace game {

using ScriptTokens = Data::Array<std::uint32_t>;

inline constexpr std::uint32_t kScriptRefFromEnd = 0x10000000;
inline constexpr std::uint32_t kScriptRefFromStart = 0x20000000;

// The bytes of the list linked for a routine at `routine`; empty when a
// reference's displacement would reach past the list's last slot.
Data::Array<std::uint8_t> LinkScriptTokens(const ScriptTokens& tokens, DataOffset routine);

// Links the list and writes it in one write over the start of the routine of
// that bank and id (see FindScriptRoutine); the routine's bytes behind the
// list stay as they are. Writes nothing for an empty list, an unknown
// routine, a list longer than the routine or one that does not link; answers
// whether the routine took the list (the write is skipped while no game is open).
bool LinkScriptRoutine(const ScriptTokens& tokens, std::uint16_t bank, std::uint16_t routineId);

// The game's code lying at `base` as tokens: the operand after each 0x35 (two
// bytes) and 0x7D (three bytes) becomes a reference to the master-block offset
// it reaches, so the code keeps its call targets wherever it is linked; every
// other byte stays itself. A 0x35 or 0x7D too close to the end for its operand
// leaves the bytes after it as they are.
ScriptTokens ScriptBytesToTokens(const Data::Array<std::uint8_t>& bytes, std::uint32_t base);

}  // namespace game
