#pragma once

// Routines that custom staffs link over routines of the ITEM bank (6) at
// floor start, and the per-tick patch of the Ouen staff's routine. Each
// generator writes nothing when its routine is unknown or too short.

#include <cstdint>

#include "game/memory/game_address.h"
#include "game/records/data_array.h"
#include "game/script/script_tokens.h"

namespace game {

// 0x8001 := the 0x0659 call on the target, then the 0x0699 call that deals
// `damage` to it; 37 bytes, without an end.
ScriptTokens BuildStaffDamageFragment(std::uint16_t damage);
// The fragment and 1E 00 01.
void WriteStaffDamageRoutine(std::uint16_t routineId, std::uint16_t damage);
void WriteStaffDamageRoutineCopy(std::uint16_t routineId, std::uint16_t damage);

// 0xB001 := `amount`, at most the target's 0x07E2 value, handed to the
// 0x04E3 call; then the message "ギタンを盗まれた".
void WriteStaffGitanRoutine(std::uint16_t routineId, std::uint16_t amount);
// The target's 0xB801 call with parameter 0x0700 + `code` and byte `value`.
void WriteStaffHaritsukeRoutine(std::uint16_t routineId, std::uint8_t code, std::uint8_t value);
// The call of 0x81321 with `amount`, then the target's 0x07A4 and 0x079F
// calls with byte 0.
void WriteStaffKaifukuRoutine(std::uint16_t routineId, std::uint16_t amount);

// A state the Fuuin staff sets: the target's call with parameter `test`,
// then, as its answer allows, the call with `set` and the low byte of `value`.
struct StaffStateTriple {
    std::uint16_t test = 0;
    std::uint16_t set = 0;
    std::uint16_t value = 0;
};
// The triples of `q` when the target's 0x5C value is 4, else those of `p`.
void WriteStaffFuuinRoutine(std::uint16_t routineId, const Data::Array<StaffStateTriple>& p,
                            const Data::Array<StaffStateTriple>& q);

// Where WriteStaffOuenRoutine linked its routine this floor; offset 0 when it
// linked nothing.
struct StaffOuenRoutine {
    DataOffset offset;
};
// Three state calls, parameter 0x0700 + c[i] with d[i] when the target's 0x5C
// value is 4, else 0x0700 + a[i] with b[i], each value as v(hi,lo). A list
// shorter than three repeats its last entry; an empty list, or a value above
// 255 (it would change the operand's zero form byte), links nothing.
StaffOuenRoutine WriteStaffOuenRoutine(std::uint16_t routineId, const Data::Array<std::uint8_t>& a,
                                       const Data::Array<std::uint16_t>& b, const Data::Array<std::uint8_t>& c,
                                       const Data::Array<std::uint16_t>& d);
// Rewrites the 18 state bytes of the routine that WriteStaffOuenRoutine
// linked, without linking; nothing when it linked none or a list is empty,
// and an entry whose value is above 255 keeps its three bytes.
void PatchStaffOuenTick(StaffOuenRoutine routine, const Data::Array<std::uint8_t>& a,
                        const Data::Array<std::uint16_t>& b, const Data::Array<std::uint8_t>& c,
                        const Data::Array<std::uint16_t>& d);

// The jump onto the target: a 19-byte call at `routineId`, the 344-byte body
// at `bodyRoutineId`.
void WriteStaffTobitsukiRoutine(std::uint16_t routineId, std::uint16_t bodyRoutineId);
// The lightning staff: 191 bytes at `routineId`, 285 at `secondRoutineId`,
// both dealing `damage`.
void WriteStaffIkazuchiRoutines(std::uint16_t routineId, std::uint16_t secondRoutineId, std::uint16_t damage);

// 7D-call of the code at 0xD3B12 (0xB801), then the end byte.
void WriteItemCallD3B12Routine(std::uint16_t routineId);

}  // namespace game
