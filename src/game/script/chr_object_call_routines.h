#pragma once

// Fixed monster routines of the CHR bank (2) with one value or flag from the
// caller: two that pass a value to the 0x047C call and work on the object it
// returns, and a pull-in attack. Each links one routine over the game's
// routine of that id (nothing when the id is not in the routine table or the
// code does not fit).

#include <cstdint>

namespace game {

// The value's low 16 bits, with the byte 0, go to the 0x047C call whose
// result (0x9002) the routine then addresses; one path shows "%sは 外れた。".
void WriteChrRoutineWithValueA(std::uint16_t routineId, std::uint32_t value);
// The same call with its result in 0x9001, and no message.
void WriteChrRoutineWithValueB(std::uint16_t routineId, std::uint32_t value);

// The flag that decides the pull-in attack's two tests of a constant
// against 1; only its low byte counts.
enum class ChrPullFlag : std::uint32_t { kOff = 0, kOn = 1 };

// "%sの ひきよせ！"; the constant of both tests is the flag's low byte xor 1.
void WriteChrRoutineWithFlag(std::uint16_t routineId, ChrPullFlag flag);

}  // namespace game
