#pragma once

// The hero's status: hit points, strength, fullness, level, experience and
// gitan, the status counters and speed, and a few words of the dungeon state
// and the work area that hero rules change.
//
// Buffer operations change the hero's record (a 512-byte copy, record 0)
// and answer the write-back bits of what they changed (0 for nothing); they
// never touch the game. Direct operations take the value from this tick's
// snapshot, store the new value there and write it into the game at once;
// without a game only the snapshot changes.
//
// "Turns elapsed" is the snapshot's turns on this floor minus their previous
// value; the over-turns operations do nothing while it is not positive.

#include <array>
#include <cstdint>

#include "game/records/record_field.h"
#include "game/records/write_back.h"

namespace game {

// The snapshot's turns on this floor minus their previous value; not
// positive when no turn elapsed.
int TurnsElapsed();

// ---- Buffer operations on the hero's record.

// When HP regenerates.
enum class RegenMode : std::uint8_t {
    kAlways,
    kWhenFed,        // fullness non-zero and +405 zero
    kUnlessWord405,  // +405 zero
};
// HP += gain over the turns elapsed, at most the maximum HP and at least 1;
// an HP of 0 or at its maximum is left alone. A rate from 1000 gives
// rate - 1000 per turn; below it, rate x (maximum HP / 200 + 1) per turn.
WriteBackMask RegenHp(ObjView hero, RegenMode mode, int rate);

// When fullness changes over turns.
enum class ManpukuMode : std::uint8_t {
    kAlways,
    // Not at fullness 0, nor while bit 0x02 of +101 is set or kind 91 is equipped.
    kUnlessHeld,
};
// Fullness and its thousandths change by `ratePerMille` per turn elapsed, up
// to the maximum fullness; nothing while fullness is at its maximum.
WriteBackMask ChangeManpukuOverTurns(ObjView hero, ManpukuMode mode, int ratePerMille);

// The u16 at `offset` += perTurn x turns elapsed, kept within 1..999.
WriteBackMask ChangeValueOverTurns(ObjView hero, std::uint16_t offset, int perTurn);

// When the maximum (a u16 at `maxOffset`) is above `cap`, it becomes cap, and
// so does the value (at `valueOffset`) when it is above cap.
WriteBackMask CapStatMaximum(ObjView hero, std::uint16_t valueOffset, std::uint16_t maxOffset, std::uint16_t cap);
WriteBackMask CapHeroMaxHp(ObjView hero, std::uint16_t cap);
WriteBackMask CapHeroMaxStrength(ObjView hero, std::uint16_t cap);
WriteBackMask CapHeroMaxManpuku(ObjView hero, std::uint16_t cap);
// Gitan (+132) = cap when it is above cap.
WriteBackMask CapU32At132(ObjView hero, std::uint32_t cap);

// One level up (below 99): the new level's smallest experience and 2-8 more
// HP and maximum HP, both capped at 999.
WriteBackMask LevelUp(ObjView hero);
// One level down (levels 2-99): the new level's smallest experience, 2-8
// less maximum HP (never below 15), HP at most the new maximum.
WriteBackMask LevelDown(ObjView hero);
// LevelDown while the level is above `level`; stops as soon as a level
// cannot go down (a level byte above 99 ends it at once).
WriteBackMask LevelDownWhileAbove(ObjView hero, int level);
// Levels down to `level` (1-99), then an experience from that level's
// smallest on is set to exactly it. Stops when a level cannot go down.
WriteBackMask LowerLevelTo(ObjView hero, int level);
// LowerLevelTo, the three maximum caps and the gitan cap; -1 skips one.
WriteBackMask ApplyHeroStatCaps(ObjView hero, int level, int maxHp, int maxStrength, int maxManpuku, int gitanCap);

// Status fields are named by a designator: up to 512 the offset of a u16
// field; above it (byte offset << 8) | bit mask, one bit of one byte (0x6620:
// bit 0x20 of +102). A designator outside the record names nothing: no
// change, result 0.
using StatusDesignator = std::uint32_t;
constexpr StatusDesignator CounterDesignator(ObjField<std::uint16_t> counter) { return counter.Offset(); }
constexpr StatusDesignator BitDesignator(ObjField<std::uint8_t> byte, std::uint8_t mask) {
    return byte.Offset() << 8 | mask;
}

enum class StatusSwitch : std::uint8_t { kOff, kOn };
// What a u16 form saved slot holds while nothing is saved; a bit form slot
// holds 0 then.
inline constexpr int kNothingSaved = 0xFFFF;

// On: a u16 field is set to 0xFFFF (its old value saved), a bit is set (1
// saved). Off: with a saved slot, the saved value comes back unless the
// status ended meanwhile (the field is 0, the bit clear), and the slot is
// emptied; without one, the field becomes 0 or the bit is cleared.
WriteBackMask SwitchStatusField(ObjView hero, StatusSwitch on, int* saved, StatusDesignator designator);
WriteBackMask SwitchStatusBit(ObjView hero, StatusSwitch on, int* saved, std::uint16_t byteOffset, std::uint8_t mask);
// When the counter is running and the latch is not 0xFFFF: counter = value,
// latch = 0xFFFF (kMainFields); then, when the counter is 0 and the latch is
// set: latch = 0 (kCharaBlock).
WriteBackMask LatchStatusCounter(ObjView hero, std::uint16_t counterOffset, std::uint16_t latchOffset, int value);
// The u16 value, or 1/0 for a bit; 0 for a designator outside the record.
int ReadStatusField(ConstObjView hero, StatusDesignator designator);

// Once (while +444 is 0): +444 = 1, +208 = the hero's record address, and
// the inventory's kinds 108 and 162 become 100 and 178 in the game at once.
WriteBackMask KillHero(ObjView hero);
// KillHero when the count is above the limit.
WriteBackMask KillHeroAbove(std::uint64_t count, std::uint64_t limit, ObjView hero);
// KillHero when the play time, or the total turns, is above the limit.
WriteBackMask KillHeroAfterPlayTime(std::uint32_t limit, ObjView hero);
WriteBackMask KillHeroAfterTurns(std::uint32_t limit, ObjView hero);
// Copies the snapshot's hero values back: HP, +362..+372, the level byte,
// gitan and experience.
void RestoreHeroStatus(ObjView hero);

// ---- Direct operations.

// The hero values that the add family changes.
enum class HeroValue : std::uint8_t { kHp, kMaxHp, kStrength, kMaxStrength, kManpuku, kMaxManpuku, kGitan, kExperience };
// value += delta, kept within min..max (a value above max comes down to it)
// and the field's width; answers the change made.
int AddHeroValue(HeroValue value, int delta, int max, int min);
inline int AddHeroHp(int delta, int max, int min) { return AddHeroValue(HeroValue::kHp, delta, max, min); }
inline int AddHeroMaxHp(int delta, int max, int min) { return AddHeroValue(HeroValue::kMaxHp, delta, max, min); }
inline int AddHeroStrength(int delta, int max) { return AddHeroValue(HeroValue::kStrength, delta, max, 0); }
inline int AddHeroMaxStrength(int delta, int max) { return AddHeroValue(HeroValue::kMaxStrength, delta, max, 0); }
inline int AddHeroManpuku(int delta, int max) { return AddHeroValue(HeroValue::kManpuku, delta, max, 0); }
inline int AddHeroMaxManpuku(int delta, int max) { return AddHeroValue(HeroValue::kMaxManpuku, delta, max, 0); }
inline int AddHeroGitan(int delta, int max) { return AddHeroValue(HeroValue::kGitan, delta, max, 0); }
// The add on the experience, then the level of the new experience; HP and
// maximum HP follow by 5 per level gained or lost, within 15..999.
int AddHeroExperience(int delta, int max);

// HP -= amount, but an amount above the HP leaves 1 HP (an HP of 0 stays
// 0); answers the amount taken.
int DamageHero(int amount);
// The speed word (+384) and the speed counter (+418), in the game only.
void SetHeroSpeed(std::uint16_t speedWord, std::uint16_t turns);
// Writes the snapshot's copy of the status counter at `offset` (400-448,
// even) into the game; nothing for another offset.
void WriteBackHeroStatusCounter(std::uint16_t offset);
// Byte +96 of the hero's inventory record.
void SetHeroInventoryByte96(std::uint8_t value);
// The monsters-killed word.
void SetWorkWord40606(std::uint16_t value);
// The snapshot's effect word at byte index `index` (even, 0-22); 0 for another index.
std::uint16_t WorkEffectWord(std::uint8_t index);
// The effect word at byte index `index` (even, 0-22); nothing for another index.
void SetWorkEffectWord(std::uint8_t index, std::uint16_t value);
// The u16 form of SwitchStatusField on an effect word; true when it was written.
bool SwitchWorkEffectWord(StatusSwitch on, int* saved, std::uint8_t index);
// When the adventure counter is held at 1 while a limit holds.
enum class AdventureHold : std::uint8_t {
    kAfterFirstTurn,  // total turns above 1; a passed limit ends the run at any count
    kWhileCounting,   // total turns not 0; nothing at all while they are 0
};
// Count above the limit: the adventure counter = 10000; else, once held, 1.
void ApplyAdventureLimit(std::uint64_t count, std::uint64_t limit, AdventureHold hold);
// ApplyAdventureLimit of the play time, held after the first turn.
void ApplyPlayTimeLimit(std::uint32_t limit);

enum class FullnessBounds : std::uint8_t { kGiven, kFull };
// The fullness rounded up to whole points lies in low..high (kFull: equals
// the maximum fullness).
bool IsHeroFullnessInRange(std::uint16_t low, std::uint16_t high, FullnessBounds bounds);

// The snapshot's copy of the dungeon state's +348, into the game.
void WriteBackFloorWord155C();
// Words of the dungeon state at +350, +428 and +440; 0xFFFF keeps a word.
void WriteDungeonStateWords350(const std::array<std::uint16_t, 8>& words);
void WriteDungeonStateWord428(std::uint16_t word);
void WriteDungeonStateWords440(const std::array<std::uint16_t, 2>& words);

// The chances of a new weapon or shield of an item category, from the
// dungeon state: which 0 the blessing chance out of 256, which 1 the curse
// chance in percent. 0 for a category without an entry, or without a game.
int CurseBlessChanceOf(std::uint16_t category, int which);
inline int BlessChanceOf(std::uint16_t category) { return CurseBlessChanceOf(category, 0); }
inline int CurseChanceOf(std::uint16_t category) { return CurseBlessChanceOf(category, 1); }

}  // namespace game
