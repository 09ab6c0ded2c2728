#pragma once

// Generators of routine 1 of the GAMESEQ bank (0) and of the JobMaster
// routines of the CAMP bank (7).

#include <cstdint>
#include <string>

#include "game/records/data_array.h"
#include "game/script/chained_value_row.h"

namespace game {

// A start value pair of the GAMESEQ loop: 0xB006 and 0xB007.
struct GameSeqPair {
    std::uint16_t first = 0;
    std::uint16_t second = 0;
};

// Routine 1 as a loop of up to `passes` passes (counter 0xB004) whose first
// pass takes 0xB006 and 0xB007 from `start` instead of calling the game.
// Mode 1 keeps the game's block for the value 91; any other mode drops it and
// adds a second loop test against `mode` that goes back to the values of
// `later` (a 0 in it takes `start`'s value). A `start` with first value 0
// restores the game's own routine instead.
void WriteGameSeqRoutine1(std::uint8_t passes, GameSeqPair start, std::uint8_t mode, GameSeqPair later);

// A CAMP routine: the 0x060D call with word `a` after 8A 02 word `b`, tests
// that leave for the closing calls, then the byte row commands of 0x9001 and
// the text (none when empty) with 0x8801.
void WriteJobMasterCampRoutine(std::uint16_t routineId, std::uint16_t a, std::uint16_t b, const std::string& text,
                               const Data::Array<ChainedValueRow>& rows);
// Word row commands of 0xB800, then the end test.
void WriteJobMasterCampRoutineB(std::uint16_t routineId, const Data::Array<ChainedValueRow>& rows);
void WriteJobMasterPlayRoutine(std::uint16_t routineId);
void WriteJobMasterWhistleRoutine(std::uint16_t routineId);
void WriteJobMasterHouseRoutine(std::uint16_t routineId);

}  // namespace game
