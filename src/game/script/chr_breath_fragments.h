#pragma once

// The CHR bank's (2) bad-breath attacks, "%sは クサイいきを はいた！", as two
// bodies: fragment A turns the target into the object of a kind (148 by
// default, "大きなおにぎりに なってしまった！"), fragment B applies the
// target's parameters 0x06AE, 0x074D, 0x074E and 0x07E8. Both run the
// immunity tests of the condition words (framed; a failed one ends at the
// last byte of the list the fragment ends up in). The writers link over the
// CHR routine of that id (nothing for an unknown id or a routine too short).

#include <cstdint>

#include "game/records/data_array.h"
#include "game/script/script_tokens.h"

namespace game {

// The kind is written as a word as it stands.
ScriptTokens BuildChrFragmentA(const Data::Array<std::uint32_t>& conditions, std::uint16_t kind);
ScriptTokens BuildChrFragmentB(const Data::Array<std::uint32_t>& conditions);

// The writers take the kind's low 16 bits; 0 stands for 148.
void WriteChrRoutineFragmentA(std::uint16_t routineId, const Data::Array<std::uint32_t>& conditions,
                              std::uint32_t kind);
void WriteChrRoutineFragmentB(std::uint16_t routineId, const Data::Array<std::uint32_t>& conditions);
// A 121-byte head that calls fragment A or fragment B by the target's state,
// then both fragments.
void WriteChrRoutineFragmentsAB(std::uint16_t routineId, const Data::Array<std::uint32_t>& conditions,
                                std::uint32_t kind);

}  // namespace game
