#pragma once

// Guard chains of the CHR bank (2): a routine is a series of guards (a
// command that sets a game variable, then a test that leaves through a
// failure exit when it fails), a loop over a list of parameters tested
// through function 0x9001, and a tail.
//
// Two families differ in their failure exit:
//   exit   the routine's closing 9 bytes, 1A 88 00 7D [0x32EA8] 00 00
//          (the call of the game's exit code and the end byte);
//   fail   the routine's closing 1E 00 00, or an inline 1E 00 00 right
//          behind the test (the "return 0" guards).
// The templates link over the CHR routine of the given id; nothing is written
// for an unknown routine or one shorter than the code.

#include <cstdint>

#include "game/records/data_array.h"
#include "game/script/script_tokens.h"

namespace game {

inline constexpr std::uint16_t kChrBank = 2;

// The parameters the list loop tests, one 0x9001 call each; an entry is
// written as a 16-bit parameter, saturated (above 0xFFFF: FF FF).
using ChrParameterList = Data::Array<std::int32_t>;

// Guards that leave through the exit block.

// 0x8001 := the code at 0x33197, and its test over the end byte behind it.
ScriptTokens BuildChrStartCheck33197();
ScriptTokens BuildChrGuard334CFToExit();
// Whether the chance guard compares the roll with the code at 0x2AF34.
enum class ChrChanceCall : std::uint8_t { kWithout, kWith };
// 0xB001 := 52 (100); with the call, 0xB002 := the code at 0x2AF34 and the
// test 15(0xB001, value) 31(0xB002, 0); without, the test 11(0xB002, 0).
ScriptTokens BuildChrChanceGuardToExit(std::uint8_t value, ChrChanceCall call);
ScriptTokens BuildChrGuardCmd33ToExit();
ScriptTokens BuildChrGuardCmd34ToExit();
ScriptTokens BuildChrGuard36147ToExit();
ScriptTokens BuildChrGuard31680ToExit();
ScriptTokens BuildChrGuard32B56ToExit();
ScriptTokens BuildChrGuard31447ToExit();
// 0xB001 := 78 37 (255, 0x9001), then the test 13(0xB001, level).
ScriptTokens BuildChrLevelGuardToExit(std::uint8_t level);
// The 18 commands around the code at 0x32CC4.
ScriptTokens BuildChrGuardBlock32CC4ToExit();
// The exit block itself: 1A 88 00 7D [0x32EA8] 00, 00.
ScriptTokens BuildChrExit32EA8();
ScriptTokens BuildChrEndByte();  // 00
ScriptTokens BuildChrSet5007();  // 1F 50 07 90 01

// Guards that fail to the closing 1E 00 00 (or return 0 inline).

ScriptTokens BuildChrGuard334CFReturn0();
ScriptTokens BuildChrGuardCmd33Return0();
ScriptTokens BuildChrGuard31680ToFail();
ScriptTokens BuildChrGuard36147ToFail();
ScriptTokens BuildChrGuard36C69ToFail();
ScriptTokens BuildChrReturn1Then0();  // 1E 00 01, 1E 00 00
// 0xB001 := 78 38 (255, 0x9001), then 57 (255, 0xB001).
ScriptTokens BuildChrCmd78Pair();
ScriptTokens BuildChrSet5006();  // 1F 50 06 90 01
ScriptTokens BuildChrGuardCmd34ToFail();
// 0xB003 := 78 37 (255, 0x9001), then the test 13(0xB003, level).
ScriptTokens BuildChrLevelGuardToFail(std::uint8_t level);
// The same with the test 11(0xB003, 1).
ScriptTokens BuildChrLevelGuardOneToFail();
ScriptTokens BuildChrGuard32B56ToFail();
ScriptTokens BuildChrGuard31447ToFail();
ScriptTokens BuildChrGuard33223ToFail();
// The first 73 bytes of routine 3418: three guards that return 0.
ScriptTokens BuildChrPrefix3418();
// The 17 commands around the code at 0x32CC4.
ScriptTokens BuildChrGuardBlock32CC4ToFail();

// Exit templates: the start check, the guards, the list loop (a failing
// parameter leaves through the exit), 00 and the exit block.

// Chance guard, 334CF.
void WriteChrRoutineValueObjectsShort(std::uint16_t routineId, std::uint8_t value, const ChrParameterList& list);
// Chance guard, 334CF, Cmd34, 36147, 31680.
void WriteChrRoutineValueObjects(std::uint16_t routineId, std::uint8_t value, const ChrParameterList& list);
// Cmd33, 334CF, Cmd34, level guard, chance guard.
void WriteChrRoutineLevelValueObjectsA(std::uint16_t routineId, std::uint8_t level, std::uint8_t value,
                                       const ChrParameterList& list);
// Cmd33, chance guard, 334CF, 36147, 32B56, 31680, level guard; 1F 50 07
// 90 01 behind the loop.
void WriteChrRoutineLevelValueObjectsB(std::uint16_t routineId, std::uint8_t level, std::uint8_t value,
                                       const ChrParameterList& list);
// Chance guard, 334CF, 31447.
void WriteChrRoutineValueObjects31447(std::uint16_t routineId, std::uint8_t value, const ChrParameterList& list);
// Chance guard, 334CF, 31447, level guard, the 32CC4 block.
void WriteChrRoutineLevelValueObjects32CC4(std::uint16_t routineId, std::uint8_t level, std::uint8_t value,
                                           const ChrParameterList& list);
// The start check and the exit block alone (26 bytes).
void WriteChrRoutineStartCheckOnly(std::uint16_t routineId);

// Fail templates: the guards, the list loop (a failing parameter returns 0
// inline), the tail, then 1E 00 01 and 1E 00 00.

// 334CF, 36147, 36C69; tail Cmd78 pair, 1F 50 06 90 01.
void WriteChrRoutineObjects36C69(std::uint16_t routineId, const ChrParameterList& list);
// 334CF, 31680, 36147, Cmd34; tail Cmd78 pair.
void WriteChrRoutineObjectsA(std::uint16_t routineId, const ChrParameterList& list);
// 334CF, Cmd34, Cmd33, level guard; tail Cmd78 pair, 1F 50 06 90 01.
void WriteChrRoutineLevelObjectsA(std::uint16_t routineId, std::uint8_t level, const ChrParameterList& list);
// Cmd33, 334CF, 36147, 32B56, 31680, level guard, 1F 50 06 90 01; tail
// Cmd78 pair.
void WriteChrRoutineLevelObjectsB(std::uint16_t routineId, std::uint8_t level, const ChrParameterList& list);
// 334CF, 31447, 36147; tail Cmd78 pair.
void WriteChrRoutineObjects31447(std::uint16_t routineId, const ChrParameterList& list);
// 334CF, 31447, 36147, level guard, level guard one; tail Cmd78 pair.
void WriteChrRoutineLevelObjects31447(std::uint16_t routineId, std::uint8_t level, const ChrParameterList& list);
// 334CF only when the list is not empty; tail 33223.
void WriteChrRoutineObjectsB(std::uint16_t routineId, const ChrParameterList& list);
// A fixed routine (153 bytes): the 3418 prefix, 334CF, 36147, 36C69, the
// Cmd78 pair, 1F 50 06 90 01.
void WriteChrRoutine3418(std::uint16_t routineId);

}  // namespace game
