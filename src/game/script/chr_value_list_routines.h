#pragma once

// Fixed CHR-bank (2) attacks whose strength the caller sets. The list
// templates pick one of four words into 0xB004 by 0x7009 (1, 2, 3 or any
// other value); the piercing beam writes its one word into the attack call.
// Each links over the CHR routine of that id (nothing for an unknown id or a
// routine too short).

#include <cstdint>

#include "game/records/data_array.h"

namespace game {

// Up to four values, each written as its low 16 bits. A missing value
// repeats the one before it (0 when the list is empty); entries after the
// fourth are ignored.
using ChrValueList = Data::Array<std::uint32_t>;

// The discharge attack, "%sは 放電した！" (438 bytes).
void WriteChrRoutineValueListA(std::uint16_t routineId, const ChrValueList& values);
// The beam attack, "%sは ビームを 吐いた！" (426 bytes).
void WriteChrRoutineValueListB(std::uint16_t routineId, const ChrValueList& values);
// The piercing beam, "%sの 貫通光線！", its strength the value's low 16 bits
// (396 bytes).
void WriteChrRoutine2859(std::uint16_t routineId, std::uint32_t value);

}  // namespace game
