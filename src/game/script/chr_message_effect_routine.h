#pragma once

// The CHR bank's (2) special attack: the target in 0x9001, the message
// "%sの " and the attack's name, the immunity tests of the condition words
// (a failed one shows the fallback message and skips the effects), then one
// 34-call of the target per effect row, its value chosen by 0x7009.

#include <cstdint>
#include <string>

#include "game/records/data_array.h"
#include "game/script/chained_value_row.h"

namespace game {

// How the routine's head finds the target of the effects.
enum class ChrAttackTarget : std::uint8_t {
    kSearch,       // the code at 0x32BAF (0x97FF, word 0x0304)
    kAlternative,  // the code at 0x334CF, no arguments; 5 bytes shorter
};

// Whether the routine moves the attack to another target (the code at
// 0x36F1D) when the 0x0630 call of 0x9001 answers, jumping past the tests.
enum class ChrRedirect : std::uint8_t { kNone, kRedirect };

// Links the routine over the CHR routine of that id (nothing for an unknown
// id or a routine too short). The name is copied byte by byte; each effect
// row (id, value1..value4) stores value4 in 0xB003, then value1, 2 or 3 when
// 0x7009 holds 1, 2 or 3, and calls the row's id on 0x9001 with 0xB003; the
// values are words, high byte first.
void WriteChrMessageEffectRoutine(std::uint16_t routineId, const std::string& name,
                                  const Data::Array<ChainedValueRow>& effects,
                                  const Data::Array<std::uint32_t>& conditions, ChrRedirect redirect,
                                  ChrAttackTarget target);

}  // namespace game
