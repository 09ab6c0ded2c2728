#pragma once

// Two fixed monster routines of the CHR bank (2) with a few bytes from the
// caller: a summoning attack and a theft of money. Each links one routine
// over the game's routine of that id (nothing when the id is not in the
// routine table or the code does not fit).

#include <cstdint>

namespace game {

// "%sは モンスターを よびだした！": the command 52 at the head gets the low
// byte of high - low + 1 and 0xB002 the low byte of `low`; the low byte of
// `kind` is tested against 1 and 2 to put 0x55, 0x56 or else 0x57 into 0xB001.
void WriteChrRoutineRange(std::uint16_t routineId, std::int32_t kind, std::int32_t low, std::int32_t high);

// "%sは %dギタン盗んだ！": the stolen amount is `least` plus the command 52 over
// the span greatest - least, both taken as their low 16 bits. The span is
// written as its quotient and remainder by 256 truncated toward zero, so a
// least above the greatest gives the game's own negative bytes.
void WriteChrMoneyRoutine(std::uint16_t routineId, std::int32_t least, std::int32_t greatest);

}  // namespace game
